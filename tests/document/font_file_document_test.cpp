// Font files as documents: each kind opens at its glyphs with its shape and
// count and names its kind; a pixel edited and saved changes that glyph in
// the file of the same kind and nothing else; a kind whose glyphs do not
// read is refused with message 1028 and the reason.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/bytes/little_endian.h"
#include "core/font_files/windows_font.h"
#include "core/gzip/gzip.h"
#include "document/file_changes.h"
#include "document/font_document.h"
#include "document/go_to_glyph.h"
#include "platform/testing/pm_testing.h"
#include "state/editor_state.h"
#include "state/reason_text.h"
#include "state/vio_directory.h"
#include "core/font/font_size.h"
#include "resources/ids.h"
#include "tests/support/program_fixture.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes fileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(in), {});
}


// 300 hex glyphs, 8 wide, glyph g's row r = g + r.
std::string hexFont() {
  std::string text;
  char line[80];
  for (int g = 0; g < 300; ++g) {
    std::snprintf(line, sizeof line, "%04X:", 0x400 + g);
    text += line;
    for (int r = 0; r < 16; ++r) {
      std::snprintf(line, sizeof line, "%02X", (g + r) & 0xFF);
      text += line;
    }
    text += "\n";
  }
  return text;
}

Bytes bytesOf(const std::string& s) { return Bytes(s.begin(), s.end()); }

struct KindCase {
  const char* name;
  Bytes file;
  const char* kind;
  int width, height, count;
  std::uint32_t firstGlyph;  // fontOffset at open
};

FontGlyphs fontOf(const Bytes& file) {
  FontGlyphs font;
  Reason why;
  EXPECT_TRUE(readFontFile(file.data(), file.size(), ReadRequest{}, &font, &why)) << reasonText(why);
  return font;
}

class FontFileDocumentTest : public ProgramTest {
 protected:
  std::vector<KindCase> cases() {
    std::vector<KindCase> out;
    const Bytes cp = fileBytes("/usr/share/consolefonts/737.cp");
    EXPECT_FALSE(cp.empty()) << "console-data";
    out.push_back({"cp", cp, "CP", 8, 16, 256, 40});
    Bytes cpi(23, 0);
    std::copy_n("\xFF" "FONT   ", 8, cpi.begin());
    writeLe32(cpi.data() + 19, 23);
    appendLe16(cpi, 1);
    const std::size_t entry = cpi.size();
    cpi.insert(cpi.end(), cp.begin(), cp.end());
    writeLe32(cpi.data() + entry + 2, 0);
    writeLe32(cpi.data() + entry + 24, static_cast<std::uint32_t>(entry + 28));
    out.push_back({"cpi", cpi, "CPI", 8, 16, 256, static_cast<std::uint32_t>(entry + 40)});
    const FontGlyphs console = fontOf(cp);
    out.push_back({"fnt", writeFnt(console, "Test"), "FNT", 8, 16, 256, 0});
    out.push_back({"bdf", writeBdf(console, "test"), "BDF", 8, 16, 256, 0});
    const Bytes pcf = fileBytes("/usr/share/fonts/X11/misc/ter-u16n_unicode.pcf.gz");
    EXPECT_FALSE(pcf.empty()) << "xfonts-terminus";
    out.push_back({"pcf", pcf, "PCF gzip", 8, 16, static_cast<int>(fontOf(pcf).glyphCount()), 0});
    out.push_back({"hex", bytesOf(hexFont()), "hex", 8, 16, 300, 0});
    return out;
  }
};

