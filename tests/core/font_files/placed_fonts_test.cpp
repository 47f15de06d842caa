// Fonts that lie as bytes in their files: kbd's .cp, CPI files built here
// from them (FONT, FONT.NT, DRFONT), Windows .fnt and .fon (our writer's
// and FontForge's).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "core/bytes/little_endian.h"
#include "core/font_files/code_page_file.h"
#include "core/font_files/read_placed_font.h"
#include "core/font_files/windows_font.h"
#include "core/gzip/gzip.h"
#include "font_files_support.h"
#include "resources/reason_english.h"

namespace {

using namespace font_files_test;

const char* const kConsoleFonts = "/usr/share/consolefonts/";

Bytes codePageFile(const char* name) {
  const Bytes file = readFile(std::string(kConsoleFonts) + name);
  // A function that returns a value cannot use ASSERT_*, so a missing file is only recorded here
  // and the empty bytes go back to the caller, whose own checks then fail as well.
  EXPECT_FALSE(file.empty()) << name << " (console-data; scripts/lib/packages.sh installs it)";
  return file;
}

// A CPI of FONT or FONT.NT made of .cp entries; each entry's offsets as the
// kind wants them (absolute or from the entry).
Bytes cpiOf(const std::vector<Bytes>& entries, bool nt) {
  // The header takes 23 bytes: the 8-byte ID, then the fields set at 16, 18 and 19. The last of
  // these holds 23, the offset of the font info, which starts with the 2-byte entry count. The
  // first entry therefore starts at 25.
  Bytes out(23, 0);
  // The literal is split after the hex escape because an escape takes every hex digit that
  // follows, and the F of FONT is one. Both IDs come to exactly 8 bytes, which is why the shorter
  // one is padded with three spaces.
  std::copy_n(nt ? "\xFF" "FONT.NT" : "\xFF" "FONT   ", 8, out.begin());
  writeLe16(out.data() + 16, 1);
  out[18] = 1;
  writeLe32(out.data() + 19, 23);
  appendLe16(out, static_cast<std::uint16_t>(entries.size()));
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const std::size_t at = out.size();
    out.insert(out.end(), entries[i].begin(), entries[i].end());
    // After the insert, the end of the buffer is where the following entry will start. The last
    // entry gets 0 instead, which ends the chain.
    const std::size_t next = i + 1 < entries.size() ? out.size() : 0;
    // With entry 0 at 25 and n bytes long, FONT stores 25 + n as the next offset and FONT.NT
    // stores n. The pointer is taken from the vector again for each write, since the insert above
    // may have moved its storage.
    writeLe32(out.data() + at + 2, static_cast<std::uint32_t>(nt ? (next ? next - at : 0) : next));
    // The font data follows the 28-byte entry header. FONT.NT stores 28 in every entry, while FONT
    // stores the absolute place, 53 for the first entry.
    writeLe32(out.data() + at + 24, static_cast<std::uint32_t>(nt ? 28 : at + 28));
  }
  return out;
}

TEST(CodePageFiles, KbdCpHoldsThreeSizesOfItsCodePage) {
  const Bytes file = codePageFile("737.cp");
  ASSERT_EQ(detectFontFormat(file.data(), file.size()), FontFormat::Cp);
  const FileFonts found = findPlacedFonts(file.data(), file.size(), FontFormat::Cp);
  ASSERT_EQ(found.status, FileFonts::Found) << englishReasonText(found.error);
  ASSERT_EQ(found.fonts.size(), 3u);
  // The order is the file's own, tallest first. Other tests here count on it when they pick a font
  // by index or compute where the 8x8 glyphs lie.
  const int heights[] = {16, 14, 8};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(found.fonts[static_cast<std::size_t>(i)].codePage, 737);
    EXPECT_EQ(found.fonts[static_cast<std::size_t>(i)].shape, (GlyphShape{8, heights[i], 256}));
    EXPECT_TRUE(placedFontIsContiguous(found.fonts[static_cast<std::size_t>(i)]));
  }
  // The 8x16 glyphs start right behind the headers, at 40.
  EXPECT_EQ(found.fonts[0].glyphOffsets[0], 40u);
}

