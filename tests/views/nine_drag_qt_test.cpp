// A button-1 drag on the 9xN window made of real Qt mouse events, through
// the layer's translation into motion start, moves and motion end.
#include <QWidget>

#include <gtest/gtest.h>

#include "platform/testing/pm_testing.h"
#include "tests/support/widget_input_qt.h"
#include "tests/views/nine_window_fixture.h"

namespace {

// A Qt mouse event at the centre of table cell `code`, moved right by dx.
void sendMouseOnCell(QWidget* client, QEvent::Type type, Qt::MouseButton button,
                     Qt::MouseButtons held, int code, LONG dx = 0) {
  const LONG x = (code / 16 + 1) * kCellSize + 13 + dx;
  const LONG y = (15 - code % 16) * kCellSize + 13;
  sendMouseAndSettle(client, type, button, held, x, y);
}

using NineDragQt = NineWindowTest;

TEST_F(NineDragQt, Button1DragMovesARecordToAFreeCode) {
  // Records 0x41, 0x43, 0x45; 0x41 goes to the free 0x44 past 0x43.
  ninetest::installFile(ninetest::fontAndRecords({{0x41, 0x11}, {0x43, 0x33}, {0x45, 0x55}}));
  ASSERT_NE(openNine(), NULLHANDLE);
  QWidget* client = widgetOf(nineClient);
  ASSERT_NE(client, nullptr);
  EditorState& s = editorState();

  sendMouseOnCell(client, QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, 0x41);
  sendMouseOnCell(client, QEvent::MouseMove, Qt::NoButton, Qt::LeftButton, 0x41, 10);
  EXPECT_EQ(s.drag.cell, 0x41);
  EXPECT_EQ(s.view.nineMarkedCell, 0x41);
  EXPECT_NE(s.drag.window, NULLHANDLE);
  sendMouseOnCell(client, QEvent::MouseMove, Qt::NoButton, Qt::LeftButton, 0x44);
  sendMouseOnCell(client, QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, 0x44);

  EXPECT_EQ(ninetest::listedRecords(),
            (std::vector<std::pair<int, int>>{{0x43, 0x33}, {0x44, 0x11}, {0x45, 0x55}}));
  EXPECT_TRUE(s.file.fileModified);
  EXPECT_EQ(s.drag.cell, -1);
  EXPECT_EQ(s.view.nineMarkedCell, -1);
  EXPECT_EQ(s.drag.window, NULLHANDLE);
  EXPECT_EQ(WinQueryCapture(HWND_DESKTOP), NULLHANDLE);
  EXPECT_TRUE(received().empty()) << "a drag opens no editor";
}

TEST_F(NineDragQt, ClickOpensTheEditorOnlyOnARecord) {
  ninetest::installFile(ninetest::fontAndRecords({{0x41, 0x11}}));
  ASSERT_NE(openNine(), NULLHANDLE);
  QWidget* client = widgetOf(nineClient);
  ASSERT_NE(client, nullptr);
  sendMouseOnCell(client, QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, 0x42);
  sendMouseOnCell(client, QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, 0x42);
  EXPECT_TRUE(received().empty());
  sendMouseOnCell(client, QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, 0x41);
  sendMouseOnCell(client, QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, 0x41);
  EXPECT_EQ(received(), (std::vector<PostedMessage>{{UM_EDIT_NINE_GLYPH, 4u | (1u << 16)}}));
  EXPECT_EQ(editorState().view.nineMarkedCell, 0x41);
}

}  // namespace
