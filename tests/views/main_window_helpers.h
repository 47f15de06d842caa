// Helpers for the tests that drive the real main window: a fixture with the
// SeaBIOS ROM open at its 8x16 font, a modal-dialog script, pixel checks of
// the glyph table and a look at what the message loop would do next.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/pm.h"
#include "platform/testing/pm_testing.h"
#include "tests/support/program_fixture.h"
#include "core/table/glyph_grid.h"

constexpr ULONG kRgbBlack = 0x000000;
constexpr ULONG kRgbFace = 0xCCCCCC;  // the key face and glyph background
constexpr ULONG kRgbDarkCyan = 0x008080;
// Qt's offscreen platform adds a 2-pixel frame around a top-level window
// once it is shown, so a dialog measured while it runs can be up to 4
// pixels larger than when it was placed.
constexpr LONG kShownFrameSlack = 4;

// Answers the program's modal windows as a user would, and records them.
struct ModalScript {
  // Button to press per dialog template; a template not listed gets Escape.
  std::map<ULONG, ULONG> buttons;
  // Path chosen in a file dialog; empty cancels it.
  std::string fileAnswer;
  std::vector<PmModalInfo> seen;
  // editorState().windows.activeDialog while each modal window ran.
  std::vector<HWND> activeDuring;
  // editorState().view.markedCell while each modal window ran.
  std::vector<int> markedDuring;
  // Where each modal window stood while it ran.
  std::vector<SWP> placed;

  void install();
  int count(PmModalInfo::Kind kind, ULONG templateId = 0) const;
};

class MainWindowTest : public ProgramTest {
 protected:
  // Writes `bytes` to `name`, loads it at the given size (kSize8x8..kSize8x16) and
  // offset, and opens the main window.
  void openWith(const std::string& name, const std::vector<std::uint8_t>& bytes,
                int sizeChoice, std::uint32_t fontOffset);
  // The SeaBIOS image at its 8x16 font.
  void openSeabios8x16();
  // Handles the queued messages and the paints they cause.
  void settle();

  // Sends a pointer message to the main client at client point (x, y).
  void mouse(ULONG msg, LONG x, LONG y);
  // The centre of the cell that shows glyph `code`.
  static POINTL cellCentre(int code);

  std::string menuItemText(unsigned id);
  bool menuItemEnabled(unsigned id);
  // The bytes of glyph `code` of the font at fontOffset.
  std::vector<std::uint8_t> glyphBytes(int code);
  std::vector<std::uint8_t> fileOnDisk() const;

  // Runs the message loop until it is idle; true when WM_QUIT came first.
  bool loopEndsWithQuit();

  std::string path;                // the working file on disk
  std::vector<std::uint8_t> original;  // its bytes as written
  ModalScript script;
};

// Compares the glyph image drawn in `cell` of `window`'s backing image with
// `rows` (one byte per row, bit 7 leftmost): ink black, background face.
// `shift` 1 looks one pixel right and down, where a marked cell shows it.
::testing::AssertionResult glyphDrawnAt(HWND window, Cell cell, const std::uint8_t* rows,
                                        int height, int shift = 0);
// The same for a window showing one glyph on a key at its origin.
::testing::AssertionResult glyphDrawnInKey(HWND window, LONG left, LONG bottom,
                                           const std::uint8_t* rows, int height, int shift);