TEST(CodePageFiles, EveryConsoleDataCpReads) {
  for (const char* name : {"161.cp", "162.cp", "163.cp", "164.cp", "165.cp", "737.cp", "880.cp", "972.cp"}) {
    const Bytes file = codePageFile(name);
    FontGlyphs font;
    Reason error;
    ReadRequest request;
    // Height 14 is the middle one of the three sizes, so a reader that ignored the request and
    // took the first or the last font would fail the shape check below.
    request.height = 14;
    ASSERT_TRUE(readFontFile(file.data(), file.size(), request, &font, &error)) << name << ": " << englishReasonText(error);
    EXPECT_EQ(font.format, FontFormat::Cp);
    EXPECT_EQ(font.shape, (GlyphShape{8, 14, 256})) << name;
    // Letter 'A' has ink.
    EXPECT_NE(std::count(font.glyph('A'), font.glyph('A') + 14, 0), 14) << name;
  }
}

TEST(CodePageFiles, CpiOfSeveralCodePagesInBothLayouts) {
  const Bytes a = codePageFile("737.cp"), b = codePageFile("880.cp");
  for (bool nt : {false, true}) {
    const Bytes cpi = cpiOf({a, b}, nt);
    ASSERT_EQ(detectFontFormat(cpi.data(), cpi.size()), FontFormat::Cpi);
    const FileFonts found = findPlacedFonts(cpi.data(), cpi.size(), FontFormat::Cpi);
    ASSERT_EQ(found.status, FileFonts::Found) << nt << ": " << englishReasonText(found.error);
    // Two code pages of three sizes each give six fonts, listed entry by entry: 0 to 2 belong to
    // 737 and 3 to 5 to 880. Within a page the heights run 16, 14, 8, so the 8-row font of 880 is
    // number 5.
    ASSERT_EQ(found.fonts.size(), 6u);
    EXPECT_EQ(found.fonts[3].codePage, 880);
    // --codepage 880 --height 8 is the .cp's own 8x8 font.
    const int pick = pickPlacedFont(found.fonts, 880, 8);
    ASSERT_EQ(pick, 5);
    FontGlyphs inCpi, inCp;
    Reason error;
    ReadRequest request;
    request.codePage = 880;
    request.height = 8;
    ASSERT_TRUE(readFontFile(cpi.data(), cpi.size(), request, &inCpi, &error));
    ASSERT_TRUE(readFontFile(b.data(), b.size(), request, &inCp, &error));
    EXPECT_EQ(inCpi.rows, inCp.rows);
    // Edited in place: only that glyph's bytes change.
    Bytes edited = cpi;
    std::vector<std::uint8_t> glyphs = placedGlyphs(cpi.data(), cpi.size(), found.fonts[5]);
    // Eight bytes a glyph put row 3 of glyph 0x41 at byte 523. XOR with a nonzero mask changes the
    // byte whatever it held, so the count of differing bytes below must be exactly 1.
    glyphs[0x41 * 8 + 3] ^= 0x81;
    storePlacedGlyphs(edited.data(), edited.size(), found.fonts[5], glyphs.data());
    std::size_t differ = 0;
    for (std::size_t i = 0; i < cpi.size(); ++i) differ += cpi[i] != edited[i];
    EXPECT_EQ(differ, 1u);
    EXPECT_EQ(edited[found.fonts[5].glyphOffsets[0x41] + 3], cpi[found.fonts[5].glyphOffsets[0x41] + 3] ^ 0x81);
  }
}

