// The pixel editor fed with real Qt mouse events, so that the layer's
// translation (button down, moves, double click, release) reaches it as the
// user's hand would make it.
#include <QWidget>

#include <gtest/gtest.h>

#include <cstring>

#include "platform/testing/pm_testing.h"
#include "tests/support/editor_dialog_fixture.h"
#include "tests/support/widget_input_qt.h"
#include "tests/support/nine_test_data.h"

namespace {

class PixelEditorQt : public EditorDialogTest {
 protected:
  void SetUp() override {
    EditorDialogTest::SetUp();
    // Glyph 0x41 of an 8x16 font: row 4 = 1111 0000, everything else blank.
    std::vector<std::uint8_t> bytes = ninetest::fontAndRecords({});
    std::memset(bytes.data() + 0x41 * 16, 0, 16);
    bytes[0x41 * 16 + 4] = 0xF0;
    ninetest::installFile(bytes);
    editorState().view.markedCell = 0x41;
  }
  static std::uint8_t pixelOf(int column, int row) {
    return editorState().glyphEditor.pixels[row * 8 + column];
  }
};

TEST_F(PixelEditorQt, DragAcrossARowClearsFromASetStart) {
  runEditor(glyphEditorProc, [](HWND dialog) {
    QWidget* control = widgetOf(grid(dialog));
    ASSERT_NE(control, nullptr);
    const LONG s = cellSize(dialog);
    const LONG y = (15 - 4) * s + s / 2;  // row 4
    sendMouseAndSettle(control, QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, s / 2, y);
    // Across columns 1 to 6 and back to 2: every crossed pixel is cleared,
    // the way back changes nothing.
    for (LONG x = s / 2; x <= 6 * s + s / 2; x += s / 3) {
      sendMouseAndSettle(control, QEvent::MouseMove, Qt::NoButton, Qt::LeftButton, x, y);
    }
    sendMouseAndSettle(control, QEvent::MouseMove, Qt::NoButton, Qt::LeftButton, 2 * s + s / 2, y);
    sendMouseAndSettle(control, QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, 2 * s + s / 2,
              y);
    for (int c = 0; c < 8; ++c) EXPECT_EQ(pixelOf(c, 4), 0) << c;
    // Released: moving on paints nothing.
    sendMouseAndSettle(control, QEvent::MouseMove, Qt::NoButton, Qt::NoButton, s / 2, (15 - 9) * s + 2);
    EXPECT_EQ(pixelOf(0, 9), 0);
    PmPressEnter(dialog);
  });
  EXPECT_EQ(editorState().file.bytes.data()[0x41 * 16 + 4], 0x00);
}

TEST_F(PixelEditorQt, AQuickDragAcrossTheGridPaintsEveryPixelOnItsWay) {
  // Real events three cells apart, as a quick hand gives them: a press on
  // the blank (0, 15), moves up the first column to the top, then right
  // along row 0 and down the last column to (7, 7).
  runEditor(glyphEditorProc, [](HWND dialog) {
    QWidget* control = widgetOf(grid(dialog));
    ASSERT_NE(control, nullptr);
    const LONG s = cellSize(dialog);
    auto at = [s](int column, int row) {
      return QPoint(column * s + s / 2, (15 - row) * s + s / 2);
    };
    const QPoint path[] = {at(0, 15), at(0, 12), at(0, 9), at(0, 6), at(0, 3),
                           at(0, 0),  at(3, 0),  at(6, 0), at(7, 0), at(7, 7)};
    sendMouseAndSettle(control, QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, path[0].x(),
              path[0].y());
    for (const QPoint& p : path)
      sendMouseAndSettle(control, QEvent::MouseMove, Qt::NoButton, Qt::LeftButton, p.x(), p.y());
    sendMouseAndSettle(control, QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, path[9].x(),
              path[9].y());
    for (int r = 0; r < 16; ++r) EXPECT_EQ(pixelOf(0, r), 1) << "column 0, row " << r;
    for (int c = 0; c < 8; ++c) EXPECT_EQ(pixelOf(c, 0), 1) << "row 0, column " << c;
    for (int r = 0; r <= 7; ++r) EXPECT_EQ(pixelOf(7, r), 1) << "column 7, row " << r;
    EXPECT_EQ(pixelOf(7, 8), 0);
    EXPECT_EQ(pixelOf(1, 4), 1) << "row 4 was 1111 0000 and stays so";
    EXPECT_EQ(pixelOf(4, 4), 0);
    PmPressEnter(dialog);
  });
  const std::uint8_t* glyph = editorState().file.bytes.data() + 0x41 * 16;
  EXPECT_EQ(glyph[0], 0xFF);
  for (int r = 1; r <= 7; ++r) EXPECT_EQ(glyph[r], r == 4 ? 0xF1 : 0x81) << r;
  for (int r = 8; r < 16; ++r) EXPECT_EQ(glyph[r], 0x80) << r;
}

TEST_F(PixelEditorQt, QuickDoubleClickTogglesOnce) {
  runEditor(glyphEditorProc, [](HWND dialog) {
    QWidget* control = widgetOf(grid(dialog));
    ASSERT_NE(control, nullptr);
    const LONG s = cellSize(dialog);
    const LONG x = 6 * s + s / 2, y = (15 - 10) * s + s / 2;  // pixel (6, 10), blank
    // The event sequence Qt makes of a double click: the second press comes
    // as a double-click event, which the control passes on.
    sendMouseAndSettle(control, QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, x, y);
    sendMouseAndSettle(control, QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, x, y);
    sendMouseAndSettle(control, QEvent::MouseButtonDblClick, Qt::LeftButton, Qt::LeftButton, x, y);
    sendMouseAndSettle(control, QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, x, y);
    EXPECT_EQ(pixelOf(6, 10), 1);
    // No stroke follows the second press.
    sendMouseAndSettle(control, QEvent::MouseMove, Qt::NoButton, Qt::NoButton, 7 * s + s / 2, y);
    EXPECT_EQ(pixelOf(7, 10), 0);
    PmPressEnter(dialog);
  });
  EXPECT_EQ(editorState().file.bytes.data()[0x41 * 16 + 10], 0x02);
}

TEST_F(PixelEditorQt, ReleaseOutsideTheControlStillEndsTheStroke) {
  runEditor(glyphEditorProc, [](HWND dialog) {
    QWidget* control = widgetOf(grid(dialog));
    ASSERT_NE(control, nullptr);
    const LONG s = cellSize(dialog);
    const LONG y = (15 - 12) * s + s / 2;  // row 12, blank
    sendMouseAndSettle(control, QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, s / 2, y);
    sendMouseAndSettle(control, QEvent::MouseMove, Qt::NoButton, Qt::LeftButton, s + s / 2, y);
    // Out to the left of the control and released there.
    sendMouseAndSettle(control, QEvent::MouseMove, Qt::NoButton, Qt::LeftButton, -30, y);
    sendMouseAndSettle(control, QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, -30, y);
    EXPECT_EQ(pixelOf(0, 12), 1);
    EXPECT_EQ(pixelOf(1, 12), 1);
    EXPECT_EQ(pixelOf(7, 12), 0) << "left of the control is not the far right column";
    sendMouseAndSettle(control, QEvent::MouseMove, Qt::NoButton, Qt::NoButton, 4 * s + s / 2, y);
    EXPECT_EQ(pixelOf(4, 12), 0) << "the stroke ended with the release";
    PmPressEscape(dialog);
  });
}

}  // namespace
