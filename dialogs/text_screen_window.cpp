#include "dialogs/text_screen_window.h"

#include <algorithm>
#include <string>
#include <vector>

#include "controls/glyph_images.h"
#include "core/interchange/code_pages.h"
#include "core/interchange/png_image.h"
#include "core/preview/text_line.h"
#include "core/screen/screen_render.h"
#include "dialogs/file_dialog.h"
#include "resources/ids.h"
#include "state/editor_state.h"
#include "document/file_io.h"
#include "state/messages.h"
#include "state/profile.h"
#include "state/resource_text.h"
#include "state/text_screen_state.h"
#include "state/user_messages.h"

namespace {

constexpr ULONG kItems[] = {IDC_TS_EIGHT, IDC_TS_FORE_LABEL, IDC_TS_BACK_LABEL, IDC_TS_COLOURS,
                            IDC_TS_CLEAR, IDC_TS_CLOSE,      IDC_TS_SNAPSHOT,   IDC_TS_AREA};
constexpr int kItemCount = sizeof kItems / sizeof kItems[0];

// The items as the template places them, and the window's size for the
// screen in view.
struct Layout {
  SWP items[kItemCount] = {};
  LONG templateCx = 0, templateCy = 0;
  LONG wantedCx = 0, wantedCy = 0;
  bool frameMeasured = false;     // the window was grown once by its frame
  LONG frameCx = 0, frameCy = 0;  // what a window manager's frame takes
  GlyphShape fitted{0, 0, 0};     // the shape the window was fitted for
  bool refitPending = false;      // a fit for the measured frame is posted
  bool known = false;
};
Layout theLayout;

const SWP& areaTemplate() { return theLayout.items[kItemCount - 1]; }

// The text preview's code page, which the screen's text and keys use.
void takePreviewCodePage() {
  EditorState& s = editorState();
  if (s.preview.frame == NULLHANDLE) {
    const int remembered = rememberedPreviewCodePage();
    if (remembered >= 0) s.preview.codePage = remembered;
  }
  CodePage page = CodePage::Cp866;
  codePageFromIndex(s.preview.codePage, &page);
  setTextPreviewCodePage(page);
}

// The text preview's line in codes of its code page; characters the page
// lacks are left out.
std::vector<std::uint8_t> previewCodes() {
  EditorState& s = editorState();
  if (s.preview.text.empty()) s.preview.text = resourceText(IDS_PREVIEW_SAMPLE);
  std::vector<std::uint8_t> codes;
  for (const std::uint32_t u : decodeUtf8(s.preview.text.c_str())) {
    const int code = codeOfChar(textPreviewTable(), !textPreviewHasTable(), u);
    if (code >= 0) codes.push_back(static_cast<std::uint8_t>(code));
  }
  return codes;
}

void firstScreen() {
  TextScreenState& t = textScreenState();
  takePreviewCodePage();
  t.screen = firstTextScreen(t.geometry.rows, previewCodes());
}

void recordTemplate(HWND window) {
  Layout& l = theLayout;
  l = Layout{};
  SWP box{};
  WinQueryWindowPos(window, &box);
  for (int i = 0; i < kItemCount; ++i) WinQueryWindowPos(WinWindowFromID(window, kItems[i]), &l.items[i]);
  l.templateCx = l.wantedCx = box.cx;
  l.templateCy = l.wantedCy = box.cy;
  l.known = true;
}

// The items for a window `cx` by `cy`: the area at its place with the
// screen's size, the controls above it at their distance from the top.
void layOut(HWND window, LONG cy) {
  const Layout& l = theLayout;
  if (!l.known) return;
  const TextScreenState& t = textScreenState();
  const LONG higher = cy - l.templateCy;
  for (int i = 0; i < kItemCount; ++i) {
    const SWP& pos = l.items[i];
    if (kItems[i] == IDC_TS_AREA) {
      WinSetWindowPos(WinWindowFromID(window, kItems[i]), NULLHANDLE, pos.x, pos.y,
                      std::max(t.fit.width, 1), std::max(t.fit.height, 1), SWP_MOVE | SWP_SIZE);
    } else {
      WinSetWindowPos(WinWindowFromID(window, kItems[i]), NULLHANDLE, pos.x, pos.y + higher, pos.cx,
                      pos.cy, SWP_MOVE | SWP_SIZE);
    }
  }
}

// The screen's geometry and drawing for the font in view, the first screen
// again when the number of rows changed, and the window sized around it
// within the work area, its top edge kept where it is.
void fitToFont(HWND window) {
  const EditorState& s = editorState();
  TextScreenState& t = textScreenState();
  Layout& l = theLayout;
  const GlyphShape shape = viewPageShape();
  l.fitted = shape;
  l.refitPending = false;
  t.geometry = screenGeometry(shape, t.eightDots);
  if (t.screen.rows != t.geometry.rows || t.screen.cells.empty()) firstScreen();
  SWP screen{};
  WinGetMaxPosition(s.windows.mainFrame != NULLHANDLE ? s.windows.mainFrame : window, &screen);
  const SWP& area = areaTemplate();
  const LONG aroundCx = l.templateCx - area.cx + l.frameCx, aroundCy = l.templateCy - area.cy + l.frameCy;
  const int roomCx = screen.cx > 0 ? static_cast<int>(std::max<LONG>(1, screen.cx - aroundCx)) : 0;
  const int roomCy = screen.cy > 0 ? static_cast<int>(std::max<LONG>(1, screen.cy - aroundCy)) : 0;
  t.fit = fitTextScreen(t.geometry.width(), t.geometry.height(),
                        static_cast<int>(WinQueryDeviceScale(window)), roomCx, roomCy);
  l.wantedCx = std::max(l.templateCx, l.templateCx - area.cx + t.fit.width);
  l.wantedCy = l.templateCy - area.cy + t.fit.height;
  SWP box{};
  WinQueryWindowPos(window, &box);
  const LONG cx = l.wantedCx + l.frameCx, cy = l.wantedCy + l.frameCy;
  LONG x = box.x, y = box.y + box.cy - cy;
  if (screen.cx > 0 && x + cx > screen.x + screen.cx) x = screen.x + screen.cx - cx;
  x = std::max<LONG>(x, screen.x);
  y = std::max<LONG>(y, screen.y);
  WinSetWindowPos(window, NULLHANDLE, x, y, cx, cy, SWP_MOVE | SWP_SIZE);
  layOut(window, l.wantedCy);
  WinInvalidateRegion(window, NULLHANDLE, TRUE);
}

// A window manager's frame takes its room from the window's size: the
// window is grown once by what it lost, so that the area keeps the
// screen's size.
void sized(HWND window, LONG cx, LONG cy) {
  Layout& l = theLayout;
  if (!l.known) return;
  layOut(window, cy);
  if (l.frameMeasured || (cx >= l.wantedCx && cy >= l.wantedCy)) return;
  l.frameMeasured = true;
  l.frameCx = std::max<LONG>(0, l.wantedCx - cx);
  l.frameCy = std::max<LONG>(0, l.wantedCy - cy);
  // Fitted again once the move that may come with this resize is done.
  l.refitPending = true;
  WinPostMsg(window, UM_SCREEN_SHAPE, MPVOID(), MPVOID());
}

void setEightDots(HWND window, bool eight) {
  TextScreenState& t = textScreenState();
  if (t.eightDots == eight) return;
  t.eightDots = eight;
  WinSendDlgItemMsg(window, IDC_TS_EIGHT, BM_SETCHECK, MPFROMSHORT(eight ? 1 : 0), MPVOID());
  fitToFont(window);
}

void saveSnapshot(HWND window) {
  const EditorState& s = editorState();
  const TextScreenState& t = textScreenState();
  if (s.file.bytes.data() == nullptr || t.screen.cells.empty()) return;
  const std::string title = resourceText(IDS_SNAPSHOT_TITLE);
  std::string chosen;
  if (!runFileDialog(window, FDS_SAVEAS_DIALOG | FDS_CENTER, title.c_str(), "*.png", &chosen)) return;
  const FontView font = {s.file.bytes.data(), s.file.bytes.size(), s.view.fontOffset, viewPageShape()};
  const ScreenImage image = renderTextScreen(font, t.screen, t.geometry, false);
  const std::vector<std::uint8_t> png = writeRgbPng(image.width, image.height, image.pixels);
  std::string keptBackup;
  const int failed = writeWholeFile(chosen.c_str(), png.data(), static_cast<std::uint32_t>(png.size()), &keptBackup);
  if (failed != 0) showFileError(chosen.c_str(), static_cast<unsigned long>(failed), keptBackup.c_str());
}

void redrawAll(HWND window) {
  WinInvalidateRegion(WinWindowFromID(window, IDC_TS_AREA), NULLHANDLE, FALSE);
  WinInvalidateRegion(WinWindowFromID(window, IDC_TS_COLOURS), NULLHANDLE, FALSE);
}

void command(HWND window, USHORT id) {
  TextScreenState& t = textScreenState();
  switch (id) {
    case IDC_TS_CLEAR:
      firstScreen();
      redrawAll(window);
      break;
    case IDC_TS_SNAPSHOT:
      saveSnapshot(window);
      break;
    case CMD_SCREEN_EIGHT:
      setEightDots(window, !t.eightDots);
      break;
    case CMD_SCREEN_TYPE:
      WinSetFocus(HWND_DESKTOP, t.area);
      break;
    case IDC_TS_CLOSE:
    case DID_CANCEL:
      closeTextScreen();
      break;
    default:
      break;
  }
}

}  // namespace

