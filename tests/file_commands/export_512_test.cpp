// The program's own export ("Выгpузить фонт") of a 512-glyph font: real
// 512-glyph console fonts opened as the working file and written out as
// PSF2, PSF1, BDF, PNG and raw bytes through the file dialog and the
// code-page dialog; the field's tools read what it wrote.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <sstream>
#include <ostream>
#include <string>
#include <vector>

#include "core/interchange/code_pages.h"
#include "file_commands/font_file.h"
#include "state/code_page_chars.h"
#include "platform/testing/pm_testing.h"
#include "resources/ids.h"
#include "state/editor_state.h"
#include "tests/support/program_fixture.h"
#include "tests/support/file_bytes.h"
#include "tests/support/modal_answers.h"

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

std::string textOf(const std::string& path) {
  const Bytes b = readFileBytes(path);
  return std::string(b.begin(), b.end());
}

struct Font512 {
  const char* name;
  const char* file;  // in /usr/share/consolefonts
  int width;
  int height;
};

void PrintTo(const Font512& f, std::ostream* os) { *os << f.name; }

class Export512 : public ProgramTest, public ::testing::WithParamInterface<Font512> {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    modal.dialogs[IDD_CODE_PAGE] = [this](const PmModalInfo& m) {
      PmPressButton(m.hwnd, IDC_CP_FIRST);  // 437
      psf1Offered = WinIsWindowEnabled(WinWindowFromID(m.hwnd, IDC_CP_PSF1)) != FALSE;
      // The box as wanted, whatever an earlier export left in it.
      const bool checked = LONGFROMMR(WinSendDlgItemMsg(m.hwnd, IDC_CP_PSF1, BM_QUERYCHECK,
                                                        MPVOID(), MPVOID())) != 0;
      if (psf1Offered && checked != psf1) PmPressButton(m.hwnd, IDC_CP_PSF1);
      PmPressButton(m.hwnd, IDC_CP_OK);
    };
    modal.install();
    openMainWindow();
    const std::string copy = copyConsoleFont(GetParam().file);
    ASSERT_FALSE(copy.empty());
    loadFile(copy);
    const EditorState& s = editorState();
    ASSERT_EQ(s.view.glyphCount, 512);
    ASSERT_EQ(s.view.glyphWidth, GetParam().width);
    ASSERT_EQ(s.view.glyphHeight, GetParam().height);
    glyphBytes = static_cast<std::size_t>((GetParam().width + 7) / 8 * GetParam().height);
    glyphs.assign(s.file.bytes.data() + s.file.psfGlyphStart,
                  s.file.bytes.data() + s.file.psfGlyphStart + 512 * glyphBytes);
  }
  std::string exported(const std::string& name) {
    answer = (folder / name).string();
    exportFont(editorState().windows.mainClient);
    return answer;
  }
  // Runs a shell command in the test's folder; true when it exits 0.
  bool run(const std::string& command) {
    return std::system(("cd '" + folder.string() + "' && " + command).c_str()) == 0;
  }

  // The lines of psfxtable's table.txt for glyphs: "0x041\tU+0041".
  std::vector<std::string> psfxtableEntries() {
    std::vector<std::string> lines;
    std::istringstream in(textOf((folder / "table.txt").string()));
    for (std::string line; std::getline(in, line);)
      if (line.rfind("0x", 0) == 0) lines.push_back(line);
    return lines;
  }
  // The same lines as kbd prints them for 437 on glyphs 0 to 255 and for
  // glyphs 256 to 511 without a character, from the system's table of 437.
  static std::vector<std::string> expectedEntries() {
    CodePageTable table;
    EXPECT_TRUE(loadCodePageTable(CodePage::Cp437, &table));
    std::vector<std::string> lines;
    for (int g = 0; g < 512; ++g) {
      char line[64];
      std::snprintf(line, sizeof line, "0x%03x\t", g);
      std::string text = line;
      std::string chars;
      for (std::uint32_t u : {g < 256 ? table.main[g] : 0u, g < 256 ? table.second[g] : 0u}) {
        if (u == 0) continue;
        std::snprintf(line, sizeof line, "%sU+%04x", chars.empty() ? "" : " ", u);
        chars += line;
      }
      lines.push_back(text + chars);
    }
    return lines;
  }

  ModalAnswers modal;
  std::vector<std::string>& messages = modal.messages;
  std::string& answer = modal.fileAnswer;
  bool psf1 = false;         // the PSF1 box is checked where offered
  bool psf1Offered = false;
  std::size_t glyphBytes = 0;
  Bytes glyphs;  // the document's 512 glyphs
};

