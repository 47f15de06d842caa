// Loading a font from a file of its own and writing the shown font to one.
#include <gtest/gtest.h>

#include <ostream>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "state/editor_state.h"
#include "file_commands/font_file.h"
#include "platform/testing/pm_testing.h"
#include "resources/resource_parts.h"
#include "tests/support/program_fixture.h"
#include "resources/ids.h"
#include "tests/support/resource_text.h"
#include "tests/support/file_bytes.h"
#include "tests/support/modal_answers.h"
#include "core/font/view_codes.h"

namespace fs = std::filesystem;

namespace {

std::vector<std::uint8_t> filled(std::size_t n, std::uint8_t value) {
  return std::vector<std::uint8_t>(n, value);
}

// Fixture for running importFont and exportFont against a known working file. A test calls work(),
// sets `answer`, runs the command, then checks data(), the editor state and what the dialogs
// recorded.
class FontFileTest : public ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    modal.install();
    openMainWindow();
  }

  // A working file of `size` bytes of 0x11 with the given view.
  void work(std::uint32_t size, std::int32_t height, std::uint32_t offset) {
    // The view is written after the load, straight into the state, so the test's height and offset
    // are the ones in force. Heights 8 and 14 have size codes of their own and any other height
    // gets the 8x16 code, so pass only 8, 14 or 16.
    loadFile(writeFile("work.bin", filled(size, 0x11)));
    EditorState& s = editorState();
    s.view.glyphHeight = height;
    s.view.sizeChoice = height == 8 ? kSize8x8 : height == 14 ? kSize8x14 : kSize8x16;
    s.view.fontOffset = offset;
  }

  std::vector<std::uint8_t> data() const {
    const EditorState& s = editorState();
    return std::vector<std::uint8_t>(s.file.bytes.data(),
                                     s.file.bytes.data() + s.file.bytes.size());
  }

  ModalAnswers modal;  // the file dialogs answered with `answer`, empty: cancelled
  // This and the two references below are other names for fields of `modal`: assigning `answer`
  // sets what the next file dialog returns, and clearing it makes that dialog cancel.
  std::vector<std::string>& messages = modal.messages;
  std::vector<PmModalInfo>& dialogs = modal.fileDialogs;
  std::string& answer = modal.fileAnswer;
};

struct ImportCase {
  const char* name;
  std::uint32_t fileSize;
  std::int32_t glyphHeight;
  std::uint32_t fontOffset;
  std::uint32_t fontFileBytes;
  std::uint32_t copied;  // bytes from fontOffset that must be 0xF0 afterwards
};

void PrintTo(const ImportCase& c, std::ostream* os) { *os << c.name; }

// A file of bytes that are no font is taken whole when it holds exactly
// 256 glyphs of the view's height, and refused with nothing changed
// otherwise (copied 0).
const ImportCase kImports[] = {
    {"Exact8x16", 65536, 16, 1000, 4096, 4096},
    {"Half8x16", 65536, 16, 1000, 2048, 0},
    {"Font8x14While8x8", 65536, 8, 0, 3584, 0},
    {"BlockReachesFileEnd", 8192, 16, 4096, 4096, 4096},
    {"PastTheFileEndOnlyTheBytesInside", 5000, 16, 2000, 4096, 3000},
    {"LongerFile", 65536, 14, 10, 10000, 0},
};

class ImportTest : public FontFileTest, public ::testing::WithParamInterface<ImportCase> {};

