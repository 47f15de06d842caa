// Interchange without loss: what is imported as raw bytes, glyphs without a
// character and characters on several codes through BDF and PSF, BDF fonts
// with wider glyphs, glyphs with several characters, PCF and C arrays, and
// every reader and writer on shapes other than 8xN.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/interchange/equivalents.h"
#include "core/interchange/font_exchange.h"
#include "core/gzip/gzip.h"
#include "tests/support/reason_print.h"
#include "tests/core/interchange/pcf_fixtures.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes bytes(const std::string& s) { return Bytes(s.begin(), s.end()); }
std::string text(const Bytes& b) { return std::string(b.begin(), b.end()); }

// Glyph g of a shape: every byte differs from glyph to glyph and row to row.
Bytes patternGlyphs(const GlyphShape& shape) {
  Bytes glyphs(static_cast<std::size_t>(shape.fontBytes()));
  for (std::size_t i = 0; i < glyphs.size(); ++i) {
    const std::size_t g = i / static_cast<std::size_t>(shape.glyphBytes());
    glyphs[i] = static_cast<std::uint8_t>(g * 7 + (i % shape.glyphBytes()) * 31 + g / 256);
  }
  // Keep the pad bits of each row clear, as the formats do.
  const int pad = shape.rowBytes() * 8 - shape.width;
  for (std::size_t i = shape.rowBytes() - 1; i < glyphs.size(); i += shape.rowBytes())
    glyphs[i] &= static_cast<std::uint8_t>(0xFF << pad);
  return glyphs;
}

// ASCII, U+0400 + b above 0x7F; the DOS graphics at 0x01-0x1F.
CodePageTable dosTable() {
  std::uint32_t chars[256];
  for (int b = 0; b < 256; ++b) chars[b] = b < 0x80 ? static_cast<std::uint32_t>(b) : 0x400u + b;
  CodePageTable table;
  finishCodePageTable(CodePage::Cp850, chars, &table);
  return table;
}

// 850's two codes of one character: ¶ at 0x14 and 0xF4, § at 0x15 and 0xF5.
CodePageTable table850() {
  CodePageTable table = dosTable();
  table.main[0xF4] = 0x00B6;
  table.main[0xF5] = 0x00A7;
  return table;
}

CodePageTable noTable() {
  CodePageTable table;
  finishCodePageTable(CodePage::None, nullptr, &table);
  return table;
}

// The reason of a refusal is checked in the English the tool prints.
bool readBack(const Bytes& file, FontGlyphs* font, std::string* error, int cellWidth = 0) {
  ReadRequest request;
  request.cellWidth = cellWidth;
  Reason why;
  const bool read = readFontFile(file.data(), file.size(), request, font, &why);
  *error = englishReasonText(why);
  return read;
}

// ---- What is taken as raw bytes -------------------------------------------

struct ImportCase {
  const char* name;
  Bytes file;
  ImportOutcome::Status status;
  const char* detail;  // the format placed, or a part of the refusal
};

void PrintTo(const ImportCase& c, std::ostream* os) { *os << c.name; }

Bytes psfOf(const GlyphShape& shape) {
  const Bytes glyphs = patternGlyphs(shape);
  return writePsf2(fontFromGlyphs(glyphs.data(), shape, noTable(), nullptr));
}

Bytes gzipOf(const Bytes& b) {
  Bytes out;
  EXPECT_TRUE(gzipCompress(b.data(), b.size(), &out));
  return out;
}

class ImportRule : public testing::TestWithParam<ImportCase> {};

