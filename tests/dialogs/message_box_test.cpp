// The message boxes the program shows: their buttons carry the texts of the
// program's string table (PMIDS_MB_*), the first of them is the default,
// and the answer comes back as the button's id.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "platform/testing/pm_testing.h"
#include "tests/support/program_fixture.h"
#include "tests/support/resource_text.h"

namespace {

struct BoxCase {
  const char* name;
  ULONG style;
  std::vector<ULONG> buttons;  // ids, left to right
  std::vector<ULONG> texts;    // their string table ids
  bool pressLast;              // press the last button instead of Enter
  ULONG answer;
};

void PrintTo(const BoxCase& c, std::ostream* os) { *os << c.name; }

class MessageBoxTest : public ProgramTest, public ::testing::WithParamInterface<BoxCase> {};

TEST_P(MessageBoxTest, ButtonsHaveTheTableTextsAndAnswerWithTheirIds) {
  const BoxCase& c = GetParam();
  std::vector<std::string> shown;
  PmSetModalHook([&](const PmModalInfo& info) {
    for (ULONG id : c.buttons) {
      const HWND button = WinWindowFromID(info.hwnd, id);
      shown.push_back(button != NULLHANDLE ? PmWindowText(button) : "(no button)");
    }
    EXPECT_EQ(WinWindowFromID(info.hwnd, MBID_OK) != NULLHANDLE, (c.style & MB_BUTTONMASK) == MB_OK);
    if (c.pressLast) {
      PmPressButton(info.hwnd, c.buttons.back());
    } else {
      PmPressEnter(info.hwnd);
    }
  });
  EXPECT_EQ(WinMessageBox(HWND_DESKTOP, HWND_DESKTOP, "Текст", "pmVexa", 1, c.style), c.answer);
  PmSetModalHook({});
  ASSERT_EQ(shown.size(), c.texts.size());
  for (std::size_t i = 0; i < c.texts.size(); ++i) {
    EXPECT_EQ(shown[i], resourceString(c.texts[i])) << "button " << i;
    EXPECT_FALSE(shown[i].empty());
  }
}

INSTANTIATE_TEST_SUITE_P(
    Styles, MessageBoxTest,
    ::testing::Values(
        BoxCase{"OkIsTheOnlyButton", MB_OK | MB_INFORMATION, {MBID_OK}, {PMIDS_MB_OK}, false, MBID_OK},
        BoxCase{"YesIsTheDefault", MB_YESNO | MB_QUERY, {MBID_YES, MBID_NO},
                {PMIDS_MB_YES, PMIDS_MB_NO}, false, MBID_YES},
        BoxCase{"NoAnswersNo", MB_YESNO | MB_QUERY, {MBID_YES, MBID_NO},
                {PMIDS_MB_YES, PMIDS_MB_NO}, true, MBID_NO},
        BoxCase{"NoIsTheDefaultWithDefButton2", MB_YESNO | MB_QUERY | MB_DEFBUTTON2, {MBID_YES, MBID_NO},
                {PMIDS_MB_YES, PMIDS_MB_NO}, false, MBID_NO},
        BoxCase{"AnErrorBoxHasOk", MB_OK | MB_ERROR | MB_MOVEABLE, {MBID_OK}, {PMIDS_MB_OK}, false,
                MBID_OK}));

}  // namespace
