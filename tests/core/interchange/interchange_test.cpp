// PSF and BDF reading and writing, code-page tables and placement.
#include <gtest/gtest.h>

#include <cctype>
#include <ostream>

#include <cstring>
#include <string>
#include <vector>

#include "core/interchange/font_exchange.h"
#include "resources/reason_english.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// A font whose glyph g has row r = g ^ (r * 17): every glyph differs.
Bytes patternFont(int height) {
  Bytes font(256 * static_cast<std::size_t>(height));
  for (int g = 0; g < 256; ++g)
    for (int r = 0; r < height; ++r) font[g * height + r] = static_cast<std::uint8_t>(g ^ (r * 17));
  return font;
}

// An iconv decoding where byte b is U+0400 + b above 0x7F and ASCII below:
// enough to tell every code apart.
CodePageTable fakeTable(CodePage page) {
  std::uint32_t chars[256];
  for (int b = 0; b < 256; ++b) chars[b] = b < 0x80 ? static_cast<std::uint32_t>(b) : 0x400u + b;
  CodePageTable table;
  finishCodePageTable(page, chars, &table);
  return table;
}

CodePageTable noTable() {
  CodePageTable table;
  finishCodePageTable(CodePage::None, nullptr, &table);
  return table;
}

std::string text(const Bytes& b) { return std::string(b.begin(), b.end()); }
Bytes bytes(const std::string& s) { return Bytes(s.begin(), s.end()); }

GlyphShape shape8(int height) { return GlyphShape{8, height, 256}; }