// Each row checks the whole working file, so a byte changed outside the block fails as surely as a
// wrong one inside. For example, Font8x14While8x8 offers 256 * 14 = 3584 bytes where the view
// needs 256 * 8 = 2048, and nothing may change.
TEST_P(ImportTest, CopiesOverTheFontBlockOnly) {
  const ImportCase& c = GetParam();
  work(c.fileSize, c.glyphHeight, c.fontOffset);
  fs::create_directories(folder / "fonts");
  answer = writeFile("fonts/font.fnt", filled(c.fontFileBytes, 0xF0));
  importFont(editorState().windows.mainClient);

  ASSERT_EQ(dialogs.size(), 1u);
  EXPECT_EQ(dialogs[0].style, FDS_OPEN_DIALOG | FDS_CENTER);
  EXPECT_EQ(dialogs[0].caption, resourceString(IDS_LOAD_FONT_TITLE));
  EXPECT_EQ(dialogs[0].fileName, "*.*");
  std::vector<std::uint8_t> expected = filled(c.fileSize, 0x11);
  // With offset 2000 in a file of 5000 bytes, only 3000 of the 4096 font bytes fit, and the file
  // must not grow. A refused row has copied 0, which leaves the expected bytes all 0x11.
  std::fill_n(expected.begin() + c.fontOffset, c.copied, 0xF0);
  EXPECT_EQ(data(), expected);
  const EditorState& s = editorState();
  EXPECT_EQ(s.file.fileModified, c.copied > 0);
  // The chosen name and its folder are remembered even when the font is refused, so these checks
  // stand outside the branch on `copied`.
  EXPECT_EQ(std::string(s.fontFiles.name), answer);
  EXPECT_EQ(std::string(s.fontFiles.mask), (folder / "fonts").string() + "/*.*");
  EXPECT_EQ(s.windows.activeDialog, NULLHANDLE);
  if (c.copied > 0) {
    EXPECT_TRUE(messages.empty());
  } else {
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].find(std::to_string(c.fontFileBytes) + " байт неизвестных данных"),
              std::string::npos)
        << messages[0];
  }
}

INSTANTIATE_TEST_SUITE_P(Table, ImportTest, ::testing::ValuesIn(kImports),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FontFileTest, UnreadableFontChangesNoDataAndIsReported) {
  work(8192, 16, 0);
  fs::create_directories(folder / "fonts");
  // The file exists but has no bytes, so the expected message is built with error code 0 rather
  // than a system error.
  answer = writeFile("fonts/empty.fnt", {});
  importFont(editorState().windows.mainClient);
  const EditorState& s = editorState();
  EXPECT_EQ(data(), filled(8192, 0x11));
  EXPECT_FALSE(s.file.fileModified);
  EXPECT_EQ(messages, std::vector<std::string>{fileErrorText(answer, 0)});
  // The next dialog still starts in the chosen font's folder.
  EXPECT_EQ(std::string(s.fontFiles.mask), (folder / "fonts").string() + "/*.*");
}

// A BDF error quotes bytes of the file: a NUL or another control byte in
// them is shown as \xNN, so the message is not cut short at it.
TEST_F(FontFileTest, ABdfErrorShowsItsControlBytesEscaped) {
  work(8192, 8, 0);
  fs::create_directories(folder / "fonts");
  const std::string text = "STARTFONT 2.1\nFONTBOUNDINGBOX 8 8 0 0\nCHARS 1\nBAD\x01WORD";
  std::vector<std::uint8_t> bdf(text.begin(), text.end());
  // The NUL is appended by hand because a string built from the literal would end at it. The
  // quoted word is expected to run through both control bytes and stop at the space, leaving out
  // "more".
  bdf.push_back(0);
  for (char c : std::string("TAIL more\n")) bdf.push_back(static_cast<std::uint8_t>(c));
  answer = writeFile("fonts/nul.bdf", bdf);
  importFont(editorState().windows.mainClient);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_NE(messages[0].find("'BAD\\x01WORD\\x00TAIL' вне знака"), std::string::npos) << messages[0];
  EXPECT_EQ(data(), filled(8192, 0x11));
  EXPECT_FALSE(editorState().file.fileModified);
}