TEST_F(FontFileDocumentTest, EachKindOpensAtItsGlyphsAndSavesOneEditedPixelAsItself) {
  for (const KindCase& c : cases()) {
    SCOPED_TRACE(c.name);
    const std::string path = writeFile(std::string("font.") + c.name, c.file);
    loadFile(path);
    EditorState& s = editorState();
    ASSERT_NE(s.file.bytes.data(), nullptr);
    EXPECT_EQ(documentKindText(), c.kind);
    EXPECT_EQ(s.view.glyphWidth, c.width);
    EXPECT_EQ(s.view.glyphHeight, c.height);
    EXPECT_EQ(s.view.glyphCount, c.count);
    EXPECT_EQ(s.view.fontOffset, c.firstGlyph);
    const FontGlyphs before = fontOf(c.file);
    // Glyph 65's top-left pixel flipped through the one way bytes change.
    const std::uint32_t at = s.view.fontOffset + 65 * 16;
    const std::uint8_t changed = static_cast<std::uint8_t>(s.file.bytes.data()[at] ^ 0x80);
    ASSERT_EQ(writeFileBytes(at, &changed, 1), 0);
    EXPECT_NE(s.file.fileModified, 0);
    ASSERT_EQ(writeWorkingDocument(path.c_str()), 0);
    const Bytes saved = fileBytes(path);
    EXPECT_EQ(looksLikeGzip(saved.data(), saved.size()), looksLikeGzip(c.file.data(), c.file.size()));
    const FontGlyphs after = fontOf(saved);
    EXPECT_EQ(after.format, before.format);
    ASSERT_EQ(after.glyphCount(), before.glyphCount());
    std::size_t bits = 0;
    for (std::size_t i = 0; i < before.rows.size(); ++i) bits += static_cast<std::size_t>(__builtin_popcount(before.rows[i] ^ after.rows[i]));
    EXPECT_EQ(bits, 1u);
    EXPECT_NE(before.rows[65 * 16] ^ after.rows[65 * 16], 0);
    if (std::string(c.kind) == "CP" || std::string(c.kind) == "CPI" || std::string(c.kind) == "FNT") {
      // In place: one bit of the file.
      std::size_t fileBits = 0;
      for (std::size_t i = 0; i < saved.size(); ++i) fileBits += static_cast<std::size_t>(__builtin_popcount(saved[i] ^ c.file[i]));
      EXPECT_EQ(saved.size(), c.file.size());
      EXPECT_EQ(fileBits, 1u);
    }
  }
}

TEST_F(FontFileDocumentTest, TheStatusShowsTheGlyphsInViewOfAllOfAHexFont) {
  loadFile(writeFile("font.hex", bytesOf(hexFont())));
  EditorState& s = editorState();
  EXPECT_EQ(documentShape(), (GlyphShape{8, 16, 300}));
  EXPECT_EQ(s.file.psfGlyphStart, 0u);
  EXPECT_EQ(s.file.bytes.size(), 300u * 16);
}

TEST_F(FontFileDocumentTest, GlyphsThatDoNotReadAreRefusedWithTheReason) {
  std::vector<std::string> texts;
  PmSetModalHook([&](const PmModalInfo& m) {
    if (m.kind == PmModalInfo::MessageBox) {
      texts.push_back(m.text);
      PmPressEnter(m.hwnd);
    }
  });
  const std::string path = writeFile("bad.hex", bytesOf(hexFont() + "0041:00\n"));
  loadFile(path);
  PmSetModalHook({});
  EXPECT_EQ(editorState().file.bytes.data(), nullptr);
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0].rfind(fileErrorText(path, 0), 0), 0u) << texts[0];
  EXPECT_NE(texts[0].find("hex: строка 301"), std::string::npos) << texts[0];
}

