// The glyph editor on every shape: the grid shows W x H pixels, fits the
// screen with the buttons beside it, loads the glyph's rows and saves a
// clicked pixel as exactly one changed bit of the file.
#include <gtest/gtest.h>

#include <cstring>
#include <ostream>
#include <string>
#include <vector>

#include "core/font/font_size.h"
#include "platform/testing/pm_testing.h"
#include "resources/ids.h"
#include "tests/support/editor_dialog_fixture.h"
#include "tests/support/nine_test_data.h"

namespace {

struct EditorShape {
  const char* name;
  int width;
  int height;
};

void PrintTo(const EditorShape& c, std::ostream* os) { *os << c.name; }

class GlyphEditorShapes : public EditorDialogTest, public ::testing::WithParamInterface<EditorShape> {};

SWP posOf(HWND window) {
  SWP swp{};
  WinQueryWindowPos(window, &swp);
  return swp;
}

TEST_P(GlyphEditorShapes, ShowsFitsLoadsAndSavesOneBit) {
  const EditorShape& c = GetParam();
  const GlyphShape shape{c.width, c.height, 256};
  const int glyphBytes = shape.glyphBytes();
  std::vector<std::uint8_t> bytes(256 * static_cast<std::size_t>(glyphBytes), 0);
  // Glyph 0x41: its first row's leftmost pixel set, nothing else.
  bytes[0x41 * glyphBytes] = 0x80;
  ninetest::installFile(bytes);
  EditorState& s = editorState();
  s.view.sizeChoice = sizeChoiceOfShape(c.width, c.height);
  normaliseGlyphSize(s);
  s.view.markedCell = 0x41;
  SWP screen{};
  ASSERT_TRUE(WinGetMaxPosition(HWND_DESKTOP, &screen));
  runEditor(glyphEditorProc, [&](HWND dialog) {
    const SWP box = posOf(dialog);
    const SWP grid = posOf(EditorDialogTest::grid(dialog));
    const LONG px = (grid.cx - 1) / c.width;
    EXPECT_EQ(grid.cx, c.width * px + 1);
    EXPECT_EQ(grid.cy, c.height * px + 1);
    EXPECT_GE(px, 2) << "pixels large enough to click";
    // The grid inside the dialog, the buttons right of it, all on the screen.
    EXPECT_LE(grid.x + grid.cx, box.cx);
    EXPECT_LE(grid.y + grid.cy, box.cy);
    for (ULONG button : {DID_OK, DID_CANCEL}) {
      EXPECT_GE(posOf(WinWindowFromID(dialog, button)).x, grid.x + grid.cx) << button;
    }
    // The texts, the preview (the glyph at one and two pixels per pixel)
    // and the tools are whole in the dialog beside the grid.
    for (ULONG id : {IDC_GE_CODE, IDC_GE_PAGE, IDC_GE_CHAR, IDC_GE_PREVIEW, IDC_GE_PEN, IDC_GE_FILL}) {
      const SWP item = posOf(WinWindowFromID(dialog, id));
      EXPECT_GE(item.x, grid.x + grid.cx) << id;
      EXPECT_GE(item.y, 0) << id;
      EXPECT_LE(item.x + item.cx, box.cx) << id;
      EXPECT_LE(item.y + item.cy, box.cy) << id;
    }
    const SWP preview = posOf(WinWindowFromID(dialog, IDC_GE_PREVIEW));
    EXPECT_GE(preview.cx, 3 * c.width + 16);
    EXPECT_GE(preview.cy, 2 * c.height + 8);
    EXPECT_LE(box.cy, screen.cy);
    EXPECT_LE(box.cx, screen.cx);
    EXPECT_EQ(s.glyphEditor.pixels[0], 1);
    for (int i = 1; i < c.width * c.height; ++i) ASSERT_EQ(s.glyphEditor.pixels[i], 0) << i;
    // A click on the bottom-right pixel.
    const MPARAM at = atPixel(px, c.height, c.width - 1, c.height - 1);
    sendToGrid(dialog, WM_BUTTON1DOWN, at);
    sendToGrid(dialog, WM_BUTTON1UP, at);
    PmPressButton(dialog, DID_OK);
  });
  const std::vector<std::uint8_t> saved(s.file.bytes.data(),
                                        s.file.bytes.data() + s.file.bytes.size());
  int bits = 0;
  std::size_t where = 0;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    if (saved[i] == bytes[i]) continue;
    bits += __builtin_popcount(saved[i] ^ bytes[i]);
    where = i;
  }
  EXPECT_EQ(bits, 1);
  const int lastRow = 0x41 * glyphBytes + (c.height - 1) * shape.rowBytes();
  EXPECT_EQ(where, static_cast<std::size_t>(lastRow + (c.width - 1) / 8));
  EXPECT_EQ(saved[where], 0x80 >> ((c.width - 1) % 8));
  EXPECT_TRUE(s.file.fileModified);
}

INSTANTIATE_TEST_SUITE_P(Table, GlyphEditorShapes,
                         ::testing::Values(EditorShape{"8x6", 8, 6}, EditorShape{"8x16", 8, 16},
                                           EditorShape{"6x12", 6, 12}, EditorShape{"10x20", 10, 20},
                                           EditorShape{"12x24", 12, 24}, EditorShape{"16x32", 16, 32},
                                           EditorShape{"32x32", 32, 32}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
