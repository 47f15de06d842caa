// A button-1 drag on the 9xN window made of real Qt mouse events, through
// the layer's translation into motion start, moves and motion end.
#include <QApplication>
#include <QMouseEvent>
#include <QWidget>

#include <gtest/gtest.h>

#include "platform/pm_testing.h"
#include "tests/views/nine_window_fixture.h"

namespace {

QWidget* widgetOf(HWND hwnd) {
  for (QWidget* widget : QApplication::allWidgets()) {
    if (widget->property("pmHwnd").toULongLong() == hwnd) return widget;
  }
  return nullptr;
}

// A Qt mouse event at the centre of table cell `code`, moved by (dx, dy).
void sendMouse(QWidget* client, QEvent::Type type, Qt::MouseButton button,
               Qt::MouseButtons held, int code, LONG dx = 0) {
  const LONG x = (code / 16 + 1) * kCellSize + 13 + dx;
  const LONG y = (15 - code % 16) * kCellSize + 13;
  const QPointF local(x, client->height() - 1 - y);
  QMouseEvent event(type, local, client->mapToGlobal(local), button, held, Qt::NoModifier);
  QApplication::sendEvent(client, &event);
  PmProcessPending();
}

using NineDragQt = NineWindowTest;

TEST_F(NineDragQt, Button1DragMovesARecordToAFreeCode) {
  // Records 0x41, 0x43, 0x45; 0x41 goes to the free 0x44 past 0x43.
  ninetest::installFile(ninetest::fontAndRecords({{0x41, 0x11}, {0x43, 0x33}, {0x45, 0x55}}));
  ASSERT_NE(openNine(), NULLHANDLE);
  QWidget* client = widgetOf(nineClient);
  ASSERT_NE(client, nullptr);
  EditorState& s = editorState();

  sendMouse(client, QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, 0x41);
  sendMouse(client, QEvent::MouseMove, Qt::NoButton, Qt::LeftButton, 0x41, 10);
  EXPECT_EQ(s.dragCell, 0x41);
  EXPECT_EQ(s.nineMarkedCell, 0x41);
  EXPECT_NE(s.dragWindow, NULLHANDLE);
  sendMouse(client, QEvent::MouseMove, Qt::NoButton, Qt::LeftButton, 0x44);
  sendMouse(client, QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, 0x44);

  EXPECT_EQ(ninetest::listedRecords(),
            (std::vector<std::pair<int, int>>{{0x43, 0x33}, {0x44, 0x11}, {0x45, 0x55}}));
  EXPECT_EQ(s.fileModified, 1);
  EXPECT_EQ(s.dragCell, -1);
  EXPECT_EQ(s.nineMarkedCell, -1);
  EXPECT_EQ(s.dragWindow, NULLHANDLE);
  EXPECT_EQ(WinQueryCapture(HWND_DESKTOP), NULLHANDLE);
  EXPECT_TRUE(received().empty()) << "a drag opens no editor";
}

TEST_F(NineDragQt, ClickOpensTheEditorOnlyOnARecord) {
  ninetest::installFile(ninetest::fontAndRecords({{0x41, 0x11}}));
  ASSERT_NE(openNine(), NULLHANDLE);
  QWidget* client = widgetOf(nineClient);
  ASSERT_NE(client, nullptr);
  sendMouse(client, QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, 0x42);
  sendMouse(client, QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, 0x42);
  EXPECT_TRUE(received().empty());
  sendMouse(client, QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, 0x41);
  sendMouse(client, QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, 0x41);
  EXPECT_EQ(received(), (std::vector<PostedMessage>{{UM_EDIT_NINE_GLYPH, 4u | (1u << 16)}}));
  EXPECT_EQ(editorState().nineMarkedCell, 0x41);
}

}  // namespace
