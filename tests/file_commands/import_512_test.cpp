// Import into a 512-glyph font: real 512-glyph console fonts written out
// and read back in every format the export writes, through the shared
// functions and through the program's "Подгpузить фонт"; all 512 glyphs
// come back, and a 256-glyph font is filled as before.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

#include "core/interchange/code_pages.h"
#include "core/interchange/font_exchange.h"
#include "file_commands/font_file.h"
#include "platform/testing/pm_testing.h"
#include "resources/ids.h"
#include "state/code_page_chars.h"
#include "state/editor_state.h"
#include "document/working_bytes.h"
#include "tests/support/program_fixture.h"
#include "tests/support/reason_print.h"
#include "tests/support/file_bytes.h"
#include "tests/support/modal_answers.h"

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

struct ConsoleFont {
  const char* file;  // in /usr/share/consolefonts
  int width;
  int height;
};

void PrintTo(const ConsoleFont& f, std::ostream* os) { *os << f.file; }

constexpr ConsoleFont kFixed16{"Uni2-Fixed16.psf.gz", 8, 16};          // PSF1
constexpr ConsoleFont kTerminus32{"Uni2-Terminus32x16.psf.gz", 16, 32};  // PSF2

// The 512 glyphs of a distribution font, read by the font reader.
FontGlyphs readConsoleFont(const ConsoleFont& font) {
  const std::string path = std::string("/usr/share/consolefonts/") + font.file;
  EXPECT_TRUE(fs::exists(path)) << "console-setup-linux (scripts/lib/packages.sh) installs it";
  const Bytes file = readFileBytes(path);
  FontGlyphs glyphs;
  Reason error;
  EXPECT_TRUE(readFontFile(file.data(), file.size(), {}, &glyphs, &error)) << error;
  EXPECT_EQ(glyphs.glyphCount(), 512u);
  EXPECT_EQ(glyphs.shape.width, font.width);
  EXPECT_EQ(glyphs.shape.height, font.height);
  return glyphs;
}

CodePageTable tableOf(CodePage page) {
  CodePageTable table;
  EXPECT_TRUE(loadCodePageTable(page, &table));
  return table;
}

// ---- The shared export and import -----------------------------------------

struct RoundTrip {
  const char* name;
  ConsoleFont font;
  const char* file;  // its name picks the format
  CodePage page;     // of the export and the import
  bool psf1;
};

void PrintTo(const RoundTrip& c, std::ostream* os) { *os << c.name; }

class RoundTrip512 : public testing::TestWithParam<RoundTrip> {};