// DR-DOS: two code pages share the glyph data of their height through their
// index tables; the second maps glyph g to the first's 255 - g.
TEST(CodePageFiles, DrFontGlyphsComeThroughTheIndex) {
  // The 8x8 glyphs are taken from the end of the .cp: 40 bytes of headers, 4096 for 16x256, 6 of
  // header, 3584 for 14x256 and 6 more of header put them at 7732. The sum in the code has the
  // same terms in another order.
  const Bytes cp = codePageFile("737.cp");
  const std::size_t glyphBytes = 8 * 256;
  Bytes out(24, 0);
  std::copy_n("\x7F" "DRFONT ", 8, out.begin());
  out[23] = 1;          // one height
  out.push_back(8);     // 8 rows
  // The buffer holds 25 bytes here, and the 4-byte offset about to be appended comes before the
  // glyph data. The data therefore starts at 29 and the font info, 2048 bytes later, at 2077.
  const std::size_t dataAt = out.size() + 4;
  appendLe32(out, static_cast<std::uint32_t>(dataAt));
  out.insert(out.end(), cp.begin() + 40 + 6 + 4096 + 6 + 3584, cp.begin() + 40 + 6 + 4096 + 6 + 3584 + glyphBytes);
  writeLe32(out.data() + 19, static_cast<std::uint32_t>(out.size()));
  appendLe16(out, 2);
  for (int page = 0; page < 2; ++page) {
    const std::size_t at = out.size();
    Bytes entry(28, 0);
    writeLe16(entry.data(), 28);
    writeLe16(entry.data() + 6, 1);
    writeLe16(entry.data() + 16, page == 0 ? 737 : 999);
    out.insert(out.end(), entry.begin(), entry.end());
    // The entry's data offset is known only once the 28 header bytes are in, so it is patched
    // afterwards. For page 0 the entry starts at 2079 and its data at 2107.
    writeLe32(out.data() + at + 24, static_cast<std::uint32_t>(out.size()));
    appendLe16(out, 2);  // version 2
    appendLe16(out, 1);
    appendLe16(out, 6);
    for (std::uint8_t v : {8, 8, 0, 0}) out.push_back(v);
    appendLe16(out, 256);
    // The index has one 16-bit glyph number for each of the 256 codes. No glyph data follows it,
    // as both pages use the single block at 29.
    for (int g = 0; g < 256; ++g) appendLe16(out, static_cast<std::uint16_t>(page == 0 ? g : 255 - g));
    // Only page 0 points onward, to 2631, right behind its index of 512 bytes. Page 1 keeps the 0
    // it was built with and so ends the chain.
    if (page == 0) writeLe32(out.data() + at + 2, static_cast<std::uint32_t>(out.size()));
  }
  const FileFonts found = findPlacedFonts(out.data(), out.size(), FontFormat::Cpi);
  ASSERT_EQ(found.status, FileFonts::Found) << englishReasonText(found.error);
  ASSERT_EQ(found.fonts.size(), 2u);
  const auto first = placedGlyphs(out.data(), out.size(), found.fonts[0]);
  const auto second = placedGlyphs(out.data(), out.size(), found.fonts[1]);
  for (int g = 0; g < 256; ++g)
    ASSERT_TRUE(std::equal(second.begin() + g * 8, second.begin() + g * 8 + 8, first.begin() + (255 - g) * 8)) << g;
  // The first page's index is the identity, so its glyphs must equal the source bytes. Without
  // this check both pages could be wrong in the same way and still mirror each other.
  EXPECT_TRUE(std::equal(first.begin(), first.end(), cp.begin() + 40 + 6 + 4096 + 6 + 3584));
}

TEST(CodePageFiles, BrokenFilesAreRawOrRefusedWithTheReason) {
  const Bytes cp = codePageFile("737.cp");
  Bytes cpi = cpiOf({cp}, false);
  struct Case {
    const char* what;
    Bytes file;
    FileFonts::Status status;
    std::string reason;
  };
  Bytes noInfo = cpi;
  // The font info offset now points far past the end of the file. No font can be listed at all,
  // which gives NoHeader; the two other cases have headers that can be followed and are refused
  // for what those say.
  writeLe32(noInfo.data() + 19, 0xFFFFFF);
  Bytes cut(cpi.begin(), cpi.end() - 100);
  Bytes wide = cpi;
  // The sum is 60: the entry at 25, its 28-byte header, 6 bytes of data header, then the second
  // byte of the font header. The height comes first there and stays 16, hence the 40x16 in the
  // reason.
  wide[23 + 2 + 28 + 6 + 1] = 40;  // the first font 40 wide
  const Case cases[] = {
      {"no font info", noInfo, FileFonts::NoHeader, "CPI: the header cannot be read"},
      {"cut short", cut, FileFonts::Refused,
       "CPI: the font of code page 737, 8 rows high, runs past the end of the file"},
      {"too wide", wide, FileFonts::Refused, "glyphs 40x16; at most 32 wide and 32 high can be used"},
  };
  for (const Case& c : cases) {
    const FileFonts found = findPlacedFonts(c.file.data(), c.file.size(), FontFormat::Cpi);
    EXPECT_EQ(found.status, c.status) << c.what;
    EXPECT_EQ(englishReasonText(found.error), c.reason) << c.what;
  }
}

FontGlyphs patternFont(int width, int height) {
  FontGlyphs font;
  font.shape = GlyphShape{width, height, 0};
  std::vector<std::uint8_t> glyph(static_cast<std::size_t>(font.shape.glyphBytes()));
  for (int g = 0; g < 256; ++g) {
    // The cast keeps the value modulo 256. As 7 is odd, g * 7 gives 256 different first bytes, so
    // no two glyphs are alike and a mixed-up order shows in a comparison.
    for (std::size_t i = 0; i < glyph.size(); ++i) glyph[i] = static_cast<std::uint8_t>(g * 7 + i * 13);
    // Bits past the width stay clear, as the working font keeps them.
    const int spare = font.shape.rowBytes() * 8 - width;
    for (int r = 0; r < height; ++r)
      glyph[static_cast<std::size_t>(r * font.shape.rowBytes() + font.shape.rowBytes() - 1)] &=
          static_cast<std::uint8_t>(0xFF << spare);
    // Each glyph goes in without a character and with its code g, so glyph number and code agree
    // for all 256.
    font.addGlyph(glyph.data(), {}, g);
  }
  return font;
}

