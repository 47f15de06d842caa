#include "dialogs/glyph_editor.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "controls/glyph_images.h"
#include "controls/pixel_editor.h"
#include "core/font/glyph_rows.h"
#include "core/glyph_ops/glyph_ops.h"
#include "core/nine/nine_rules.h"
#include "core/preview/text_line.h"
#include "core/text/utf8_text.h"
#include "resources/ids.h"
#include "state/dialog_proc.h"
#include "state/editor_state.h"
#include "state/file_changes.h"
#include "state/glyph_op_commands.h"
#include "state/nine_index.h"
#include "state/user_messages.h"

namespace {

// What an editor works on: where its glyph lies in fileData (false when
// there is none), its code, and the code before or after it that has a
// glyph (-1: none).
struct GlyphSource {
  bool (*locate)(std::uint32_t& start);
  int (*code)();
  int (*neighbour)(bool next);
};

bool locateFontGlyph(std::uint32_t& start) {
  const EditorState& s = editorState();
  return fontGlyphStart(s.fontOffset, static_cast<std::uint32_t>(s.glyphHeight), s.markedCell,
                        s.fileSize, start);
}

int fontCode() { return editorState().markedCell; }

int fontNeighbour(bool next) {
  const EditorState& s = editorState();
  const int code = s.markedCell + (next ? 1 : -1);
  std::uint32_t start = 0;
  return fontGlyphStart(s.fontOffset, static_cast<std::uint32_t>(s.glyphHeight), code, s.fileSize,
                        start)
             ? code
             : -1;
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

// The next code with a record that the table shows.
int nineNeighbour(bool next) {
  NineIndex index;
  buildNineIndex(index);
  for (int code = nineCode() + (next ? 1 : -1); code >= 0 && code <= 255; code += next ? 1 : -1) {
    if (index.glyph[code] != nullptr && !isHiddenNineCode(code)) return code;
  }
  return -1;
}

const GlyphSource kFontSource = {locateFontGlyph, fontCode, fontNeighbour};
const GlyphSource kNineSource = {locateNineGlyph, nineCode, nineNeighbour};

void loadGlyph(const GlyphSource& source) {
  EditorState& s = editorState();
  // All of the grid, so that no row of an earlier, taller glyph survives.
  std::memset(s.editPixels, 0, sizeof s.editPixels);
  std::uint32_t start = 0;
  if (source.locate(start)) unpackGlyphRows(s.fileData, s.fileSize, start, s.glyphHeight, s.editPixels);
}

// One step of the history when a byte changed; none (and fileModified as
// it was) when the grid holds the glyph's own bytes.
void saveGlyph(const GlyphSource& source) {
  EditorState& s = editorState();
  std::uint32_t start = 0;
  if (!source.locate(start)) return;
  // The rows that lie inside the data: a glyph may run past its end.
  const auto height = static_cast<std::uint32_t>(s.glyphHeight);
  const std::uint32_t rows = s.fileSize - start < height ? s.fileSize - start : height;
  changeFileSpan(start, rows, [&](std::uint8_t* glyph) {
    packGlyphRows(glyph, rows, 0, s.glyphHeight, s.editPixels);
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
  const std::string label = std::string(codePageLabel(page)) + ":";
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
void applyToPixels(HWND dialog, GlyphOp op) {
  EditorState& s = editorState();
  const int rows = s.glyphHeight < kGridRows ? s.glyphHeight : kGridRows;
  std::uint8_t glyph[kGridRows] = {};
  packGlyphRows(glyph, kGridRows, 0, rows, s.editPixels);
  applyGlyphOp(op, GlyphShape{8, rows, 1}, glyph);
  unpackGlyphRows(glyph, kGridRows, 0, rows, s.editPixels);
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

// Control 202 comes from the template 16 cells high; keep its cell size and
// left edge, show only glyphHeight rows and let the top edge stay in place.
void fitPixelGrid(HWND dialog) {
  HWND grid = WinWindowFromID(dialog, IDC_PIXEL_GRID);
  SWP swp{};
  if (grid == NULLHANDLE || !WinQueryWindowPos(grid, &swp)) return;
  const LONG s = swp.cy / 16;
  const LONG rows = editorState().glyphHeight;
  WinSetWindowPos(grid, HWND_TOP, swp.x, swp.y + swp.cy - s * rows, 8 * s + 1, s * rows + 1,
                  SWP_MOVE | SWP_SIZE | SWP_SHOW);
}

void command(HWND dialog, const GlyphSource& source, unsigned id) {
  GlyphOp op;
  if (glyphOpOfCommand(id, &op)) {
    applyToPixels(dialog, op);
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
      fitPixelGrid(dialog);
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
