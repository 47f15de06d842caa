#include "dialogs/glyph_editor.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "controls/glyph_images.h"
#include "controls/pixel_editor.h"
#include "core/editor/pixel_grid.h"
#include "core/font/glyph_rows.h"
#include "core/glyph_ops/glyph_ops.h"
#include "core/nine/nine_rules.h"
#include "core/preview/text_line.h"
#include "core/text/utf8_text.h"
#include "resources/ids.h"
#include "state/dialog_proc.h"
#include "state/code_page_names.h"
#include "state/editor_state.h"
#include "document/file_changes.h"
#include "controls/glyph_op_commands.h"
#include "state/nine_index.h"
#include "state/user_messages.h"

namespace {

// What an editor works on: where its glyph lies in fileData (false when
// there is none), its code, the code before or after it that has a glyph
// (-1: none), and the glyph's shape.
struct GlyphSource {
  bool (*locate)(std::uint32_t& start);
  int (*code)();
  int (*neighbour)(bool next);
  GlyphShape (*shape)();
};

bool locateFontGlyph(std::uint32_t& start) {
  const EditorState& s = editorState();
  return fontGlyphStart(s.fontOffset, viewGlyphBytes(s), s.markedCell, s.fileSize, start);
}

GlyphShape fontShape() { return viewShape(editorState()); }

int fontCode() { return editorState().markedCell; }

int fontNeighbour(bool next) {
  const EditorState& s = editorState();
  const int code = s.markedCell + (next ? 1 : -1);
  std::uint32_t start = 0;
  return fontGlyphStart(s.fontOffset, viewGlyphBytes(s), code, s.fileSize, start) ? code : -1;
}

bool locateNineGlyph(std::uint32_t& start) {
  const EditorState& s = editorState();
  const int code = s.nineMarkedCell;
  if (code < 0 || code > 255) return false;
  NineIndex index;
  buildNineIndex(index);
  if (index.glyph[code] == nullptr) return false;
  start = static_cast<std::uint32_t>(index.glyph[code] - s.fileData);
  return true;
}

int nineCode() { return editorState().nineMarkedCell; }

// The 9xN records hold 8-wide rows whatever the main view's width.
GlyphShape nineShape() { return GlyphShape{8, editorState().glyphHeight, 256}; }

// The next code with a record that the table shows.
int nineNeighbour(bool next) {
  NineIndex index;
  buildNineIndex(index);
  for (int code = nineCode() + (next ? 1 : -1); code >= 0 && code <= 255; code += next ? 1 : -1) {
    if (index.glyph[code] != nullptr && !isHiddenNineCode(code)) return code;
  }
  return -1;
}

const GlyphSource kFontSource = {locateFontGlyph, fontCode, fontNeighbour, fontShape};
const GlyphSource kNineSource = {locateNineGlyph, nineCode, nineNeighbour, nineShape};

void loadGlyph(const GlyphSource& source) {
  EditorState& s = editorState();
  // All of the grid, so that no row of an earlier, taller glyph survives.
  std::memset(s.editPixels, 0, sizeof s.editPixels);
  std::uint32_t start = 0;
  if (source.locate(start)) unpackGlyphRows(s.fileData, s.fileSize, start, source.shape(), s.editPixels);
}

// One step of the history when a byte changed; none (and fileModified as
// it was) when the grid holds the glyph's own bytes.
void saveGlyph(const GlyphSource& source) {
  EditorState& s = editorState();
  std::uint32_t start = 0;
  if (!source.locate(start)) return;
  // The whole rows that lie inside the data: a glyph may run past its end.
  const GlyphShape shape = source.shape();
  const std::uint32_t bytes = glyphBytesInside(s.fileSize, start, shape);
  changeFileSpan(start, bytes, [&](std::uint8_t* glyph) {
    packGlyphRows(glyph, bytes, 0, shape, s.editPixels);
  });
}

// "Код 0x41 = 65", and for the text preview's code page "866:" and
// "A  U+0041".
void showGlyphFacts(HWND dialog, const GlyphSource& source) {
  const EditorState& s = editorState();
  const int code = source.code();
  char number[32];
  std::snprintf(number, sizeof number, "0x%02X = %d", code & 0xFF, code);
  char format[64] = "";
  WinLoadString(s.anchorBlock, NULLHANDLE, IDS_GE_CODE, sizeof format, format);
  char text[96];
  formatWithText(text, sizeof text, format, number);
  WinSetDlgItemText(dialog, IDC_GE_CODE, text);

  CodePage page = CodePage::Cp866;
  codePageFromIndex(s.previewCodePage, &page);
  setTextPreviewCodePage(page);
  const std::string label = shownCodePageName(page) + ":";
  WinSetDlgItemText(dialog, IDC_GE_PAGE, label.c_str());
  const std::uint32_t u = textPreviewHasTable() && code >= 0 && code <= 255 ? textPreviewTable().main[code] : 0;
  std::string line;
  if (u != 0) {
    line = utf8Of(u) + "  " + codePointName(u);
  } else if (page != CodePage::None) {
    char none[64] = "";
    WinLoadString(s.anchorBlock, NULLHANDLE, IDS_GE_NO_CHAR, sizeof none, none);
    line = none;
  }
  WinSetDlgItemText(dialog, IDC_GE_CHAR, line.c_str());
}

void showPixels(HWND dialog) {
  WinInvalidateRegion(WinWindowFromID(dialog, IDC_PIXEL_GRID), NULLHANDLE, FALSE);
  WinInvalidateRegion(WinWindowFromID(dialog, IDC_GE_PREVIEW), NULLHANDLE, FALSE);
}

// The operation on the grid's pixels; the file changes only on a save.
void applyToPixels(HWND dialog, const GlyphSource& source, GlyphOp op) {
  EditorState& s = editorState();
  GlyphShape shape = source.shape();
  shape.count = 1;
  std::uint8_t glyph[kMaxGlyphBytes] = {};
  const auto bytes = static_cast<std::uint32_t>(shape.glyphBytes());
  packGlyphRows(glyph, bytes, 0, shape, s.editPixels);
  applyGlyphOp(op, shape, glyph);
  unpackGlyphRows(glyph, bytes, 0, shape, s.editPixels);
  showPixels(dialog);
}

// Page Up, Page Down: the edit is kept and the glyph before or after opens.
void step(HWND dialog, const GlyphSource& source, bool next) {
  EditorState& s = editorState();
  saveGlyph(source);
  const int code = source.neighbour(next);
  if (code >= 0) {
    if (&source == &kFontSource) {
      s.markedCell = static_cast<std::int16_t>(code);
    } else {
      s.nineMarkedCell = static_cast<std::int16_t>(code);
    }
    loadGlyph(source);
    showGlyphFacts(dialog, source);
    showPixels(dialog);
  }
  // The tables show the saved glyph and the new marked cell.
  WinInvalidateRegion(s.mainClient, NULLHANDLE, FALSE);
  if (s.nineClient != NULLHANDLE) WinInvalidateRegion(s.nineClient, NULLHANDLE, FALSE);
}

void moveBy(HWND window, LONG dx, LONG dy) {
  SWP swp{};
  if (window == NULLHANDLE || !WinQueryWindowPos(window, &swp)) return;
  WinSetWindowPos(window, NULLHANDLE, swp.x + dx, swp.y + dy, 0, 0, SWP_MOVE);
}

// Control 202 comes from the template 8 cells wide and 16 high. The grid
// keeps that cell size where the glyph's shape fits the screen with it,
// smaller cells where it does not; it keeps its left edge and the top edge
// stays in place. A grid larger than the template's grows the dialog:
// wider pushes the controls beside it right, taller raises the dialog's top
// and the facts and preview with it (the buttons stay at the bottom).
void fitPixelGrid(HWND dialog, const GlyphShape& shape) {
  HWND grid = WinWindowFromID(dialog, IDC_PIXEL_GRID);
  SWP swp{};
  SWP box{};
  if (grid == NULLHANDLE || !WinQueryWindowPos(grid, &swp) || !WinQueryWindowPos(dialog, &box)) {
    return;
  }
  SWP screen{};
  const bool known = WinGetMaxPosition(editorState().mainFrame, &screen) && screen.cx > 0;
  // The room the dialog leaves around the grid stays around it.
  const LONG roomWidth = known ? screen.cx - (box.cx - swp.cx) : swp.cx * 8;
  const LONG roomHeight = known ? screen.cy - (box.cy - swp.cy) : swp.cy * 8;
  const LONG s = fittingPixelSize(swp.cy / 16, shape.width, shape.height, roomWidth, roomHeight);
  const LONG width = shape.width * s + 1;
  const LONG height = shape.height * s + 1;
  const LONG extraWidth = width > swp.cx + 1 ? width - (swp.cx + 1) : 0;
  const LONG extraHeight = height > swp.cy + 1 ? height - (swp.cy + 1) : 0;
  if (extraWidth > 0 || extraHeight > 0) {
    LONG x = box.x;
    LONG y = box.y;
    // Grown to the right and upward, then moved back onto the screen.
    if (known && x + box.cx + extraWidth > screen.x + screen.cx) x = screen.x + screen.cx - box.cx - extraWidth;
    if (known && y + box.cy + extraHeight > screen.y + screen.cy) y = screen.y + screen.cy - box.cy - extraHeight;
    if (known && x < screen.x) x = screen.x;
    if (known && y < screen.y) y = screen.y;
    WinSetWindowPos(dialog, NULLHANDLE, x, y, box.cx + extraWidth, box.cy + extraHeight,
                    SWP_MOVE | SWP_SIZE);
    for (ULONG id : {DID_OK, DID_CANCEL}) moveBy(WinWindowFromID(dialog, id), extraWidth, 0);
    for (ULONG id : {IDC_GE_CODE, IDC_GE_PAGE, IDC_GE_CHAR, IDC_GE_PREVIEW}) {
      moveBy(WinWindowFromID(dialog, id), extraWidth, extraHeight);
    }
  }
  const LONG top = swp.y + swp.cy + 1 + extraHeight;
  WinSetWindowPos(grid, HWND_TOP, swp.x, top - height, width, height,
                  SWP_MOVE | SWP_SIZE | SWP_SHOW);
}

void command(HWND dialog, const GlyphSource& source, unsigned id) {
  GlyphOp op;
  if (glyphOpOfCommand(id, &op)) {
    applyToPixels(dialog, source, op);
    return;
  }
  switch (id) {
    case DID_OK:
      saveGlyph(source);
      WinDismissDlg(dialog, 1);
      break;
    case DID_CANCEL:
      WinDismissDlg(dialog, 1);
      break;
    case CMD_EDIT_PREVIOUS:
    case CMD_EDIT_NEXT:
      step(dialog, source, id == CMD_EDIT_NEXT);
      break;
    default:
      break;
  }
}

MRESULT editorDialog(HWND dialog, ULONG msg, MPARAM mp1, MPARAM mp2, const GlyphSource& source) {
  switch (msg) {
    case WM_INITDLG:
      loadGlyph(source);
      showGlyphFacts(dialog, source);
      // The keys go to the grid first (arrows, Space); Enter and Escape
      // reach the dialog through it.
      WinSetFocus(HWND_DESKTOP, WinWindowFromID(dialog, IDC_PIXEL_GRID));
      WinPostMsg(dialog, UM_FIT_EDITOR, MPVOID(), MPVOID());
      return MRFROMLONG(0);
    case UM_FIT_EDITOR:
      fitPixelGrid(dialog, source.shape());
      return MRFROMLONG(0);
    case WM_CONTROL:
      if (SHORT1FROMMP(mp1) == IDC_PIXEL_GRID && SHORT2FROMMP(mp1) == PN_PIXELS_CHANGED) {
        WinInvalidateRegion(WinWindowFromID(dialog, IDC_GE_PREVIEW), NULLHANDLE, FALSE);
      }
      return MRFROMLONG(0);
    case WM_COMMAND:
      command(dialog, source, SHORT1FROMMP(mp1));
      return MRFROMLONG(0);
    default:
      return programDefDlgProc(dialog, msg, mp1, mp2);
  }
}

}  // namespace

MRESULT glyphEditorProc(HWND window, ULONG msg, MPARAM mp1, MPARAM mp2) {
  return editorDialog(window, msg, mp1, mp2, kFontSource);
}

MRESULT nineGlyphEditorProc(HWND window, ULONG msg, MPARAM mp1, MPARAM mp2) {
  return editorDialog(window, msg, mp1, mp2, kNineSource);
}
