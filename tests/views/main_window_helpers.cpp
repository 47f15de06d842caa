/*
 * Drives the real main window for tests and reads back what it did. A test writes a font file,
 * loads it, sets the view and opens the window; it then sends messages straight to the main client
 * and lets the queue drain. Results come from the menu bar's items, the shared editor state, the
 * file on disk and the window's backing pixels. Modal windows block the code that opens them, so a
 * script has to be installed as the modal hook before a command that opens one.
 */
#include "tests/views/main_window_helpers.h"

#include <cstring>
#include <fstream>
#include <iterator>

#include "state/grid_rectl.h"
#include "state/editor_state.h"
#include "resources/ids.h"
#include "tests/support/file_bytes.h"

namespace {
// A message number no window of the program uses: posted by the idle hook,
// it shows that the queue ran dry.
constexpr ULONG kLoopIdle = WM_USER + 0x7F0;
}  // namespace

void ModalScript::install() {
  // The hook captures this script by pointer, so the script has to live as long as the hook stays
  // installed.
  PmSetModalHook([this](const PmModalInfo& info) {
    seen.push_back(info);
    activeDuring.push_back(editorState().windows.activeDialog);
    markedDuring.push_back(editorState().view.markedCell);
    SWP swp{};
    WinQueryWindowPos(info.hwnd, &swp);
    placed.push_back(swp);
    switch (info.kind) {
      case PmModalInfo::MessageBox:
        PmPressEnter(info.hwnd);
        break;
      case PmModalInfo::FileDialog:
        PmAnswerFileDialog(info.hwnd, fileAnswer.empty() ? nullptr : fileAnswer.c_str());
        break;
      case PmModalInfo::Dialog: {
        const auto button = buttons.find(info.templateId);
        if (button == buttons.end()) {
          // Escape ends a dialog the test did not plan for, so its modal loop does not wait for
          // input that will not come.
          PmPressEscape(info.hwnd);
        } else {
          PmPressButton(info.hwnd, button->second);
        }
        break;
      }
    }
  });
}

int ModalScript::count(PmModalInfo::Kind kind, ULONG templateId) const {
  int n = 0;
  for (const PmModalInfo& info : seen) {
    if (info.kind == kind && (templateId == 0 || info.templateId == templateId)) ++n;
  }
  return n;
}

void MainWindowTest::openWith(const std::string& name, const std::vector<std::uint8_t>& bytes,
                              int sizeChoice, std::uint32_t fontOffset) {
  original = bytes;
  path = writeFile(name, bytes);
  loadFile(path);
  ASSERT_NE(editorState().file.bytes.data(), nullptr);
  EditorState& s = editorState();
  // The size and offset go in after the load and before the window opens, so its first paint
  // already uses them.
  s.view.sizeChoice = sizeChoice;
  normaliseGlyphSize(s);
  s.view.fontOffset = fontOffset;
  openMainWindow();
  settle();
}

void MainWindowTest::openSeabios8x16() {
  const std::vector<std::uint8_t> rom = seabiosVgaImage();
  ASSERT_EQ(rom.size(), 39936u) << "the seabios package provides the VGA BIOS image";
  openWith("vgabios.bin", rom, IDC_SIZE_8X16, kSeabios8x16Offset);
}

void MainWindowTest::settle() {
  for (int i = 0; i < 3; ++i) pump();
}

void MainWindowTest::mouse(ULONG msg, LONG x, LONG y) {
  WinSendMsg(editorState().windows.mainClient, msg,
             MPFROM2SHORT(static_cast<USHORT>(x), static_cast<USHORT>(y)), MPVOID());
}

POINTL MainWindowTest::cellCentre(int code) {
  // Sixteen glyphs to a row: code 0x41 (65) is row 4, column 1.
  Cell cell = {code / 16, code % 16};
  const RECTL r = toRectl(cellRect(cell));
  return POINTL{r.xLeft + 13, r.yBottom + 13};
}

std::string MainWindowTest::menuItemText(unsigned id) {
  const HWND menu = WinWindowFromID(editorState().windows.mainFrame, FID_MENU);
  char text[256] = {};
  WinSendMsg(menu, MM_QUERYITEMTEXT, MPFROM2SHORT(static_cast<USHORT>(id), sizeof text),
             MPFROMP(text));
  return text;
}

bool MainWindowTest::menuItemEnabled(unsigned id) {
  const HWND menu = WinWindowFromID(editorState().windows.mainFrame, FID_MENU);
  const ULONG attr = LONGFROMMR(WinSendMsg(menu, MM_QUERYITEMATTR,
                                           MPFROM2SHORT(static_cast<USHORT>(id), TRUE),
                                           MPFROMSHORT(MIA_DISABLED)));
  return (attr & MIA_DISABLED) == 0;
}

std::vector<std::uint8_t> MainWindowTest::glyphBytes(int code) {
  const EditorState& s = editorState();
  // One byte per row, so this fits cells up to 8 pixels wide: at height 16, glyph 0x41 starts 65 *
  // 16 = 1040 bytes past the font offset.
  const std::uint8_t* glyph = s.file.bytes.data() + s.view.fontOffset + code * s.view.glyphHeight;
  return std::vector<std::uint8_t>(glyph, glyph + s.view.glyphHeight);
}

std::vector<std::uint8_t> MainWindowTest::fileOnDisk() const { return readFileBytes(path); }

bool MainWindowTest::loopEndsWithQuit() {
  bool idlePosted = false;
  PmSetIdleHook([&idlePosted] {
    // Posted once, the marker queues behind what is already waiting; a WM_QUIT ends the loop below
    // with quit still true.
    if (!idlePosted) WinPostMsg(editorState().windows.mainClient, kLoopIdle, MPVOID(), MPVOID());
    idlePosted = true;
  });
  QMSG qmsg{};
  bool quit = true;
  while (WinGetMsg(hab, &qmsg, NULLHANDLE, 0, 0)) {
    if (qmsg.msg == kLoopIdle) {
      quit = false;
      break;
    }
    WinDispatchMsg(hab, &qmsg);
  }
  // The hook refers to a local variable, so it must go before the function returns.
  PmSetIdleHook({});
  return quit;
}

::testing::AssertionResult glyphDrawnInKey(HWND window, LONG left, LONG bottom,
                                           const std::uint8_t* rows, int height, int shift) {
  // The image's top row: centred in the 26-pixel key, as the painter places it.
  const LONG x0 = left + (kCellSize - 8) / 2 + shift;
  // Window y grows upward, so row r lies at top - r and a shift down is subtracted. For height 16
  // in a 26-pixel key the top row is at bottom + 21 and the last at bottom + 6.
  const LONG top = bottom + height + (kCellSize - height) / 2 - shift;
  for (int r = 0; r < height; ++r) {
    for (int c = 0; c < 8; ++c) {
      const bool ink = (rows[r] >> (7 - c)) & 1;
      const ULONG want = ink ? kRgbBlack : kRgbFace;
      const ULONG got = PmBackingPixel(window, x0 + c, top - r);
      if (got != want) {
        return ::testing::AssertionFailure()
               << "row " << r << " column " << c << ": pixel 0x" << std::hex << got
               << " instead of 0x" << want;
      }
    }
  }
  return ::testing::AssertionSuccess();
}

::testing::AssertionResult glyphDrawnAt(HWND window, Cell cell, const std::uint8_t* rows,
                                        int height, int shift) {
  const RECTL r = toRectl(cellRect(cell));
  return glyphDrawnInKey(window, r.xLeft, r.yBottom, rows, height, shift);
}
