// The interface language: the resource calls take the language's texts and
// places, fall back to the base texts where the language has none, and the
// layer's own texts and the system's error texts follow the language.
#include <QWidget>

#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

#include "platform/window/pm_internal.h"
#include "platform/testing/pm_testing.h"
#include "tests/platform/window/layer_fixture.h"

namespace {

class LanguageTest : public LayerTest {
 protected:
  void TearDown() override {
    PmSetInterfaceLanguage(PMLANG_RUSSIAN);
    LayerTest::TearDown();
  }

  std::string loaded(ULONG id) {
    char text[64];
    WinLoadString(hab, NULLHANDLE, id, sizeof text, text);
    return text;
  }
};

TEST_F(LanguageTest, StringsComeFromTheLanguageTableOrTheBase) {
  EXPECT_EQ(loaded(kTestStringCyrillic), "Приём");
  PmSetInterfaceLanguage(PMLANG_ENGLISH);
  EXPECT_EQ(PmQueryInterfaceLanguage(), PMLANG_ENGLISH);
  EXPECT_EQ(loaded(kTestStringCyrillic), "Receipt");
  EXPECT_EQ(loaded(kTestStringAscii), "pmVexa");  // not in the English table
  PmSetInterfaceLanguage(PMLANG_RUSSIAN);
  EXPECT_EQ(loaded(kTestStringCyrillic), "Приём");
}

TEST_F(LanguageTest, MenusAreBuiltWithTheLanguageTexts) {
  PmSetInterfaceLanguage(PMLANG_ENGLISH);
  const PmMenuDef* menu = PmQueryMenuTemplate(kTestMenu);
  ASSERT_NE(menu, nullptr);
  ASSERT_EQ(menu->count, 2u);
  EXPECT_STREQ(menu->items[0].text, "~File");
  EXPECT_STREQ(menu->items[1].text, "8x8");  // no English text: the base one
  ASSERT_EQ(menu->items[0].submenuCount, 4u);
  EXPECT_STREQ(menu->items[0].submenu[0].text, "Open");
  EXPECT_EQ(menu->items[0].submenu[1].text, nullptr);  // the separator
  EXPECT_STREQ(menu->items[0].submenu[3].submenu[0].text, "Deeper");

  HWND client = NULLHANDLE;
  const HWND frame = openFrame(10, 10, 300, 200, &client);
  const HWND bar = WinWindowFromID(frame, FID_MENU);
  char text[32];
  WinSendMsg(bar, MM_QUERYITEMTEXT, MPFROM2SHORT(kTestSubmenu, sizeof text), MPFROMP(text));
  EXPECT_STREQ(text, "~File");
  WinSendMsg(bar, MM_QUERYITEMTEXT, MPFROM2SHORT(kTestItemDeep, sizeof text), MPFROMP(text));
  EXPECT_STREQ(text, "Deeper");

  PmSetInterfaceLanguage(PMLANG_RUSSIAN);
  EXPECT_STREQ(PmQueryMenuTemplate(kTestMenu)->items[0].text, "~Файл");
}

TEST_F(LanguageTest, DialogsTakeTheLanguageTextsAndPlaces) {
  const HWND russian = WinLoadDlg(HWND_DESKTOP, HWND_DESKTOP, WinDefDlgProc, NULLHANDLE, kTestDialog, nullptr);
  ASSERT_NE(russian, NULLHANDLE);
  PmSetInterfaceLanguage(PMLANG_ENGLISH);
  const HWND english = WinLoadDlg(HWND_DESKTOP, HWND_DESKTOP, WinDefDlgProc, NULLHANDLE, kTestDialog, nullptr);
  ASSERT_NE(english, NULLHANDLE);
  EXPECT_EQ(PmWindowText(russian), "Тест");
  EXPECT_EQ(PmWindowText(english), "Test");
  EXPECT_EQ(PmWindowText(WinWindowFromID(russian, 110)), "Метка");
  EXPECT_EQ(PmWindowText(WinWindowFromID(english, 110)), "A longer label");
  EXPECT_EQ(PmWindowText(WinWindowFromID(english, 1)), "OK");  // no English text: the base one
  // The English place: 90 dialog units wide in place of 60, the same left edge.
  const QWidget* shortLabel = pmWindow(WinWindowFromID(russian, 110))->widget;
  const QWidget* longLabel = pmWindow(WinWindowFromID(english, 110))->widget;
  EXPECT_EQ(longLabel->x(), shortLabel->x());
  EXPECT_NEAR(longLabel->width() * 60.0 / shortLabel->width(), 90.0, 2.0);
  WinDestroyWindow(russian);
  WinDestroyWindow(english);
}

struct ButtonCase {
  const char* name;
  ULONG language;
  const char* yes;
  const char* no;
};

void PrintTo(const ButtonCase& c, std::ostream* os) { *os << c.name; }

// The buttons' texts are strings of the set, in the language's table too.
class MessageBoxLanguageTest : public LanguageTest, public ::testing::WithParamInterface<ButtonCase> {};

TEST_P(MessageBoxLanguageTest, YesAndNoAreInTheLanguage) {
  PmSetInterfaceLanguage(GetParam().language);
  std::vector<std::string> buttons;
  PmSetModalHook([&](const PmModalInfo& info) {
    buttons.push_back(PmWindowText(WinWindowFromID(info.hwnd, MBID_YES)));
    buttons.push_back(PmWindowText(WinWindowFromID(info.hwnd, MBID_NO)));
    WinPostMsg(info.hwnd, WM_COMMAND, MPFROMSHORT(MBID_NO), MPFROM2SHORT(CMDSRC_PUSHBUTTON, TRUE));
  });
  EXPECT_EQ(WinMessageBox(HWND_DESKTOP, HWND_DESKTOP, "?", "pmVexa", 0, MB_YESNO | MB_QUERY), MBID_NO);
  EXPECT_EQ(buttons, (std::vector<std::string>{GetParam().yes, GetParam().no}));
}

INSTANTIATE_TEST_SUITE_P(Languages, MessageBoxLanguageTest,
                         ::testing::Values(ButtonCase{"Base", PMLANG_RUSSIAN, "Так", "Ні"},
                                           ButtonCase{"English", PMLANG_ENGLISH, "Yes", "No"}),
                         [](const auto& info) { return std::string(info.param.name); });

// With English the C library's own English text, whatever the locale.
TEST_F(LanguageTest, ErrorTextsAreTheCLibrarysEnglishOnes) {
  PmSetInterfaceLanguage(PMLANG_ENGLISH);
  char text[128];
  ASSERT_EQ(DosQueryErrorText(ENOSPC, text, sizeof text), 0u);
  EXPECT_STREQ(text, "No space left on device");
  ASSERT_EQ(DosQueryErrorText(EACCES, text, sizeof text), 0u);
  EXPECT_STREQ(text, "Permission denied");
}

}  // namespace
