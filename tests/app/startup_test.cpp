// The real entry point: command lines, the messages they give, the exit
// code, the profile, and the state the main window starts with. Message
// boxes are answered through the modal hook; the idle hook records the
// running state and closes the main window.
#include <cerrno>
#include <gtest/gtest.h>

#include <ostream>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "state/editor_state.h"
#include "core/font/font_size.h"
#include "core/profile_records/profile_records.h"
#include "app/startup.h"
#include "state/user_messages.h"
#include "platform/testing/pm_testing.h"
#include "resources/resource_parts.h"
#include "resources/ids.h"
#include "tests/support/program_fixture.h"
#include "tests/support/resource_text.h"
#include "core/font/view_codes.h"

namespace fs = std::filesystem;

namespace {

// The message box text for a format with its "%s" replaced.
std::string formatted(ULONG id, const std::string& text) {
  // The string must contain "%s"; only the first one is replaced.
  std::string format = resourceString(id);
  std::size_t at = format.find("%s");
  return format.substr(0, at) + text + format.substr(at + 2);
}

struct Box {
  std::string text;
  std::string caption;
  ULONG style;
};

// What the running program looked like at its first idle moment.
struct Running {
  bool seen = false;
  std::string title;
  std::string fileName;
  std::uint32_t fileSize = 0;
  std::int32_t sizeChoice = 0, glyphHeight = 0;
  std::uint32_t fontOffset = 0;
  std::int32_t windowX = 0, windowY = 0;
};

// Runs the real entry point without a user. SetUp makes an empty folder the current directory and
// the configuration home and installs two hooks: one records and answers the modal windows, the
// other copies the state into running and posts WM_CLOSE, which lets run() return. Tests read the
// results after run(). Neither boxes nor running is reset between two runs of one test.
class StartupTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(info->test_suite_name()) + "-" + info->name();
    // Names of parameterised tests contain slashes, which would make nested folders:
    // "Options/HelpTest-ShowsOnlyTheHelpText/LowerH" becomes
    // "Options_HelpTest-ShowsOnlyTheHelpText_LowerH".
    for (char& c : name) {
      if (c == '/') c = '_';
    }
    folder = fs::temp_directory_path() / ("pmvexa-start-" + name);
    fs::remove_all(folder);
    fs::create_directories(folder / "config");
    // Puts the profile into the test's folder, where profileExists() looks; without it a run would
    // use the settings of the user who runs the tests.
    setenv("XDG_CONFIG_HOME", (folder / "config").c_str(), 1);
    // The texts compared below are the Russian ones, whatever the locale
    // the tests run under.
    setenv("PMVEXA_LANG", "ru", 1);
    fs::current_path(folder);