// A CPI's code pages are a VIOTBL directory: one row per code page with the
// offsets of its 8x8, 8x14 and 8x16 fonts; the remembered code page and the
// size in view pick the font, and the status names the code page.
TEST_F(FontFileDocumentTest, ACpisCodePagesAreChosenAsAViotblFilesAre) {
  const Bytes a = fileBytes("/usr/share/consolefonts/737.cp"), b = fileBytes("/usr/share/consolefonts/880.cp");
  ASSERT_FALSE(a.empty() || b.empty()) << "console-data";
  Bytes cpi(23, 0);
  std::copy_n("\xFF" "FONT   ", 8, cpi.begin());
  writeLe32(cpi.data() + 19, 23);
  appendLe16(cpi, 2);
  std::size_t entries[2];
  for (int i = 0; i < 2; ++i) {
    entries[i] = cpi.size();
    const Bytes& cp = i == 0 ? a : b;
    cpi.insert(cpi.end(), cp.begin(), cp.end());
    writeLe32(cpi.data() + entries[i] + 24, static_cast<std::uint32_t>(entries[i] + 28));
  }
  writeLe32(cpi.data() + entries[0] + 2, static_cast<std::uint32_t>(entries[1]));
  writeLe32(cpi.data() + entries[1] + 2, 0);
  const std::string path = writeFile("two.cpi", cpi);
  loadFile(path);
  EditorState& s = editorState();
  ASSERT_EQ(s.vio.detected, 1);
  ASSERT_EQ(s.vio.count(), 2);
  EXPECT_EQ(s.vio.table[0].codePage, 737u);
  EXPECT_EQ(s.vio.table[1].codePage, 880u);
  // 40 bytes of headers, then 8x16, 8x14 and 8x8 each behind 6 more.
  const std::uint32_t base = static_cast<std::uint32_t>(entries[1]);
  EXPECT_EQ(s.vio.table[1].font8x16, base + 40);
  EXPECT_EQ(s.vio.table[1].font8x14, base + 40 + 4096 + 6);
  EXPECT_EQ(s.vio.table[1].font8x8, base + 40 + 4096 + 6 + 3584 + 6);
  EXPECT_EQ(s.view.vioCodePage, 737);
  EXPECT_EQ(s.view.fontOffset, static_cast<std::uint32_t>(entries[0] + 40));
  // 880 at 8x14, remembered, comes back at that font.
  s.view.vioCodePage = 880;
  s.view.sizeChoice = IDC_SIZE_8X14;
  normaliseGlyphSize(s);
  selectCodePageFont(s.vio.table.data(), s.vio.count());
  EXPECT_EQ(s.view.fontOffset, base + 40 + 4096 + 6);
  EXPECT_EQ(s.view.glyphHeight, 14);
}

// "Перейти к знаку...": a character, a glyph number, a byte offset of raw
// data; the page turns to the glyph and the cursor lands on its cell.
TEST_F(FontFileDocumentTest, GoToFindsCharactersGlyphNumbersAndOffsets) {
  loadFile(writeFile("font.hex", bytesOf(hexFont())));
  EditorState& s = editorState();
  const struct {
    const char* text;
    bool found;
    std::uint32_t offset;
    int cell;
  } cases[] = {
      {"U+0416", true, 0, 0x16},          // glyph 22 holds U+0416
      {"Ж", true, 0, 0x16},
      {"299", true, 256 * 16, 43},        // the last glyph, on the second page
      {"0x100", true, 256 * 16, 0},
      {"300", false, 0, 0},               // past the 300 glyphs
      {"U+0041", false, 0, 0},            // no glyph has it
      {"what", false, 0, 0},
  };
  for (const auto& c : cases) {
    s.view.fontOffset = 0;
    s.view.cursorCell = 5;
    EXPECT_EQ(goToGlyph(parseGoTo(c.text)), c.found) << c.text;
    EXPECT_EQ(s.view.fontOffset, c.found ? c.offset : 0u) << c.text;
    EXPECT_EQ(s.view.cursorCell, c.found ? c.cell : 5) << c.text;
  }
  // Raw data: a number is a byte offset.
  loadFile(writeFile("raw.bin", Bytes(10000, 0x55)));
  ASSERT_EQ(documentKindText(), "");
  EXPECT_TRUE(goToGlyph(parseGoTo("0x1234")));
  EXPECT_EQ(s.view.fontOffset, 0x1234u);
  EXPECT_FALSE(goToGlyph(parseGoTo("10000")));
}

TEST_F(FontFileDocumentTest, AKindsMagicWithoutAHeaderIsRawBytes) {
  Bytes cpi(100, 0x11);
  std::copy_n("\xFF" "FONT   ", 8, cpi.begin());
  loadFile(writeFile("broken.cpi", cpi));
  EXPECT_NE(editorState().file.bytes.data(), nullptr);
  EXPECT_EQ(documentKindText(), "");
  EXPECT_EQ(editorState().file.bytes.size(), 100u);
}

}  // namespace
