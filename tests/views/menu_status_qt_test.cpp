// The main window's status fields (code page, shape with the glyphs in
// view, offset) are always whole on the menu bar, in both languages: no
// item goes behind Qt's overflow button. The longest cases: a VIOTBL font
// ("CP1000 8x14") at an offset of as many digits as the file's size, and
// page 2 of a 512-glyph font ("8x16 512: 256-511").
#include <gtest/gtest.h>

#include <QAction>
#include <QMenuBar>
#include <QToolButton>

#include <ostream>
#include <string>
#include <vector>

#include "platform/window/pm_internal.h"
#include "resources/ids.h"
#include "state/editor_state.h"
#include "tests/support/program_fixture.h"

namespace {

struct StatusCase {
  const char* name;
  ULONG language;
  bool viotbl;  // else the 512-glyph console font at its second page
};

void PrintTo(const StatusCase& c, std::ostream* os) { *os << c.name; }

class MenuStatus : public ProgramTest, public testing::WithParamInterface<StatusCase> {
 protected:
  void TearDown() override {
    PmSetInterfaceLanguage(PMLANG_RUSSIAN);
    ProgramTest::TearDown();
  }
};

TEST_P(MenuStatus, EveryItemIsWholeOnTheBar) {
  const StatusCase& c = GetParam();
  PmSetInterfaceLanguage(c.language);
  EditorState& s = editorState();
  std::string size, offset;
  if (c.viotbl) {
    // A file of six digits' size viewed as a VIOTBL font of code page 1000.
    loadFile(writeFile("viotbl.dcp", std::vector<std::uint8_t>(123456, 0x55)));
    s.view.sizeChoice = IDC_SIZE_8X14;
    s.view.fontOffset = 120000;
    s.view.vioCodePage = 1000;
    size = "8x14";
    offset = "120000";
  } else {
    const std::string font = copyConsoleFont("Arabic-VGA16.psf.gz");
    ASSERT_FALSE(font.empty());
    loadFile(font);
    size = "8x16 512: 256-511";
    offset = "4100";  // the PSF1 header, then 256 glyphs of 16 bytes
  }
  openMainWindow();
  if (!c.viotbl) {
    WinSendMsg(s.windows.mainClient, WM_COMMAND, MPFROMSHORT(CMD_END), MPFROM2SHORT(CMDSRC_ACCELERATOR, FALSE));
    for (int i = 0; i < 3; ++i) pump();
  }
  auto* bar = qobject_cast<QMenuBar*>(pmWindow(WinWindowFromID(s.windows.mainFrame, FID_MENU))->widget.data());
  ASSERT_NE(bar, nullptr);
  std::vector<std::string> texts;
  for (QAction* action : bar->actions()) {
    if (action->isSeparator() || action->text().isEmpty()) continue;
    texts.push_back(action->text().toStdString());
    const QRect place = bar->actionGeometry(action);
    EXPECT_FALSE(place.isEmpty()) << action->text().toStdString() << " is not on the bar";
    EXPECT_LE(place.right(), bar->width() - 1) << action->text().toStdString() << " runs past the bar";
  }
  for (QToolButton* button : bar->findChildren<QToolButton*>()) {
    EXPECT_FALSE(button->isVisible()) << "an overflow button shows";
  }
  const std::vector<std::string> status(texts.end() - (c.viotbl ? 3 : 2), texts.end());
  if (c.viotbl) {
    EXPECT_EQ(status, (std::vector<std::string>{"CP1000", size, offset}));
  } else {
    EXPECT_EQ(status, (std::vector<std::string>{size, offset}));
  }
}

const StatusCase kStatus[] = {
    {"ViotblRussian", PMLANG_RUSSIAN, true},
    {"ViotblEnglish", PMLANG_ENGLISH, true},
    {"Page2Of512Russian", PMLANG_RUSSIAN, false},
    {"Page2Of512English", PMLANG_ENGLISH, false},
};
INSTANTIATE_TEST_SUITE_P(Fonts, MenuStatus, testing::ValuesIn(kStatus),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
