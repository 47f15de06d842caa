// The recoding dialog: moves the glyphs of the shown 8xN font from one Cyrillic code
// page's order to another's. recodeSource and recodeResult hold the pair,
// both numbered 1 to 6 in button order.
#include "dialogs/recoding_dialog.h"

#include "state/dialog_proc.h"
#include "state/editor_state.h"
#include "resources/ids.h"
#include "core/tools/recoding_logic.h"
#include "core/font/font_block.h"
#include "document/file_changes.h"

namespace {

constexpr int kCodePages = 6;
constexpr int kCyr866 = 1;
constexpr int kKoi8r = 4;

void chooseSource(HWND dialog, int source) {
  EditorState& s = editorState();
  s.tools.recodeSource = source;
  s.tools.recodeResult = 0;  // none yet
  for (int r = 1; r <= kCodePages; ++r) {
    WinEnableControl(dialog, IDC_RC_RESULT_FIRST + r - 1, r == source ? FALSE : TRUE);
  }
  // The result never equals the source: KOI8-R for 866, 866 for the others.
  const int result = source == kCyr866 ? kKoi8r : kCyr866;
  WinSendDlgItemMsg(dialog, IDC_RC_RESULT_FIRST + result - 1, BM_CLICK, MPFROMSHORT(TRUE),
                    MPVOID());
}

void chooseResult(int result) {
  EditorState& s = editorState();
  s.tools.recodeResult = result;
}

void recode() {
  EditorState& s = editorState();
  if (s.file.bytes.data() == nullptr || s.tools.recodeProc == nullptr) return;
  std::uint8_t map[256];
  buildRecodeMap(reinterpret_cast<ReCodeFunction>(s.tools.recodeProc), s.tools.recodeSource,
                 s.tools.recodeResult, map);
  // The glyphs that take part lie in the font block's bytes inside the data.
  // The 256 glyphs in view, of the view's shape.
  const auto glyphBytes = static_cast<std::int32_t>(viewGlyphBytes(s));
  const std::uint32_t span = bytesToCopy(fontBlockBytes(glyphBytes), glyphBytes, true,
                                         s.file.bytes.size(), s.view.fontOffset);
  // The span is the font inside the data, so its glyphs start at 0 of it.
  // The change sets fileModified also when no glyph took part.
  changeFileSpan(s.view.fontOffset, span, [&](std::uint8_t* font) {
    recodeGlyphs(font, span, 0, glyphBytes, map);
  });
}

}  // namespace

MRESULT recodingProc(HWND window, ULONG msg, MPARAM mp1, MPARAM mp2) {
  switch (msg) {
    case WM_INITDLG:
      WinPostMsg(WinWindowFromID(window, IDC_RC_SOURCE_FIRST), BM_CLICK, MPFROMSHORT(TRUE),
                 MPVOID());
      return 0;
    case WM_CONTROL: {
      const int id = SHORT1FROMMP(mp1);
      const int source = id - static_cast<int>(IDC_RC_SOURCE_FIRST) + 1;
      const int result = id - static_cast<int>(IDC_RC_RESULT_FIRST) + 1;
      if (source >= 1 && source <= kCodePages) {
        chooseSource(window, source);
      } else if (result >= 1 && result <= kCodePages) {
        chooseResult(result);
      }
      return 0;
    }
    case WM_COMMAND:
      switch (SHORT1FROMMP(mp1)) {
        case IDC_RC_CONVERT:
          recode();
          WinDismissDlg(window, 1);
          break;
        case IDC_RC_EXIT:
        case DID_CANCEL:
          WinDismissDlg(window, 1);
          break;
      }
      return 0;
  }
  return programDefDlgProc(window, msg, mp1, mp2);
}
