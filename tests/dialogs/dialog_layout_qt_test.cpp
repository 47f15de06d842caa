// The program's dialog templates as drawn: every group box keeps its frame
// and title inside its own rectangle, and nothing of it lies under what a
// control draws.
#include <gtest/gtest.h>

#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QWidget>

#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "dialogs/keys_help.h"
#include "platform/window/pm_internal.h"
#include "core/interchange/code_pages.h"
#include "dialogs/glyph_editor.h"
#include "resources/keys_help_text.h"
#include "resources/ids.h"
#include "state/editor_state.h"
#include "tests/support/program_fixture.h"

namespace {

// The images are ARGB32, so an untouched pixel reads back as exactly this value and both ink
// counters compare for inequality. Any other colour, a half-blended edge included, counts as ink.
constexpr QRgb kUntouched = 0xFFFF00FFu;  // a colour no style draws a frame in

// A dialog template in one of the interface languages.
struct TemplateCase {
  std::string name;
  ULONG language;
  ULONG dialog;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name in a failure
// instead of its raw bytes.
void PrintTo(const TemplateCase& c, std::ostream* os) { *os << c.name; }

// Names are the language and the numeric id, so id 300 gives "Russian_300" and "English_300".
// GoogleTest wants unique names of letters, digits and underscores within a suite, so an id must
// not be listed twice.
std::vector<TemplateCase> inBothLanguages(const std::vector<ULONG>& dialogs) {
  std::vector<TemplateCase> cases;
  for (const auto& [name, language] : {std::pair<const char*, ULONG>{"Russian", PMLANG_RUSSIAN},
                                       std::pair<const char*, ULONG>{"English", PMLANG_ENGLISH}}) {
    for (ULONG dialog : dialogs) cases.push_back({std::string(name) + "_" + std::to_string(dialog), language, dialog});
  }
  return cases;
}

std::string caseName(const ::testing::TestParamInfo<TemplateCase>& info) { return info.param.name; }

// The interface language is a setting that outlives a dialog: loadShown() sets it from the
// parameter and TearDown() puts it back. The suites below are aliases of this class and differ in
// their test body and list of templates.
class TemplateTest : public ProgramTest, public ::testing::WithParamInterface<TemplateCase> {
 protected:
  // The dialog as the layer builds it in the case's language, shown.
  HWND loadShown() {
    // The language has to be set before the load, because the dialog is built in the language then
    // in force.
    PmSetInterfaceLanguage(GetParam().language);
    const HWND dialog =
        WinLoadDlg(HWND_DESKTOP, HWND_DESKTOP, WinDefDlgProc, NULLHANDLE, GetParam().dialog, nullptr);
    // A failed load is passed on as a null handle. The fatal ASSERT macros need a function
    // returning void, so the test bodies make that check.
    if (dialog != NULLHANDLE) WinShowWindow(dialog, TRUE);
    pump();
    return dialog;
  }
  // GoogleTest also runs this after a failed ASSERT, so an English case cannot leave its language
  // to the next test.
  void TearDown() override {
    PmSetInterfaceLanguage(PMLANG_RUSSIAN);
    ProgramTest::TearDown();
  }
};

using DialogLayoutTest = TemplateTest;

// What a widget's own painting puts on an image of its size (no background,
// no children).
QImage inkOf(QWidget* box) {
  QImage image(box->size(), QImage::Format_ARGB32);
  // A new QImage has undefined contents; without the fill, leftover memory would count as ink.
  image.fill(kUntouched);
  // The empty flags matter: by default render() also draws the window background and the children,
  // and then a group box would no longer be measured by its frame and title alone.
  box->render(&image, QPoint(), QRegion(), QWidget::RenderFlags());
  return image;
}

// Pixels where both images have ink, `other` placed at `at` on `image`.
int sharedInk(const QImage& image, const QImage& other, const QPoint& at) {
  int n = 0;
  // Clipping to `image` keeps both pixel reads in range. With a 100x50 image and a 20x10 `other`
  // at (90, 45), x runs 90 to 99 and y 45 to 49, which reads columns 0 to 9 and rows 0 to 4 of
  // `other`. Rectangles that don't meet give an empty one, whose bottom is above its top, so the
  // result is 0.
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
  // QRect's right() and bottom() are the last pixels inside, hence `<=`.
  for (int y = r.top(); y <= r.bottom(); ++y) {
    for (int x = r.left(); x <= r.right(); ++x) n += image.pixel(x, y) != kUntouched;
  }
  return n;
}

TEST_P(DialogLayoutTest, GroupBoxesStayInsideTheirRectangleAndOffTheControls) {
  const HWND dialog = loadShown();
  ASSERT_NE(dialog, NULLHANDLE);
  int boxes = 0;
  for (HWND h : pmChildren(dialog)) {
    PmWindow* w = pmWindow(h);
    auto* box = w ? qobject_cast<QGroupBox*>(w->widget.data()) : nullptr;
    if (!box) continue;
    ++boxes;
    SCOPED_TRACE("group box " + std::to_string(w->id));
    const QImage ink = inkOf(box);
    // Indices of the last column and row. For a box 100 wide w1 is 99, and the right edge probe
    // covers columns 98 and 99, so a frame drawn one pixel further in still counts.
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
      // Hidden controls draw nothing on the screen, and other group boxes are not treated as
      // controls here.
      if (!c || other == h || !c->widget || !c->widget->isVisible() || qobject_cast<QGroupBox*>(c->widget.data())) {
        continue;
      }
      // The control's place in the box's own coordinates: a box at (10, 20) and a control at (25,
      // 40) give (15, 20). Negative values are fine, since sharedInk() clips.
      const QPoint at = c->widget->pos() - box->pos();
      // Ink is compared rather than rectangles, because a control normally lies within the
      // rectangle of its group box.
      EXPECT_EQ(sharedInk(ink, inkOf(c->widget), at), 0) << "drawn over control " << c->id;
    }
  }
  // Without this, a template with no group box would pass with nothing checked.
  EXPECT_GT(boxes, 0);
  WinDestroyWindow(dialog);
}

// Every one-line text of a template is shown whole in its field, in the
// font the template gives it, and stays off the other controls' fields.
using DialogTextTest = TemplateTest;

TEST_P(DialogTextTest, TextsFitTheirFields) {
  const HWND dialog = loadShown();
  ASSERT_NE(dialog, NULLHANDLE);
  int texts = 0;
  for (HWND h : pmChildren(dialog)) {
    PmWindow* w = pmWindow(h);
    auto* label = w ? qobject_cast<QLabel*>(w->widget.data()) : nullptr;
    // Wrapped or multi-line text cannot be measured by one advance width, and a picture label has
    // no text to measure.
    if (!label || !label->isVisible() || label->text().isEmpty() || label->wordWrap() ||
        label->text().contains('\n') || !label->pixmap().isNull()) {
      continue;
    }
    ++texts;
    SCOPED_TRACE("text " + std::to_string(w->id) + " \"" + label->text().toStdString() + "\"");
    // contentsRect() leaves out the label's frame and margins, so this is the width the text
    // really has.
    EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()), label->contentsRect().width());
    for (HWND other : pmChildren(dialog)) {
      PmWindow* c = pmWindow(other);
      if (!c || other == h || !c->widget || !c->widget->isVisible() || qobject_cast<QGroupBox*>(c->widget.data())) {
        continue;
      }
      // Whole rectangles are compared here, stricter than the ink test. Neighbours that merely
      // touch pass: columns 0 to 9 and 10 to 19 share no pixel.
      EXPECT_FALSE(label->geometry().intersects(c->widget->geometry())) << "overlaps control " << c->id;
    }
  }
  EXPECT_GT(texts, 0);
  WinDestroyWindow(dialog);
}