TEST(WindowsFonts, FntWrittenReadsBackAtAnyWidth) {
  // The widths take 1, 2 and 3 bytes a row. FNT keeps a glyph as byte-wide columns, and at width 8
  // columns and rows give the same byte order, so only the wider ones show that the reordering
  // works both ways.
  for (int width : {8, 12, 19}) {
    const FontGlyphs font = patternFont(width, 16);
    const Bytes fnt = writeFnt(font, "Test");
    ASSERT_EQ(detectFontFormat(fnt.data(), fnt.size()), FontFormat::Fnt) << width;
    const FileFonts found = findPlacedFonts(fnt.data(), fnt.size(), FontFormat::Fnt);
    ASSERT_EQ(found.status, FileFonts::Found) << width << ": " << englishReasonText(found.error);
    ASSERT_EQ(found.fonts.size(), 1u);
    EXPECT_EQ(found.fonts[0].name, "Test");
    EXPECT_EQ(found.fonts[0].shape, (GlyphShape{width, 16, 256}));
    EXPECT_EQ(placedGlyphs(fnt.data(), fnt.size(), found.fonts[0]), font.rows) << width;
  }
}

TEST(WindowsFonts, ProportionalAndBrokenFntsAreRefused) {
  const Bytes fnt = writeFnt(patternFont(8, 16), "Test");
  Bytes proportional = fnt;
  // The width table starts at 148 with 6 bytes a character, the first two being the width, so 'A'
  // is at 538. The header's average and widest width both stay 8, so the refusal has to come from
  // the table itself.
  writeLe16(proportional.data() + 148 + 6 * 65, 5);  // 'A' 5 wide
  // The last glyph's last byte ends the file, so dropping one byte is enough to break glyph 255
  // and no other.
  Bytes cut(fnt.begin(), fnt.end() - 1);
  const struct {
    const char* what;
    Bytes file;
    std::string reason;
  } cases[] = {
      {"proportional", proportional, "FNT: a proportional font (average width 8, widest 8)"},
      {"cut short", cut, "FNT: glyph 255 runs past the end of the file"},
  };
  for (const auto& c : cases) {
    const FileFonts found = findPlacedFonts(c.file.data(), c.file.size(), FontFormat::Fnt);
    EXPECT_EQ(found.status, FileFonts::Refused) << c.what;
    EXPECT_EQ(englishReasonText(found.error), c.reason) << c.what;
  }
}

// FontForge makes a .fnt and a .fon of a console font's BDF; both hold the
// console font's glyphs, and a glyph edited in place changes its bytes only.
TEST(WindowsFonts, FontForgesFntAndFonHoldTheConsoleFont) {
  const Bytes cp = codePageFile("737.cp");
  FontGlyphs console;
  Reason error;
  ReadRequest request;
  request.height = 16;
  ASSERT_TRUE(readFontFile(cp.data(), cp.size(), request, &console, &error));
  writeFile(at("console.bdf"), writeBdf(console, "console"));
  ASSERT_TRUE(run("fontforge -quiet -lang=ff -c 'Open($1); Generate($2, \"fnt\"); Generate($3, \"fon\")' "
                  "console.bdf console.fnt console.fon > ff.log 2>&1"))
      << "fontforge-nox (scripts/lib/packages.sh installs it)";
  // The exported .fnt may carry the pixel size in its name. It is renamed when it does, and the
  // trailing true lets the step pass when it does not.
  ASSERT_TRUE(run("mv console-16.fnt console.fnt 2>/dev/null || true"));
  for (const char* name : {"console.fnt", "console.fon"}) {
    const Bytes file = readFile(at(name));
    ASSERT_FALSE(file.empty()) << name;
    const FontFormat format = detectFontFormat(file.data(), file.size());
    EXPECT_EQ(format, std::string(name).ends_with("fon") ? FontFormat::Fon : FontFormat::Fnt) << name;
    const FileFonts found = findPlacedFonts(file.data(), file.size(), format);
    ASSERT_EQ(found.status, FileFonts::Found) << name << ": " << englishReasonText(found.error);
    const PlacedFont& font = found.fonts[0];
    ASSERT_EQ(font.shape.width, 8) << name;
    ASSERT_EQ(font.shape.height, 16) << name;
    const auto glyphs = placedGlyphs(file.data(), file.size(), font);
    for (int g = 0; g < font.shape.count; ++g) {
      // A Windows font may start at a code other than 0, so its glyph g is compared with the
      // console glyph of code firstCode + g.
      const int code = font.firstCode + g;
      EXPECT_TRUE(std::equal(glyphs.begin() + g * 16, glyphs.begin() + g * 16 + 16, console.glyph(static_cast<std::size_t>(code))))
          << name << " glyph " << code;
    }
    Bytes edited = file;
    auto changed = glyphs;
    changed[static_cast<std::size_t>(('A' - font.firstCode) * 16)] ^= 0x18;
    storePlacedGlyphs(edited.data(), edited.size(), font, changed.data());
    std::size_t differ = 0;
    for (std::size_t i = 0; i < file.size(); ++i) differ += file[i] != edited[i];
    EXPECT_EQ(differ, 1u) << name;
  }
}

