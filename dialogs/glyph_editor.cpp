#include "dialogs/glyph_editor.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "controls/glyph_images.h"
#include "controls/pixel_editor.h"
#include "core/editor/editor_layout.h"
#include "core/editor/pixel_grid.h"
#include "core/font/glyph_reshape.h"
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
#include "state/glyph_clipboard.h"
#include "state/glyph_tools.h"
#include "state/nine_index.h"
#include "state/user_messages.h"

namespace {

// What an editor works on: where its glyph lies in file.bytes (false when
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
  return fontGlyphStart(s.view.fontOffset, viewGlyphBytes(s), s.view.markedCell,
                        s.file.bytes.size(), start);
}

GlyphShape fontShape() { return viewFontShape(editorState()); }

int fontCode() { return editorState().view.markedCell; }

int fontNeighbour(bool next) {
  const EditorState& s = editorState();
  const int code = s.view.markedCell + (next ? 1 : -1);
  std::uint32_t start = 0;
  return fontGlyphStart(s.view.fontOffset, viewGlyphBytes(s), code, s.file.bytes.size(), start)
             ? code
             : -1;
}

bool locateNineGlyph(std::uint32_t& start) {
  const EditorState& s = editorState();
  const int code = s.view.nineMarkedCell;
  if (code < 0 || code > 255) return false;
  NineIndex index;
  buildNineIndex(index);
  if (index.glyph[code] == nullptr) return false;
  start = static_cast<std::uint32_t>(index.glyph[code] - s.file.bytes.data());
  return true;
}

int nineCode() { return editorState().view.nineMarkedCell; }

// The 9xN records hold 8-wide rows whatever the main view's width.
GlyphShape nineShape() { return GlyphShape{8, editorState().view.glyphHeight, 256}; }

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
  std::memset(s.glyphEditor.pixels, 0, sizeof s.glyphEditor.pixels);
  std::uint32_t start = 0;
  if (source.locate(start))
    unpackGlyphRows(s.file.bytes.data(), s.file.bytes.size(), start, source.shape(),
                    s.glyphEditor.pixels);
}