bool hasCyrillic(const QString& text) {
  for (QChar c : text) {
    // The Unicode Cyrillic block. A Cyrillic А (U+0410) is found, the Latin A (U+0041) that looks
    // the same is not.
    if (c.unicode() >= 0x400 && c.unicode() <= 0x4FF) return true;
  }
  return false;
}

// The title, the buttons and the group boxes show their whole text, in the
// case's language: an English dialog has no Russian word left.
using DialogButtonTest = TemplateTest;

TEST_P(DialogButtonTest, ButtonsAndTitlesShowTheirTextInTheLanguage) {
  const HWND dialog = loadShown();
  ASSERT_NE(dialog, NULLHANDLE);
  const bool english = GetParam().language == PMLANG_ENGLISH;
  // The window title is the first entry, so the closing size check needs at least one text from a
  // control as well.
  QStringList texts{pmWindow(dialog)->widget->windowTitle()};
  for (HWND h : pmChildren(dialog)) {
    PmWindow* w = pmWindow(h);
    if (!w || !w->widget || !w->widget->isVisible()) continue;
    const QWidget* widget = w->widget.data();
    SCOPED_TRACE("control " + std::to_string(w->id));
    if (auto* label = qobject_cast<const QLabel*>(widget)) texts << label->text();
    if (auto* box = qobject_cast<const QGroupBox*>(widget)) {
      texts << box->title();
      EXPECT_LE(box->fontMetrics().horizontalAdvance(box->title()), box->width()) << box->title().toStdString();
    }
    if (auto* radio = qobject_cast<const QRadioButton*>(widget)) {
      texts << radio->text();
      QStyleOptionButton option;
      option.initFrom(radio);
      // The style's rectangle for the label, without the round indicator; initFrom() supplies the
      // widget's size and state that the style works from.
      const QRect room = radio->style()->subElementRect(QStyle::SE_RadioButtonContents, &option, radio);
      EXPECT_LE(radio->fontMetrics().horizontalAdvance(radio->text()), room.width()) << radio->text().toStdString();
    } else if (auto* push = qobject_cast<const QPushButton*>(widget)) {
      texts << push->text();
      const int margin = push->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, push);
      EXPECT_LE(push->fontMetrics().horizontalAdvance(push->text()) + margin, push->width())
          << push->text().toStdString();
    }
  }
  for (const QString& text : texts) {
    // Russian cases get the width checks alone, as their texts may properly contain Latin words.
    if (english) {
      EXPECT_FALSE(hasCyrillic(text)) << "Russian text left: " << text.toStdString();
    }
  }
  EXPECT_GT(texts.size(), 1);
  WinDestroyWindow(dialog);
}