TEST_P(RoundTrip512, EveryGlyphComesBack) {
  const RoundTrip& c = GetParam();
  const FontGlyphs source = readConsoleFont(c.font);
  const GlyphShape shape{c.font.width, c.font.height, 512};
  const CodePageTable table = tableOf(c.page);
  Bytes file;
  Reason error;
  ExportOptions options;
  options.psf1 = c.psf1;
  const ExportFormat format = exportFormatForName(c.file, c.psf1);
  if (format == ExportFormat::Raw) {
    file = source.rows;
  } else {
    ASSERT_TRUE(
        exportFontFile(format, source.rows.data(), shape, table, c.file, options, &file, &error))
        << error;
  }
  // Into a font whose glyphs are all other bytes: every one is replaced.
  Bytes block(source.rows.size());
  for (std::size_t i = 0; i < block.size(); ++i)
    block[i] = static_cast<std::uint8_t>(~source.rows[i]);
  const ImportOutcome outcome =
      importFontFile(file.data(), file.size(), table, block.data(), shape, loadCodePageTable);
  ASSERT_EQ(outcome.status, ImportOutcome::Placed) << outcome.error;
  EXPECT_EQ(outcome.placed, 512u);
  EXPECT_EQ(outcome.leftOut, 0u) << outcome.leftOutReason;
  for (int g = 0; g < 512; ++g) {
    const auto at = static_cast<long>(g) * shape.glyphBytes();
    ASSERT_EQ(Bytes(block.begin() + at, block.begin() + at + shape.glyphBytes()),
              Bytes(source.rows.begin() + at, source.rows.begin() + at + shape.glyphBytes()))
        << "glyph " << g;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Formats, RoundTrip512,
    testing::Values(
        RoundTrip{"Psf2_8x16", kFixed16, "f.psf", CodePage::Cp437, false},
        RoundTrip{"Psf1_8x16", kFixed16, "f.psf", CodePage::Cp437, true},
        RoundTrip{"Psf2Gzip_8x16", kFixed16, "f.psf.gz", CodePage::Cp866, false},
        RoundTrip{"Bdf_8x16", kFixed16, "f.bdf", CodePage::Cp437, false},
        RoundTrip{"BdfFontSpecific_8x16", kFixed16, "f.bdf", CodePage::None, false},
        RoundTrip{"CArray_8x16", kFixed16, "f.c", CodePage::None, false},
        RoundTrip{"Raw_8x16", kFixed16, "f.raw", CodePage::None, false},
        RoundTrip{"Psf2_16x32", kTerminus32, "f.psf", CodePage::Cp866, false},
        RoundTrip{"PsfNoTable_16x32", kTerminus32, "f.psf", CodePage::None, false},
        RoundTrip{"Bdf_16x32", kTerminus32, "f.bdf", CodePage::Cp866, false},
        RoundTrip{"BdfGzip_16x32", kTerminus32, "f.bdf.gz", CodePage::Cp850, false},
        RoundTrip{"BdfFontSpecific_16x32", kTerminus32, "f.bdf", CodePage::None, false},
        RoundTrip{"CArray_16x32", kTerminus32, "f.h", CodePage::Cp1251, false}),
    [](const testing::TestParamInfo<RoundTrip>& info) { return std::string(info.param.name); });

// The distribution font itself, placed by character through 866 (its own
// Unicode table names characters on both pages): the first page is what a
// 256-glyph import gives, the second page the file's glyphs 256 to 511.
TEST(Import512, SecondPageTakesTheGlyphsOfItsIndexWhenPlacedByCharacter) {
  for (const ConsoleFont& font : {kFixed16, kTerminus32}) {
    SCOPED_TRACE(font.file);
    const FontGlyphs source = readConsoleFont(font);
    const Bytes file = readFileBytes(std::string("/usr/share/consolefonts/") + font.file);
    const CodePageTable table = tableOf(CodePage::Cp866);
    const GlyphShape page{font.width, font.height, 256};
    const GlyphShape whole{font.width, font.height, 512};
    const auto pageBytes = static_cast<std::size_t>(page.fontBytes());
    Bytes block256(pageBytes, 0x5A);
    Bytes block512(2 * pageBytes, 0x5A);
    const ImportOutcome first =
        importFontFile(file.data(), file.size(), table, block256.data(), page);
    const ImportOutcome both =
        importFontFile(file.data(), file.size(), table, block512.data(), whole);
    ASSERT_EQ(first.status, ImportOutcome::Placed) << first.error;
    ASSERT_EQ(both.status, ImportOutcome::Placed) << both.error;
    EXPECT_GT(first.placed, 200u) << "866's characters are in the font";
    EXPECT_EQ(both.placed, first.placed + 256);
    EXPECT_EQ(Bytes(block512.begin(), block512.begin() + static_cast<long>(pageBytes)), block256);
    EXPECT_EQ(Bytes(block512.begin() + static_cast<long>(pageBytes), block512.end()),
              Bytes(source.rows.begin() + static_cast<long>(pageBytes), source.rows.end()));
  }
}

// A 256-glyph font takes the first 256 of a 512-glyph file as before; a
// 512-glyph font takes a 256-glyph raw file or C array into its first page
// and keeps its second; other sizes of raw data are refused whole.
TEST(Import512, PagesOfRawBytesAndCArrays) {
  const FontGlyphs source = readConsoleFont(kFixed16);
  const GlyphShape page{8, 16, 256};
  const GlyphShape whole{8, 16, 512};
  const CodePageTable none = tableOf(CodePage::None);
  const auto pageBytes = static_cast<long>(page.fontBytes());
  const Bytes firstPage(source.rows.begin(), source.rows.begin() + pageBytes);

  Bytes psf;
  Reason error;
  ASSERT_TRUE(exportFontFile(ExportFormat::Psf2, source.rows.data(), whole, none, "f.psf", {},
                             &psf, &error));
  Bytes block(static_cast<std::size_t>(pageBytes), 0);
  ImportOutcome outcome = importFontFile(psf.data(), psf.size(), none, block.data(), page);
  EXPECT_EQ(outcome.placed, 256u);
  EXPECT_EQ(block, firstPage);

  Bytes cArray;
  ASSERT_TRUE(exportFontFile(ExportFormat::CArray, firstPage.data(), page, none, "f.c", {},
                             &cArray, &error));
  for (const Bytes* file : {&firstPage, static_cast<const Bytes*>(&cArray)}) {
    Bytes target(source.rows.size(), 0x33);
    outcome = importFontFile(file->data(), file->size(), none, target.data(), whole);
    ASSERT_EQ(outcome.status, ImportOutcome::Placed) << outcome.error;
    EXPECT_EQ(outcome.placed, 256u);
    EXPECT_EQ(Bytes(target.begin(), target.begin() + pageBytes), firstPage);
    EXPECT_EQ(Bytes(target.begin() + pageBytes, target.end()),
              Bytes(static_cast<std::size_t>(pageBytes), 0x33));
  }

  // 384 glyphs: neither the font nor its first page.
  const Bytes odd(source.rows.begin(), source.rows.begin() + pageBytes * 3 / 2);
  Bytes oddArray;
  ASSERT_TRUE(exportFontFile(ExportFormat::CArray, odd.data(), {8, 16, 384}, none, "f.c", {},
                             &oddArray, &error));
  for (const Bytes* file : {&odd, static_cast<const Bytes*>(&oddArray)}) {
    Bytes target(source.rows.size(), 0x33);
    outcome = importFontFile(file->data(), file->size(), none, target.data(), whole);
    EXPECT_EQ(outcome.status, ImportOutcome::Unreadable);
    EXPECT_EQ(target, Bytes(source.rows.size(), 0x33));
  }
  EXPECT_NE(englishReasonText(outcome.error).find("the font 8192 (512 glyphs 8x16)"),
            std::string::npos)
      << outcome.error;
}

// ---- The program's "Подгpузить фонт" ---------------------------------------

class ProgramImport512 : public ProgramTest, public testing::WithParamInterface<ConsoleFont> {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    modal.dialogs[IDD_CODE_PAGE] = [](const PmModalInfo& m) {
      PmPressButton(m.hwnd, IDC_CP_FIRST + 2);  // 866
      PmPressButton(m.hwnd, IDC_CP_OK);
    };
    modal.install();
    openMainWindow();
    const std::string copy = copyConsoleFont(GetParam().file);
    ASSERT_FALSE(copy.empty());
    loadFile(copy);
    const EditorState& s = editorState();
    ASSERT_EQ(s.view.glyphCount, 512);
    glyphBytes = static_cast<std::uint32_t>((GetParam().width + 7) / 8 * GetParam().height);
    glyphs = documentGlyphs();
  }
  Bytes documentGlyphs() const {
    const EditorState& s = editorState();
    return Bytes(s.file.bytes.data() + s.file.psfGlyphStart,
                 s.file.bytes.data() + s.file.psfGlyphStart + 512 * glyphBytes);
  }
  // Every glyph of the document made blank, as a step of the history.
  void blankTheDocument() {
    const Bytes zeros(512 * glyphBytes, 0);
    ASSERT_TRUE(replaceWorkingBytes(editorState().file.psfGlyphStart, zeros.data(),
                                    static_cast<std::uint32_t>(zeros.size())));
    editorState().file.fileModified = false;
  }
  void exportAs(const std::string& name) {
    answer = (folder / name).string();
    exportFont(editorState().windows.mainClient);
  }
  void importFrom(const std::string& name) {
    answer = (folder / name).string();
    importFont(editorState().windows.mainClient);
  }

  ModalAnswers modal;
  std::vector<std::string>& messages = modal.messages;
  std::string& answer = modal.fileAnswer;
  std::uint32_t glyphBytes = 0;
  Bytes glyphs;  // the document's 512 glyphs as opened
};

