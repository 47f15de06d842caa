// A button-1 drag on the main table made of real Qt mouse events, through
// the layer's translation into motion start, moves and motion end.
#include <QWidget>

#include <gtest/gtest.h>

#include <ostream>

#include "state/editor_state.h"
#include "platform/testing/pm_testing.h"
#include "resources/ids.h"
#include "tests/support/widget_input_qt.h"
#include "tests/views/main_window_helpers.h"

namespace {

TEST_F(MainWindowTest, Button1DragWithQtMouseEventsExchangesTwoGlyphs) {
  openSeabios8x16();
  EditorState& s = editorState();
  QWidget* client = widgetOf(s.windows.mainClient);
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
  EXPECT_EQ(s.drag.cell, 0x41);
  EXPECT_EQ(s.view.markedCell, 0x41);
  EXPECT_NE(s.drag.window, NULLHANDLE);
  sendMouse(client, QEvent::MouseMove, Qt::NoButton, Qt::LeftButton, to.x, to.y);
  settle();
  sendMouse(client, QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, to.x, to.y);
  settle();

  EXPECT_EQ(glyphBytes(0x41), b);
  EXPECT_EQ(glyphBytes(0x42), a);
  EXPECT_TRUE(s.file.fileModified);
  EXPECT_EQ(s.drag.cell, -1);
  EXPECT_EQ(s.view.markedCell, -1);
  EXPECT_EQ(s.drag.window, NULLHANDLE);
  // Both cells show their new glyphs on raised keys, unmarked.
  EXPECT_TRUE(glyphDrawnAt(s.windows.mainClient, {4, 1}, b.data(), 16));
  EXPECT_TRUE(glyphDrawnAt(s.windows.mainClient, {4, 2}, a.data(), 16));
  // Every other byte of the file is as it was.
  std::vector<std::uint8_t> expected = original;
  std::copy(b.begin(), b.end(), expected.begin() + kSeabios8x16Offset + 0x41 * 16);
  std::copy(a.begin(), a.end(), expected.begin() + kSeabios8x16Offset + 0x42 * 16);
  EXPECT_TRUE(std::equal(expected.begin(), expected.end(), s.file.bytes.data()));
}

// 0x41 pressed 3 pixels above its bottom edge and dragged onto 0x42 below
// it in steps of 7 pixels: the step that crosses the motion threshold is
// already over 0x42, but the gesture belongs to the glyph that was pressed.
struct NearEdgeCase {
  const char* name;
  Qt::MouseButton button;
  bool exchanges;  // button 1; button 2 copies
};

void PrintTo(const NearEdgeCase& c, std::ostream* os) { *os << c.name; }

class MainNearEdgeDrag : public MainWindowTest,
                         public ::testing::WithParamInterface<NearEdgeCase> {};

TEST_P(MainNearEdgeDrag, ActsOnThePressedGlyph) {
  openSeabios8x16();
  EditorState& s = editorState();
  QWidget* client = widgetOf(s.windows.mainClient);
  ASSERT_NE(client, nullptr);
  const Qt::MouseButton button = GetParam().button;
  const std::vector<std::uint8_t> a = glyphBytes(0x41);
  const std::vector<std::uint8_t> b = glyphBytes(0x42);
  ASSERT_NE(a, b);
  const POINTL from{cellCentre(0x41).x, cellCentre(0x41).y - 11};  // 0x42 begins 3 pixels lower
  const POINTL to = cellCentre(0x42);
  sendMouse(client, QEvent::MouseButtonPress, button, button, from.x, from.y);
  for (LONG y = from.y - 7; y > to.y; y -= 7) {
    sendMouse(client, QEvent::MouseMove, Qt::NoButton, button, from.x, y);
    settle();
  }
  sendMouse(client, QEvent::MouseMove, Qt::NoButton, button, to.x, to.y);
  settle();
  sendMouse(client, QEvent::MouseButtonRelease, button, Qt::NoButton, to.x, to.y);
  settle();
  EXPECT_EQ(glyphBytes(0x42), a);
  EXPECT_EQ(glyphBytes(0x41), GetParam().exchanges ? b : a);
  EXPECT_TRUE(s.file.fileModified);
  EXPECT_EQ(s.drag.window, NULLHANDLE);
}

INSTANTIATE_TEST_SUITE_P(BothButtons, MainNearEdgeDrag,
                         ::testing::Values(NearEdgeCase{"Button1Exchanges", Qt::LeftButton, true},
                                           NearEdgeCase{"Button2Copies", Qt::RightButton, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MainWindowTest, AClickReleasedOverTheNextCellEditsThePressedGlyph) {
  // Pressed 3 pixels above the edge of 0x41, released 8 pixels lower over
  // 0x42, short of the motion threshold: a click, on 0x41.
  openSeabios8x16();
  EditorState& s = editorState();
  QWidget* client = widgetOf(s.windows.mainClient);
  ASSERT_NE(client, nullptr);
  int editorsOpened = 0;
  int markedWhileOpen = -1;
  PmSetModalHook([&](const PmModalInfo& info) {
    if (info.templateId == IDD_GLYPH_EDITOR) {
      ++editorsOpened;
      markedWhileOpen = s.view.markedCell;
    }
    PmPressEscape(info.hwnd);
  });
  const POINTL from{cellCentre(0x41).x, cellCentre(0x41).y - 11};
  const POINTL to{from.x, from.y - 8};
  sendMouse(client, QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, from.x, from.y);
  sendMouse(client, QEvent::MouseMove, Qt::NoButton, Qt::LeftButton, to.x, to.y);
  sendMouse(client, QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, to.x, to.y);
  settle();
  PmSetModalHook(nullptr);
  EXPECT_EQ(editorsOpened, 1);
  EXPECT_EQ(markedWhileOpen, 0x41);
}

}  // namespace