// Every line of the key list is seen whole, without scrolling sideways.
using KeyListTest = TemplateTest;

TEST_P(KeyListTest, EveryLineFitsTheList) {
  // loadShown() is not used, since it passes WinDefDlgProc and this test needs the dialog's own
  // procedure. The language must therefore be set here, ahead of both the load and keysHelpList().
  PmSetInterfaceLanguage(GetParam().language);
  const HWND dialog = WinLoadDlg(HWND_DESKTOP, HWND_DESKTOP, keysHelpProc, NULLHANDLE, IDD_KEYS_HELP, nullptr);
  ASSERT_NE(dialog, NULLHANDLE);
  WinShowWindow(dialog, TRUE);
  pump();
  auto* list = qobject_cast<QListWidget*>(pmWindow(WinWindowFromID(dialog, IDC_KEYS_LIST))->widget.data());
  ASSERT_NE(list, nullptr);
  const KeysHelpList lines = keysHelpList();
  // Fatal on purpose: the loop indexes lines.lines by the list's row, and a longer list would read
  // past its end.
  ASSERT_EQ(list->count(), static_cast<int>(lines.count));
  for (int i = 0; i < list->count(); ++i) {
    const QString text = list->item(i)->text();
    EXPECT_EQ(text.toStdString(), lines.lines[i]);
    // The viewport excludes the list's frame and a visible vertical scroll bar.
    EXPECT_LE(list->fontMetrics().horizontalAdvance(text), list->viewport()->width()) << text.toStdString();
  }
  WinDestroyWindow(dialog);
}

INSTANTIATE_TEST_SUITE_P(Lines, KeyListTest, ::testing::ValuesIn(inBothLanguages({IDD_KEYS_HELP})), caseName);

// A template added here needs at least one visible one-line label, or the count check in
// TextsFitTheirFields fails.
INSTANTIATE_TEST_SUITE_P(Templates, DialogTextTest,
                         ::testing::ValuesIn(inBothLanguages({IDD_ABOUT, IDD_VIEW, IDD_CHECKSUM, IDD_VIOTBL,
                                                              IDD_PROMPT_EXIT, IDD_PROMPT_OPEN, IDD_FONT_FINDER,
                                                              IDD_TEXT_PREVIEW, IDD_GLYPH_SHAPE, IDD_TEXT_SCREEN})),
                         caseName);

INSTANTIATE_TEST_SUITE_P(Templates, DialogButtonTest,
                         ::testing::ValuesIn(inBothLanguages({IDD_ABOUT, IDD_VIEW, IDD_GLYPH_EDITOR, IDD_PROMPT_EXIT,
                                                              IDD_PROMPT_OPEN, IDD_CHECKSUM, IDD_ROM_ADDRESSING,
                                                              IDD_RECODE, IDD_VIOTBL, IDD_CODE_PAGE, IDD_KEYS_HELP,
                                                              IDD_FONT_FINDER, IDD_TEXT_PREVIEW,
                                                              IDD_GLYPH_SHAPE, IDD_TEXT_SCREEN})),
                         caseName);

// The glyph editor's texts come from the glyph: the code, the code page's
// name and the character, longest where the name is ("Macintosh Cyrillic")
// and the code page has no character.
TEST_F(ProgramTest, GlyphEditorFactsFitTheirFields) {
  EditorState& s = editorState();
  // 4096 bytes hold 256 glyphs of 16 one-byte rows from offset 0, so even code 0xFF has its glyph,
  // at 4080 to 4095.
  ASSERT_TRUE(s.file.bytes.assign(std::vector<std::uint8_t>(4096).data(), 4096));
  s.view.glyphHeight = 16;
  s.view.sizeChoice = IDC_SIZE_8X16;
  s.view.fontOffset = 0;
  int checked = 0;
  for (int page = 0; page < kCodePageCount; ++page) {
    for (int code : {0x00, 0xFF, 0xDF}) {
      // Page and cell are set before the load, and each pair gets a fresh dialog, so the facts
      // shown belong to this pair.
      s.preview.codePage = page;
      s.view.markedCell = static_cast<std::int16_t>(code);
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
  s.file.bytes.release();
  // Three codes and three fields per page: two pages would make 18.
  EXPECT_EQ(checked, kCodePageCount * 3 * 3);
}

// Each template listed here must contain a group box, because the layout test fails on a count of
// zero.
INSTANTIATE_TEST_SUITE_P(Templates, DialogLayoutTest,
                         ::testing::ValuesIn(inBothLanguages({IDD_VIEW, IDD_CHECKSUM, IDD_ROM_ADDRESSING,
                                                              IDD_RECODE, IDD_VIOTBL, IDD_CODE_PAGE})),
                         caseName);

}  // namespace
