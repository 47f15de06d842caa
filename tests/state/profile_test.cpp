// The settings profile through the real profile files: first run, reading
// with repairs, writing the frame position, and the File menu's history.
#include <gtest/gtest.h>

#include <algorithm>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "state/editor_state.h"
#include "core/profile_records/profile_records.h"
#include "state/profile.h"
#include "resources/ids.h"
#include "tests/support/program_fixture.h"
#include "core/font/view_codes.h"

namespace {

// Runs the profile code against the pmVexa.ini profile and compares two things: the shared
// editorState() and the raw records under the program's own title and keys. A test that needs
// records seeds them first, then calls readThroughStartUpOrder, then looks at the state and at
// what was written back. The helpers that touch the profile open and close it themselves, so no
// handle stays open between steps. Seeded history entries survive a read only beside a position
// record, because a missing position rebuilds the whole section. Tests that call writeProfile open
// the main window first, since the frame's position is what gets stored.
class SettingsProfileTest : public ProgramTest {
 protected:
  // The key comes from the format held in the state, so the tests address the same records as the
  // program. A key longer than 95 characters would be cut by snprintf.
  std::string key(int i) {
    char k[96];
    std::snprintf(k, sizeof k, editorState().profile.historyKeyFormat.c_str(), i);
    return k;
  }

  void writeRecord(const std::string& recordKey, const std::vector<std::uint8_t>& bytes) {
    HINI ini = PrfOpenProfile(hab, "pmVexa.ini");
    // A failed assertion leaves only this helper; the calling test runs on without the record.
    ASSERT_NE(ini, NULLHANDLE);
    PrfWriteProfileData(ini, editorState().profile.appTitle.c_str(), recordKey.c_str(),
                        bytes.data(), static_cast<ULONG>(bytes.size()));
    PrfCloseProfile(ini);
  }

  void writePosition(std::int32_t x, std::int32_t y) {
    std::vector<std::uint8_t> record(kPositionRecordSize);
    storeWindowPosition(x, y, record.data());
    writeRecord(editorState().profile.windowPosKey, record);
  }

  // Fields that are not passed keep the default entry's values, so an empty name with the default
  // size and offset yields exactly defaultRecord().
  void writeEntry(int i, const std::string& name, std::int32_t size = kSize8x8,
                  std::uint32_t offset = 0) {
    HistoryEntry e = defaultHistoryEntry();
    e.sizeChoice = size;
    e.fontOffset = offset;
    e.fileName = name;
    writeRecord(key(i), storeHistoryEntry(e));
  }

  // The stored record under `recordKey`, or empty when it is missing.
  std::vector<std::uint8_t> stored(const std::string& recordKey) {
    HINI ini = PrfOpenProfile(hab, "pmVexa.ini");
    std::vector<std::uint8_t> bytes(kHistoryRecordMaxSize);
    // The length goes in as the room in the buffer and comes back as the record's size, to which
    // the vector is then cut. A failed query sets it to 0, so a missing record and an empty one
    // look alike to the caller.
    ULONG length = static_cast<ULONG>(bytes.size());
    if (!PrfQueryProfileData(ini, editorState().profile.appTitle.c_str(), recordKey.c_str(),
                             bytes.data(), &length)) {
      length = 0;
    }
    PrfCloseProfile(ini);
    bytes.resize(length);
    return bytes;
  }

  // readProfile also writes repairs and defaults through this handle, so it is closed before a
  // test looks at the records with stored().
  void readThroughStartUpOrder() {
    HINI ini = PrfOpenProfile(hab, "pmVexa.ini");
    ASSERT_NE(ini, NULLHANDLE);
    readProfile(ini);
    PrfCloseProfile(ini);
  }