    PmSetModalHook([this](const PmModalInfo& m) {
      if (m.kind == PmModalInfo::MessageBox) {
        boxes.push_back({m.text, m.caption, m.style});
        PmPressEnter(m.hwnd);
      } else {
        PmPressEscape(m.hwnd);
      }
    });
    PmSetIdleHook([this] {
      EditorState& s = editorState();
      // Takes only the first idle moment that has a main client. Later calls must neither
      // overwrite the recorded state nor post a second WM_CLOSE.
      if (running.seen || s.windows.mainClient == NULLHANDLE) return;
      running.seen = true;
      running.title = PmWindowText(s.windows.mainFrame);
      running.fileName = s.file.name;
      running.fileSize = s.file.bytes.size();
      running.sizeChoice = s.view.sizeChoice;
      running.glyphHeight = s.view.glyphHeight;
      running.fontOffset = s.view.fontOffset;
      running.windowX = s.profile.windowX;
      running.windowY = s.profile.windowY;
      // Posted, not sent: the window closes from the message loop once this hook has returned.
      WinPostMsg(s.windows.mainClient, WM_CLOSE, MPVOID(), MPVOID());
    });
  }

  void TearDown() override {
    // The hooks hold this fixture's address, so they go before the fixture does.
    PmSetModalHook({});
    PmSetIdleHook({});
    // Leaves the folder before deleting it, so that the process does not stay in a directory that
    // no longer exists.
    fs::current_path(fs::temp_directory_path());
    fs::remove_all(folder);
  }

  // Calls pmVexaMain with a C argument list: run({"a"}) gives argc 2 and argv "pmvexa", "a", null.
  // The pointers refer to the strings' own buffers, which must outlive the call.
  int run(std::vector<std::string> args) {
    args.insert(args.begin(), "pmvexa");
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    // Moving the vector keeps its strings where they are, so the pointers already in argv stay
    // valid. argc comes from words and so leaves out the closing null of argv.
    words = std::move(args);
    return pmVexaMain(static_cast<int>(words.size()), argv.data());
  }

  std::string writeFile(const std::string& name, std::size_t size) {
    std::ofstream out(folder / name, std::ios::binary);
    std::vector<char> bytes(size, 0x11);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return (folder / name).string();
  }

  // A profile as an earlier run leaves it: a position and a history.
  void writeProfile(std::int32_t x, std::int32_t y, const std::vector<HistoryEntry>& entries) {
    std::string app = resourceString(IDS_APP_TITLE);
    std::string format = resourceString(IDS_HISTORY_KEY_FORMAT);
    HINI ini = PrfOpenProfile(NULLHANDLE, "pmVexa.ini");
    ASSERT_NE(ini, NULLHANDLE);
    std::uint8_t position[kPositionRecordSize];
    storeWindowPosition(x, y, position);
    PrfWriteProfileData(ini, app.c_str(), resourceString(IDS_WINDOW_POS_KEY).c_str(), position, sizeof position);
    for (std::size_t i = 0; i < entries.size(); ++i) {
      char key[96];
      // The entry's place in the vector becomes its key number, starting at 0.
      std::snprintf(key, sizeof key, format.c_str(), static_cast<int>(i));
      const std::vector<std::uint8_t> record = storeHistoryEntry(entries[i]);
      PrfWriteProfileData(ini, app.c_str(), key, record.data(), static_cast<ULONG>(record.size()));
    }
    PrfCloseProfile(ini);
  }

  static HistoryEntry entry(const std::string& name, std::int32_t size, std::uint32_t offset) {
    HistoryEntry e = defaultHistoryEntry();
    e.sizeChoice = size;
    e.fontOffset = offset;
    e.fileName = name;
    return e;
  }

  bool profileExists() const { return fs::exists(folder / "config" / "pmVexa" / "pmVexa.ini"); }

  fs::path folder;
  std::vector<std::string> words;
  std::vector<Box> boxes;
  Running running;
};

constexpr ULONG kInfoStyle = 0x4030;
constexpr ULONG kErrorStyle = 0x4040;

class HelpTest : public StartupTest, public ::testing::WithParamInterface<const char*> {};

// The help option stands between a missing file and an offset and still wins: one box, exit code
// 0, no window, and neither a profile nor its folder on the disk.
TEST_P(HelpTest, ShowsOnlyTheHelpText) {
  // A file that exists beside the help option must not be read: reading it
  // would not show a message, but an unreadable one would.
  EXPECT_EQ(run({"missing.bin", GetParam(), "-o:5"}), 0);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, resourceString(IDS_HELP));
  EXPECT_EQ(boxes[0].caption, resourceString(IDS_APP_TITLE));
  EXPECT_EQ(boxes[0].style, kInfoStyle);
  EXPECT_FALSE(running.seen) << "no main window";
  EXPECT_FALSE(profileExists());
  EXPECT_FALSE(fs::exists(folder / "config" / "pmVexa"));
}

INSTANTIATE_TEST_SUITE_P(Options, HelpTest, ::testing::Values("-?", "-H", "-h", "-hello.bin"),
                         [](const auto& info) {
                           // GoogleTest allows only letters, digits and underscores in these
                           // names, so the options cannot serve as they are. The last branch takes
                           // whatever the others leave; a fifth option needs a branch of its own,
                           // since two tests may not share a name.
                           std::string n = info.param;
                           return n == "-?" ? std::string("QuestionMark")
                                : n == "-H" ? std::string("UpperH")
                                : n == "-h" ? std::string("LowerH")
                                            : std::string("HelloBin");
                         });

