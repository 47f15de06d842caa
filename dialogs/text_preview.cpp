#include "dialogs/text_preview.h"

#include <algorithm>
#include <string>

#include "controls/glyph_images.h"
#include "core/interchange/code_pages.h"
#include "core/preview/preview_layout.h"
#include "core/preview/text_line.h"
#include "core/text/utf8_text.h"
#include "resources/ids.h"
#include "state/code_page_names.h"
#include "state/editor_state.h"
#include "state/profile.h"
#include "state/resource_text.h"

namespace {

constexpr ULONG kMaxChars = 256;
constexpr std::size_t kMaxTextBytes = kMaxChars * 4 + 1;  // UTF-8 and its zero

void showCodePage(int index) {
  EditorState& s = editorState();
  CodePage page = CodePage::Cp866;
  if (!codePageFromIndex(index, &page)) index = codePageIndex(page);
  s.preview.codePage = index;
  setTextPreviewCodePage(page);
}

void fillControls(HWND window) {
  EditorState& s = editorState();
  if (s.preview.text.empty()) s.preview.text = resourceText(IDS_PREVIEW_SAMPLE);
  WinSendDlgItemMsg(window, IDC_TP_TEXT, EM_SETTEXTLIMIT, MPFROMSHORT(kMaxChars), MPVOID());
  WinSetDlgItemText(window, IDC_TP_TEXT, s.preview.text.c_str());
  const int remembered = rememberedPreviewCodePage();
  if (remembered >= 0) s.preview.codePage = remembered;
  for (int i = 0; i < kCodePageCount; ++i) {
    CodePage page = CodePage::None;
    codePageFromIndex(i, &page);
    const std::string name = shownCodePageName(page);
    WinSendDlgItemMsg(window, IDC_TP_PAGES, LM_INSERTITEM, MPFROMSHORT(LIT_END), MPFROMP(name.c_str()));
  }
  showCodePage(s.preview.codePage);
  WinSendDlgItemMsg(window, IDC_TP_PAGES, LM_SELECTITEM, MPFROMSHORT(s.preview.codePage),
                    MPFROMSHORT(TRUE));
}

void redraw(HWND window) {
  WinInvalidateRegion(WinWindowFromID(window, IDC_TP_AREA), NULLHANDLE, FALSE);
}

void control(HWND window, MPARAM mp1) {
  EditorState& s = editorState();
  const USHORT id = SHORT1FROMMP(mp1);
  const USHORT code = SHORT2FROMMP(mp1);
  if (id == IDC_TP_TEXT && code == EN_CHANGE) {
    char text[kMaxTextBytes];
    WinQueryDlgItemText(window, IDC_TP_TEXT, sizeof text, text);
    char kept[kMaxTextBytes];
    copyUtf8Cut(kept, sizeof kept, text, kMaxChars);
    s.preview.text = kept;
    redraw(window);
  } else if (id == IDC_TP_PAGES && code == LN_SELECT) {
    const LONG row = LONGFROMMR(WinSendDlgItemMsg(window, IDC_TP_PAGES, LM_QUERYSELECTION,
                                                  MPFROMSHORT(LIT_FIRST), MPVOID()));
    if (row < 0 || row >= kCodePageCount || row == s.preview.codePage) return;
    showCodePage(static_cast<int>(row));
    rememberPreviewCodePage(s.preview.codePage);
    redraw(window);
  }
}

constexpr ULONG kItems[] = {IDC_TP_TEXT_LABEL, IDC_TP_TEXT, IDC_TP_PAGE_LABEL,
                            IDC_TP_PAGES,      IDC_TP_CLOSE, IDC_TP_AREA};
constexpr int kItemCount = sizeof kItems / sizeof kItems[0];

// The items as the template places them in a window of the template's
// size, and the size of window the font asks for.
struct Layout {
  SWP items[kItemCount] = {};
  LONG templateCx = 0, templateCy = 0;
  LONG wantedCx = 0, wantedCy = 0;
  bool frameMeasured = false;  // the window was grown once by its frame
  LONG frameCx = 0, frameCy = 0;  // what a window manager's frame takes
  int fittedWidth = 0, fittedHeight = 0;  // the glyph shape fitted for
  bool known = false;
};
Layout theLayout;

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

// The items for a window `cx` by `cy`: the area grows with it, the items
// above the area's lower edge keep their distance from the top (the text
// field widened with the area), the list of code pages grows under its
// label, the button stays at the lower left.
void layOut(HWND window, LONG cx, LONG cy) {
  const Layout& l = theLayout;
  if (!l.known) return;
  const LONG wider = cx - l.templateCx, higher = cy - l.templateCy;
  const SWP& area = l.items[kItemCount - 1];
  for (int i = 0; i < kItemCount; ++i) {
    const ULONG id = kItems[i];
    const SWP& pos = l.items[i];
    LONG y = pos.y, width = pos.cx, height = pos.cy;
    if (id == IDC_TP_AREA) {
      width += wider;
      height += higher;
    } else if (id == IDC_TP_PAGES) {
      height += higher;
    } else if (pos.y > area.y) {
      y += higher;
      if (id == IDC_TP_TEXT) width += wider;
    }
    WinSetWindowPos(WinWindowFromID(window, id), NULLHANDLE, pos.x, y, std::max<LONG>(width, 1),
                    std::max<LONG>(height, 1), SWP_MOVE | SWP_SIZE);
  }
}

// The window as large as the text needs in the current font, within the
// screen: at 8 pixels wide it stays as its template draws it; a wider or
// taller font widens the area by whole glyphs and makes it higher, so that
// the text shows whole at both scales.
void fitToFont(HWND window) {
  const EditorState& s = editorState();
  Layout& l = theLayout;
  const SWP& area = l.items[kItemCount - 1];
  SWP screen{};
  WinGetMaxPosition(s.windows.mainFrame != NULLHANDLE ? s.windows.mainFrame : window, &screen);
  const PreviewArea least{static_cast<int>(area.cx), static_cast<int>(area.cy)};
  PreviewArea most = least;
  if (screen.cx > 0 && screen.cy > 0)
    most = PreviewArea{static_cast<int>(screen.cx - (l.templateCx - area.cx)),
                       static_cast<int>(screen.cy - (l.templateCy - area.cy))};
  const PreviewArea fit =
      fitPreviewArea(viewPageShape(), decodeUtf8(s.preview.text.c_str()), least, most);
  const GlyphShape shape = viewPageShape();
  const LONG wantedCx = l.templateCx + fit.width - area.cx;
  const LONG wantedCy = l.templateCy + fit.height - area.cy;
  const bool first = l.fittedWidth == 0;
  l.fittedWidth = shape.width;
  l.fittedHeight = shape.height;
  SWP box{};
  WinQueryWindowPos(window, &box);
  if (wantedCx == l.wantedCx && wantedCy == l.wantedCy && !first) return;
  if (first && wantedCx == l.templateCx && wantedCy == l.templateCy) return;
  l.wantedCx = wantedCx;
  l.wantedCy = wantedCy;
  // The top edge stays where it is (the title bar on the screen).
  const LONG cx = wantedCx + l.frameCx, cy = wantedCy + l.frameCy;
  const LONG y = std::max<LONG>(0, box.y + box.cy - cy);
  WinSetWindowPos(window, NULLHANDLE, box.x, y, cx, cy, first ? SWP_SIZE : SWP_SIZE | SWP_MOVE);
  layOut(window, wantedCx, wantedCy);
}

// A window manager's frame, once it is drawn, takes its room from the
// window's size: the window is grown once by what it lost, so that the
// area keeps the size the font asks for.
void sized(HWND window, LONG cx, LONG cy) {
  Layout& l = theLayout;
  if (!l.known) return;
  layOut(window, cx, cy);
  if (l.frameMeasured || (cx >= l.wantedCx && cy >= l.wantedCy)) return;
  l.frameMeasured = true;
  SWP box{};
  WinQueryWindowPos(window, &box);
  const LONG wider = std::max<LONG>(0, l.wantedCx - cx), higher = std::max<LONG>(0, l.wantedCy - cy);
  l.frameCx = wider;
  l.frameCy = higher;
  WinSetWindowPos(window, NULLHANDLE, box.x, box.y, box.cx + wider, box.cy + higher, SWP_SIZE);
  // A resize asked for while this one is handled may come without a
  // WM_SIZE of its own: the items take the size it gives.
  layOut(window, cx + wider, cy + higher);
}

}  // namespace