  static std::vector<std::uint8_t> defaultRecord() {
    return storeHistoryEntry(defaultHistoryEntry());
  }
};

TEST_F(SettingsProfileTest, FirstRunWritesDefaults) {
  editorState().profile.windowX = 123;  // must be replaced by the default
  readThroughStartUpOrder();
  EXPECT_EQ(editorState().profile.windowX, 0);
  EXPECT_EQ(editorState().profile.windowY, 0);
  std::vector<std::uint8_t> position = stored(editorState().profile.windowPosKey);
  // Eight zero bytes are x = 0 and y = 0, four bytes each.
  EXPECT_EQ(position, std::vector<std::uint8_t>(8, 0));
  for (int i = 0; i < kHistorySize; ++i) {
    EXPECT_EQ(stored(key(i)), defaultRecord()) << "entry " << i;
    EXPECT_EQ(editorState().profile.history[i].fileName, "");
  }
}

// The first entry without a name ends the list. Entry 3 holds a valid "/d.bin", yet it is reset
// with entry 2, both in the state and in the stored records.
TEST_F(SettingsProfileTest, GapAtEntry2ResetsItAndEverythingBehind) {
  writePosition(40, 50);
  writeEntry(0, "/a.bin", kSize8x16, 4096);
  writeEntry(1, "/b.bin");
  writeEntry(2, "");
  writeEntry(3, "/d.bin");
  readThroughStartUpOrder();
  const EditorState& s = editorState();
  EXPECT_EQ(s.profile.windowX, 40);
  EXPECT_EQ(s.profile.windowY, 50);
  EXPECT_EQ(s.profile.history[0].fileName, "/a.bin");
  EXPECT_EQ(s.profile.history[0].sizeChoice, kSize8x16);
  EXPECT_EQ(s.profile.history[0].fontOffset, 4096u);
  EXPECT_EQ(s.profile.history[1].fileName, "/b.bin");
  for (int i = 2; i < kHistorySize; ++i) {
    EXPECT_EQ(s.profile.history[i].fileName, "") << i;
    EXPECT_EQ(stored(key(i)), defaultRecord()) << "entry " << i << " written back";
  }
}

// Five names of 300 to 4000 bytes go to the profile and come back whole,
// in their order, the short one beside them in its 280-byte record.
TEST_F(SettingsProfileTest, LongNamesComeBackWholeInTheirOrder) {
  openMainWindow();
  EditorState& s = editorState();
  const std::vector<std::string> names = {"/" + std::string(3999, 'a'), "/short.bin",
                                          "/" + std::string(299, 'c'), "/" + std::string(1000, 'd'),
                                          "/" + std::string(259, 'e')};
  for (int i = 0; i < kHistorySize; ++i)
    s.profile.history[i].fileName = names[static_cast<std::size_t>(i)];
  writeProfile();
  // The name starts at byte 20 and is stored with its closing zero: 1 + 3999 characters and the
  // zero make 4001.
  EXPECT_EQ(stored(key(0)).size(), 20u + 4001u);
  EXPECT_EQ(stored(key(1)).size(), kHistoryRecordSize);
  // The first length that no longer fits the 280-byte record: 260 characters and the zero need 261
  // bytes, but only 260 remain behind the first 20, so the record grows to 281.
  EXPECT_EQ(stored(key(4)).size(), 20u + 261u);
  // Clears the names in memory, so that those compared below can only come from the profile.
  for (HistoryEntry& e : s.profile.history) e = defaultHistoryEntry();
  readThroughStartUpOrder();
  for (int i = 0; i < kHistorySize; ++i)
    EXPECT_EQ(s.profile.history[i].fileName, names[static_cast<std::size_t>(i)]) << i;
}

TEST_F(SettingsProfileTest, NegativeStoredPositionStartsAtZeroOnThatAxis) {
  writePosition(-20, 30);
  readThroughStartUpOrder();
  EXPECT_EQ(editorState().profile.windowX, 0);
  EXPECT_EQ(editorState().profile.windowY, 30);
}

TEST_F(SettingsProfileTest, ShortRecordsFillOnlyTheirOwnBytes) {
  // Position record of 4 bytes: x = 7; y keeps the value held before.
  writeRecord(editorState().profile.windowPosKey, {7, 0, 0, 0});
  // History record of 24 bytes: size 153 and name "/q" fill their bytes;
  // the rest keeps the default entry's values.
  std::vector<std::uint8_t> shortEntry = {153, 0, 0, 0, 0, 0, 0, 0, 159, 0, 0, 0,
                                          0,   0, 0, 0, 0, 0, 0, 0, '/', 'q', 0, 0};
  // The name begins at byte 20, so these 24 bytes hold "/q" and its closing zero.
  writeRecord(key(0), shortEntry);
  // Set before the read, because the 4-byte position record ends before y and must leave this
  // value alone.
  editorState().profile.windowY = 9;
  readThroughStartUpOrder();
  EXPECT_EQ(editorState().profile.windowX, 7);
  EXPECT_EQ(editorState().profile.windowY, 9);
  EXPECT_EQ(editorState().profile.history[0].sizeChoice, kSize8x14);
  EXPECT_EQ(editorState().profile.history[0].nineChoice, kNineAnywhere);
  EXPECT_EQ(editorState().profile.history[0].fileName, "/q");
}

// Entry 0 is stored correctly, but without a position record the read counts as a first run and
// overwrites it with the default.
TEST_F(SettingsProfileTest, MissingPositionRebuildsTheSection) {
  writeEntry(0, "/kept-only-if-position-exists");
  readThroughStartUpOrder();
  EXPECT_EQ(editorState().profile.history[0].fileName, "");
  EXPECT_EQ(stored(key(0)), defaultRecord());
}

TEST_F(SettingsProfileTest, WriteProfileStoresTheFramePositionAndEveryEntry) {
  openMainWindow();
  EditorState& s = editorState();
  s.profile.history[0].fileName = "/x.bin";
  s.profile.history[0].fontOffset = 77;
  WinSetWindowPos(s.windows.mainFrame, HWND_TOP, 31, 42, 0, 0, SWP_MOVE);
  pump();
  SWP swp{};
  // The expected position is asked from the frame after the move instead of being taken as 31 and
  // 42, so the test compares the record with where the window really is.
  WinQueryWindowPos(s.windows.mainFrame, &swp);
  writeProfile();
  std::vector<std::uint8_t> position = stored(s.profile.windowPosKey);
  ASSERT_EQ(position.size(), 8u);
  std::int32_t x = 0, y = 0;
  loadWindowPosition(position.data(), &x, &y);
  EXPECT_EQ(x, swp.x);
  EXPECT_EQ(y, swp.y);
  EXPECT_EQ(s.profile.windowX, swp.x);
  std::vector<std::uint8_t> entry = stored(key(0));
  // A short name does not shrink the record: it keeps the fixed size, and only longer names extend
  // it.
  ASSERT_EQ(entry.size(), kHistoryRecordSize);
  EXPECT_EQ(loadHistoryEntry(entry.data(), entry.size()).fontOffset, 77u);
  EXPECT_EQ(loadHistoryEntry(entry.data(), entry.size()).fileName, "/x.bin");
  EXPECT_EQ(stored(key(4)), defaultRecord());
}

TEST_F(SettingsProfileTest, RememberAndRecallFollowTheLoadedFile) {
  std::string a = writeFile("a.bin", std::vector<std::uint8_t>(8192, 1));
  std::string b = writeFile("b.bin", std::vector<std::uint8_t>(8192, 2));
  EditorState& s = editorState();
  rememberWorkingFile();  // no file: nothing happens
  EXPECT_EQ(s.profile.history[0].fileName, "");

  loadFile(a);
  // The view is changed by hand to values that differ from the defaults. Offset 4096 leaves 4096
  // bytes of the 8192-byte file, room for 256 glyphs of 16 bytes, so normalising after the recall
  // has no cause to move it.
  s.view.sizeChoice = kSize8x16;
  s.view.glyphHeight = 16;
  s.view.fontOffset = 4096;
  rememberWorkingFile();
  loadFile(b);
  EXPECT_EQ(s.view.sizeChoice, kSize8x8);  // b has no history
  rememberWorkingFile();
  loadFile(a);  // recalled during the load, then normalised
  EXPECT_EQ(s.view.sizeChoice, kSize8x16);
  EXPECT_EQ(s.view.glyphHeight, 16);
  EXPECT_EQ(s.view.fontOffset, 4096u);
  // Remembering b put it in front of a. Loading a again recalls its settings but does not reorder
  // the list; b stays first.
  EXPECT_EQ(s.profile.history[0].fileName, b);
  EXPECT_EQ(s.profile.history[1].fileName, a);
}

// The File submenu's items behind the separator.
std::vector<std::string> historyItems(HWND frame) {
  HWND bar = WinWindowFromID(frame, FID_MENU);
  MENUITEM file{};
  WinSendMsg(bar, MM_QUERYITEM, MPFROM2SHORT(IDM_FILE, FALSE), MPFROMP(&file));
  std::vector<std::string> items;
  // Looks one id past the last possible entry, so that a surplus item would show up in the result.
  for (int i = 0; i < kHistorySize + 1; ++i) {
    char text[300] = "";
    MENUITEM item{};
    // An absent id is skipped and does not end the loop, so items behind a gap are still reported.
    if (!WinSendMsg(file.hwndSubMenu, MM_QUERYITEM, MPFROM2SHORT(IDM_HISTORY_FIRST + i, FALSE),
                    MPFROMP(&item))) {
      continue;
    }
    WinSendMsg(file.hwndSubMenu, MM_QUERYITEMTEXT, MPFROM2SHORT(IDM_HISTORY_FIRST + i, sizeof text),
               MPFROMP(text));
    // The id is put before the text, so one comparison checks both, as in "10000 ~1
    // /home/u/c.bin".
    items.push_back(std::to_string(IDM_HISTORY_FIRST + i) + " " + text);
  }
  return items;
}

TEST_F(SettingsProfileTest, HistoryMenuShowsTheNamedEntries) {
  openMainWindow();
  EditorState& s = editorState();
  s.profile.history[0].fileName = "/home/u/c.bin";
  s.profile.history[1].fileName = "/home/u/b.bin";
  s.profile.history[2].fileName = "/home/u/a.bin";
  // Only three entries have names, so exactly three items are expected; the unnamed ones add none.
  fillHistoryMenu();
  EXPECT_EQ(historyItems(s.windows.mainFrame),
            (std::vector<std::string>{"10000 ~1 /home/u/c.bin", "10001 ~2 /home/u/b.bin",
                                      "10002 ~3 /home/u/a.bin"}));
  // A fourth file left: the next fill shows four, without doubles.
  std::move_backward(&s.profile.history[0], &s.profile.history[3], &s.profile.history[4]);
  // The shift moved entries 0 to 2 into 1 to 3, working from the back so that none is overwritten
  // before it is moved. Entry 0 is left with an unspecified name until this assignment.
  s.profile.history[0].fileName = "/home/u/d.bin";
  fillHistoryMenu();
  EXPECT_EQ(historyItems(s.windows.mainFrame),
            (std::vector<std::string>{"10000 ~1 /home/u/d.bin", "10001 ~2 /home/u/c.bin",
                                      "10002 ~3 /home/u/b.bin", "10003 ~4 /home/u/a.bin"}));
}

}  // namespace
