/*
 * Supplies the layer tests with fixed resources, a spy that logs messages, and the set-up and
 * clean-up around each test. SetUp registers the resource tables and the spy's window class;
 * openFrame then builds frames whose menu, accelerators and client window come from them. Messages
 * reaching a spy procedure go through record, which logs the watched ones and offers each to the
 * test's reaction before the default processing. The log, the watched set and the reaction sit in
 * one shared Spy that SetUp resets.
 */
#include "tests/platform/window/layer_fixture.h"

#include "platform/window/pm_internal.h"
#include "platform/window/pm_resources.h"
#include "platform/testing/pm_testing.h"

namespace {

const PmMenuItemDef deepItems[] = {
    {kTestItemDeep, "Deep", MIS_TEXT, 0, nullptr, 0},
};

// A separator has no text and id 0. The count of 4 in the kTestSubmenu entry of barItems includes
// it.
const PmMenuItemDef fileItems[] = {
    {kTestItemOpen, "Open", MIS_TEXT, 0, nullptr, 0},
    {0, nullptr, MIS_SEPARATOR, MIA_DISABLED, nullptr, 0},
    {kTestItemDisabled, "Locked", MIS_TEXT, MIA_DISABLED, nullptr, 0},
    {kTestSecondSubmenu, "More", MIS_SUBMENU, 0, deepItems, 1},
};

const PmMenuItemDef barItems[] = {
    {kTestSubmenu, "~Файл", MIS_SUBMENU, 0, fileItems, 4},
    {kTestStatus, "8x8", MIS_TEXT, MIA_DISABLED, nullptr, 0},
};

const PmMenuDef menus[] = {{kTestMenu, barItems, 2}};

// The same letter may stand with and without AF_SHIFT, and each combination posts its own command:
// Ctrl+Z gives 907, Ctrl+Shift+Z gives 908.
const PmAccelDef accels[] = {
    {AF_VIRTUALKEY, VK_F3, 900},
    {AF_VIRTUALKEY, VK_LEFT, 901},
    {AF_CHAR | AF_CONTROL, 'o', 902},
    {AF_CHAR | AF_CONTROL, 'S', 903},
    {AF_CHAR | AF_CONTROL | AF_SHIFT, 'S', 904},
    {AF_VIRTUALKEY | AF_CONTROL, VK_DELETE, 905},
    {AF_VIRTUALKEY | AF_CONTROL, VK_LEFT, 906},
    {AF_CHAR | AF_CONTROL, 'z', 907},
    {AF_CHAR | AF_CONTROL | AF_SHIFT, 'z', 908},
};
// Shares its id with the menu, because openFrame passes one resource id for both FCF_MENU and
// FCF_ACCELTABLE.
const PmAccelTableDef accelTables[] = {{kTestMenu, accels, sizeof accels / sizeof accels[0]}};

// "Приём" is 5 Cyrillic characters of 2 bytes each.
const PmStringDef strings[] = {
    {kTestStringAscii, "pmVexa"},
    {kTestStringCyrillic, "Приём"},
    // Message box buttons other than the layer's own texts; OK has none.
    {PMIDS_MB_YES, "Так"},
    {PMIDS_MB_NO, "Ні"},
};

// 3 by 2 pixels: top row red, green, blue; bottom row white, black, cyan.
const char* const bitmapXpm[] = {
    "3 2 6 1", "r c #FF0000", "g c #00FF00", "b c #0000FF", "w c #FFFFFF", "k c #000000", "c c #00FFFF",
    "rgb",     "wkc",
};
const PmBitmapDef bitmaps[] = {{kTestBitmap, bitmapXpm}};

// Dialog 40: two runs of radio buttons split by a static text, a default
// and a plain push button, an entry field, a list box, a control of a
// registered class and a static bitmap. Dialog 41 names a class that does
// not exist.
const PmDlgItemDef dialogItems[] = {
    {WC_FRAME, kTestDialog, "Тест", 10, 10, 200, 120, FS_DLGBORDER, FCF_TITLEBAR, nullptr, PMRGB(0, 127, 127),
     PM_NOCOLOR},
    {WC_BUTTON, 101, "A1", 5, 90, 40, 10, BS_AUTORADIOBUTTON | WS_VISIBLE | WS_GROUP, 0, nullptr, PM_NOCOLOR,
     PM_NOCOLOR},
    {WC_BUTTON, 102, "A2", 5, 80, 40, 10, BS_AUTORADIOBUTTON | WS_VISIBLE, 0, nullptr, PM_NOCOLOR, PM_NOCOLOR},
    {WC_BUTTON, 103, "A3", 5, 70, 40, 10, BS_AUTORADIOBUTTON | WS_VISIBLE, 0, nullptr, PM_NOCOLOR, PM_NOCOLOR},
    {WC_STATIC, 110, "Метка", 5, 60, 60, 8, SS_TEXT | DT_LEFT | WS_VISIBLE, 0, "10.Helv", PM_NOCOLOR, CLR_WHITE},
    {WC_BUTTON, 201, "B1", 60, 90, 40, 10, BS_AUTORADIOBUTTON | WS_VISIBLE | WS_GROUP, 0, nullptr, PM_NOCOLOR,
     PM_NOCOLOR},
    {WC_BUTTON, 202, "B2", 60, 80, 40, 10, BS_AUTORADIOBUTTON | WS_VISIBLE, 0, nullptr, PM_NOCOLOR, PM_NOCOLOR},
    {WC_BUTTON, 1, "OK", 5, 5, 40, 14, BS_PUSHBUTTON | BS_DEFAULT | WS_VISIBLE, 0, nullptr, PM_NOCOLOR, PM_NOCOLOR},
    {WC_BUTTON, 5, "Other", 50, 5, 40, 14, BS_PUSHBUTTON | WS_VISIBLE, 0, nullptr, PM_NOCOLOR, PM_NOCOLOR},
    {WC_ENTRYFIELD, 300, "", 100, 40, 60, 10, ES_MARGIN | WS_VISIBLE, 0, nullptr, PM_NOCOLOR, PM_NOCOLOR},
    {WC_LISTBOX, 400, nullptr, 100, 55, 60, 30, WS_VISIBLE, 0, nullptr, PM_NOCOLOR, PM_NOCOLOR},
    {"spyWindow", 500, nullptr, 120, 5, 40, 30, WS_VISIBLE, 0, nullptr, PM_NOCOLOR, PM_NOCOLOR},
    {WC_STATIC, 600, "#20", 170, 5, 10, 10, SS_BITMAP | WS_VISIBLE, 0, nullptr, PM_NOCOLOR, PM_NOCOLOR},
};
const PmDlgItemDef badDialogItems[] = {
    {WC_FRAME, kTestDialog + 1, "", 0, 0, 50, 50, FS_DLGBORDER, 0, nullptr, PM_NOCOLOR, PM_NOCOLOR},
    {WC_BUTTON, 1, "OK", 5, 5, 40, 14, WS_VISIBLE, 0, nullptr, PM_NOCOLOR, PM_NOCOLOR},
    {"noSuchClass", 2, nullptr, 5, 25, 10, 10, WS_VISIBLE, 0, nullptr, PM_NOCOLOR, PM_NOCOLOR},
};
const PmDialogDef dialogs[] = {
    {kTestDialog, dialogItems, sizeof dialogItems / sizeof dialogItems[0]},
    {kTestDialog + 1, badDialogItems, sizeof badDialogItems / sizeof badDialogItems[0]},
};

// English texts for a few items; the rest keep their base texts.
const PmStringDef englishStrings[] = {{kTestStringCyrillic, "Receipt"}, {PMIDS_MB_YES, "Yes"}, {PMIDS_MB_NO, "No"}};
// Entries name the menu and the item id, not the nesting: kTestItemDeep lies two submenus down.
// The "8x8" item is left out on purpose, as the language test expects its base text.
const PmItemTextDef englishMenuTexts[] = {
    {kTestMenu, kTestSubmenu, "~File"},
    {kTestMenu, kTestItemDeep, "Deeper"},
};
// The entry whose item id equals the dialog id gives the title, matching the WC_FRAME item.
const PmItemTextDef englishDialogTexts[] = {
    {kTestDialog, kTestDialog, "Test"},
    {kTestDialog, 110, "A longer label"},
};
// Only the width differs from the base place of item 110 (5, 60, 60, 8): 90 in place of 60, the
// ratio the language test measures.
const PmItemPlaceDef englishDialogPlaces[] = {{kTestDialog, 110, 5, 60, 90, 8}};
const PmLanguageDef languages[] = {
    {PMLANG_ENGLISH, englishStrings, 3, englishMenuTexts, 2, englishDialogTexts, 2, englishDialogPlaces, 1},
};

// The counts here and in languages are written by hand, so adding an entry to strings, for
// example, means raising its 4 as well.
const PmResourceSet resources = {menus, 1, accelTables, 1, strings, 4, dialogs, 2, bitmaps, 1, languages, 1};

}  // namespace