TEST_F(FontFileTest, CancelChangesNothing) {
  work(8192, 16, 0);
  // `answer` is still empty, so both dialogs are cancelled; the count of two shows that each
  // command did open its dialog.
  importFont(editorState().windows.mainClient);
  exportFont(editorState().windows.mainClient);
  EXPECT_EQ(dialogs.size(), 2u);
  EXPECT_EQ(data(), filled(8192, 0x11));
  EXPECT_FALSE(editorState().file.fileModified);
  EXPECT_EQ(std::string(editorState().fontFiles.mask), "*.*");
}

TEST_F(FontFileTest, ExportWritesTheBlockFromTheOffset) {
  work(20000, 14, 1234);
  EditorState& s = editorState();
  // Each byte holds the low eight bits of its own position, so the output shows where it was read
  // from: offset 1234 must give 1234 - 4 * 256 = 210 as the first byte written.
  for (std::uint32_t i = 0; i < s.file.bytes.size(); ++i)
    s.file.bytes.data()[i] = static_cast<std::uint8_t>(i);
  answer = (folder / "out.bin").string();
  exportFont(s.windows.mainClient);
  ASSERT_EQ(dialogs.size(), 1u);
  EXPECT_EQ(dialogs[0].style, FDS_SAVEAS_DIALOG | FDS_CENTER);
  EXPECT_EQ(dialogs[0].caption, resourceString(IDS_UNLOAD_FONT_TITLE));
  std::vector<std::uint8_t> written = readFileBytes(answer);
  ASSERT_EQ(written.size(), 256u * 14);
  for (std::size_t i = 0; i < written.size(); ++i) {
    ASSERT_EQ(written[i], static_cast<std::uint8_t>(1234 + i)) << i;
  }
  // Exporting must leave no trace in the state: the working file stays unmodified, and the
  // remembered folder and font name keep their starting values.
  EXPECT_FALSE(s.file.fileModified);
  EXPECT_EQ(std::string(s.fontFiles.mask), "*.*");
  EXPECT_EQ(std::string(s.fontFiles.name), "");
}

TEST_F(FontFileTest, ExportNeverReadsPastTheData) {
  // An 8x16 font would take 4096 bytes, but 5000 - 4000 leaves 1000. The export is cut to those,
  // with no padding.
  work(5000, 16, 4000);  // only 1000 bytes behind the offset
  answer = (folder / "short.bin").string();
  exportFont(editorState().windows.mainClient);
  EXPECT_EQ(readFileBytes(answer), filled(1000, 0x11));
}

TEST_F(FontFileTest, ImportFolderIsWhereBothDialogsStartNext) {
  work(8192, 8, 0);
  fs::create_directories(folder / "fonts");
  // 2048 bytes are exactly 256 glyphs of 8 rows, so this import succeeds and sets the folder.
  answer = writeFile("fonts/a.fnt", filled(2048, 0x22));
  importFont(editorState().windows.mainClient);
  // The export goes to the parent folder on purpose: had it changed the remembered folder, the
  // third dialog would start there.
  answer = (folder / "b.fnt").string();
  exportFont(editorState().windows.mainClient);
  // The last dialog is cancelled, since only the path it starts with matters and that is recorded
  // anyway.
  answer.clear();
  importFont(editorState().windows.mainClient);
  ASSERT_EQ(dialogs.size(), 3u);
  EXPECT_EQ(dialogs[1].fileName, (folder / "fonts").string() + "/*.*");
  EXPECT_EQ(dialogs[2].fileName, (folder / "fonts").string() + "/*.*") << "export kept the folder";
}

TEST_F(FontFileTest, FailedExportIsReported) {
  work(8192, 8, 0);
  // The folder "missing" is never created, so opening the file for writing fails with ENOENT, the
  // code the expected message is built from.
  answer = (folder / "missing" / "x.fnt").string();
  exportFont(editorState().windows.mainClient);
  EXPECT_EQ(messages, std::vector<std::string>{fileErrorText(answer, ENOENT)});
}

}  // namespace
