// The pixel editor control inside the real dialog: strokes, painting and
// the cell-only repaint.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

#include "platform/testing/pm_testing.h"
#include "tests/support/editor_dialog_fixture.h"
#include "tests/support/nine_test_data.h"
#include "core/font/view_codes.h"

namespace {

constexpr ULONG kSet = 0x000000;    // CLR_BLACK
constexpr ULONG kClear = 0xCCCCCC;  // CLR_PALEGRAY
constexpr ULONG kLine = 0x00FFFF;   // CLR_CYAN

class PixelEditor : public EditorDialogTest {
 protected:
  // A 16-row glyph 0x41 whose rows are given, in an 8x16 font at offset 0.
  void useGlyph(const std::uint8_t (&rows)[16]) {
    std::vector<std::uint8_t> bytes = ninetest::fontAndRecords({});
    std::memcpy(bytes.data() + 0x41 * 16, rows, 16);
    ninetest::installFile(bytes);
    editorState().view.markedCell = 0x41;
  }
  static std::uint8_t pixelOf(int column, int row) {
    return editorState().glyphEditor.pixels[row * 8 + column];
  }
  // The colour shown in the middle of a pixel's cell.
  static ULONG shown(HWND dialog, int column, int row) {
    const LONG s = cellSize(dialog);
    return PmBackingPixel(grid(dialog), column * s + s / 2, (15 - row) * s + s / 2);
  }
};

TEST_F(PixelEditor, PaintsTheGlyphWithGridLines) {
  const std::uint8_t rows[16] = {0x80, 0x01};  // (0, 0) and (7, 1) set
  useGlyph(rows);
  runEditor(glyphEditorProc, [](HWND dialog) {
    WinUpdateWindow(grid(dialog));
    const LONG s = cellSize(dialog);
    EXPECT_EQ(shown(dialog, 0, 0), kSet);
    EXPECT_EQ(shown(dialog, 1, 0), kClear);
    EXPECT_EQ(shown(dialog, 7, 1), kSet);
    EXPECT_EQ(shown(dialog, 7, 15), kClear);
    // Lines at every multiple of s, the outer ones included.
    EXPECT_EQ(PmBackingPixel(grid(dialog), 0, 5), kLine);
    EXPECT_EQ(PmBackingPixel(grid(dialog), 8 * s, 5), kLine);
    EXPECT_EQ(PmBackingPixel(grid(dialog), 4 * s + 5, 16 * s), kLine);  // off the cursor at (0, 0)
    EXPECT_EQ(PmBackingPixel(grid(dialog), 3 * s, 7 * s + 2), kLine);
    PmPressEscape(dialog);
  });
}

TEST_F(PixelEditor, StrokeFromASetPixelClearsWhatItCrossesOnce) {
  // Row 0: columns 0 to 3 set; row 2: column 0 set.
  const std::uint8_t rows[16] = {0xF0, 0x00, 0x80};
  useGlyph(rows);
  runEditor(glyphEditorProc, [this](HWND dialog) {
    const LONG s = cellSize(dialog);
    sendToGrid(dialog, WM_BUTTON1DOWN, atPixel(s, 16, 0, 0));
    EXPECT_EQ(editorState().glyphEditor.paintValue, 0);
    EXPECT_EQ(pixelOf(0, 0), 0);
    sendToGrid(dialog, WM_MOUSEMOVE, atPixel(s, 16, 1, 0));
    sendToGrid(dialog, WM_MOUSEMOVE, atPixel(s, 16, 2, 0));
    sendToGrid(dialog, WM_MOUSEMOVE, atPixel(s, 16, 2, 1));  // a clear pixel stays clear
    sendToGrid(dialog, WM_MOUSEMOVE, atPixel(s, 16, 1, 0));  // crossed again: no toggle
    sendToGrid(dialog, WM_MOUSEMOVE, atPixel(s, 16, 3, 0));
    sendToGrid(dialog, WM_BUTTON1UP, atPixel(s, 16, 3, 0));
    for (int c = 0; c < 8; ++c) EXPECT_EQ(pixelOf(c, 0), 0) << c;
    EXPECT_EQ(pixelOf(2, 1), 0);
    for (int c = 0; c < 4; ++c) EXPECT_EQ(shown(dialog, c, 0), kClear) << c;
    // After the release, moving paints nothing.
    sendToGrid(dialog, WM_MOUSEMOVE, atPixel(s, 16, 0, 2));
    EXPECT_EQ(pixelOf(0, 2), 1);
    PmPressEnter(dialog);
  });
  EXPECT_EQ(editorState().file.bytes.data()[0x41 * 16 + 0], 0x00);
  EXPECT_EQ(editorState().file.bytes.data()[0x41 * 16 + 2], 0x80);
}

TEST_F(PixelEditor, StrokeFromAClearPixelSetsWhatItCrosses) {
  const std::uint8_t rows[16] = {0, 0, 0, 0, 0, 0x08};  // (4, 5) already set
  useGlyph(rows);
  runEditor(glyphEditorProc, [this](HWND dialog) {
    const LONG s = cellSize(dialog);
    sendToGrid(dialog, WM_BUTTON1DOWN, atPixel(s, 16, 4, 3));
    EXPECT_EQ(editorState().glyphEditor.paintValue, 1);
    for (int r = 4; r <= 7; ++r) sendToGrid(dialog, WM_MOUSEMOVE, atPixel(s, 16, 4, r));
    sendToGrid(dialog, WM_MOUSEMOVE, atPixel(s, 16, 4, 5));
    sendToGrid(dialog, WM_BUTTON1MOTIONEND, atPixel(s, 16, 4, 5));
    for (int r = 3; r <= 7; ++r) {
      EXPECT_EQ(pixelOf(4, r), 1) << r;
      EXPECT_EQ(shown(dialog, 4, r), kSet) << r;
    }
    sendToGrid(dialog, WM_MOUSEMOVE, atPixel(s, 16, 6, 6));
    EXPECT_EQ(pixelOf(6, 6), 0) << "the motion end ended the stroke";
    PmPressEnter(dialog);
  });
  for (int r = 3; r <= 7; ++r) EXPECT_EQ(editorState().file.bytes.data()[0x41 * 16 + r], 0x08) << r;
}

TEST_F(PixelEditor, AFastStrokeLeavesAContinuousLine) {
  // Every pixel set; the stroke starts on a set pixel and so clears. The
  // pointer jumps across the grid in three moves, the last one back over
  // pixels that it cleared already.
  std::uint8_t rows[16];
  std::memset(rows, 0xFF, sizeof rows);
  useGlyph(rows);
  runEditor(glyphEditorProc, [this](HWND dialog) {
    const LONG s = cellSize(dialog);
    sendToGrid(dialog, WM_BUTTON1DOWN, atPixel(s, 16, 0, 0));
    sendToGrid(dialog, WM_MOUSEMOVE, atPixel(s, 16, 7, 15));  // down the whole grid at once
    sendToGrid(dialog, WM_MOUSEMOVE, atPixel(s, 16, 0, 15));  // along the bottom row
    sendToGrid(dialog, WM_MOUSEMOVE, atPixel(s, 16, 7, 15));  // back: nothing toggles
    sendToGrid(dialog, WM_BUTTON1UP, atPixel(s, 16, 7, 15));
    // Rows 0 to 14: one cleared pixel each, each touching the one above,
    // from column 0 at the top; the bottom row cleared whole.
    int previous = 0;
    for (int r = 0; r < 15; ++r) {
      int cleared = 0, column = -1;
      for (int c = 0; c < 8; ++c) {
        if (pixelOf(c, r) == 0) {
          ++cleared;
          column = c;
        }
      }
      ASSERT_EQ(cleared, 1) << "row " << r;
      EXPECT_LE(std::abs(column - previous), 1) << "a gap above row " << r;
      EXPECT_EQ(shown(dialog, column, r), kClear) << "row " << r;
      previous = column;
    }
    EXPECT_EQ(pixelOf(0, 0), 0);
    EXPECT_GE(previous, 6) << "the line reaches the far corner";
    for (int c = 0; c < 8; ++c) EXPECT_EQ(pixelOf(c, 15), 0) << c;
    PmPressEnter(dialog);
  });
  EXPECT_EQ(editorState().file.bytes.data()[0x41 * 16 + 15], 0x00);
  EXPECT_EQ(editorState().file.bytes.data()[0x41 * 16 + 0], 0x7F);
}

TEST_F(PixelEditor, PointerOnTheOuterGridLinesEditsTheEdgePixels) {
  const std::uint8_t rows[16] = {};
  useGlyph(rows);
  runEditor(glyphEditorProc, [this](HWND dialog) {
    const LONG s = cellSize(dialog);
    // The right line x = 8s and the top line y = 16s, the control's last
    // pixel column and top pixel row.
    sendToGrid(dialog, WM_BUTTON1DOWN, MPFROM2SHORT(static_cast<USHORT>(8 * s), 16 * s));
    sendToGrid(dialog, WM_BUTTON1UP, MPFROM2SHORT(static_cast<USHORT>(8 * s), 16 * s));
    EXPECT_EQ(pixelOf(7, 0), 1);
    PmPressEscape(dialog);
  });
}

TEST_F(PixelEditor, AChangedPixelRepaintsOnlyItsOwnCell) {
  const std::uint8_t rows[16] = {};
  useGlyph(rows);
  runEditor(glyphEditorProc, [this](HWND dialog) {
    WinUpdateWindow(grid(dialog));
    const LONG s = cellSize(dialog);
    // Neighbours changed behind the control's back keep their old look
    // unless something repaints them.
    editorState().glyphEditor.pixels[2 * 8 + 4] = 1;  // (4, 2), right of the target
    editorState().glyphEditor.pixels[3 * 8 + 3] = 1;  // (3, 3), below it
    editorState().glyphEditor.pixels[1 * 8 + 3] = 1;  // (3, 1), above it
    sendToGrid(dialog, WM_BUTTON1DOWN, atPixel(s, 16, 3, 2));
    sendToGrid(dialog, WM_BUTTON1UP, atPixel(s, 16, 3, 2));
    EXPECT_EQ(shown(dialog, 3, 2), kSet);
    EXPECT_EQ(shown(dialog, 4, 2), kClear);
    EXPECT_EQ(shown(dialog, 3, 3), kClear);
    EXPECT_EQ(shown(dialog, 3, 1), kClear);
    PmPressEscape(dialog);
  });
}

TEST_F(PixelEditor, PointerLeftOfOrBelowTheGridClampsToTheNearEdge) {
  const std::uint8_t rows[16] = {};
  useGlyph(rows);
  runEditor(glyphEditorProc, [this](HWND dialog) {
    const LONG s = cellSize(dialog);
    sendToGrid(dialog, WM_BUTTON1DOWN, atPixel(s, 16, 1, 15));
    // While the stroke runs the pointer leaves the control on the left and
    // at the bottom: positions are negative there.
    sendToGrid(dialog, WM_MOUSEMOVE, MPFROM2SHORT(static_cast<USHORT>(-5), 3));
    sendToGrid(dialog, WM_MOUSEMOVE, MPFROM2SHORT(static_cast<USHORT>(2 * s + 3),
                                                  static_cast<USHORT>(-7)));
    sendToGrid(dialog, WM_BUTTON1UP, MPFROM2SHORT(0, 0));
    EXPECT_EQ(pixelOf(1, 15), 1);
    EXPECT_EQ(pixelOf(0, 15), 1) << "left of the grid is column 0";
    EXPECT_EQ(pixelOf(2, 15), 1) << "below the grid is the bottom row";
    EXPECT_EQ(pixelOf(7, 15), 0) << "never the far side";
    EXPECT_EQ(pixelOf(2, 0), 0);
    PmPressEscape(dialog);
  });
}

TEST_F(PixelEditor, EightRowGlyphLeavesTheLowerRowsAlone) {
  std::vector<std::uint8_t> bytes(2048, 0);
  ninetest::installFile(bytes);
  EditorState& st = editorState();
  st.view.sizeChoice = kSize8x8;
  st.view.glyphHeight = 8;
  st.view.markedCell = 3;
  runEditor(glyphEditorProc, [&](HWND dialog) {
    const LONG s = cellSize(dialog);
    st.glyphEditor.pixels[9 * 8] = 1;  // row 9 lies outside an 8-row glyph
    // The bottom pixel row of the control is row 7.
    sendToGrid(dialog, WM_BUTTON1DOWN, MPFROM2SHORT(static_cast<USHORT>(s / 2), 1));
    sendToGrid(dialog, WM_MOUSEMOVE, MPFROM2SHORT(static_cast<USHORT>(s / 2), 0));
    sendToGrid(dialog, WM_BUTTON1UP, MPFROM2SHORT(static_cast<USHORT>(s / 2), 0));
    EXPECT_EQ(st.glyphEditor.pixels[7 * 8], 1);
    EXPECT_EQ(st.glyphEditor.pixels[9 * 8], 1);
    EXPECT_EQ(st.glyphEditor.pixels[8 * 8], 0);
    PmPressEnter(dialog);
  });
  EXPECT_EQ(st.file.bytes.data()[3 * 8 + 7], 0x80);
  // Grid row 9 would land on byte 3 * 8 + 9, row 1 of the next glyph.
  EXPECT_EQ(st.file.bytes.data()[3 * 8 + 9], 0x00) << "only 8 rows are written";
}

TEST_F(PixelEditor, AStrokeCutOffByClosingTheDialogDoesNotPaintInTheNextOne) {
  const std::uint8_t rows[16] = {};
  useGlyph(rows);
  runEditor(glyphEditorProc, [](HWND dialog) {
    const LONG s = cellSize(dialog);
    sendToGrid(dialog, WM_BUTTON1DOWN, atPixel(s, 16, 0, 0));  // held while Enter comes
    PmPressEnter(dialog);
  });
  EXPECT_EQ(editorState().file.bytes.data()[0x41 * 16], 0x80);
  runEditor(glyphEditorProc, [this](HWND dialog) {
    const LONG s = cellSize(dialog);
    sendToGrid(dialog, WM_MOUSEMOVE, atPixel(s, 16, 5, 5));
    EXPECT_EQ(pixelOf(5, 5), 0) << "no stroke runs before a press";
    PmPressEscape(dialog);
  });
}

}  // namespace