// Seven arguments beside the program name: the count outranks the help option, so "-?" shows no
// help, and the exit code is 1.
TEST_F(StartupTest, SevenArgumentsAreTooManyEvenWithHelp) {
  EXPECT_EQ(run({"a", "b", "c", "d", "e", "f", "-?"}), 1);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, resourceString(IDS_TOO_MANY_ARGS));
  EXPECT_EQ(boxes[0].style, kErrorStyle);
  EXPECT_FALSE(profileExists());
}

TEST_F(StartupTest, NoArgumentsNoMessageAndADefaultProfile) {
  EXPECT_EQ(run({}), 0);
  // boxes.front() is evaluated only when the check fails, that is, when there is a box to show.
  EXPECT_TRUE(boxes.empty()) << boxes.front().text;
  ASSERT_TRUE(running.seen);
  EXPECT_EQ(running.title, resourceString(IDS_APP_TITLE));
  EXPECT_EQ(running.fileSize, 0u);
  EXPECT_TRUE(profileExists());
}

// The recoding library is not needed for the first paint: it is bound once
// the main client has been painted on the screen (its corner label cell is
// dark cyan in the backing by then), and it is bound once only.
TEST_F(StartupTest, TheRecodingLibraryIsBoundAfterTheFirstPaint) {
  bool boundBeforeShown = false;
  bool bound = false;
  bool found = false;
  ULONG cornerWhenBound = 0;
  // Replaces the idle hook of SetUp, so running stays untouched here and the locals above hold the
  // result.
  PmSetIdleHook([&] {
    EditorState& s = editorState();
    if (s.windows.mainClient == NULLHANDLE) return;
    // Not painted yet, or painted with the message still on its way.
    if (bound || (s.tools.recodeProc == nullptr && boxes.empty())) return;
    bound = true;
    found = s.tools.recodeProc != nullptr;
    cornerWhenBound = PmBackingPixel(s.windows.mainClient, 1, 1);
    WinPostMsg(s.windows.mainClient, WM_CLOSE, MPVOID(), MPVOID());
  });
  PmSetModalHook([&](const PmModalInfo& m) {
    // Without the library the message itself marks the moment of binding, so the corner must
    // already be painted while the box is up.
    if (editorState().tools.recodeProc == nullptr && m.kind == PmModalInfo::MessageBox) {
      boundBeforeShown = PmBackingPixel(editorState().windows.mainClient, 1, 1) != 0x008080;
    }
    boxes.push_back({m.text, m.caption, m.style});
    PmPressEnter(m.hwnd);
  });
  EXPECT_EQ(run({writeFile("font.bin", 4096), "-f:16"}), 0);
  ASSERT_TRUE(bound);
  EXPECT_FALSE(boundBeforeShown);
  EXPECT_EQ(cornerWhenBound, 0x008080u) << "bound before the first paint";
  // The build puts the library beside the programs; without it the one
  // message says so.
  if (!found) {
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, resourceString(IDS_NO_RECODE_MODULE));
  } else {
    EXPECT_TRUE(boxes.empty()) << boxes.front().text;
  }
}

// Only one size option is taken: "-f:8" is it, "-f:14" falls into the file's place and "rom.bin"
// is left over. The surplus is reported first, then the failed file, and the program still returns
// 0.
TEST_F(StartupTest, SecondSizeOptionIsTheFileAndTheRestIsListed) {
  EXPECT_EQ(run({"-f:8", "-f:14", "rom.bin"}), 0);
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_EQ(boxes[0].text, formatted(1027, "rom.bin "));
  EXPECT_EQ(boxes[0].style, kErrorStyle);
  // "-f:14" is the file argument, made a full path in the current folder.
  EXPECT_EQ(boxes[1].text, fileErrorText((folder / "-f:14").string(), ENOENT));
}

