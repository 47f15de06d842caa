// Unifont hex, yaff and hexdraw: reading, writing, and writing an edited hex
// over its original.
#include <gtest/gtest.h>

#include <string>

#include "core/font_files/text_fonts.h"
#include "core/font_files/unifont_hex.h"
#include "font_files_support.h"
#include "resources/reason_english.h"

namespace {

using namespace font_files_test;

// Two hex digits a row make 32 digits for 16 rows. The last row is full, so a lost or shifted row
// would show.
const std::string k8 = "00183C66667E666666000000000000FF";   // 8 wide
// Four hex digits a row make 64. The last row, 8001, has its leftmost and rightmost pixel set,
// which are the pixels (0, 15) and (15, 15) checked below.
const std::string k16 = std::string(60, '0') + "8001";        // 16 wide, ink in both bytes of the last row

// Unsorted on purpose, a comment and a blank line between glyphs.
std::string hexFixture() {
  return "0041:" + k8 + "\n# a comment\n\n0416:" + k16 + "\n0030:" + std::string(32, '0') + "\n";
}

TEST(UnifontHex, ReadsEightAndSixteenWideGlyphsIntoOneCell) {
  const Bytes file = bytesOf(hexFixture());
  ASSERT_EQ(detectFontFormat(file.data(), file.size()), FontFormat::Hex);
  FontGlyphs font;
  Reason error;
  ASSERT_TRUE(readHex(file.data(), file.size(), &font, &error)) << englishReasonText(error);
  // One 16-wide glyph makes the whole cell 16 wide, so each row takes 2 bytes, even for the 8-wide
  // glyphs. The glyphs keep the file's order: 0041, 0416, 0030.
  EXPECT_EQ(font.shape, (GlyphShape{16, 16, 3}));
  ASSERT_EQ(font.chars[1], std::vector<std::uint32_t>{0x416});
  // The 8-wide glyph lies left-aligned: row 1 is 0x18 then nothing.
  EXPECT_EQ(font.glyph(0)[2], 0x18);
  EXPECT_EQ(font.glyph(0)[3], 0x00);
  EXPECT_TRUE(pixel(font, 1, 0, 15));
  EXPECT_TRUE(pixel(font, 1, 15, 15));
}

TEST(UnifontHex, UnchangedSaveIsTheSameFileAndEditsKeepOtherLines) {
  const Bytes file = bytesOf(hexFixture());
  FontGlyphs font;
  Reason error;
  ASSERT_TRUE(readHex(file.data(), file.size(), &font, &error));
  Bytes out;
  // Unchanged: the glyph lines come in code order where the glyph lines were.
  ASSERT_TRUE(writeHexOver(file.data(), file.size(), font, &out, &error));
  // The first glyph line of the file now holds 0030, the lowest code, while the comment and the
  // blank line stay where they were. The 8-wide glyphs are written with 32 digits again although
  // the cell is 16 wide.
  EXPECT_EQ(textOf(out), "0030:" + std::string(32, '0') + "\n# a comment\n\n0041:" + k8 + "\n0416:" + k16 + "\n");
  const Bytes sorted = out;
  // Reading the sorted text again makes U+0030 glyph 0, which the edits below rely on. Saving it
  // unchanged must also give the same bytes, so a second save moves nothing.
  ASSERT_TRUE(readHex(sorted.data(), sorted.size(), &font, &error));
  ASSERT_TRUE(writeHexOver(sorted.data(), sorted.size(), font, &out, &error));
  EXPECT_EQ(out, sorted);

  // U+0030 is blank and 8 wide in a 16-wide cell. A pixel at x = 7 is bit 0x01 of the first byte
  // and still fits 2 digits a row; at x = 8 it is the top bit of the second byte, so the whole
  // glyph needs 4 digits a row.
  struct Case {
    int x;
    std::string line;  // the line of U+0030 after the pixel at (x, 0) is set
  } cases[] = {
      {7, "0030:01" + std::string(30, '0')},                  // stays 8 wide
      {8, "0030:0080" + std::string(60, '0')},                // ink in the ninth column: 16 wide
  };
  for (const Case& c : cases) {
    FontGlyphs edited = font;
    setPixel(&edited, 0, c.x, 0, true);
    ASSERT_TRUE(writeHexOver(sorted.data(), sorted.size(), edited, &out, &error));
    EXPECT_EQ(textOf(out), c.line + "\n# a comment\n\n0041:" + k8 + "\n0416:" + k16 + "\n") << c.x;
  }
}

TEST(UnifontHex, RefusesMalformedLinesNamingThem) {
  // The first line is good in each case, so the 2 in the reason shows that lines count from 1. The
  // allowed lengths are 16 rows of 8, 16, 24 or 32 pixels. The last case has 34 characters as
  // well, but the letter G is reported before the length.
  const struct {
    std::string text;
    std::string reason;
  } cases[] = {
      {"0041:" + k8 + "\nzz41:" + k8 + "\n", "hex: line 2 is not code:bits"},
      {"0041:" + k8 + "\n0042:" + k8 + "0\n", "hex: line 2 has 33 hex digits; 32, 64, 96 or 128 can be used"},
      {"0041:" + k8 + "\n0042:" + k8 + "00\n", "hex: line 2 has 34 hex digits; 32, 64, 96 or 128 can be used"},
      {"0041:" + k8 + "\n0042:" + k8 + "G0\n", "hex: line 2 is not code:bits"},
  };
  for (const auto& c : cases) {
    const Bytes file = bytesOf(c.text);
    FontGlyphs font;
    Reason error;
    EXPECT_FALSE(readHex(file.data(), file.size(), &font, &error));
    EXPECT_EQ(englishReasonText(error), c.reason);
  }
}

TEST(UnifontHex, WriterPutsEachCharacterOnceInCodeOrder) {
  FontGlyphs font;
  font.shape = GlyphShape{8, 16, 0};
  std::uint8_t a[16] = {0x80}, b[16] = {0x01};
  // The characters are given in falling order and share one glyph, so the writer has to split them
  // into two lines and sort them. The code 0 passed with them does not appear in the output.
  font.addGlyph(a, {0x42, 0x41}, 0);
  font.addGlyph(b, {}, 7);  // no character: its code
  const Bytes out = writeHex(font);
  EXPECT_EQ(textOf(out), "0007:01" + std::string(30, '0') + "\n0041:80" + std::string(30, '0') +
                             "\n0042:80" + std::string(30, '0') + "\n");
}

TEST(UnifontHex, TheUnifontPackageFileSavesUnchangedAsItself) {
  const std::string path = "/usr/share/unifont/unifont.hex";
  const Bytes file = readFile(path);
  ASSERT_FALSE(file.empty()) << path << " (the unifont package; scripts/lib/packages.sh installs it)";
  FontGlyphs font;
  Reason error;
  ASSERT_TRUE(readHex(file.data(), file.size(), &font, &error)) << englishReasonText(error);
  // The same file can come out only if its glyph lines already stand in code order and each glyph
  // is written at the width it was read with. The lower bound on the count keeps a reader that
  // stops early from passing.
  EXPECT_GT(font.glyphCount(), 50000u);
  EXPECT_EQ(font.shape.width, 16);
  Bytes out;
  ASSERT_TRUE(writeHexOver(file.data(), file.size(), font, &out, &error));
  EXPECT_TRUE(out == file);
}

// yaff and draw: what the writers write the readers read back.
TEST(TextFonts, YaffAndDrawRoundTrip) {
  FontGlyphs font;
  font.shape = GlyphShape{10, 3, 0};
  // Ten pixels take 2 bytes a row, with the last 6 bits clear. Row 0 of A, 80 40, sets columns 0
  // and 9, and its last row, FF C0, sets all ten, so a writer that stopped at 8 columns would
  // fail.
  const std::uint8_t glyphA[6] = {0x80, 0x40, 0x00, 0x00, 0xFF, 0xC0};
  const std::uint8_t glyphB[6] = {0x00, 0x00, 0x12, 0x00, 0x00, 0x40};
  font.addGlyph(glyphA, {0x41}, 0x41);
  // The second glyph has a character but no code (-1). Only shape, rows and characters are
  // compared after the round trip, not the codes.
  font.addGlyph(glyphB, {0x416}, -1);
  struct Format {
    const char* name;
    Bytes file;
    FontFormat format;
    // Both readers have the same signature, so one loop can run either through this pointer.
    bool (*read)(const std::uint8_t*, std::size_t, FontGlyphs*, Reason*);
  } formats[] = {
      {"yaff", writeYaff(font, "test"), FontFormat::Yaff, readYaff},
      {"draw", writeDraw(font), FontFormat::Draw, readDraw},
  };
  for (const Format& f : formats) {
    EXPECT_EQ(detectFontFormat(f.file.data(), f.file.size()), f.format) << f.name;
    FontGlyphs back;
    Reason error;
    ASSERT_TRUE(f.read(f.file.data(), f.file.size(), &back, &error)) << f.name << ": " << englishReasonText(error);
    EXPECT_EQ(back.shape, (GlyphShape{10, 3, 2})) << f.name;
    EXPECT_EQ(back.rows, font.rows) << f.name;
    EXPECT_EQ(back.chars, font.chars) << f.name;
  }
}

TEST(TextFonts, YaffSkipsPropertiesCommentsAndGlyphProperties) {
  // Three labels in a row name one glyph: a character, a code and a plain name. The indented
  // right-bearing line must not count as a third row, and the indented lines under notice must not
  // count as glyph rows. The lone dash is a glyph without pixels, which still gets a blank 3x2
  // cell.
  const std::string text =
      "# comment\nname: Test\nnotice:\n    two lines\n    of text\n\n"
      "u+0041:\n0x41:\nlatin_a:\n    .@.\n    @.@\n    right-bearing: 1\n\n"
      "'Ж':\n    ...\n    @@@\n\nempty:\n    -\n";
  const Bytes file = bytesOf(text);
  ASSERT_EQ(detectFontFormat(file.data(), file.size()), FontFormat::Yaff);
  FontGlyphs font;
  Reason error;
  ASSERT_TRUE(readYaff(file.data(), file.size(), &font, &error)) << englishReasonText(error);
  ASSERT_EQ(font.glyphCount(), 3u);
  EXPECT_EQ(font.shape, (GlyphShape{3, 2, 3}));
  EXPECT_EQ(font.chars[0], std::vector<std::uint32_t>{0x41});
  EXPECT_EQ(font.codes[0], 0x41);
  EXPECT_EQ(font.chars[1], std::vector<std::uint32_t>{0x416});
  // The first pixel is the top bit: .@. is 010, so 0x40, and @.@ is 101, so 0xA0. All three pixels
  // set give 0xE0.
  EXPECT_EQ(font.glyph(0)[0], 0x40);
  EXPECT_EQ(font.glyph(0)[1], 0xA0);
  EXPECT_EQ(font.glyph(1)[1], 0xE0);
  EXPECT_EQ(font.glyph(2)[0] | font.glyph(2)[1], 0);
}

TEST(TextFonts, RefusalsNameTheLineAndTheSize) {
  // Glyph width is set by the first row, so a later shorter row is named by its line, while a
  // glyph that is even but too wide is refused by its size. A file with only properties reads
  // without a bad line and still fails, for want of a glyph.
  const struct {
    std::string text;
    bool (*read)(const std::uint8_t*, std::size_t, FontGlyphs*, Reason*);
    std::string reason;
  } cases[] = {
      {"u+0041:\n    .@.\n    @.\n", readYaff, "yaff: line 3 is not as wide as the glyph"},
      {"u+0041:\n    " + std::string(33, '@') + "\n", readYaff, "glyphs 33x1; at most 32 wide and 32 high can be used"},
      {"name: x\n", readYaff, "yaff: the file holds no glyphs"},
      {"0041:\t-#-\n\t##\n", readDraw, "draw: line 2 is not as wide as the glyph"},
      {"0041:\t-#-\n\tx#-\n", readDraw, "draw: line 2 cannot be read"},
  };
  for (const auto& c : cases) {
    const Bytes file = bytesOf(c.text);
    FontGlyphs font;
    Reason error;
    EXPECT_FALSE(c.read(file.data(), file.size(), &font, &error)) << c.text;
    EXPECT_EQ(englishReasonText(error), c.reason) << c.text;
  }
}

}  // namespace
