// Dialogs that take input: the focus starts in their first field with its
// text selected, so that what is typed replaces it, and Tab goes through
// the fields in the order they are seen, top to bottom and left to right.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QWidget>

#include <ostream>
#include <string>
#include <vector>

#include "dialogs/glyph_shape_dialog.h"
#include "dialogs/text_screen_window.h"
#include "dialogs/view_settings_dialog.h"
#include "platform/window/pm_internal.h"
#include "resources/ids.h"
#include "state/editor_state.h"
#include "tests/support/program_fixture.h"

namespace {

struct FocusCase {
  const char* name;
  ULONG dialog;
  PFNWP proc;
  ULONG firstField;  // 0: the check of the Tab order only
};

void PrintTo(const FocusCase& c, std::ostream* os) { *os << c.name; }

class DialogFocus : public ProgramTest, public testing::WithParamInterface<FocusCase> {};

// The tab stops of the dialog in Qt's focus chain, from the first.
std::vector<QWidget*> tabStops(QWidget* dialog) {
  std::vector<QWidget*> stops;
  for (QWidget* w = dialog->nextInFocusChain(); w != dialog; w = w->nextInFocusChain()) {
    if (w->isVisible() && (w->focusPolicy() & Qt::TabFocus) && dialog->isAncestorOf(w)) stops.push_back(w);
  }
  return stops;
}

TEST_P(DialogFocus, StartsInTheFirstFieldAndTabsInVisualOrder) {
  const FocusCase& c = GetParam();
  const HWND dialog = WinLoadDlg(HWND_DESKTOP, HWND_DESKTOP, c.proc, NULLHANDLE, c.dialog, nullptr);
  ASSERT_NE(dialog, NULLHANDLE);
  WinShowWindow(dialog, TRUE);
  pump();
  QWidget* top = pmWindow(dialog)->widget;
  if (c.firstField != 0) {
    QWidget* field = pmWindow(WinWindowFromID(dialog, c.firstField))->widget;
    EXPECT_EQ(WinQueryFocus(HWND_DESKTOP), WinWindowFromID(dialog, c.firstField));
    auto* entry = qobject_cast<QLineEdit*>(field);
    ASSERT_NE(entry, nullptr);
    EXPECT_FALSE(entry->text().isEmpty());
    EXPECT_EQ(entry->selectedText(), entry->text()) << "typing replaces the value";
  }
  const std::vector<QWidget*> stops = tabStops(top);
  ASSERT_GT(stops.size(), 2u);
  for (std::size_t i = 1; i < stops.size(); ++i) {
    const QRect a = stops[i - 1]->geometry(), b = stops[i]->geometry();
    // b comes after a: lower, or on a's rows and right of it.
    const bool below = b.top() >= a.bottom() - 2;
    const bool beside = b.top() < a.bottom() && b.left() >= a.right() - 2;
    EXPECT_TRUE(below || beside) << "tab stop " << i << " at " << b.x() << "," << b.y()
                                 << " comes after the one at " << a.x() << "," << a.y();
  }
  WinDestroyWindow(dialog);
}

const FocusCase kFocus[] = {
    {"GlyphShape", IDD_GLYPH_SHAPE, glyphShapeProc, IDC_SHAPE_WIDTH},
    {"ViewSettings", IDD_VIEW, viewSettingsProc, IDC_VIEW_OFFSET},
    {"TextScreen", IDD_TEXT_SCREEN, WinDefDlgProc, 0},
};
INSTANTIATE_TEST_SUITE_P(Dialogs, DialogFocus, testing::ValuesIn(kFocus),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