TEST_P(ImportRule, RawOnlyAtTheFontsSizeElseByContentOrRefused) {
  const ImportCase& c = GetParam();
  const GlyphShape shape{8, 8, 256};
  Bytes block(2048, 0x5A);
  const ImportOutcome outcome =
      importFontFile(c.file.data(), c.file.size(), noTable(), block.data(), shape);
  ASSERT_EQ(outcome.status, c.status) << outcome.error;
  if (c.status == ImportOutcome::Placed) {
    const std::string placed = std::string(fontFormatName(outcome.format)) +
                               (outcome.compressed ? " gzip" : "");
    EXPECT_EQ(placed, c.detail);
    EXPECT_EQ(outcome.placed, 256u);
    EXPECT_NE(block, Bytes(2048, 0x5A));
  } else {
    EXPECT_NE(englishReasonText(outcome.error).find(c.detail), std::string::npos) << outcome.error;
    EXPECT_EQ(block, Bytes(2048, 0x5A));  // nothing changed
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ImportRule,
    testing::Values(
        ImportCase{"RawOfExactlyTheFontsSize", Bytes(2048, 0xC3), ImportOutcome::Placed, "raw"},
        ImportCase{"RawOneByteShort", Bytes(2047, 0xC3), ImportOutcome::Unreadable,
                   "2047 bytes of unknown data, not a font"},
        ImportCase{"RawLarger", Bytes(5000, 0xC3), ImportOutcome::Unreadable, "5000 bytes"},
        ImportCase{"GzipPsf", gzipOf(psfOf({8, 8, 256})), ImportOutcome::Placed, "PSF2 gzip"},
        ImportCase{"GzipOfNoFont", gzipOf(Bytes(3000, 1)), ImportOutcome::Unreadable,
                   "a gzip stream of 3000 bytes of unknown data"},
        ImportCase{"DamagedGzip", Bytes{0x1F, 0x8B, 8, 0, 0, 0, 0, 0, 0, 3, 1, 2},
                   ImportOutcome::Unreadable, "gzip"},
        ImportCase{"PngPicture", bytes("\x89PNG\r\n\x1A\n0000"), ImportOutcome::Unreadable,
                   "PNG data, not a font"},
        ImportCase{"TruncatedPcf", bytes(std::string("\1fcp\1\0\0\0", 8)),
                   ImportOutcome::Unreadable, "PCF:"},
        ImportCase{"CArrayOfTheFontsSize",
                   bytes("static const unsigned char f[] = {" + [] {
                     std::string numbers;
                     for (int i = 0; i < 2048; ++i) numbers += "0x11,";
                     return numbers;
                   }() + "};\n"),
                   ImportOutcome::Placed, "C array"}),
    [](const testing::TestParamInfo<ImportCase>& info) { return info.param.name; });

// ---- Round trips through BDF and PSF for every code -----------------------

struct TripCase {
  const char* name;
  CodePageTable (*table)();
  ExportFormat format;
};

void PrintTo(const TripCase& c, std::ostream* os) { *os << c.name; }

class RoundTrip : public testing::TestWithParam<TripCase> {};

TEST_P(RoundTrip, GivesTheSameBytesForEveryCode) {
  const GlyphShape shape{8, 16, 256};
  const Bytes glyphs = patternGlyphs(shape);
  const CodePageTable table = GetParam().table();
  Bytes file;
  Reason error;
  ASSERT_TRUE(exportFontFile(GetParam().format, glyphs.data(), shape, table, "trip", {}, &file,
                             &error));
  Bytes back(glyphs.size(), 0);
  const ImportOutcome outcome =
      importFontFile(file.data(), file.size(), table, back.data(), shape);
  ASSERT_EQ(outcome.status, ImportOutcome::Placed) << outcome.error;
  EXPECT_EQ(outcome.placed, 256u);
  for (int code = 0; code < 256; ++code)
    EXPECT_EQ(Bytes(back.begin() + code * 16, back.begin() + code * 16 + 16),
              Bytes(glyphs.begin() + code * 16, glyphs.begin() + code * 16 + 16))
        << "code " << code;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RoundTrip,
    testing::Values(TripCase{"Psf850TwoCodesOfOneCharacter", table850, ExportFormat::Psf2},
                    TripCase{"Psf1_850", table850, ExportFormat::Psf1},
                    TripCase{"Bdf850TwoCodesOfOneCharacter", table850, ExportFormat::Bdf},
                    TripCase{"BdfWithoutCodePage", noTable, ExportFormat::Bdf},
                    TripCase{"PsfWithoutCodePage", noTable, ExportFormat::Psf2}),
    [](const testing::TestParamInfo<TripCase>& info) { return info.param.name; });

TEST(BdfOut, GlyphsWithoutACharacterAndRepeatsGoToTheDirectRangeAndSurviveARewrite) {
  const GlyphShape shape{8, 16, 256};
  const Bytes glyphs = patternGlyphs(shape);
  Bytes file;
  Reason error;
  ASSERT_TRUE(exportFontFile(ExportFormat::Bdf, glyphs.data(), shape, table850(), "f", {}, &file,
                             &error));
  std::string bdf = text(file);
  // Code 0 has no character, 0xF4 repeats 0x14's ¶: U+F000 + byte.
  EXPECT_NE(bdf.find("ENCODING 61440\n"), std::string::npos);
  EXPECT_NE(bdf.find("ENCODING 61684\n"), std::string::npos);
  EXPECT_EQ(bdf.find("ENCODING -1"), std::string::npos);
  EXPECT_EQ(bdf.find("ENCODING 182\n"), bdf.rfind("ENCODING 182\n"));  // ¶ once
  // A glyph of two characters (0x10: U+25B6 and U+25BA) under each.
  // The names tie both copies to glyph 0x10, the second as its second
  // character.
  EXPECT_NE(bdf.find("STARTCHAR uni25B6.g16\nENCODING 9654\n"), std::string::npos);
  EXPECT_NE(bdf.find("STARTCHAR uni25BA.g16.1\nENCODING 9658\n"), std::string::npos);
  EXPECT_NE(bdf.find("\nCHARS 260\n"), std::string::npos);  // 256 + 0x0E, 0x10, 0x11, 0x1C
  FontGlyphs read;
  std::string readError;
  ASSERT_TRUE(readBack(file, &read, &readError)) << readError;
  // Placed by index ("без таблицы"), the font is whole.
  Bytes byIndex(glyphs.size(), 0);
  EXPECT_EQ(placeFontGlyphs(read, noTable(), byIndex.data(), shape), 256u);
  EXPECT_EQ(byIndex, glyphs);
  // Read back, the copies are one glyph again with both characters.
  ASSERT_EQ(read.glyphCount(), 256u);
  EXPECT_EQ(read.chars[0x10], (std::vector<std::uint32_t>{0x25B6, 0x25BA}));
  EXPECT_EQ(Bytes(read.glyph(0x10), read.glyph(0x10) + 16),
            Bytes(glyphs.begin() + 0x10 * 16, glyphs.begin() + 0x11 * 16));
  EXPECT_TRUE(read.chars[0].empty()) << "the place holder at U+F000 is no character";
}

TEST(BdfOut, WithoutACodePageIsFontSpecificByIndex) {
  const GlyphShape shape{8, 8, 256};
  const Bytes glyphs = patternGlyphs(shape);
  const std::string bdf = text(writeBdf(fontFromGlyphs(glyphs.data(), shape, noTable(), nullptr), "x"));
  EXPECT_NE(bdf.find("CHARSET_REGISTRY \"FontSpecific\"\n"), std::string::npos);
  EXPECT_NE(bdf.find("-FontSpecific-0\n"), std::string::npos);
  EXPECT_NE(bdf.find("STARTCHAR glyph244\nENCODING 244\n"), std::string::npos);
  EXPECT_EQ(bdf.find("ENCODING 256\n"), std::string::npos);
  EXPECT_EQ(bdf.find("ENCODING 614"), std::string::npos);  // nothing in the direct range
}

// What FontForge does to an exported BDF: every "ENCODING -1 n" becomes
// "ENCODING n" (what the old export wrote for a glyph without character);
// the direct-to-font encodings come through as they are.
TEST(BdfIn, DirectRangeTakesItsByteEvenWhereTheCodeHasACharacter) {
  const std::string bdf =
      "STARTFONT 2.1\nFONTBOUNDINGBOX 8 1 0 0\nSTARTPROPERTIES 2\nCHARSET_REGISTRY \"ISO10646\"\n"
      "CHARSET_ENCODING \"1\"\nENDPROPERTIES\nCHARS 2\n"
      "STARTCHAR para\nENCODING 182\nBBX 8 1 0 0\nBITMAP\n0F\nENDCHAR\n"
      "STARTCHAR uniF0F4\nENCODING 61684\nBBX 8 1 0 0\nBITMAP\nF0\nENDCHAR\nENDFONT\n";
  const Bytes file = bytes(bdf);
  Bytes block(256, 0);
  const ImportOutcome outcome =
      importFontFile(file.data(), file.size(), table850(), block.data(), {8, 1, 256});
  ASSERT_EQ(outcome.status, ImportOutcome::Placed) << outcome.error;
  EXPECT_EQ(block[0x14], 0x0F);
  EXPECT_EQ(block[0xF4], 0xF0);
  EXPECT_EQ(outcome.placed, 2u);
}

TEST(BdfIn, WiderGlyphsAreLeftOutAndCounted) {
  // Unifont's way: a 16-wide bounding box, glyphs 8 and 16 wide.
  const std::string bdf =
      "STARTFONT 2.1\nFONTBOUNDINGBOX 16 2 0 0\nSTARTPROPERTIES 2\nCHARSET_REGISTRY \"ISO10646\"\n"
      "CHARSET_ENCODING \"1\"\nENDPROPERTIES\nCHARS 4\n"
      "STARTCHAR A\nENCODING 65\nDWIDTH 8 0\nBBX 8 2 0 0\nBITMAP\n81\n7E\nENDCHAR\n"
      "STARTCHAR wide\nENCODING 12354\nDWIDTH 16 0\nBBX 16 2 0 0\nBITMAP\nFFFF\n0001\nENDCHAR\n"
      "STARTCHAR B\nENCODING 66\nDWIDTH 8 0\nBBX 8 2 0 0\nBITMAP\n42\n24\nENDCHAR\n"
      "STARTCHAR out\nENCODING 67\nDWIDTH 8 0\nBBX 8 2 1 0\nBITMAP\n01\n00\nENDCHAR\nENDFONT\n";
  const Bytes file = bytes(bdf);
  Bytes block(512, 0);
  std::uint32_t ascii[256];
  for (int b = 0; b < 256; ++b) ascii[b] = static_cast<std::uint32_t>(b);
  CodePageTable table;
  finishCodePageTable(CodePage::Cp1251, ascii, &table);
  const ImportOutcome outcome =
      importFontFile(file.data(), file.size(), table, block.data(), {8, 2, 256});
  ASSERT_EQ(outcome.status, ImportOutcome::Placed) << outcome.error;
  EXPECT_EQ(outcome.placed, 2u);
  EXPECT_EQ(outcome.leftOut, 2u);
  EXPECT_EQ(englishReasonText(outcome.leftOutReason), "1 wider than 8 pixels, 1 with ink outside the 8x2 cell");
  EXPECT_EQ(Bytes(block.begin() + 'A' * 2, block.begin() + 'A' * 2 + 4), (Bytes{0x81, 0x7E, 0x42, 0x24}));
  // Read at its own cell, the font is 16 wide and keeps the wide glyph.
  FontGlyphs whole;
  std::string error;
  ASSERT_TRUE(readBack(file, &whole, &error)) << error;
  EXPECT_EQ(whole.shape.width, 16);
  EXPECT_EQ(whole.glyphCount(), 4u);
}

// ---- PCF -------------------------------------------------------------------

struct PcfCase {
  const char* name;
  const Bytes* file;
};

void PrintTo(const PcfCase& c, std::ostream* os) { *os << c.name; }

class PcfIn : public testing::TestWithParam<PcfCase> {};

// The fixtures' BDF (pcf_fixtures.h): 'A' 10 pixels wide, U+0416 a small
// box off the origin, and a 12-wide glyph at 'B'.
TEST_P(PcfIn, DecodesEveryBitAndByteOrder) {
  FontGlyphs font;
  std::string error;
  ASSERT_TRUE(readBack(*GetParam().file, &font, &error, 10)) << error;
  EXPECT_EQ(font.format, FontFormat::Pcf);
  EXPECT_EQ(font.shape, (GlyphShape{10, 4, 2}));
  EXPECT_TRUE(font.byCharacter);
  EXPECT_EQ(font.leftOut, 1u);
  EXPECT_EQ(englishReasonText(font.leftOutReason), "1 wider than 10 pixels");
  ASSERT_EQ(font.glyphCount(), 2u);
  EXPECT_EQ(font.chars[0], std::vector<std::uint32_t>{'A'});
  EXPECT_EQ(font.chars[1], std::vector<std::uint32_t>{0x416});
  EXPECT_EQ(Bytes(font.glyph(0), font.glyph(0) + 8), (Bytes{0xC0, 0xC0, 0x21, 0, 0x12, 0, 0xFF, 0xC0}));
  EXPECT_EQ(Bytes(font.glyph(1), font.glyph(1) + 8), (Bytes{0, 0, 0x28, 0, 0x10, 0, 0, 0}));
  // At its own cell the widest advance, 12, makes the width.
  ASSERT_TRUE(readBack(*GetParam().file, &font, &error)) << error;
  EXPECT_EQ(font.shape.width, 12);
  EXPECT_EQ(font.glyphCount(), 3u);
}

INSTANTIATE_TEST_SUITE_P(
    Fixtures, PcfIn,
    testing::Values(PcfCase{"Msb1Byte", &pcf_fixtures::kMsb1Byte},
                    PcfCase{"Lsb4Bytes", &pcf_fixtures::kLsb4Bytes},
                    PcfCase{"MsbBitsLsbBytes2", &pcf_fixtures::kMsbBitsLsbBytes2},
                    PcfCase{"LsbBitsMsbBytes4Unit2", &pcf_fixtures::kLsbBitsMsbBytes4Unit2}),
    [](const testing::TestParamInfo<PcfCase>& info) { return info.param.name; });

TEST(PcfIn, EveryTruncationIsRefused) {
  const Bytes& whole = pcf_fixtures::kMsb1Byte;
  FontGlyphs font;
  Reason error;
  for (std::size_t size = 0; size < whole.size() - 200; ++size) {
    const Bytes cut(whole.begin(), whole.begin() + static_cast<long>(size));
    EXPECT_FALSE(readPcf(cut.data(), cut.size(), 10, &font, &error)) << size;
  }
}

// ---- C arrays --------------------------------------------------------------

struct CCase {
  const char* name;
  std::string source;
  bool ok;
  const char* detail;  // the bytes read as text, or a part of the refusal
};

void PrintTo(const CCase& c, std::ostream* os) { *os << c.name; }

class CArrayIn : public testing::TestWithParam<CCase> {};

TEST_P(CArrayIn, ReadsTheFirstArrayOfExactlyTheFontsSize) {
  const CCase& c = GetParam();
  const Bytes file = bytes(c.source);
  FontGlyphs font;
  Reason error;
  const bool ok = readCArray(file.data(), file.size(), {8, 1, 4}, &font, &error);
  ASSERT_EQ(ok, c.ok) << error;
  if (ok) {
    EXPECT_EQ(text(font.rows), std::string(c.detail, 4));
  } else {
    EXPECT_NE(englishReasonText(error).find(c.detail), std::string::npos) << error;
  }
}

TEST(CArrayIn, WithoutACountTakesWholeGlyphsOnly) {
  const Bytes eight = bytes("unsigned char f[] = {1,2,3,4,5,6,7,8};");
  const Bytes seven = bytes("unsigned char f[] = {1,2,3,4,5,6,7};");
  FontGlyphs font;
  Reason error;
  ASSERT_TRUE(readCArray(eight.data(), eight.size(), {8, 2, 0}, &font, &error)) << error;
  EXPECT_EQ(font.glyphCount(), 4u);
  EXPECT_FALSE(readCArray(seven.data(), seven.size(), {8, 2, 0}, &font, &error));
  EXPECT_NE(englishReasonText(error).find("no whole number of 8x2 glyphs"), std::string::npos) << error;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CArrayIn,
    testing::Values(
        CCase{"HexDecimalOctal", "static const unsigned char f[4] = { 0x41, 66, 0103, 0X44 };", true, "ABCD"},
        CCase{"TrailingCommaAndComments",
              "/* 0x99, 0x98 */ const unsigned char font[] = {\n 0x41, // 0x00\n 0x42, /* 9 */ 0x43,"
              " 0x44,\n};\nstatic const unsigned char second[] = {1, 2, 3, 4};",
              true, "ABCD"},
        CCase{"CommentMarkInAString", "const char* n = \"/*\"; unsigned char f[] = {65,66,67,68};", true,
              "ABCD"},
        CCase{"TooFew", "unsigned char f[] = {1, 2, 3};", false, "3 bytes, the font 4"},
        CCase{"TooMany", "unsigned char f[] = {1, 2, 3, 4, 5};", false, "more than the font's 4"},
        CCase{"OverAByte", "unsigned char f[] = {1, 2, 3, 256};", false, "over 255"},
        CCase{"NotANumber", "unsigned char f[] = {1, 2, x, 4};", false, "'x'"},
        CCase{"EmptyItem", "unsigned char f[] = {1, , 3, 4};", false, "empty item"},
        CCase{"NoArray", "int main(void) { return 0; }", false, "no array"}),
    [](const testing::TestParamInfo<CCase>& info) { return info.param.name; });

// ---- Every shape -----------------------------------------------------------

struct ShapeCase {
  const char* name;
  GlyphShape shape;
};

void PrintTo(const ShapeCase& c, std::ostream* os) { *os << c.name; }

class WritersOnShapes : public testing::TestWithParam<ShapeCase> {};

TEST_P(WritersOnShapes, EveryWriterReadsBackItsGlyphs) {
  const GlyphShape shape = GetParam().shape;
  const Bytes glyphs = patternGlyphs(shape);
  for (ExportFormat format : {ExportFormat::Psf2, ExportFormat::Psf1, ExportFormat::Bdf,
                              ExportFormat::CArray}) {
    SCOPED_TRACE(exportFormatName(format));
    Bytes file;
    Reason error;
    const bool written = exportFontFile(format, glyphs.data(), shape, dosTable(), "f.c", {},
                                        &file, &error);
    if (format == ExportFormat::Psf1 && shape.width != 8) {
      EXPECT_FALSE(written);
      EXPECT_NE(englishReasonText(error).find("8 pixels wide"), std::string::npos) << error;
      continue;
    }
    ASSERT_TRUE(written) << error;
    FontGlyphs font;
    ReadRequest request;
    request.arrayShape = shape;
    ASSERT_TRUE(readFontFile(file.data(), file.size(), request, &font, &error)) << error;
    EXPECT_EQ(font.shape.width, shape.width);
    EXPECT_EQ(font.shape.height, shape.height);
    Bytes back(glyphs.size(), 0);
    // Glyphs past 256 have no character: by index (PSF, C) or at U+F000 +
    // index (BDF), every page of a 512-glyph font.
    const unsigned placed = placeFontGlyphs(font, dosTable(), back.data(), shape);
    EXPECT_EQ(placed, static_cast<unsigned>(shape.count));
    EXPECT_EQ(back, glyphs);
    if (format != ExportFormat::Bdf) {
      EXPECT_EQ(font.rows, glyphs);
    }
  }
  const Bytes png = writeGlyphSheetPng(glyphs.data(), shape);
  EXPECT_EQ(png[18] << 8 | png[19], 16 * (shape.width + 1) + 1);  // IHDR width
}

INSTANTIATE_TEST_SUITE_P(
    Table, WritersOnShapes,
    testing::Values(ShapeCase{"S8x6", {8, 6, 256}}, ShapeCase{"S8x16x512", {8, 16, 512}},
                    ShapeCase{"S6x12", {6, 12, 256}}, ShapeCase{"S10x20", {10, 20, 256}},
                    ShapeCase{"S12x24", {12, 24, 256}}, ShapeCase{"S16x32", {16, 32, 256}},
                    ShapeCase{"S32x32", {32, 32, 256}}),
    [](const testing::TestParamInfo<ShapeCase>& info) { return info.param.name; });

// ---- Equivalents -----------------------------------------------------------

TEST(Equivalents, KbdMapsAndClassesAddWhatTheFontLacks) {
  CodePageTable table = dosTable();
  Equivalents eq;
  // kbd's line for 0x04 names the table's U+2666 and adds U+25C6; a line
  // whose first character is not the table's is another layout.
  addUnicodeMapEquivalents("# cp437\n0x04\tU+2666 U+25c6\n0x41 U+0391 U+0410\nidem\n", table, &eq);
  addEquivalentClasses("U+25B8 U+25B6 U+2192 # a class\nU+2666 U+FFFD\nU+1234\n", &eq);
  EXPECT_EQ(eq.perCode[4], std::vector<std::uint32_t>{0x25C6});
  EXPECT_TRUE(eq.perCode[0x41].empty());
  ASSERT_EQ(eq.classes.size(), 2u);
  const GlyphShape shape{8, 1, 256};
  const Bytes glyphs(256, 0);
  const FontGlyphs font = fontFromGlyphs(glyphs.data(), shape, table, &eq);
  EXPECT_EQ(font.chars[4], (std::vector<std::uint32_t>{0x2666, 0x25C6, 0xFFFD}));
  // U+25B8 lacks: drawn by the last member the font has, U+2192 (0x1A).
  EXPECT_EQ(font.chars[0x1A], (std::vector<std::uint32_t>{0x2192, 0x25B8}));
  EXPECT_EQ(font.chars[0x10], (std::vector<std::uint32_t>{0x25B6, 0x25BA}));
  // Without them the table is the code page's.
  const FontGlyphs plain = fontFromGlyphs(glyphs.data(), shape, table, nullptr);
  EXPECT_EQ(plain.chars[4], std::vector<std::uint32_t>{0x2666});
}

}  // namespace