TEST(WindowsFonts, FonOfSeveralFontsPicksByHeight) {
  // Two FNTs in an NE resource table made here.
  const Bytes small = writeFnt(patternFont(8, 8), "Small"), big = writeFnt(patternFont(8, 16), "Big");
  Bytes fon(0x40, 0);
  fon[0] = 'M';
  fon[1] = 'Z';
  writeLe32(fon.data() + 0x3C, 0x40);
  Bytes ne(0x40, 0);
  ne[0] = 'N';
  ne[1] = 'E';
  // The offset counts from the NE header, not from the file: 0x40 + 0x40 puts the resource table
  // at 0x80. The header before it is reached through the 32-bit offset at 0x3C.
  writeLe16(ne.data() + 0x24, 0x40);  // the resource table right behind
  fon.insert(fon.end(), ne.begin(), ne.end());
  appendLe16(fon, 4);  // offsets in 16-byte units
  appendLe16(fon, 0x8008);
  appendLe16(fon, 2);
  appendLe32(fon, 0);
  const std::size_t table = fon.size();
  // Room for two 12-byte records and a closing 16-bit zero, which ends the list of resource types.
  // The table starts at 138, so this ends at 164 and the first FNT goes to 176, the next multiple
  // of 16.
  fon.resize(table + 2 * 12 + 2, 0);
  std::size_t at = (fon.size() + 15) / 16 * 16;
  for (int i = 0; i < 2; ++i) {
    const Bytes& fnt = i == 0 ? small : big;
    fon.resize(at, 0);
    // Places and lengths are stored in units of 16 bytes, the shift of 4 given above, so the first
    // FNT at 176 is stored as 11. An offset that was not a multiple of 16 would be cut and point
    // before its font.
    writeLe16(fon.data() + table + 12 * i, static_cast<std::uint16_t>(at / 16));
    writeLe16(fon.data() + table + 12 * i + 2, static_cast<std::uint16_t>((fnt.size() + 15) / 16));
    fon.insert(fon.end(), fnt.begin(), fnt.end());
    at = (fon.size() + 15) / 16 * 16;
  }
  ASSERT_EQ(detectFontFormat(fon.data(), fon.size()), FontFormat::Fon);
  const FileFonts found = findPlacedFonts(fon.data(), fon.size(), FontFormat::Fon);
  ASSERT_EQ(found.status, FileFonts::Found) << englishReasonText(found.error);
  ASSERT_EQ(found.fonts.size(), 2u);
  EXPECT_EQ(found.fonts[1].name, "Big");
  FontGlyphs font;
  Reason error;
  ReadRequest request;
  request.height = 16;
  ASSERT_TRUE(readFontFile(fon.data(), fon.size(), request, &font, &error));
  EXPECT_EQ(font.rows, patternFont(8, 16).rows);
  // Compressed, the same.
  std::vector<std::uint8_t> packed;
  // The request is still for 16 rows, so the pick among the fonts has to work on the unpacked
  // bytes too. The format reported is that of the content, and gzip shows only in the compressed
  // flag.
  ASSERT_TRUE(gzipCompress(fon.data(), fon.size(), &packed));
  ASSERT_TRUE(readFontFile(packed.data(), packed.size(), request, &font, &error));
  EXPECT_TRUE(font.compressed);
  EXPECT_EQ(font.format, FontFormat::Fon);
}

}  // namespace
