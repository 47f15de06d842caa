/*
 * Runs a modal dialog that turns the user's choice of a code page into a filled table.
 * askFontCodePage puts what is offered and preselected into file-level variables, the dialog
 * procedure sets the controls from them at WM_INITDLG and writes the user's choices back, and
 * after WinProcessDlg the results are copied out through the caller's pointers. The variables must
 * therefore be set before WinLoadDlg, and two of these dialogs cannot run at once.
 */
#include "dialogs/code_page_dialog.h"

#include "state/editor_state.h"
#include "state/profile.h"
#include "state/user_messages.h"
#include "resources/ids.h"
#include "state/code_page_chars.h"
#include "state/dialog_placement.h"

namespace {

// The buttons in template order.
const CodePage kButtonPages[] = {CodePage::Cp437,  CodePage::Cp850,    CodePage::Cp866,
                                 CodePage::Cp855,  CodePage::Cp1251,   CodePage::Koi8r,
                                 CodePage::Iso88595, CodePage::MacCyrillic, CodePage::None};
constexpr int kButtons = sizeof kButtonPages / sizeof kButtonPages[0];

// A page without a button falls back to index 2, the place of Cp866 in kButtonPages; reordering
// that array means changing this number and the start value of chosenButton too.
int buttonOf(CodePage page) {
  for (int b = 0; b < kButtons; ++b)
    if (kButtonPages[b] == page) return b;
  return 2;  // 866
}

int chosenButton = 2;
// The font's own characters: offered for a font that has them, and then
// the choice until another is made.
bool offerOwn = false;
bool ownChosen = false;
// A PSF export offers the two check boxes; their states are kept for the
// next time.
bool offerPsf = false;
bool offerPsf1 = false;
PsfChoices psfChosen;

bool checked(HWND window, ULONG id) {
  return LONGFROMMR(WinSendDlgItemMsg(window, id, BM_QUERYCHECK, MPVOID(), MPVOID())) != 0;
}

}  // namespace

MRESULT codePageDialogProc(HWND window, ULONG msg, MPARAM mp1, MPARAM mp2) {
  switch (msg) {
    case WM_INITDLG:
      // The button ids must run on from IDC_CP_FIRST in the order of kButtonPages: index 4,
      // Cp1251, is the control IDC_CP_FIRST + 4.
      WinSendDlgItemMsg(window, ownChosen ? IDC_CP_OWN : IDC_CP_FIRST + chosenButton, BM_SETCHECK,
                        MPFROMSHORT(TRUE), MPVOID());
      WinEnableWindow(WinWindowFromID(window, IDC_CP_OWN), offerOwn);
      WinSendDlgItemMsg(window, IDC_CP_EQUIVALENTS, BM_SETCHECK,
                        MPFROMSHORT(offerPsf && psfChosen.equivalents), MPVOID());
      WinSendDlgItemMsg(window, IDC_CP_PSF1, BM_SETCHECK,
                        MPFROMSHORT(offerPsf1 && psfChosen.psf1), MPVOID());
      // Only a PSF's Unicode table takes the equivalents; PSF1 only 8-wide glyphs.
      WinEnableWindow(WinWindowFromID(window, IDC_CP_EQUIVALENTS), offerPsf);
      WinEnableWindow(WinWindowFromID(window, IDC_CP_PSF1), offerPsf1);
      return 0;
    case WM_CONTROL: {
      const int b = SHORT1FROMMP(mp1) - static_cast<int>(IDC_CP_FIRST);
      // Ids outside the nine page buttons give b below 0 or above 8 and leave the choice alone.
      if (b >= 0 && b < kButtons) chosenButton = b, ownChosen = false;
      if (SHORT1FROMMP(mp1) == IDC_CP_OWN) ownChosen = true;
      return 0;
    }
    case WM_COMMAND:
      switch (SHORT1FROMMP(mp1)) {
        case IDC_CP_OK:
          // The boxes are read at OK, so Cancel keeps their earlier states. A box that was not
          // offered is not read, so its remembered state survives.
          if (offerPsf) psfChosen.equivalents = checked(window, IDC_CP_EQUIVALENTS);
          if (offerPsf1) psfChosen.psf1 = checked(window, IDC_CP_PSF1);
          WinDismissDlg(window, 1);
          break;
        case IDC_CP_CANCEL:
        case DID_CANCEL:
          WinDismissDlg(window, 0);
          break;
      }
      return 0;
    case UM_ACTIVATE_DIALOG:
      WinSetActiveWindow(HWND_DESKTOP, window);
      return 0;
  }
  return WinDefDlgProc(window, msg, mp1, mp2);
}

bool askFontCodePage(HWND owner, CodePage* page, CodePageTable* table, PsfChoices* psf,
                     bool psf1Possible, bool* useOwn) {
  offerOwn = useOwn != nullptr;
  ownChosen = offerOwn;
  offerPsf = psf != nullptr;
  offerPsf1 = psf != nullptr && psf1Possible;
  CodePage remembered = CodePage::Cp866;
  codePageFromIndex(rememberedFontCodePage(), &remembered);
  chosenButton = buttonOf(remembered);
  const HWND dialog = WinLoadDlg(HWND_DESKTOP, owner, codePageDialogProc, NULLHANDLE,
                                 IDD_CODE_PAGE, nullptr);
  if (dialog == NULLHANDLE) return false;
  // Over the main window: at the template's place, the screen's lower-left
  // corner, a window manager's title bar pushes its buttons off the screen.
  centreOnMain(dialog);
  EditorState& s = editorState();
  // The previous active dialog is put back below, because this one may be opened on top of
  // another.
  const HWND before = s.windows.activeDialog;
  s.windows.activeDialog = dialog;
  const ULONG result = WinProcessDlg(dialog);
  WinDestroyWindow(dialog);
  s.windows.activeDialog = before;
  // After Cancel none of the caller's variables has been written.
  if (result != 1) return false;
  if (useOwn != nullptr) *useOwn = ownChosen;
  if (ownChosen) {
    *page = CodePage::None;
    // This branch returns before rememberFontCodePage, so choosing the font's own characters
    // leaves the remembered page as it was.
    finishCodePageTable(CodePage::None, nullptr, table);
    if (psf != nullptr) {
      psf->equivalents = psfChosen.equivalents;
      psf->psf1 = offerPsf1 && psfChosen.psf1;
    }
    return true;
  }
  *page = kButtonPages[chosenButton];
  if (psf != nullptr) {
    psf->equivalents = psfChosen.equivalents;
    // psfChosen.psf1 may still be true from an earlier font, so it counts only when PSF1 was
    // offered this time.
    psf->psf1 = offerPsf1 && psfChosen.psf1;
  }
  rememberFontCodePage(codePageIndex(*page));
  loadCodePageTable(*page, table);
  return true;
}