MRESULT textScreenDialogProc(HWND window, ULONG msg, MPARAM mp1, MPARAM mp2) {
  switch (msg) {
    case WM_INITDLG:
      WinSendDlgItemMsg(window, IDC_TS_EIGHT, BM_SETCHECK, MPFROMSHORT(textScreenState().eightDots ? 1 : 0),
                        MPVOID());
      return MRFROMLONG(0);
    case WM_CONTROL:
      if (SHORT1FROMMP(mp1) == IDC_TS_EIGHT && SHORT2FROMMP(mp1) == BN_CLICKED) {
        const bool checked = LONGFROMMR(WinSendDlgItemMsg(window, IDC_TS_EIGHT, BM_QUERYCHECK, MPVOID(), MPVOID())) != 0;
        setEightDots(window, checked);
      }
      return MRFROMLONG(0);
    case WM_SIZE:
      sized(window, SHORT1FROMMP(mp2), SHORT2FROMMP(mp2));
      return MRFROMLONG(0);
    case UM_SCREEN_SHAPE:
      if (theLayout.refitPending || !(viewPageShape() == theLayout.fitted)) fitToFont(window);
      return MRFROMLONG(0);
    case WM_COMMAND:
      command(window, SHORT1FROMMP(mp1));
      return MRFROMLONG(0);
    default:
      return WinDefDlgProc(window, msg, mp1, mp2);
  }
}