MRESULT textPreviewDialogProc(HWND window, ULONG msg, MPARAM mp1, MPARAM mp2) {
  switch (msg) {
    case WM_INITDLG:
      fillControls(window);
      return MRFROMLONG(0);
    case WM_CONTROL:
      control(window, mp1);
      return MRFROMLONG(0);
    case WM_SIZE:
      sized(window, SHORT1FROMMP(mp2), SHORT2FROMMP(mp2));
      return MRFROMLONG(0);
    case WM_PREVIEW_SHAPE: {
      // Another shape of font (a size key, another file): the window is
      // fitted to it, larger or back to its template.
      const GlyphShape shape = viewPageShape();
      if (shape.width != theLayout.fittedWidth || shape.height != theLayout.fittedHeight)
        fitToFont(window);
      return MRFROMLONG(0);
    }
    case WM_COMMAND:
      if (SHORT1FROMMP(mp1) == IDC_TP_CLOSE || SHORT1FROMMP(mp1) == DID_CANCEL) closeTextPreview();
      return MRFROMLONG(0);
    default:
      return WinDefDlgProc(window, msg, mp1, mp2);
  }
}

void openTextPreview() {
  EditorState& s = editorState();
  if (s.preview.frame != NULLHANDLE) {
    WinSetActiveWindow(HWND_DESKTOP, s.preview.frame);
    return;
  }
  const HWND window = WinLoadDlg(HWND_DESKTOP, s.windows.mainClient, textPreviewDialogProc,
                                 NULLHANDLE, IDD_TEXT_PREVIEW, nullptr);
  if (window == NULLHANDLE) return;
  s.preview.frame = window;
  s.preview.area = WinWindowFromID(window, IDC_TP_AREA);
  recordTemplate(window);
  fitToFont(window);
  // Above the main window, where it hides nothing of the table; below it
  // when there is no room above; over its lower part when neither fits.
  SWP main{};
  SWP box{};
  SWP screen{};
  WinQueryWindowPos(s.windows.mainFrame, &main);
  WinQueryWindowPos(window, &box);
  WinGetMaxPosition(s.windows.mainFrame, &screen);
  LONG y = main.y + main.cy;
  if (screen.cy > 0 && y + box.cy > screen.y + screen.cy) y = main.y - box.cy;
  if (y < 0) y = 0;
  LONG x = main.x;
  if (screen.cx > 0 && x + box.cx > screen.x + screen.cx) x = screen.x + screen.cx - box.cx;
  if (x < 0) x = 0;
  WinSetWindowPos(window, HWND_TOP, x, y, 0, 0, SWP_MOVE | SWP_SHOW | SWP_ACTIVATE);
}

void closeTextPreview() {
  EditorState& s = editorState();
  if (s.preview.frame == NULLHANDLE) return;
  const HWND window = s.preview.frame;
  s.preview.frame = NULLHANDLE;
  s.preview.area = NULLHANDLE;
  theLayout = Layout{};
  WinDestroyWindow(window);
  if (s.windows.mainFrame != NULLHANDLE) WinSetActiveWindow(HWND_DESKTOP, s.windows.mainFrame);
}