// Shows a record in failed comparisons. Message and parameters print in hex, so an mp1 of 11 reads
// 0xb; the stream is set back to decimal at the end.
std::ostream& operator<<(std::ostream& out, const SpyRecord& r) {
  return out << "{hwnd " << r.hwnd << ", msg 0x" << std::hex << r.msg << std::dec << ", "
             << (r.posted ? "posted" : "sent") << ", mp1 0x" << std::hex << r.mp1 << ", mp2 0x" << r.mp2
             << std::dec << "}";
}

Spy& spy() {
  static Spy s;
  return s;
}

namespace {
// Logs before calling the reaction, so watched messages that the reaction itself sends come later
// in the log than the one that caused them.
MRESULT record(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2, bool* handled) {
  Spy& s = spy();
  if (s.watched.count(msg)) {
    s.log.push_back(SpyRecord{hwnd, msg, pmCurrentMessagePosted(), LONGFROMMP(mp1), LONGFROMMP(mp2)});
  }
  // Stays null if the reaction handles the message without storing a result. An unset reaction
  // leaves handled false, and the caller goes on to the default procedure.
  MRESULT r = nullptr;
  *handled = s.reaction && s.reaction(hwnd, msg, mp1, mp2, &r);
  return r;
}
}  // namespace

MRESULT spyWindowProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  bool handled = false;
  MRESULT r = record(hwnd, msg, mp1, mp2, &handled);
  return handled ? r : WinDefWindowProc(hwnd, msg, mp1, mp2);
}