TEST_P(Export512, Psf2KeepsEveryGlyphAndKbdReadsIt) {
  const std::string path = exported("out.psf");
  const Bytes psf = readFileBytes(path);
  ASSERT_GE(psf.size(), 32 + glyphs.size());
  EXPECT_EQ(Bytes(psf.begin(), psf.begin() + 4), (Bytes{0x72, 0xB5, 0x4A, 0x86}));
  EXPECT_EQ(psf[16] | psf[17] << 8, 512) << "the header's glyph count";
  EXPECT_EQ(Bytes(psf.begin() + 32, psf.begin() + 32 + static_cast<long>(glyphs.size())), glyphs);
  // kbd's psfxtable reads the font: a line for each of the 512 glyphs, the
  // characters of 437 on the first 256, none on the others.
  ASSERT_TRUE(run("psfxtable -i out.psf -ot table.txt")) << "kbd installs psfxtable";
  EXPECT_EQ(psfxtableEntries(), expectedEntries());
  EXPECT_TRUE(messages.empty());
}

TEST_P(Export512, RawBytesAreAll512Glyphs) {
  EXPECT_EQ(readFileBytes(exported("out.raw")), glyphs);
}

// Glyph bitmaps of a BDF file by ENCODING, each as the rows' bytes.
std::map<long, Bytes> bdfGlyphs(const std::string& text) {
  std::map<long, Bytes> glyphs;
  std::istringstream in(text);
  long encoding = -1;
  bool bitmap = false;
  Bytes rows;
  for (std::string line; std::getline(in, line);) {
    if (line.rfind("ENCODING ", 0) == 0) {
      encoding = std::stol(line.substr(9));
    } else if (line == "BITMAP") {
      bitmap = true;
      rows.clear();
    } else if (line == "ENDCHAR") {
      glyphs[encoding] = rows;
      bitmap = false;
    } else if (bitmap) {
      for (std::size_t i = 0; i + 1 < line.size(); i += 2)
        rows.push_back(static_cast<std::uint8_t>(std::stoul(line.substr(i, 2), nullptr, 16)));
    }
  }
  return glyphs;
}

// X's bdftopcf compiles the BDF, pcf2bdf decodes it again: every glyph of the
// 512 is there, the first 256 at their characters of 437 (a glyph without
// one, or whose character an earlier glyph has, at U+F000 + its code), the
// others at U+F000 + their index, the console's direct-to-font codes.
TEST_P(Export512, BdfCarriesEveryGlyphThroughBdftopcf) {
  exported("out.bdf");
  ASSERT_TRUE(run("bdftopcf -o out.pcf out.bdf")) << "xfonts-utils installs bdftopcf";
  ASSERT_TRUE(run("pcf2bdf -o back.bdf out.pcf")) << "scripts/lib/packages.sh installs pcf2bdf";
  const std::map<long, Bytes> back = bdfGlyphs(textOf((folder / "back.bdf").string()));
  CodePageTable table;
  ASSERT_TRUE(loadCodePageTable(CodePage::Cp437, &table));
  std::set<std::uint32_t> taken;
  for (int g = 0; g < 512; ++g) {
    const std::uint32_t u = g < 256 ? table.main[g] : 0;
    const long encoding = u != 0 && taken.insert(u).second ? static_cast<long>(u) : 0xF000 + g;
    const auto found = back.find(encoding);
    ASSERT_NE(found, back.end()) << "glyph " << g << " at " << encoding;
    EXPECT_EQ(found->second, Bytes(glyphs.begin() + static_cast<long>(g * glyphBytes),
                                   glyphs.begin() + static_cast<long>((g + 1) * glyphBytes)))
        << "glyph " << g;
  }
}

