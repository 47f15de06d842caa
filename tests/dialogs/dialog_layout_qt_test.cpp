// The program's dialog templates as drawn: every group box keeps its frame
// and title inside its own rectangle, and nothing of it lies under what a
// control draws.
#include <gtest/gtest.h>

#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QWidget>

#include <string>
#include <vector>

#include "platform/pm_internal.h"
#include "core/interchange/code_pages.h"
#include "dialogs/glyph_editor.h"
#include "resources/ids.h"
#include "state/editor_state.h"
#include "tests/support/program_fixture.h"

namespace {

constexpr QRgb kUntouched = 0xFFFF00FFu;  // a colour no style draws a frame in

class DialogLayoutTest : public ProgramTest, public ::testing::WithParamInterface<ULONG> {};

// What a widget's own painting puts on an image of its size (no background,
// no children).
QImage inkOf(QWidget* box) {
  QImage image(box->size(), QImage::Format_ARGB32);
  image.fill(kUntouched);
  box->render(&image, QPoint(), QRegion(), QWidget::RenderFlags());
  return image;
}

// Pixels where both images have ink, `other` placed at `at` on `image`.
int sharedInk(const QImage& image, const QImage& other, const QPoint& at) {
  int n = 0;
  QRect r = QRect(at, other.size()) & image.rect();
  for (int y = r.top(); y <= r.bottom(); ++y) {
    for (int x = r.left(); x <= r.right(); ++x) {
      n += image.pixel(x, y) != kUntouched && other.pixel(x - at.x(), y - at.y()) != kUntouched;
    }
  }
  return n;
}

int inkIn(const QImage& image, const QRect& area) {
  int n = 0;
  QRect r = area & image.rect();
  for (int y = r.top(); y <= r.bottom(); ++y) {
    for (int x = r.left(); x <= r.right(); ++x) n += image.pixel(x, y) != kUntouched;
  }
  return n;
}

TEST_P(DialogLayoutTest, GroupBoxesStayInsideTheirRectangleAndOffTheControls) {
  const HWND dialog = WinLoadDlg(HWND_DESKTOP, HWND_DESKTOP, WinDefDlgProc, NULLHANDLE, GetParam(), nullptr);
  ASSERT_NE(dialog, NULLHANDLE);
  ASSERT_TRUE(WinShowWindow(dialog, TRUE));
  pump();
  int boxes = 0;
  for (HWND h : pmChildren(dialog)) {
    PmWindow* w = pmWindow(h);
    auto* box = w ? qobject_cast<QGroupBox*>(w->widget.data()) : nullptr;
    if (!box) continue;
    ++boxes;
    SCOPED_TRACE("group box " + std::to_string(w->id));
    const QImage ink = inkOf(box);
    const int w1 = ink.width() - 1, h1 = ink.height() - 1;
    // The frame is there along its left, right and bottom edges, the title
    // in the first text line.
    EXPECT_GT(inkIn(ink, QRect(0, h1 / 2, 2, 1)), 0) << "no left edge";
    EXPECT_GT(inkIn(ink, QRect(w1 - 1, h1 / 2, 2, 1)), 0) << "no right edge";
    EXPECT_GT(inkIn(ink, QRect(w1 / 2, h1 - 1, 1, 2)), 0) << "no bottom edge";
    if (!box->title().isEmpty()) {
      EXPECT_GT(inkIn(ink, QRect(0, 0, ink.width(), box->fontMetrics().height())), 0) << "no title";
    }
    for (HWND other : pmChildren(dialog)) {
      PmWindow* c = pmWindow(other);
      if (!c || other == h || !c->widget || !c->widget->isVisible() || qobject_cast<QGroupBox*>(c->widget.data())) {
        continue;
      }
      const QPoint at = c->widget->pos() - box->pos();
      EXPECT_EQ(sharedInk(ink, inkOf(c->widget), at), 0) << "drawn over control " << c->id;
    }
  }
  EXPECT_GT(boxes, 0);
  WinDestroyWindow(dialog);
}

// Every one-line text of a template is shown whole in its field, in the
// font the template gives it, and stays off the other controls' fields.
class DialogTextTest : public ProgramTest, public ::testing::WithParamInterface<ULONG> {};

TEST_P(DialogTextTest, TextsFitTheirFields) {
  const HWND dialog = WinLoadDlg(HWND_DESKTOP, HWND_DESKTOP, WinDefDlgProc, NULLHANDLE, GetParam(), nullptr);
  ASSERT_NE(dialog, NULLHANDLE);
  ASSERT_TRUE(WinShowWindow(dialog, TRUE));
  pump();
  int texts = 0;
  for (HWND h : pmChildren(dialog)) {
    PmWindow* w = pmWindow(h);
    auto* label = w ? qobject_cast<QLabel*>(w->widget.data()) : nullptr;
    if (!label || !label->isVisible() || label->text().isEmpty() || label->wordWrap() ||
        label->text().contains('\n') || !label->pixmap().isNull()) {
      continue;
    }
    ++texts;
    SCOPED_TRACE("text " + std::to_string(w->id) + " \"" + label->text().toStdString() + "\"");
    EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()), label->contentsRect().width());
    for (HWND other : pmChildren(dialog)) {
      PmWindow* c = pmWindow(other);
      if (!c || other == h || !c->widget || !c->widget->isVisible() || qobject_cast<QGroupBox*>(c->widget.data())) {
        continue;
      }
      EXPECT_FALSE(label->geometry().intersects(c->widget->geometry())) << "overlaps control " << c->id;
    }
  }
  EXPECT_GT(texts, 0);
  WinDestroyWindow(dialog);
}