void openTextScreen() {
  EditorState& s = editorState();
  TextScreenState& t = textScreenState();
  if (t.frame != NULLHANDLE) {
    WinSetActiveWindow(HWND_DESKTOP, t.frame);
    return;
  }
  const HWND window = WinLoadDlg(HWND_DESKTOP, s.windows.mainClient, textScreenDialogProc, NULLHANDLE,
                                 IDD_TEXT_SCREEN, nullptr);
  if (window == NULLHANDLE) return;
  t.frame = window;
  t.area = WinWindowFromID(window, IDC_TS_AREA);
  t.screen = TextScreen{};
  t.screen.cells.clear();
  recordTemplate(window);
  fitToFont(window);
  // Beside the main window on its right where there is room, else on its
  // left, else at the work area's right edge; its top at the main window's.
  SWP main{}, box{}, screen{};
  WinQueryWindowPos(s.windows.mainFrame, &main);
  WinQueryWindowPos(window, &box);
  WinGetMaxPosition(s.windows.mainFrame, &screen);
  LONG x = main.x + main.cx;
  if (screen.cx > 0 && x + box.cx > screen.x + screen.cx) x = main.x - box.cx;
  if (screen.cx > 0 && x < screen.x) x = screen.x + screen.cx - box.cx;
  x = std::max<LONG>(x, screen.x);
  LONG y = main.y + main.cy - box.cy;
  if (screen.cy > 0 && y + box.cy > screen.y + screen.cy) y = screen.y + screen.cy - box.cy;
  y = std::max<LONG>(y, screen.y);
  WinSetWindowPos(window, HWND_TOP, x, y, 0, 0, SWP_MOVE | SWP_SHOW | SWP_ACTIVATE);
  // Typing works at once: the keys go to the screen.
  WinSetFocus(HWND_DESKTOP, t.area);
}

void closeTextScreen() {
  EditorState& s = editorState();
  TextScreenState& t = textScreenState();
  if (t.frame == NULLHANDLE) return;
  const HWND window = t.frame;
  t.frame = NULLHANDLE;
  t.area = NULLHANDLE;
  theLayout = Layout{};
  WinDestroyWindow(window);
  if (s.windows.mainFrame != NULLHANDLE) WinSetActiveWindow(HWND_DESKTOP, s.windows.mainFrame);
}
