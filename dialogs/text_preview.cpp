#include "dialogs/text_preview.h"

#include <string>

#include "controls/glyph_images.h"
#include "core/interchange/code_pages.h"
#include "core/text/utf8_text.h"
#include "resources/ids.h"
#include "state/code_page_names.h"
#include "state/editor_state.h"
#include "state/profile.h"

namespace {

constexpr ULONG kMaxChars = 256;

void showCodePage(int index) {
  EditorState& s = editorState();
  CodePage page = CodePage::Cp866;
  if (!codePageFromIndex(index, &page)) index = codePageIndex(page);
  s.previewCodePage = index;
  setTextPreviewCodePage(page);
}

void fillControls(HWND window) {
  EditorState& s = editorState();
  if (s.previewText[0] == '\0') {
    WinLoadString(s.anchorBlock, NULLHANDLE, IDS_PREVIEW_SAMPLE, sizeof s.previewText, s.previewText);
  }
  WinSendDlgItemMsg(window, IDC_TP_TEXT, EM_SETTEXTLIMIT, MPFROMSHORT(kMaxChars), MPVOID());
  WinSetDlgItemText(window, IDC_TP_TEXT, s.previewText);
  const int remembered = rememberedPreviewCodePage();
  if (remembered >= 0) s.previewCodePage = remembered;
  for (int i = 0; i < kCodePageCount; ++i) {
    CodePage page = CodePage::None;
    codePageFromIndex(i, &page);
    const std::string name = shownCodePageName(page);
    WinSendDlgItemMsg(window, IDC_TP_PAGES, LM_INSERTITEM, MPFROMSHORT(LIT_END), MPFROMP(name.c_str()));
  }
  showCodePage(s.previewCodePage);
  WinSendDlgItemMsg(window, IDC_TP_PAGES, LM_SELECTITEM, MPFROMSHORT(s.previewCodePage),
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
    char text[sizeof s.previewText];
    WinQueryDlgItemText(window, IDC_TP_TEXT, sizeof text, text);
    copyUtf8Cut(s.previewText, sizeof s.previewText, text, kMaxChars);
    redraw(window);
  } else if (id == IDC_TP_PAGES && code == LN_SELECT) {
    const LONG row = LONGFROMMR(WinSendDlgItemMsg(window, IDC_TP_PAGES, LM_QUERYSELECTION,
                                                  MPFROMSHORT(LIT_FIRST), MPVOID()));
    if (row < 0 || row >= kCodePageCount || row == s.previewCodePage) return;
    showCodePage(static_cast<int>(row));
    rememberPreviewCodePage(s.previewCodePage);
    redraw(window);
  }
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
    case WM_COMMAND:
      if (SHORT1FROMMP(mp1) == IDC_TP_CLOSE || SHORT1FROMMP(mp1) == DID_CANCEL) closeTextPreview();
      return MRFROMLONG(0);
    default:
      return WinDefDlgProc(window, msg, mp1, mp2);
  }
}

void openTextPreview() {
  EditorState& s = editorState();
  if (s.previewFrame != NULLHANDLE) {
    WinSetActiveWindow(HWND_DESKTOP, s.previewFrame);
    return;
  }
  const HWND window = WinLoadDlg(HWND_DESKTOP, s.mainClient, textPreviewDialogProc, NULLHANDLE,
                                 IDD_TEXT_PREVIEW, nullptr);
  if (window == NULLHANDLE) return;
  s.previewFrame = window;
  s.previewArea = WinWindowFromID(window, IDC_TP_AREA);
  // Above the main window, where it hides nothing of the table; below it
  // when there is no room above; over its lower part when neither fits.
  SWP main{};
  SWP box{};
  SWP screen{};
  WinQueryWindowPos(s.mainFrame, &main);
  WinQueryWindowPos(window, &box);
  WinGetMaxPosition(s.mainFrame, &screen);
  LONG y = main.y + main.cy;
  if (screen.cy > 0 && y + box.cy > screen.y + screen.cy) y = main.y - box.cy;
  if (y < 0) y = 0;
  WinSetWindowPos(window, HWND_TOP, main.x, y, 0, 0, SWP_MOVE | SWP_SHOW | SWP_ACTIVATE);
}

void closeTextPreview() {
  EditorState& s = editorState();
  if (s.previewFrame == NULLHANDLE) return;
  const HWND window = s.previewFrame;
  s.previewFrame = NULLHANDLE;
  s.previewArea = NULLHANDLE;
  WinDestroyWindow(window);
  if (s.mainFrame != NULLHANDLE) WinSetActiveWindow(HWND_DESKTOP, s.mainFrame);
}