// The missing file name gives an error box but does not end the run: the window opens and the
// offset 100 is dropped.
TEST_F(StartupTest, OffsetWithoutFileIsReported) {
  EXPECT_EQ(run({"-o:100"}), 0);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, resourceString(IDS_NO_FILE_NAME));
  EXPECT_EQ(boxes[0].style, kErrorStyle);
  ASSERT_TRUE(running.seen);
  EXPECT_EQ(running.fontOffset, 0u);
}

// The locale variables decide the language of the whole run: here message
// 1028 with its system reason and the File menu of the main window.
struct LocaleCase {
  const char* name;
  std::vector<std::pair<const char*, const char*>> variables;
  bool english;
};

void PrintTo(const LocaleCase& c, std::ostream* os) { *os << c.name; }

class LocaleStartupTest : public StartupTest, public ::testing::WithParamInterface<LocaleCase> {};

TEST_P(LocaleStartupTest, MessagesAndMenusAreInTheChosenLanguage) {
  // SetUp has set PMVEXA_LANG to "ru", and the machine running the tests may have a locale of its
  // own; either could decide a case in place of its variables.
  for (const char* name : {"PMVEXA_LANG", "LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) unsetenv(name);
  for (const auto& [name, value] : GetParam().variables) setenv(name, value, 1);
  std::string fileMenu;
  PmSetIdleHook([&] {
    EditorState& s = editorState();
    if (running.seen || s.windows.mainClient == NULLHANDLE) return;
    running.seen = true;
    char text[64] = "";
    // The menu text has to be asked for here, while the window still exists.
    WinSendMsg(WinWindowFromID(s.windows.mainFrame, FID_MENU), MM_QUERYITEMTEXT,
               MPFROM2SHORT(IDM_FILE, sizeof text), MPFROMP(text));
    fileMenu = text;
    WinPostMsg(s.windows.mainClient, WM_CLOSE, MPVOID(), MPVOID());
  });
  EXPECT_EQ(run({"missing.bin"}), 0);
  const bool english = GetParam().english;
  EXPECT_EQ(PmQueryInterfaceLanguage(), english ? PMLANG_ENGLISH : PMLANG_RUSSIAN);
  ASSERT_EQ(boxes.size(), 1u);
  const std::string path = (folder / "missing.bin").string();
  if (english) {
    // rfind with position 0 looks at the start only, so it means "begins with". The path between
    // the first and the last line is not compared.
    EXPECT_EQ(boxes[0].text.rfind("File not accessible:  \n", 0), 0u) << boxes[0].text;
    EXPECT_TRUE(boxes[0].text.ends_with("\nNo such file or directory")) << boxes[0].text;
    EXPECT_EQ(fileMenu, "~File");
  } else {
    EXPECT_EQ(boxes[0].text, fileErrorText(path, ENOENT));
    EXPECT_EQ(fileMenu, "~Файл");
  }
}

// PMVEXA_LANG outranks LANG, and so does LC_ALL. Russian is the fallback: neither C.UTF-8 nor an
// environment without these variables gives English.
INSTANTIATE_TEST_SUITE_P(
    Locales, LocaleStartupTest,
    ::testing::Values(LocaleCase{"EnglishLang", {{"LANG", "en_US.UTF-8"}}, true},
                      LocaleCase{"RussianLang", {{"LANG", "ru_RU.UTF-8"}}, false},
                      LocaleCase{"CUtf8", {{"LANG", "C.UTF-8"}}, false},
                      LocaleCase{"NothingSet", {}, false},
                      LocaleCase{"OverrideOverRussian", {{"LANG", "ru_RU.UTF-8"}, {"PMVEXA_LANG", "en"}}, true},
                      LocaleCase{"LcAllOverLang", {{"LC_ALL", "ru_RU.UTF-8"}, {"LANG", "en_US.UTF-8"}}, false}),
    [](const ::testing::TestParamInfo<LocaleCase>& info) { return std::string(info.param.name); });

TEST_F(StartupTest, UnreadableFileShowsItsFullPath) {
  // No folder "sub" exists, yet "sub/.." drops out of the path that is shown and kept.
  EXPECT_EQ(run({"./sub/../missing.bin", "-f:16", "-o:10"}), 0);
  ASSERT_EQ(boxes.size(), 1u);  // the options are ignored without a message
  EXPECT_EQ(boxes[0].text, fileErrorText((folder / "missing.bin").string(), ENOENT));
  ASSERT_TRUE(running.seen);
  // The name is kept although the read failed, while title, size and offset show the defaults and
  // not the 16 and 10 of the options.
  EXPECT_EQ(running.fileName, (folder / "missing.bin").string());
  EXPECT_EQ(running.title, resourceString(IDS_APP_TITLE));
  EXPECT_EQ(running.sizeChoice, kSize8x8);
  EXPECT_EQ(running.fontOffset, 0u);
}

// A path far past 260 bytes loads like any other; a name longer than the
// system takes is reported with the system's reason.
TEST_F(StartupTest, PathsOfAnyLengthLoadAndOnesTooLongForTheSystemSaySo) {
  // Each folder name has 200 bytes, within the limit of 255 for one name, while the whole path
  // passes 400.
  fs::path deep = std::string(200, 'a');
  deep /= std::string(200, 'b');
  fs::create_directories(folder / deep);
  const std::string relative = (deep / "rom.bin").string();
  const std::string rom = writeFile(relative, 8192);
  ASSERT_GT(rom.size(), 400u);
  EXPECT_EQ(run({relative}), 0);
  EXPECT_TRUE(boxes.empty());
  ASSERT_TRUE(running.seen);
  EXPECT_EQ(running.fileName, rom);
  EXPECT_EQ(running.fileSize, 8192u);

  // 300 bytes of two-byte letters: more than the 255 bytes a name may have.
  std::string name;
  for (int i = 0; i < 150; ++i) name += "\xD0\xAF";
  boxes.clear();
  // With running.seen still true the idle hook would return at once and never post WM_CLOSE, so
  // the second run would not end.
  running = {};
  EXPECT_EQ(run({name}), 0);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, fileErrorText((folder / name).string(), ENAMETOOLONG));
  ASSERT_TRUE(running.seen);
  EXPECT_EQ(running.fileSize, 0u);
}

// The history is matched by the full path: the profile holds rom, the command line only "rom.bin".
TEST_F(StartupTest, FileTakesItsHistoryAndTheOptionsOverrideIt) {
  std::string rom = writeFile("rom.bin", 8192);
  writeProfile(-20, 35, {entry(rom, kSize8x16, 4096)});
  EXPECT_EQ(run({"rom.bin"}), 0);
  EXPECT_TRUE(boxes.empty());
  ASSERT_TRUE(running.seen);
  // The title takes at most the first 50 bytes of the path.
  EXPECT_EQ(running.title, "pmVexa => " + rom.substr(0, 50));
  EXPECT_EQ(running.fileSize, 8192u);
  EXPECT_EQ(running.sizeChoice, kSize8x16);
  EXPECT_EQ(running.glyphHeight, 16);
  EXPECT_EQ(running.fontOffset, 4096u);
  EXPECT_EQ(running.windowX, 0);  // stored -20
  EXPECT_EQ(running.windowY, 35);
}

struct OptionCase {
  const char* name;
  std::vector<std::string> options;  // behind the file argument
  // A shape without a size button is coded as kShapeChoiceBase + width * 256 + height: 16x32 gives
  // the base plus 4128.
  std::int32_t sizeChoice, glyphHeight;
  // Kept within the 8192-byte file: 9000 and -1 both end at 8191, the last byte, while "0x4000"
  // stops at the x and reads 0.
  std::uint32_t fontOffset;
  // A position of -5 becomes 0, but a value without digits leaves the stored one alone: "abc"
  // keeps 100.
  std::int32_t windowX, windowY;
};

void PrintTo(const OptionCase& c, std::ostream* os) { *os << c.name; }

// The profile holds x 100, y 200 and, for the 8192-byte file, 8x16 at 4096.
const OptionCase kOptions[] = {
    {"NoOptionsKeepsHistory", {}, kSize8x16, 16, 4096, 100, 200},
    {"Size14", {"-f:14"}, kSize8x14, 14, 4096, 100, 200},
    {"Size12IsEightByEight", {"-f:12"}, kSize8x8, 8, 4096, 100, 200},
    {"SizeWithoutDigitsKeepsHistory", {"-f:"}, kSize8x16, 16, 4096, 100, 200},
    {"UpperCaseSize", {"-F:8"}, kSize8x8, 8, 4096, 100, 200},
    {"OffsetPastEndClamped", {"-o:9000"}, kSize8x16, 16, 8191, 100, 200},
    {"NegativeOffsetClamped", {"-O:-1"}, kSize8x16, 16, 8191, 100, 200},
    {"HexOffsetReadsZero", {"-o:0x4000"}, kSize8x16, 16, 0, 100, 200},
    {"NegativeWindowX", {"-x:-5"}, kSize8x16, 16, 4096, 0, 200},
    {"WindowXWithoutDigits", {"-x:abc", "-Y:7"}, kSize8x16, 16, 4096, 100, 7},
    {"Shape16x32", {"-s:16x32"}, kShapeChoiceBase + 16 * 256 + 32, 32, 4096, 100, 200},
    {"UpperCaseShape6x12", {"-S:6X12"}, kShapeChoiceBase + 6 * 256 + 12, 12, 4096, 100, 200},
    {"Shape8x14IsTheSizeButton", {"-s:8x14"}, kSize8x14, 14, 4096, 100, 200},
    {"ShapeOutOfRangeKeepsHistory", {"-s:33x8"}, kSize8x16, 16, 4096, 100, 200},
    {"ShapeOverSize", {"-f:14", "-s:10x20"}, kShapeChoiceBase + 10 * 256 + 20, 20, 4096, 100, 200},
};

// Runs each row of kOptions against the same file and profile, so a result other than 8x16, 4096,
// 100, 200 comes from the options. The size 12, which is not offered, falls back to 8x8, but a
// shape out of range, 33x8, leaves the history's 8x16 in place.
class OptionTest : public StartupTest, public ::testing::WithParamInterface<OptionCase> {};

TEST_P(OptionTest, AppliesOverTheProfile) {
  const OptionCase& c = GetParam();
  std::string rom = writeFile("rom.bin", 8192);
  writeProfile(100, 200, {entry(rom, kSize8x16, 4096)});
  std::vector<std::string> args = {"rom.bin"};
  args.insert(args.end(), c.options.begin(), c.options.end());
  EXPECT_EQ(run(args), 0);
  EXPECT_TRUE(boxes.empty()) << boxes.front().text;
  ASSERT_TRUE(running.seen);
  EXPECT_EQ(running.sizeChoice, c.sizeChoice);
  EXPECT_EQ(running.glyphHeight, c.glyphHeight);
  EXPECT_EQ(running.fontOffset, c.fontOffset);
  EXPECT_EQ(running.windowX, c.windowX);
  EXPECT_EQ(running.windowY, c.windowY);
}

INSTANTIATE_TEST_SUITE_P(Table, OptionTest, ::testing::ValuesIn(kOptions),
                         [](const auto& info) { return std::string(info.param.name); });

// The test writes no profile itself: the second run can know the shape and the offset only from
// what the first one saved. Offset 96 is the start of the third 12x24 glyph, at 2 bytes a row and
// 48 a glyph.
TEST_F(StartupTest, ShapeOptionIsRememberedWithTheView) {
  writeFile("raw.bin", 65536);
  EXPECT_EQ(run({"raw.bin", "-s:12x24", "-o:96"}), 0);
  ASSERT_TRUE(running.seen);
  EXPECT_EQ(running.sizeChoice, kShapeChoiceBase + 12 * 256 + 24);
  // Without this the idle hook would ignore the second run and leave its window open.
  running = Running{};
  EXPECT_EQ(run({"raw.bin"}), 0);
  ASSERT_TRUE(running.seen);
  EXPECT_EQ(running.sizeChoice, kShapeChoiceBase + 12 * 256 + 24);
  EXPECT_EQ(running.glyphHeight, 24);
  EXPECT_EQ(running.fontOffset, 96u);
  EXPECT_TRUE(boxes.empty());
}

}  // namespace