TEST_P(ProgramImport512, ExportThenImportRestoresAll512Glyphs) {
  for (const char* name : {"out.psf", "out.psf.gz", "out.bdf", "out.c", "out.raw"}) {
    SCOPED_TRACE(name);
    messages.clear();
    exportAs(name);
    ASSERT_TRUE(messages.empty()) << messages.front();
    blankTheDocument();
    importFrom(name);
    EXPECT_EQ(documentGlyphs(), glyphs);
    EXPECT_TRUE(editorState().file.fileModified);
    // Raw bytes go in without a word, as always.
    if (std::string(name) == "out.raw") {
      EXPECT_TRUE(messages.empty());
    } else {
      ASSERT_EQ(messages.size(), 1u);
      EXPECT_NE(messages[0].find("Подгружено знаков: 512"), std::string::npos) << messages[0];
    }
  }
}

// Viewed from the second page the import fills the whole font, as the
// export writes it; a view moved by a glyph takes 256 glyphs from there.
TEST_P(ProgramImport512, FromTheSecondPageTheWholeFontAndAMovedViewItsOwn256) {
  exportAs("out.psf");
  EditorState& s = editorState();
  blankTheDocument();
  s.view.fontOffset = s.file.psfGlyphStart + 256 * glyphBytes;
  importFrom("out.psf");
  EXPECT_EQ(documentGlyphs(), glyphs);

  blankTheDocument();
  s.view.fontOffset = s.file.psfGlyphStart + glyphBytes;
  messages.clear();
  importFrom("out.psf");
  // Not at a page of the font: the 256 glyphs in view take the file's
  // glyphs 0 to 255 (by their characters of 866, as exported).
  const Bytes after = documentGlyphs();
  EXPECT_EQ(Bytes(after.begin(), after.begin() + glyphBytes), Bytes(glyphBytes, 0));
  EXPECT_EQ(Bytes(after.begin() + glyphBytes, after.begin() + 257 * glyphBytes),
            Bytes(glyphs.begin(), glyphs.begin() + 256 * glyphBytes));
  EXPECT_EQ(Bytes(after.begin() + 257 * glyphBytes, after.end()), Bytes(255 * glyphBytes, 0));
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_NE(messages[0].find("Подгружено знаков: 256"), std::string::npos) << messages[0];
}

INSTANTIATE_TEST_SUITE_P(Fonts, ProgramImport512, testing::Values(kFixed16, kTerminus32),
                         [](const auto& info) {
                           return std::string(info.param.width == 8 ? "Psf1_8x16" : "Psf2_16x32");
                         });

}  // namespace
