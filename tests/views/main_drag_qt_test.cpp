// A button-1 drag on the main table made of real Qt mouse events, through
// the layer's translation into motion start, moves and motion end.
#include <QWidget>

#include <gtest/gtest.h>

#include "app/editor_state.h"
#include "tests/support/widget_input_qt.h"
#include "tests/views/main_window_helpers.h"

namespace {

TEST_F(MainWindowTest, Button1DragWithQtMouseEventsExchangesTwoGlyphs) {
  openSeabios8x16();
  EditorState& s = editorState();
  QWidget* client = widgetOf(s.mainClient);
  ASSERT_NE(client, nullptr);
  const POINTL from = cellCentre(0x41);
  const POINTL to = cellCentre(0x42);
  const std::vector<std::uint8_t> a = glyphBytes(0x41);
  const std::vector<std::uint8_t> b = glyphBytes(0x42);
  ASSERT_NE(a, b);

  sendMouse(client, QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, from.x, from.y);
  // Far enough to start the motion, still over the source cell.
  sendMouse(client, QEvent::MouseMove, Qt::NoButton, Qt::LeftButton, from.x + 10, from.y);
  settle();
  EXPECT_EQ(s.dragCell, 0x41);
  EXPECT_EQ(s.markedCell, 0x41);
  EXPECT_NE(s.dragWindow, NULLHANDLE);
  sendMouse(client, QEvent::MouseMove, Qt::NoButton, Qt::LeftButton, to.x, to.y);
  settle();
  sendMouse(client, QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, to.x, to.y);
  settle();

  EXPECT_EQ(glyphBytes(0x41), b);
  EXPECT_EQ(glyphBytes(0x42), a);
  EXPECT_EQ(s.fileModified, 1);
  EXPECT_EQ(s.dragCell, -1);
  EXPECT_EQ(s.markedCell, -1);
  EXPECT_EQ(s.dragWindow, NULLHANDLE);
  // Both cells show their new glyphs on raised keys, unmarked.
  EXPECT_TRUE(glyphDrawnAt(s.mainClient, {4, 1}, b.data(), 16));
  EXPECT_TRUE(glyphDrawnAt(s.mainClient, {4, 2}, a.data(), 16));
  // Every other byte of the file is as it was.
  std::vector<std::uint8_t> expected = original;
  std::copy(b.begin(), b.end(), expected.begin() + kSeabios8x16Offset + 0x41 * 16);
  std::copy(a.begin(), a.end(), expected.begin() + kSeabios8x16Offset + 0x42 * 16);
  EXPECT_TRUE(std::equal(expected.begin(), expected.end(), s.fileData));
}

}  // namespace
