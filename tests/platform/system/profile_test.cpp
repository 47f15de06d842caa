// Profiles: where the file lives, how records are queried, written and
// deleted, that they survive a close and reopen, and that a damaged file
// reads as an empty profile.

#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/system/pm_system.h"
#include "tests/support/file_bytes.h"

namespace fs = std::filesystem;

namespace {

using Bytes = std::vector<std::uint8_t>;

class ProfileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    folder = fs::temp_directory_path() /
             ("pmvexa-profile-" + std::string(info->name()) + "-" + std::to_string(getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    // The settings folder itself does not exist yet: opening creates it.
    config = folder / "config";
    setenv("XDG_CONFIG_HOME", config.c_str(), 1);
  }
  void TearDown() override { fs::remove_all(folder); }

  fs::path iniPath() const { return config / "pmVexa" / "pmVexa.ini"; }

  static void put(const fs::path& path, const Bytes& bytes) {
    fs::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }

  // The record under the application and key, or "missing".
  static std::string query(HINI ini, const char* app, const char* key) {
    char buffer[512];
    ULONG length = sizeof buffer;
    if (!PrfQueryProfileData(ini, app, key, buffer, &length)) return "missing";
    return std::string(buffer, length);
  }

  fs::path folder;
  fs::path config;
};

// The program's own names are Cyrillic UTF-8 texts.
const char* const kApp = "pmVexa";
const char* const kPosKey = "\xD0\x9F\xD0\xBE\xD0\xB7\xD0\xB8\xD1\x86\xD0\xB8\xD1\x8F";  // "Позиция"

TEST_F(ProfileTest, RecordsSurviveCloseAndReopenInTheSettingsFolder) {
  HINI ini = PrfOpenProfile(NULLHANDLE, "pmVexa.ini");
  ASSERT_NE(ini, NULLHANDLE);
  EXPECT_TRUE(fs::is_directory(config / "pmVexa"));
  // Raw bytes with zeros in them, and an empty record.
  const Bytes position = {0x10, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF};
  ASSERT_TRUE(PrfWriteProfileData(ini, kApp, kPosKey, position.data(), 8));
  ASSERT_TRUE(PrfWriteProfileData(ini, kApp, "empty", "", 0));
  ASSERT_TRUE(PrfWriteProfileData(ini, "other", kPosKey, "xyz", 3));
  ASSERT_TRUE(PrfWriteProfileData(ini, kApp, kPosKey, position.data(), 8));  // same again: replaces
  EXPECT_FALSE(fs::exists(iniPath())) << "nothing reaches the disk before the close";
  ASSERT_TRUE(PrfCloseProfile(ini));
  ASSERT_TRUE(fs::exists(iniPath()));

  ini = PrfOpenProfile(NULLHANDLE, "pmVexa.ini");
  ASSERT_NE(ini, NULLHANDLE);
  EXPECT_EQ(query(ini, kApp, kPosKey), std::string(position.begin(), position.end()));
  EXPECT_EQ(query(ini, kApp, "empty"), "");
  EXPECT_EQ(query(ini, "other", kPosKey), "xyz");
  EXPECT_EQ(query(ini, "other", "empty"), "missing") << "keys belong to their application";
  EXPECT_TRUE(PrfCloseProfile(ini));
  // Only the profile itself is left in the folder: no temporary files.
  std::vector<fs::path> files;
  for (const auto& entry : fs::directory_iterator(config / "pmVexa")) files.push_back(entry.path());
  EXPECT_EQ(files, std::vector<fs::path>{iniPath()});
}

TEST_F(ProfileTest, AQueryFillsAtMostTheBufferAndTellsWhatItFilled) {
  HINI ini = PrfOpenProfile(NULLHANDLE, "pmVexa.ini");
  ASSERT_NE(ini, NULLHANDLE);
  const Bytes record = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
  ASSERT_TRUE(PrfWriteProfileData(ini, kApp, "k", record.data(), 10));

  struct Case {
    ULONG room;
    ULONG filled;
  } cases[] = {{4, 4}, {10, 10}, {280, 10}, {0, 0}};
  for (const Case& c : cases) {
    Bytes buffer(300, 0xEE);
    ULONG length = c.room;
    EXPECT_TRUE(PrfQueryProfileData(ini, kApp, "k", buffer.data(), &length)) << c.room;
    EXPECT_EQ(length, c.filled) << c.room;
    EXPECT_TRUE(std::equal(record.begin(), record.begin() + c.filled, buffer.begin()));
    EXPECT_EQ(buffer[c.filled], 0xEE) << "no byte beyond the filled ones changes; room " << c.room;
  }

  // Missing application or key: FALSE and nothing filled.
  for (const char* app : {kApp, "nobody"}) {
    Bytes buffer(8, 0xEE);
    ULONG length = 8;
    EXPECT_FALSE(PrfQueryProfileData(ini, app, "absent", buffer.data(), &length));
    EXPECT_EQ(length, 0u);
    EXPECT_EQ(buffer, Bytes(8, 0xEE));
  }
  EXPECT_TRUE(PrfCloseProfile(ini));
}

TEST_F(ProfileTest, WritingNoKeyAndNoDataDeletesTheSection) {
  HINI ini = PrfOpenProfile(NULLHANDLE, "pmVexa.ini");
  ASSERT_NE(ini, NULLHANDLE);
  ASSERT_TRUE(PrfWriteProfileData(ini, kApp, "a", "1", 1));
  ASSERT_TRUE(PrfWriteProfileData(ini, kApp, "b", "2", 1));
  ASSERT_TRUE(PrfWriteProfileData(ini, "other", "a", "3", 1));
  ASSERT_TRUE(PrfCloseProfile(ini));

  ini = PrfOpenProfile(NULLHANDLE, "pmVexa.ini");
  ASSERT_TRUE(PrfWriteProfileData(ini, kApp, nullptr, nullptr, 0));
  EXPECT_EQ(query(ini, kApp, "a"), "missing");
  EXPECT_EQ(query(ini, kApp, "b"), "missing");
  EXPECT_EQ(query(ini, "other", "a"), "3");
  // A deleted section takes new records as before.
  ASSERT_TRUE(PrfWriteProfileData(ini, kApp, "c", "4", 1));
  ASSERT_TRUE(PrfCloseProfile(ini));

  ini = PrfOpenProfile(NULLHANDLE, "pmVexa.ini");
  EXPECT_EQ(query(ini, kApp, "a"), "missing") << "the deletion reached the file";
  EXPECT_EQ(query(ini, kApp, "c"), "4");
  EXPECT_EQ(query(ini, "other", "a"), "3");
  // A key with no data goes on its own; a key-less record with data is refused.
  EXPECT_TRUE(PrfWriteProfileData(ini, kApp, "c", nullptr, 0));
  EXPECT_EQ(query(ini, kApp, "c"), "missing");
  EXPECT_FALSE(PrfWriteProfileData(ini, kApp, nullptr, "x", 1));
  EXPECT_TRUE(PrfCloseProfile(ini));
}

TEST_F(ProfileTest, AnUnchangedProfileIsNotRewritten) {
  HINI ini = PrfOpenProfile(NULLHANDLE, "pmVexa.ini");
  ASSERT_TRUE(PrfWriteProfileData(ini, kApp, "a", "1", 1));
  ASSERT_TRUE(PrfCloseProfile(ini));
  struct stat before;
  ASSERT_EQ(stat(iniPath().c_str(), &before), 0);

  ini = PrfOpenProfile(NULLHANDLE, "pmVexa.ini");
  EXPECT_EQ(query(ini, kApp, "a"), "1");
  ASSERT_TRUE(PrfCloseProfile(ini));
  struct stat after;
  ASSERT_EQ(stat(iniPath().c_str(), &after), 0);
  // A save replaces the file by a new one (a new inode); none happened.
  EXPECT_EQ(before.st_ino, after.st_ino);
}

// Writing records back with the bytes they hold (a start that stores its
// defaults again) leaves the file alone; one changed byte, a deleted record
// or a new one writes it.
TEST_F(ProfileTest, RecordsWrittenBackUnchangedDoNotRewriteTheFile) {
  HINI ini = PrfOpenProfile(NULLHANDLE, "pmVexa.ini");
  ASSERT_TRUE(PrfWriteProfileData(ini, kApp, "a", "12", 2));
  ASSERT_TRUE(PrfWriteProfileData(ini, kApp, "b", "34", 2));
  ASSERT_TRUE(PrfCloseProfile(ini));
  const auto inode = [&] {
    struct stat st;
    return stat(iniPath().c_str(), &st) == 0 ? st.st_ino : ino_t{0};
  };
  const ino_t first = inode();
  ASSERT_NE(first, ino_t{0});

  struct Step {
    const char* what;
    const char* key;
    const char* data;  // nullptr deletes the record
    bool rewrites;
  };
  const Step steps[] = {
      {"the same bytes again", "a", "12", false},
      {"one byte changed", "a", "13", true},
      {"the changed bytes again", "a", "13", false},
      {"a record deleted", "b", nullptr, true},
      {"a new record", "c", "56", true},
  };
  ino_t last = first;
  for (const Step& step : steps) {
    ini = PrfOpenProfile(NULLHANDLE, "pmVexa.ini");
    ASSERT_TRUE(PrfWriteProfileData(ini, kApp, step.key, step.data, step.data ? 2 : 0)) << step.what;
    ASSERT_TRUE(PrfCloseProfile(ini)) << step.what;
    const ino_t now = inode();
    EXPECT_EQ(now != last, step.rewrites) << step.what;
    last = now;
  }
  ini = PrfOpenProfile(NULLHANDLE, "pmVexa.ini");
  EXPECT_EQ(query(ini, kApp, "a"), "13");
  EXPECT_EQ(query(ini, kApp, "b"), "missing");
  EXPECT_EQ(query(ini, kApp, "c"), "56");
  PrfCloseProfile(ini);
}

TEST_F(ProfileTest, TheFileHasTheDocumentedLayout) {
  // One record, built by hand from the layout in the profile code's header.
  const Bytes file = {
      'p', 'm', 'V', 'x', 'P', 'r', 'f', '1',  // magic
      2, 0, 0, 0,                              // application name: 2 bytes
      1, 0, 0, 0,                              // key: 1 byte
      3, 0, 0, 0,                              // data: 3 bytes
      'a', 'p',                                // application name
      'k',                                     // key
      0x00, 0xFF, 0x7F,                        // data
  };
  put(iniPath(), file);
  HINI ini = PrfOpenProfile(NULLHANDLE, "pmVexa.ini");
  ASSERT_NE(ini, NULLHANDLE);
  EXPECT_EQ(query(ini, "ap", "k"), std::string("\x00\xFF\x7F", 3));
  // Rewritten (a change forces the write), it comes out byte for byte the same.
  ASSERT_TRUE(PrfWriteProfileData(ini, "ap", "k", "\x00\xFF\x7F", 3));
  ASSERT_TRUE(PrfCloseProfile(ini));
  EXPECT_EQ(readFileBytes(iniPath()), file);
}

struct DamagedCase {
  const char* name;
  Bytes file;
};

void PrintTo(const DamagedCase& c, std::ostream* os) { *os << c.name; }

class DamagedProfileTest : public ProfileTest, public ::testing::WithParamInterface<DamagedCase> {};

TEST_P(DamagedProfileTest, ReadsAsEmptyAndTakesNewRecords) {
  put(iniPath(), GetParam().file);
  HINI ini = PrfOpenProfile(NULLHANDLE, "pmVexa.ini");
  ASSERT_NE(ini, NULLHANDLE) << "a damaged file still opens";
  EXPECT_EQ(query(ini, "ap", "k"), "missing");
  ASSERT_TRUE(PrfWriteProfileData(ini, "ap", "k", "ok", 2));
  ASSERT_TRUE(PrfCloseProfile(ini));
  ini = PrfOpenProfile(NULLHANDLE, "pmVexa.ini");
  EXPECT_EQ(query(ini, "ap", "k"), "ok");
  EXPECT_TRUE(PrfCloseProfile(ini));
}

// Each row spoils the one-record file of TheFileHasTheDocumentedLayout in
// one way. A damaged file loses every record, the sound ones before the
// damage included: half a profile is not trusted.
INSTANTIATE_TEST_SUITE_P(
    Files, DamagedProfileTest,
    ::testing::ValuesIn(std::vector<DamagedCase>{
        {"Empty", {}},
        {"ShortMagic", {'p', 'm', 'V'}},
        {"WrongMagic", {'p', 'm', 'V', 'x', 'P', 'r', 'f', '2', 2, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 'a', 'p', 'k'}},
        {"HalfAHeader", {'p', 'm', 'V', 'x', 'P', 'r', 'f', '1', 2, 0, 0, 0, 1, 0}},
        {"DataOneBytePastTheEnd",
         {'p', 'm', 'V', 'x', 'P', 'r', 'f', '1', 2, 0, 0, 0, 1, 0, 0, 0, 4, 0, 0, 0, 'a', 'p', 'k', 1, 2, 3}},
        {"LengthsThatOverflow32Bits",  // 0xFFFFFFFF + 0xFFFFFFFF + 3 wraps to 1 in 32 bits
         {'p', 'm', 'V', 'x', 'P', 'r', 'f', '1', 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 3, 0, 0, 0,
          'a'}},
        {"GoodRecordThenTrailingBytes",
         {'p', 'm', 'V', 'x', 'P', 'r', 'f', '1', 2, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 'a', 'p', 'k', 9, 9, 9}},
    }),
    [](const auto& info) { return std::string(info.param.name); });

struct LocationCase {
  const char* name;
  const char* xdgConfigHome;  // null: unset; "@" at the start stands for the test folder
  const char* home;           // "@" as above
  const char* expected;       // where pmVexa.ini must appear, "@" as above
};

void PrintTo(const LocationCase& c, std::ostream* os) { *os << c.name; }

class ProfileLocationTest : public ProfileTest, public ::testing::WithParamInterface<LocationCase> {};

TEST_P(ProfileLocationTest, PlainNamesLiveInTheSettingsFolder) {
  auto expand = [&](const char* text) -> std::string {
    std::string s = text;
    return s[0] == '@' ? folder.string() + s.substr(1) : s;
  };
  if (GetParam().xdgConfigHome == nullptr)
    unsetenv("XDG_CONFIG_HOME");
  else
    setenv("XDG_CONFIG_HOME", expand(GetParam().xdgConfigHome).c_str(), 1);
  setenv("HOME", expand(GetParam().home).c_str(), 1);
  HINI ini = PrfOpenProfile(NULLHANDLE, "pmVexa.ini");
  ASSERT_NE(ini, NULLHANDLE);
  ASSERT_TRUE(PrfWriteProfileData(ini, kApp, "a", "1", 1));
  ASSERT_TRUE(PrfCloseProfile(ini));
  EXPECT_TRUE(fs::is_regular_file(expand(GetParam().expected)));
}

// The folder rules of the XDG base directory convention: an unset, empty or
// relative XDG_CONFIG_HOME means $HOME/.config.
INSTANTIATE_TEST_SUITE_P(
    Folders, ProfileLocationTest,
    ::testing::ValuesIn(std::vector<LocationCase>{
        {"XdgConfigHome", "@/xdg", "@/home", "@/xdg/pmVexa/pmVexa.ini"},
        {"Unset", nullptr, "@/home", "@/home/.config/pmVexa/pmVexa.ini"},
        {"Empty", "", "@/home", "@/home/.config/pmVexa/pmVexa.ini"},
        {"Relative", "relative/xdg", "@/home", "@/home/.config/pmVexa/pmVexa.ini"},
    }),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ProfileTest, ANameWithAFolderIsUsedAsItStands) {
  const fs::path path = folder / "elsewhere.ini";
  HINI ini = PrfOpenProfile(NULLHANDLE, path.c_str());
  ASSERT_NE(ini, NULLHANDLE);
  ASSERT_TRUE(PrfWriteProfileData(ini, kApp, "a", "1", 1));
  ASSERT_TRUE(PrfCloseProfile(ini));
  EXPECT_TRUE(fs::is_regular_file(path));
  EXPECT_FALSE(fs::exists(config)) << "the settings folder is not involved";
}

TEST_F(ProfileTest, AProfileThatCannotBeReadDoesNotOpen) {
  // A folder where the file should be: opening must fail rather than later
  // replace it.
  fs::create_directories(iniPath());
  EXPECT_EQ(PrfOpenProfile(NULLHANDLE, "pmVexa.ini"), NULLHANDLE);
  // A settings folder that cannot be made (a file blocks the way).
  fs::remove_all(config);
  put(config, {1});
  EXPECT_EQ(PrfOpenProfile(NULLHANDLE, "pmVexa.ini"), NULLHANDLE);
  EXPECT_EQ(PrfOpenProfile(NULLHANDLE, ""), NULLHANDLE);
}

TEST_F(ProfileTest, HandlesThatAreNotOpenAreRefused) {
  HINI ini = PrfOpenProfile(NULLHANDLE, "pmVexa.ini");
  ASSERT_NE(ini, NULLHANDLE);
  ASSERT_TRUE(PrfCloseProfile(ini));
  char buffer[4];
  ULONG length = 4;
  EXPECT_FALSE(PrfQueryProfileData(ini, kApp, "a", buffer, &length));
  EXPECT_FALSE(PrfWriteProfileData(ini, kApp, "a", "1", 1));
  EXPECT_FALSE(PrfCloseProfile(ini));
  EXPECT_FALSE(PrfCloseProfile(NULLHANDLE));
}

}  // namespace