// The 256 glyphs with the characters a code page gives them.
FontGlyphs fontOf(const Bytes& glyphs, int height, const CodePageTable& table) {
  return fontFromGlyphs(glyphs.data(), shape8(height), table, nullptr);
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

struct NameCase {
  const char* written;
  bool known;
  CodePage page;
};

void PrintTo(const NameCase& c, std::ostream* os) { *os << '"' << c.written << '"'; }

class CodePageNames : public testing::TestWithParam<NameCase> {};

TEST_P(CodePageNames, ParseAsUsersWriteThem) {
  CodePage page = CodePage::None;
  EXPECT_EQ(parseCodePageName(GetParam().written, &page), GetParam().known);
  if (GetParam().known) {
    EXPECT_EQ(page, GetParam().page);
  }
}

// The spellings from the command-line conventions, and near misses.
INSTANTIATE_TEST_SUITE_P(
    Table, CodePageNames,
    testing::Values(NameCase{"866", true, CodePage::Cp866}, NameCase{"cp866", true, CodePage::Cp866},
                    NameCase{"IBM866", true, CodePage::Cp866}, NameCase{"koi8-r", true, CodePage::Koi8r},
                    NameCase{"KOI8R", true, CodePage::Koi8r}, NameCase{"1251", true, CodePage::Cp1251},
                    NameCase{"windows-1251", true, CodePage::Cp1251},
                    NameCase{"iso-8859-5", true, CodePage::Iso88595},
                    NameCase{"mac-cyrillic", true, CodePage::MacCyrillic},
                    NameCase{"437", true, CodePage::Cp437}, NameCase{"850", true, CodePage::Cp850},
                    NameCase{"855", true, CodePage::Cp855}, NameCase{"none", true, CodePage::None},
                    NameCase{"866x", false, CodePage::None}, NameCase{"koi8-u", false, CodePage::None},
                    NameCase{"", false, CodePage::None},
                    NameCase{"iso-8859-5-iso-8859-5-iso-8859-5", false, CodePage::None}),
    [](const testing::TestParamInfo<NameCase>& info) {
      std::string name = std::to_string(info.index) + "_";
      for (const char* c = info.param.written; *c != '\0'; ++c)
        name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
      return name;
    });

TEST(CodePageTables, DosPagesGetTheConsoleGraphicsAndOthersDropControls) {
  const CodePageTable dos = fakeTable(CodePage::Cp866);
  EXPECT_EQ(dos.main[0x00], 0u);
  EXPECT_EQ(dos.main[0x01], 0x263Au);      // ☺
  EXPECT_EQ(dos.main[0x10], 0x25B6u);      // ▶, with ► as the second
  EXPECT_EQ(dos.second[0x10], 0x25BAu);
  EXPECT_EQ(dos.main[0x7F], 0x2302u);      // ⌂
  const CodePageTable win = fakeTable(CodePage::Cp1251);
  EXPECT_EQ(win.main[0x01], 0u);
  EXPECT_EQ(win.main[0x7F], 0u);
  EXPECT_EQ(win.main[0x41], 0x41u);
  EXPECT_EQ(fakeTable(CodePage::MacCyrillic).main[0xFF], 0x20ACu);  // the current euro
  EXPECT_TRUE(tableIsEmpty(noTable()));
}

TEST(Psf2, WrittenFontReadsBackWithItsTable) {
  const Bytes font = patternFont(16);
  const CodePageTable table = fakeTable(CodePage::Cp866);
  const Bytes file = writePsf2(fontOf(font, 16, table));
  ASSERT_EQ(file.size() > 32 + font.size(), true);
  EXPECT_EQ(file[12], 1);  // the flag of a Unicode table
  FontGlyphs read;
  std::string error;
  ASSERT_TRUE(readBack(file, &read, &error)) << error;
  EXPECT_EQ(read.format, FontFormat::Psf2);
  EXPECT_EQ(read.shape, shape8(16));
  EXPECT_EQ(read.rows, font);
  EXPECT_TRUE(read.byCharacter);
  EXPECT_EQ(read.chars[0x10], (std::vector<std::uint32_t>{0x25B6, 0x25BA}));
  EXPECT_EQ(read.chars[0x80], (std::vector<std::uint32_t>{0x480}));
  EXPECT_TRUE(read.chars[0].empty());
}

TEST(Psf1, ReadsGlyphsAndTableKeepingSequencesApart) {
  // Header: magic, mode 0x06 (table with sequences), 2 rows per glyph.
  Bytes file = {0x36, 0x04, 0x06, 0x02};
  for (int g = 0; g < 256; ++g) file.insert(file.end(), {static_cast<std::uint8_t>(g), 0xAA});
  for (int g = 0; g < 256; ++g) {
    // Glyph g: U+1000+g, then a sequence U+0041 U+0301 that is not a character.
    file.insert(file.end(), {static_cast<std::uint8_t>(g), 0x10, 0xFE, 0xFF, 0x41, 0x00, 0x01,
                             0x03, 0xFF, 0xFF});
  }
  file.insert(file.end(), {0xAB, 0xCD});  // bytes after the font are kept
  FontGlyphs read;
  std::string error;
  ASSERT_TRUE(readBack(file, &read, &error)) << error;
  EXPECT_EQ(read.shape, shape8(2));
  EXPECT_EQ(read.rows[2 * 0x41], 0x41);
  EXPECT_EQ(read.chars[0x41], (std::vector<std::uint32_t>{0x1041}));
  EXPECT_EQ(read.psf.sequences[0x41], (std::vector<std::vector<std::uint32_t>>{{0x41, 0x301}}));
  // Written again, the file is the same to the last byte.
  Bytes again;
  Reason why;
  ASSERT_TRUE(writePsf1(read, &again, &why)) << englishReasonText(why);
  EXPECT_EQ(again, file);
}

TEST(Bdf, WrittenFontHasTheMetricsAndReadsBackGlyphForGlyph) {
  // A font with a flat "baseline" at row 11: every glyph's lowest ink there.
  Bytes font(256 * 16, 0);
  for (int g = 0; g < 256; ++g) font[g * 16 + 11] = 0xFF;
  font['g' * 16 + 14] = 0x3C;  // a descender below it does not move the baseline
  const Bytes file = writeBdf(fontOf(font, 16, fakeTable(CodePage::Cp866)), "my font bdf");
  const std::string bdf = text(file);
  EXPECT_NE(bdf.find("\nFONTBOUNDINGBOX 8 16 0 -4\n"), std::string::npos);
  EXPECT_NE(bdf.find("\nFONT_ASCENT 12\nFONT_DESCENT 4\n"), std::string::npos);
  EXPECT_NE(bdf.find("\nCHARSET_REGISTRY \"ISO10646\"\nCHARSET_ENCODING \"1\"\n"), std::string::npos);
  EXPECT_NE(bdf.find("\nFONT -pmVexa-my font bdf-Medium-R-Normal--16-160-72-72-C-80-ISO10646-1\n"),
            std::string::npos);
  // Code 0 has no character: the console's direct-to-font U+F000, named as
  // glyph 0's place holder; every name ends in its glyph.
  EXPECT_NE(bdf.find("STARTCHAR glyph0.g0\nENCODING 61440\nSWIDTH 500 0\nDWIDTH 8 0\nBBX 8 16 0 -4\n"),
            std::string::npos);
  EXPECT_NE(bdf.find("STARTCHAR uni263A.g1\nENCODING 9786\n"), std::string::npos);
  EXPECT_NE(bdf.find("\nPMVEXA_GLYPHS 256\n"), std::string::npos);

  FontGlyphs read;
  std::string error;
  ASSERT_TRUE(readBack(file, &read, &error)) << error;
  EXPECT_EQ(read.shape.height, 16);
  Bytes placed(256 * 16, 0x55);
  EXPECT_EQ(placeFontGlyphs(read, fakeTable(CodePage::Cp866), placed.data(), shape8(16)), 256u);
  EXPECT_EQ(placed, font);
}

TEST(Bdf, TightBoundingBoxesLandOnTheBaseline) {
  const std::string file =
      "STARTFONT 2.1\nFONTBOUNDINGBOX 8 8 0 -2\nSTARTPROPERTIES 2\nFONT_ASCENT 6\n"
      "FONT_DESCENT 2\nENDPROPERTIES\nCHARS 1\nSTARTCHAR x\nENCODING -1 7\nDWIDTH 8 0\n"
      "BBX 2 3 3 -1\nBITMAP\n80\n40\nC0\nENDCHAR\nENDFONT\n";
  FontGlyphs read;
  std::string error;
  ASSERT_TRUE(readBack(bytes(file), &read, &error)) << error;
  // Ascent 6: cell row 5 stands on the baseline. The glyph's rows lie at
  // heights 1, 0 and -1: cell rows 4, 5 and 6; column 3 on is bit 0x10.
  const Bytes expected = {0, 0, 0, 0, 0x10, 0x08, 0x18, 0};
  EXPECT_EQ(Bytes(read.rows.begin(), read.rows.end()), expected);
  EXPECT_EQ(read.codes[0], 7);
  EXPECT_FALSE(read.byCharacter);  // no ISO10646 registry: encodings are byte codes
}

// One header parser, three strictnesses: a file refuses what kbd refuses;
// the working document keeps the header's other fields as they are (unknown
// bits and versions pass) but not a shape it cannot edit; a font inside other
// data passes unknown bits and versions and larger sides.
struct HeaderCase {
  const char* name;
  std::string header;
  bool file, document, embedded;
};

void PrintTo(const HeaderCase& c, std::ostream* os) { *os << c.name; }

class PsfHeaders : public testing::TestWithParam<HeaderCase> {};

TEST_P(PsfHeaders, StrictnessIsTheCallers) {
  const HeaderCase& c = GetParam();
  const Bytes data = bytes(c.header + std::string(64 * 256 * 8, '\0'));
  PsfHeader header;
  Reason error;
  EXPECT_EQ(parsePsfHeader(data.data(), data.size(), PsfStrictness::File, &header, &error), c.file)
      << englishReasonText(error);
  EXPECT_EQ(parsePsfHeader(data.data(), data.size(), PsfStrictness::Document, &header, &error),
            c.document)
      << englishReasonText(error);
  EXPECT_EQ(parsePsfHeader(data.data(), data.size(), PsfStrictness::Embedded, &header, &error),
            c.embedded)
      << englishReasonText(error);
}

std::string psf2HeaderWith(std::uint32_t version, std::uint32_t width, std::uint32_t height) {
  std::string h = "\x72\xB5\x4A\x86";
  for (std::uint32_t v : {version, 32u, 0u, 256u, height * ((width + 7) / 8), height, width})
    for (int i = 0; i < 4; ++i) h += static_cast<char>(v >> (8 * i));
  return h;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PsfHeaders,
    testing::Values(HeaderCase{"Psf1Plain", std::string("\x36\x04\x00\x10", 4), true, true, true},
                    HeaderCase{"Psf1KnownModes", std::string("\x36\x04\x07\x10", 4), true, true, true},
                    HeaderCase{"Psf1UnknownMode", std::string("\x36\x04\x10\x10", 4), false, true, true},
                    HeaderCase{"Psf1Height40", std::string("\x36\x04\x00\x28", 4), false, false, true},
                    HeaderCase{"Psf2Version0", psf2HeaderWith(0, 16, 32), true, true, true},
                    HeaderCase{"Psf2Version1", psf2HeaderWith(1, 8, 16), false, true, true},
                    HeaderCase{"Psf2Width40", psf2HeaderWith(0, 40, 16), false, false, true},
                    HeaderCase{"NoMagic", std::string("\x36\x05\x00\x10", 4), false, false, false}),
    [](const testing::TestParamInfo<HeaderCase>& info) { return info.param.name; });

// A Unicode table the header announces but the file ends after the glyphs:
// the document refuses it (it would write the file back without one); the
// file reader finds it when it reads the table.
TEST(PsfHeaderOfADocument, AnAnnouncedTableNeedsAByte) {
  const Bytes font = bytes(std::string("\x36\x04\x02\x01", 4) + std::string(256, 'x'));
  PsfHeader header;
  Reason error;
  EXPECT_TRUE(parsePsfHeader(font.data(), font.size(), PsfStrictness::File, &header, &error));
  EXPECT_FALSE(parsePsfHeader(font.data(), font.size(), PsfStrictness::Document, &header, &error));
  EXPECT_EQ(englishReasonText(error), "PSF1: the Unicode table is truncated");
  Bytes withTable = font;
  withTable.push_back(0xFF);
  EXPECT_TRUE(parsePsfHeader(withTable.data(), withTable.size(), PsfStrictness::Document, &header, &error));
  EXPECT_TRUE(header.hasTable);
  EXPECT_EQ(header.glyphsEnd(), 4u + 256);
}

struct BadCase {
  const char* name;
  std::string file;
  const char* message;  // a part of the error
};

void PrintTo(const BadCase& c, std::ostream* os) { *os << c.name; }

std::string psf2Header(std::uint32_t headerSize, std::uint32_t flags, std::uint32_t count,
                       std::uint32_t bytes, std::uint32_t height, std::uint32_t width) {
  std::string h = "\x72\xB5\x4A\x86";
  for (std::uint32_t v : {0u, headerSize, flags, count, bytes, height, width})
    for (int i = 0; i < 4; ++i) h += static_cast<char>(v >> (8 * i));
  return h;
}

std::string bdfWith(const std::string& glyphPart, const std::string& chars = "CHARS 1\n") {
  return "STARTFONT 2.1\nFONTBOUNDINGBOX 8 2 0 0\n" + chars + glyphPart;
}

const std::string kGlyph = "STARTCHAR a\nENCODING 65\nBBX 8 2 0 0\nBITMAP\nFF\n00\nENDCHAR\n";

class BadFont : public testing::TestWithParam<BadCase> {};

TEST_P(BadFont, IsRefusedWithAClearMessage) {
  const BadCase& c = GetParam();
  FontGlyphs read;
  std::string error;
  const Bytes file = bytes(c.file);
  EXPECT_FALSE(readBack(file, &read, &error));
  EXPECT_NE(error.find(c.message), std::string::npos) << error;
  // The import leaves the block as it was.
  Bytes block(256 * 2, 0x5A);
  const ImportOutcome outcome =
      importFontFile(file.data(), file.size(), noTable(), block.data(), shape8(2));
  EXPECT_EQ(outcome.status, ImportOutcome::Unreadable);
  EXPECT_EQ(block, Bytes(256 * 2, 0x5A));
}

INSTANTIATE_TEST_SUITE_P(
    Table, BadFont,
    testing::Values(
        BadCase{"Psf1TruncatedHeader", std::string("\x36\x04\x00", 3), "header is truncated"},
        BadCase{"Psf1GlyphsPastEnd", std::string("\x36\x04\x00\x10", 4) + std::string(100, 'x'),
                "run past the end"},
        BadCase{"Psf1ZeroHeight", std::string("\x36\x04\x00\x00", 4), "height 0"},
        BadCase{"Psf1TableTruncated", std::string("\x36\x04\x02\x01", 4) + std::string(256, 'x') + "\x41",
                "table is truncated"},
        BadCase{"Psf2TruncatedHeader", psf2Header(32, 0, 256, 2, 2, 8).substr(0, 20), "header is truncated"},
        BadCase{"Psf2CountPastEnd", psf2Header(32, 0, 300, 2, 2, 8) + std::string(512, 'x'),
                "run past the end"},
        BadCase{"Psf2HugeCount", psf2Header(32, 0, 0xFFFFFFFF, 2, 2, 8), "glyph count"},
        BadCase{"Psf2HeaderSizePastEnd", psf2Header(0x7FFFFFFF, 0, 1, 2, 2, 8), "header size"},
        BadCase{"Psf2Wider32", psf2Header(32, 0, 1, 80, 16, 33) + std::string(80, 'x'), "not 1 to 32"},
        BadCase{"Psf1UnknownMode", std::string("\x36\x04\x08\x01", 4) + std::string(256, 'x'),
                "unknown mode bits 8"},
        BadCase{"Psf2Version1", [] {
          std::string h = psf2Header(32, 0, 1, 2, 2, 8);
          h[4] = 1;  // the version
          return h + "xx";
        }(),
                "unknown version 1"},
        BadCase{"Psf2BytesNotRows", psf2Header(32, 0, 1, 3, 2, 8) + std::string(3, 'x'), "bytes per glyph"},
        BadCase{"Psf2BadUtf8", psf2Header(32, 1, 1, 2, 2, 8) + "xx\xC3\xFF", "bad UTF-8"},
        BadCase{"Psf2TableTruncated", psf2Header(32, 1, 2, 2, 2, 8) + "xxxxA\xFF" "B", "table is truncated"},
        BadCase{"BdfRowTooLong", bdfWith("STARTCHAR a\nENCODING 65\nBBX 8 2 0 0\nBITMAP\nFFFF\n00\nENDCHAR\nENDFONT\n"),
                "row too long"},
        BadCase{"BdfMegabyteLine", bdfWith("COMMENT " + std::string(1 << 20, 'x') + "\n"), "longer than 4096"},
        BadCase{"BdfNonsenseNumber", bdfWith("", "CHARS 99999999999999999999\n"), "not a sensible number"},
        BadCase{"BdfNegativeChars", bdfWith("", "CHARS -5\n"), "makes no sense"},
        BadCase{"BdfNoEndFont", bdfWith(kGlyph), "ends before ENDFONT"},
        BadCase{"BdfFewerGlyphs", bdfWith("ENDFONT\n"), "CHARS 1 but 0"},
        BadCase{"BdfMoreGlyphs", bdfWith(kGlyph + kGlyph + "ENDFONT\n"), "more glyphs than CHARS"},
        BadCase{"BdfFewerRows", bdfWith("STARTCHAR a\nENCODING 65\nBBX 8 2 0 0\nBITMAP\nFF\nENDCHAR\nENDFONT\n"),
                "fewer rows"},
        BadCase{"BdfNotHex", bdfWith("STARTCHAR a\nENCODING 65\nBBX 8 2 0 0\nBITMAP\nZZ\n00\nENDCHAR\nENDFONT\n"),
                "not hexadecimal"},
        BadCase{"BdfHugeBox", bdfWith("STARTCHAR a\nENCODING 65\nBBX 800000 2 0 0\nBITMAP\nENDCHAR\nENDFONT\n"),
                "makes no sense"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Placement, ByCharacterLeavesCodesTheFontLacks) {
  // A PSF of two glyphs: 'A' and U+0480 (byte 0x80 of the fake table).
  CodePageTable two = noTable();
  FontGlyphs font;
  font.format = FontFormat::Psf2;
  font.shape = GlyphShape{8, 2, 2};
  font.rows = {1, 1, 2, 2};
  font.chars = {{0x41}, {0x480}};
  font.codes = {0, 1};
  font.byCharacter = true;
  Bytes block(512, 0x77);
  EXPECT_EQ(placeFontGlyphs(font, fakeTable(CodePage::Cp1251), block.data(), shape8(2)), 2u);
  EXPECT_EQ(block[0x41 * 2], 1);
  EXPECT_EQ(block[0x80 * 2], 2);
  EXPECT_EQ(block[0], 0x77);  // code 0: nothing in the font
  // Without a table the same font goes by index.
  Bytes byIndex(512, 0x77);
  EXPECT_EQ(placeFontGlyphs(font, two, byIndex.data(), shape8(2)), 2u);
  EXPECT_EQ(byIndex[0], 1);
  EXPECT_EQ(byIndex[2], 2);
}

TEST(Placement, OtherShapeIsRefusedAndNamed) {
  const Bytes font = patternFont(14);
  const Bytes file = writePsf2(fontOf(font, 14, noTable()));
  Bytes block(256 * 16, 0x33);
  const ImportOutcome outcome =
      importFontFile(file.data(), file.size(), noTable(), block.data(), shape8(16));
  EXPECT_EQ(outcome.status, ImportOutcome::WrongShape);
  EXPECT_EQ(outcome.fileShape, shape8(14));
  EXPECT_EQ(block, Bytes(256 * 16, 0x33));
}

TEST(Descent, FromTheLettersWithoutDescenders) {
  Bytes font(256 * 8, 0);
  for (char c : std::string("ABCHXYZabc0123")) font[static_cast<unsigned char>(c) * 8 + 6] = 0x7E;
  font['Q' * 8 + 7] = 0x06;  // a tail on a letter left out of the count
  EXPECT_EQ(fontDescent(font.data(), shape8(8)), 1);
  const Bytes blank(256 * 16, 0);
  EXPECT_EQ(fontDescent(blank.data(), shape8(16)), 4);
}

TEST(GlyphSheet, IsAPngOfTheSheetSize) {
  const Bytes font = patternFont(8);
  const Bytes png = writeGlyphSheetPng(font.data(), shape8(8));
  ASSERT_GT(png.size(), 33u);
  EXPECT_EQ(Bytes(png.begin(), png.begin() + 8), (Bytes{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'}));
  // IHDR: width 145, height 16 * 9 + 1 = 145, 8-bit grey.
  EXPECT_EQ(Bytes(png.begin() + 12, png.begin() + 26),
            (Bytes{'I', 'H', 'D', 'R', 0, 0, 0, 145, 0, 0, 0, 145, 8, 0}));
  // The IHDR checksum, computed by Python's zlib.crc32 over type and body.
  EXPECT_EQ(Bytes(png.begin() + 29, png.begin() + 33), (Bytes{0xE6, 0xB3, 0x05, 0xFF}));
}

TEST(ExportFormats, ByExtensionInAnyCase) {
  EXPECT_EQ(exportFormatForName("/a/b.psf"), ExportFormat::Psf2);
  EXPECT_EQ(exportFormatForName("/a/b.psf", true), ExportFormat::Psf1);
  EXPECT_EQ(exportFormatForName("a.PSF.GZ"), ExportFormat::Psf2);
  EXPECT_TRUE(exportNameIsGzip("a.PSF.GZ"));
  EXPECT_EQ(exportFormatForName("B.BDF"), ExportFormat::Bdf);
  EXPECT_EQ(exportFormatForName("font.c"), ExportFormat::CArray);
  EXPECT_EQ(exportFormatForName("font.H"), ExportFormat::CArray);
  EXPECT_EQ(exportFormatForName("x.Png"), ExportFormat::Png);
  EXPECT_EQ(exportFormatForName("font.psf.bin"), ExportFormat::Raw);
  EXPECT_EQ(exportFormatForName("psf"), ExportFormat::Raw);
}

}  // namespace