MRESULT spyDialogProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  bool handled = false;
  MRESULT r = record(hwnd, msg, mp1, mp2, &handled);
  return handled ? r : WinDefDlgProc(hwnd, msg, mp1, mp2);
}

// A failed ASSERT returns from this function only, so the SetUp of a derived class still runs on
// after it.
void LayerTest::SetUp() {
  spy() = Spy{};
  hab = WinInitialize(0);
  ASSERT_NE(hab, NULLHANDLE);
  hmq = WinCreateMsgQueue(hab, 0);
  ASSERT_NE(hmq, NULLHANDLE);
  PmRegisterResources(&resources);
  ASSERT_TRUE(WinRegisterClass(hab, "spyWindow", spyWindowProc, 0, 0));
}

// Hooks and reaction go first: tests set lambdas that capture their locals by reference, and those
// are gone once the test body has returned, while destroying windows can still send messages to
// the spy.
void LayerTest::TearDown() {
  PmSetModalHook({});
  PmSetIdleHook({});
  spy().reaction = nullptr;
  for (HWND f : frames) WinDestroyWindow(f);
  // Handles what the destruction left pending while the queue still exists.
  PmProcessPending();
  WinDestroyMsgQueue(hmq);
  WinTerminate(hab);
}

// Uses EXPECT and an explicit return, since ASSERT needs a function returning void. Callers
// therefore have to check for a null frame themselves if they depend on it.
HWND LayerTest::openFrame(LONG x, LONG y, LONG cx, LONG cy, HWND* client, ULONG flags) {
  ULONG fcf = FCF_TITLEBAR | FCF_MENU | FCF_ACCELTABLE | flags;
  HWND frame = WinCreateStdWindow(HWND_DESKTOP, 0, &fcf, "spyWindow", "test", 0, NULLHANDLE, kTestMenu, client);
  EXPECT_NE(frame, NULLHANDLE);
  if (!frame) return frame;
  frames.push_back(frame);
  EXPECT_TRUE(WinSetWindowPos(frame, HWND_TOP, x, y, cx, cy, SWP_SIZE | SWP_MOVE | SWP_SHOW | SWP_ACTIVATE));
  // Delivers the messages of the opening now, so a test that fills the watched set afterwards
  // starts with a log free of them.
  PmProcessPending();
  return frame;
}

// Returns copies in the order of arrival and leaves the shared log as it is.
std::vector<SpyRecord> LayerTest::recordsOf(HWND hwnd) {
  std::vector<SpyRecord> out;
  for (const SpyRecord& r : spy().log) {
    if (r.hwnd == hwnd) out.push_back(r);
  }
  return out;
}