INSTANTIATE_TEST_SUITE_P(Templates, DialogTextTest,
                         ::testing::Values(IDD_ABOUT, IDD_VIEW, IDD_CHECKSUM, IDD_VIOTBL,
                                           IDD_PROMPT_EXIT, IDD_PROMPT_OPEN, IDD_TEXT_PREVIEW,
                                           IDD_GLYPH_SHAPE),
                         [](const ::testing::TestParamInfo<ULONG>& info) { return std::to_string(info.param); });

// The glyph editor's texts come from the glyph: the code, the code page's
// name and the character, longest where the name is ("Macintosh Cyrillic")
// and the code page has no character.
TEST_F(ProgramTest, GlyphEditorFactsFitTheirFields) {
  EditorState& s = editorState();
  std::vector<std::uint8_t> font(4096 + 17, 0);
  s.fileData = font.data();
  s.fileSize = 4096;
  s.glyphHeight = 16;
  s.sizeChoice = IDC_SIZE_8X16;
  s.fontOffset = 0;
  int checked = 0;
  for (int page = 0; page < kCodePageCount; ++page) {
    for (int code : {0x00, 0xFF, 0xDF}) {
      s.previewCodePage = page;
      s.markedCell = static_cast<std::int16_t>(code);
      const HWND dialog = WinLoadDlg(HWND_DESKTOP, HWND_DESKTOP, glyphEditorProc, NULLHANDLE, IDD_GLYPH_EDITOR, nullptr);
      ASSERT_NE(dialog, NULLHANDLE);
      ASSERT_TRUE(WinShowWindow(dialog, TRUE));
      pump();
      for (ULONG id : {IDC_GE_CODE, IDC_GE_PAGE, IDC_GE_CHAR}) {
        auto* label = qobject_cast<QLabel*>(pmWindow(WinWindowFromID(dialog, id))->widget.data());
        ASSERT_NE(label, nullptr);
        SCOPED_TRACE(label->text().toStdString());
        EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()), label->contentsRect().width());
        ++checked;
      }
      WinDestroyWindow(dialog);
    }
  }
  s.fileData = nullptr;
  s.fileSize = 0;
  EXPECT_EQ(checked, kCodePageCount * 3 * 3);
}

INSTANTIATE_TEST_SUITE_P(Templates, DialogLayoutTest,
                         ::testing::Values(IDD_VIEW, IDD_CHECKSUM, IDD_ROM_ADDRESSING, IDD_RECODE, IDD_VIOTBL,
                                           IDD_CODE_PAGE),
                         [](const ::testing::TestParamInfo<ULONG>& info) { return std::to_string(info.param); });

}  // namespace