// One step of the history when a byte changed; none (and fileModified as
// it was) when the grid holds the glyph's own bytes.
void saveGlyph(const GlyphSource& source) {
  EditorState& s = editorState();
  std::uint32_t start = 0;
  if (!source.locate(start)) return;
  // The whole rows that lie inside the data: a glyph may run past its end.
  const GlyphShape shape = source.shape();
  const std::uint32_t bytes = glyphBytesInside(s.file.bytes.size(), start, shape);
  changeFileSpan(start, bytes, [&](std::uint8_t* glyph) {
    packGlyphRows(glyph, bytes, 0, shape, s.glyphEditor.pixels);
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
  WinLoadString(s.windows.anchorBlock, NULLHANDLE, IDS_GE_CODE, sizeof format, format);
  char text[96];
  formatWithText(text, sizeof text, format, number);
  WinSetDlgItemText(dialog, IDC_GE_CODE, text);

  CodePage page = CodePage::Cp866;
  codePageFromIndex(s.preview.codePage, &page);
  setTextPreviewCodePage(page);
  const std::string label = shownCodePageName(page) + ":";
  WinSetDlgItemText(dialog, IDC_GE_PAGE, label.c_str());
  const std::uint32_t u = textPreviewHasTable() && code >= 0 && code <= 255 ? textPreviewTable().main[code] : 0;
  std::string line;
  if (u != 0) {
    line = utf8Of(u) + "  " + codePointName(u);
  } else if (page != CodePage::None) {
    char none[64] = "";
    WinLoadString(s.windows.anchorBlock, NULLHANDLE, IDS_GE_NO_CHAR, sizeof none, none);
    line = none;
  }
  WinSetDlgItemText(dialog, IDC_GE_CHAR, line.c_str());
}

void showPixels(HWND dialog) {
  WinInvalidateRegion(WinWindowFromID(dialog, IDC_PIXEL_GRID), NULLHANDLE, FALSE);
  WinInvalidateRegion(WinWindowFromID(dialog, IDC_GE_PREVIEW), NULLHANDLE, FALSE);
}

// A change of the grid as one step of the editor's own history (none when
// no pixel changed), shown at once.
template <typename Change>
void changePixels(HWND dialog, Change&& change) {
  EditorState& s = editorState();
  std::uint8_t before[kGridPixels];
  std::memcpy(before, s.glyphEditor.pixels, sizeof before);
  change();
  if (std::memcmp(before, s.glyphEditor.pixels, sizeof before) != 0)
    recordStroke(glyphTools().steps, before, sizeof before);
  showPixels(dialog);
}

// The edited glyph, packed as its shape's bytes.
std::uint32_t packedGlyph(const GlyphSource& source, std::uint8_t* glyph) {
  GlyphShape shape = source.shape();
  shape.count = 1;
  const auto bytes = static_cast<std::uint32_t>(shape.glyphBytes());
  packGlyphRows(glyph, bytes, 0, shape, editorState().glyphEditor.pixels);
  return bytes;
}

// Ctrl+C: the grid's glyph to the main table's clipboard; Ctrl+V: its
// first glyph into the grid, in the grid's shape, as one step.
void copyGlyph(const GlyphSource& source) {
  std::uint8_t glyph[kMaxGlyphBytes] = {};
  const std::uint32_t bytes = packedGlyph(source, glyph);
  copyGlyphToClipboard(glyph, static_cast<int>(bytes), source.shape().width);
}

void pasteGlyph(HWND dialog, const GlyphSource& source) {
  GlyphShape shape = source.shape();
  shape.count = 1;
  std::uint8_t glyph[kMaxGlyphBytes] = {};
  if (!clipboardGlyph(0, glyph, shape)) return;
  changePixels(dialog, [&] {
    std::memset(editorState().glyphEditor.pixels, 0, kGridPixels);
    unpackGlyphRows(glyph, static_cast<std::uint32_t>(shape.glyphBytes()), 0, shape, editorState().glyphEditor.pixels);
  });
}

void undoOrRedo(HWND dialog, bool redo) {
  EditorState& s = editorState();
  GlyphTools& tools = glyphTools();
  if (tools.dragging || !tools.before.empty()) return;  // not in the middle of a stroke
  const bool done = redo ? redoStroke(tools.steps, s.glyphEditor.pixels, kGridPixels)
                         : undoStroke(tools.steps, s.glyphEditor.pixels, kGridPixels);
  if (done) showPixels(dialog);
}

constexpr ULONG kToolButtons[] = {IDC_GE_PEN, IDC_GE_LINE, IDC_GE_RECTANGLE, IDC_GE_FILLED, IDC_GE_FILL};

// The tool of a key's command or a radio button; the button shows it.
void chooseTool(HWND dialog, PixelTool tool) {
  glyphTools().tool = tool;
  const auto index = static_cast<std::size_t>(tool);
  for (std::size_t i = 0; i < sizeof kToolButtons / sizeof kToolButtons[0]; ++i)
    WinSendDlgItemMsg(dialog, kToolButtons[i], BM_SETCHECK, MPFROMSHORT(i == index ? 1 : 0), MPVOID());
}

bool toolOfButton(ULONG id, PixelTool* tool) {
  for (std::size_t i = 0; i < sizeof kToolButtons / sizeof kToolButtons[0]; ++i) {
    if (kToolButtons[i] != id) continue;
    *tool = static_cast<PixelTool>(i);
    return true;
  }
  return false;
}

bool toolOfCommand(unsigned id, PixelTool* tool) {
  if (id < CMD_TOOL_PEN || id > CMD_TOOL_FILL) return false;
  *tool = static_cast<PixelTool>(id - CMD_TOOL_PEN);
  return true;
}

// The operation on the grid's pixels; the file changes only on a save.
void applyToPixels(HWND dialog, const GlyphSource& source, GlyphOp op) {
  EditorState& s = editorState();
  GlyphShape shape = source.shape();
  shape.count = 1;
  std::uint8_t glyph[kMaxGlyphBytes] = {};
  const auto bytes = static_cast<std::uint32_t>(shape.glyphBytes());
  packGlyphRows(glyph, bytes, 0, shape, s.glyphEditor.pixels);
  applyGlyphOp(op, shape, glyph);
  changePixels(dialog, [&] { unpackGlyphRows(glyph, bytes, 0, shape, s.glyphEditor.pixels); });
}

// Page Up, Page Down: the edit is kept and the glyph before or after opens.
void step(HWND dialog, const GlyphSource& source, bool next) {
  EditorState& s = editorState();
  saveGlyph(source);
  const int code = source.neighbour(next);
  if (code >= 0) {
    if (&source == &kFontSource) {
      s.view.markedCell = static_cast<std::int16_t>(code);
    } else {
      s.view.nineMarkedCell = static_cast<std::int16_t>(code);
    }
    loadGlyph(source);
    clearStrokes(glyphTools().steps);
    showGlyphFacts(dialog, source);
    showPixels(dialog);
  }
  // The tables show the saved glyph and the new marked cell.
  WinInvalidateRegion(s.windows.mainClient, NULLHANDLE, FALSE);
  if (s.windows.nineClient != NULLHANDLE)
    WinInvalidateRegion(s.windows.nineClient, NULLHANDLE, FALSE);
}

// The template's sizes of the items, taken once when the dialog opens, and
// what a window manager's frame takes around the items.
struct EditorFit {
  EditorParts parts{};
  bool known = false;
  LONG frameCx = 0, frameCy = 0;  // measured from the first WM_SIZE
  bool frameMeasured = false;
  LONG wantedCx = 0, wantedCy = 0;  // the items' room the layout asked for
};
EditorFit theFit;

SWP posOf(HWND dialog, ULONG id) {
  SWP swp{};
  WinQueryWindowPos(WinWindowFromID(dialog, id), &swp);
  return swp;
}

void recordParts(HWND dialog) {
  const SWP grid = posOf(dialog, IDC_PIXEL_GRID), code = posOf(dialog, IDC_GE_CODE);
  const SWP tool = posOf(dialog, IDC_GE_PEN), save = posOf(dialog, DID_OK);
  theFit = EditorFit{};
  EditorParts& p = theFit.parts;
  p.margin = static_cast<int>(grid.x);
  p.gap = static_cast<int>(code.x - (grid.x + grid.cx));
  p.textHeight = static_cast<int>(code.cy);
  p.columnWidth = static_cast<int>(code.cx);
  p.toolHeight = static_cast<int>(tool.cy);
  p.buttonHeight = static_cast<int>(save.cy);
  p.buttonWidth = static_cast<int>(save.cx);
  // Control 202 comes from the template 8 cells wide and 16 high.
  p.preferredCell = static_cast<int>(std::max<LONG>(1, grid.cy / 16));
  theFit.known = true;
}

void place(HWND dialog, ULONG id, const Place& at, HWND behind = NULLHANDLE) {
  WinSetWindowPos(WinWindowFromID(dialog, id), behind, at.x, at.y, at.cx, at.cy,
                  SWP_MOVE | SWP_SIZE | (behind != NULLHANDLE ? SWP_SHOW : 0));
}

// The dialog laid out for the glyph's shape within the work area: the grid
// with pixels as large as the room allows (the template's size at most),
// the texts, the preview, the tools and the buttons always whole beside it.
// The top edge stays where the opener put it unless the dialog would leave
// the work area.
void fitEditor(HWND dialog, const GlyphShape& shape) {
  if (!theFit.known) return;
  SWP box{}, screen{};
  if (!WinQueryWindowPos(dialog, &box)) return;
  const bool known = WinGetMaxPosition(editorState().windows.mainFrame, &screen) && screen.cx > 0;
  // A window manager's decoration is part of the dialog's size.
  RECTL frame = {0, 0, 100, 100};
  WinCalcFrameRect(dialog, &frame, FALSE);
  const LONG extraCx = std::max<LONG>(frame.xRight - frame.xLeft - 100, theFit.frameCx);
  const LONG extraCy = std::max<LONG>(frame.yTop - frame.yBottom - 100, theFit.frameCy);
  const EditorLayout l = layOutEditor(shape.width, shape.height, theFit.parts,
                                      known ? static_cast<int>(screen.cx - extraCx) : 0,
                                      known ? static_cast<int>(screen.cy - extraCy) : 0);
  theFit.wantedCx = l.width;
  theFit.wantedCy = l.height;
  const LONG cx = l.width + extraCx, cy = l.height + extraCy;
  LONG x = box.x, y = box.y + box.cy - cy;
  if (known) {
    x = std::clamp<LONG>(x, screen.x, std::max<LONG>(screen.x, screen.x + screen.cx - cx));
    y = std::clamp<LONG>(y, screen.y, std::max<LONG>(screen.y, screen.y + screen.cy - cy));
  }
  WinSetWindowPos(dialog, NULLHANDLE, x, y, cx, cy, SWP_MOVE | SWP_SIZE);
  place(dialog, IDC_PIXEL_GRID, l.grid, HWND_TOP);
  place(dialog, IDC_GE_CODE, l.code);
  place(dialog, IDC_GE_PAGE, l.page);
  place(dialog, IDC_GE_CHAR, l.character);
  place(dialog, IDC_GE_PREVIEW, l.preview);
  for (int i = 0; i < kEditorTools; ++i) place(dialog, kToolButtons[i], l.tools[i]);
  place(dialog, DID_CANCEL, l.cancel);
  place(dialog, DID_OK, l.save);
}

// A window manager's frame, once drawn, takes its room from the dialog's
// size: the dialog is fitted again with it, once.
void editorSized(HWND dialog, LONG cx, LONG cy) {
  if (!theFit.known || theFit.frameMeasured || theFit.wantedCx == 0) return;
  if (cx >= theFit.wantedCx && cy >= theFit.wantedCy) return;
  theFit.frameMeasured = true;
  theFit.frameCx = theFit.wantedCx - std::min(cx, theFit.wantedCx);
  theFit.frameCy = theFit.wantedCy - std::min(cy, theFit.wantedCy);
  WinPostMsg(dialog, UM_FIT_EDITOR, MPVOID(), MPVOID());
}

void command(HWND dialog, const GlyphSource& source, unsigned id) {
  GlyphOp op;
  if (glyphOpOfCommand(id, &op)) {
    applyToPixels(dialog, source, op);
    return;
  }
  PixelTool tool = PixelTool::Pen;
  if (toolOfCommand(id, &tool)) {
    chooseTool(dialog, tool);
    return;
  }
  switch (id) {
    case CMD_GE_UNDO:
    case CMD_GE_REDO:
      undoOrRedo(dialog, id == CMD_GE_REDO);
      break;
    case CMD_GE_COPY:
      copyGlyph(source);
      break;
    case CMD_GE_PASTE:
      pasteGlyph(dialog, source);
      break;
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
      clearStrokes(glyphTools().steps);
      recordParts(dialog);
      // Laid out before the opener places it, and again once it is shown
      // (a window manager's frame is known then).
      fitEditor(dialog, source.shape());
      chooseTool(dialog, glyphTools().tool);
      showGlyphFacts(dialog, source);
      // The keys go to the grid first (arrows, Space); Enter and Escape
      // reach the dialog through it.
      WinSetFocus(HWND_DESKTOP, WinWindowFromID(dialog, IDC_PIXEL_GRID));
      WinPostMsg(dialog, UM_FIT_EDITOR, MPVOID(), MPVOID());
      return MRFROMLONG(0);
    case UM_FIT_EDITOR:
      fitEditor(dialog, source.shape());
      return MRFROMLONG(0);
    case WM_SIZE:
      editorSized(dialog, SHORT1FROMMP(mp2), SHORT2FROMMP(mp2));
      return programDefDlgProc(dialog, msg, mp1, mp2);
    case WM_CONTROL: {
      const USHORT id = SHORT1FROMMP(mp1);
      PixelTool tool = PixelTool::Pen;
      if (id == IDC_PIXEL_GRID && SHORT2FROMMP(mp1) == PN_PIXELS_CHANGED) {
        WinInvalidateRegion(WinWindowFromID(dialog, IDC_GE_PREVIEW), NULLHANDLE, FALSE);
      } else if (toolOfButton(id, &tool) && SHORT2FROMMP(mp1) == BN_CLICKED) {
        glyphTools().tool = tool;
        // The keys go back to the grid.
        WinSetFocus(HWND_DESKTOP, WinWindowFromID(dialog, IDC_PIXEL_GRID));
      }
      return MRFROMLONG(0);
    }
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