// The glyph sheet has a row of 16 cells for every 16 glyphs, 32 rows for
// 512; ImageMagick decodes it and every cell holds its glyph (black ink on
// white, a grey grid).
TEST_P(Export512, PngSheetShowsAll512Glyphs) {
  exported("out.png");
  const int width = GetParam().width;
  const int height = GetParam().height;
  const int sheetWidth = 16 * (width + 1) + 1;
  const int sheetHeight = 32 * (height + 1) + 1;
  ASSERT_TRUE(run("identify -format '%w %h' out.png > size.txt")) << "imagemagick installs identify";
  EXPECT_EQ(textOf((folder / "size.txt").string()),
            std::to_string(sheetWidth) + " " + std::to_string(sheetHeight));
  ASSERT_TRUE(run("convert out.png -depth 8 gray:out.gray"));
  const Bytes grey = readFileBytes((folder / "out.gray").string());
  ASSERT_EQ(grey.size(), static_cast<std::size_t>(sheetWidth) * sheetHeight);
  const int rowBytes = (width + 7) / 8;
  for (int g = 0; g < 512; ++g) {
    const int left = (g % 16) * (width + 1) + 1;
    const int top = (g / 16) * (height + 1) + 1;
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) {
        const std::uint8_t byte = glyphs[g * glyphBytes + static_cast<std::size_t>(y * rowBytes + x / 8)];
        const std::uint8_t want = ((byte >> (7 - x % 8)) & 1) != 0 ? 0x00 : 0xFF;
        ASSERT_EQ(grey[static_cast<std::size_t>(top + y) * sheetWidth + left + x], want)
            << "glyph " << g << " pixel " << x << "," << y;
      }
    }
  }
}

// PSF1 holds 512 glyphs of 8 pixels (its mode's 512 bit); for a wider font
// the code-page dialog does not offer it.
TEST_P(Export512, Psf1ForAn8WideFontOnly) {
  psf1 = true;
  const Bytes psf = readFileBytes(exported("out.psf"));
  ASSERT_EQ(psf1Offered, GetParam().width == 8);
  if (!psf1Offered) {
    EXPECT_EQ(Bytes(psf.begin(), psf.begin() + 4), (Bytes{0x72, 0xB5, 0x4A, 0x86}));
    return;
  }
  ASSERT_GE(psf.size(), 4 + glyphs.size());
  EXPECT_EQ(Bytes(psf.begin(), psf.begin() + 4), (Bytes{0x36, 0x04, 0x03, 16})) << "512 glyphs, a table";
  EXPECT_EQ(Bytes(psf.begin() + 4, psf.begin() + 4 + static_cast<long>(glyphs.size())), glyphs);
  ASSERT_TRUE(run("psfxtable -i out.psf -ot table.txt")) << "kbd installs psfxtable";
  EXPECT_EQ(psfxtableEntries(), expectedEntries());
}

// On the font's second page the export is still the whole font; in another
// shape, or moved by a glyph, it is the 256 glyphs in view.
TEST_P(Export512, TheWholeFontFromEitherPageAnd256GlyphsInAnotherView) {
  EditorState& s = editorState();
  s.view.fontOffset = s.file.psfGlyphStart + static_cast<std::uint32_t>(256 * glyphBytes);
  EXPECT_EQ(readFileBytes(exported("page2.raw")), glyphs);
  const Bytes psf = readFileBytes(exported("page2.psf"));
  ASSERT_GE(psf.size(), 32 + glyphs.size());
  EXPECT_EQ(psf[16] | psf[17] << 8, 512);
  EXPECT_EQ(Bytes(psf.begin() + 32, psf.begin() + 32 + static_cast<long>(glyphs.size())), glyphs);
  // One glyph on: the 256 glyphs in view, from glyph 257 (the last of them
  // the first bytes of the Unicode table behind the font).
  s.view.fontOffset += static_cast<std::uint32_t>(glyphBytes);
  EXPECT_EQ(readFileBytes(exported("moved.raw")),
            Bytes(s.file.bytes.data() + s.view.fontOffset,
                  s.file.bytes.data() + s.view.fontOffset + 256 * glyphBytes));
  s.view.fontOffset -= static_cast<std::uint32_t>(glyphBytes);
  // Half the height: a view of 256 glyphs of 8 or 16 rows at the same offset.
  s.view.glyphHeight = GetParam().height / 2;
  const Bytes half = readFileBytes(exported("half.raw"));
  const std::size_t halfBytes = 256 * glyphBytes / 2;
  EXPECT_EQ(half, Bytes(s.file.bytes.data() + s.view.fontOffset,
                        s.file.bytes.data() + s.view.fontOffset + halfBytes));
}

INSTANTIATE_TEST_SUITE_P(Fonts, Export512,
                         ::testing::Values(Font512{"Psf1_8x16", "Uni2-Fixed16.psf.gz", 8, 16},
                                           Font512{"Psf2_16x32", "Uni2-Terminus32x16.psf.gz", 16, 32}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
