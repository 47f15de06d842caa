// The font finder on fonts: designs its letter model has not learned,
// every height from 6 to 32, fonts of 512 glyphs, braille sets, ASCII-only
// (partial) fonts, a short font after random bytes, and fonts inside gzip
// members.
// Every font must be the top candidate of its height at its exact offset.
#include <gtest/gtest.h>


#include <algorithm>
#include <ostream>
#include <random>
#include <string>

#include "core/gzip/gzip.h"
#include "tests/core/finder/finder_fixtures.h"

namespace {

using namespace finder_fixtures;
using finder::Candidate;
using finder::Layout;

// The glyphs between seeded random bytes and a piece of a program (the
// checked-in sample), at an odd offset; the offset of the glyphs.
constexpr std::uint32_t kAt = 1001;

Bytes between(const Bytes& glyphs, unsigned seed = 1) {
  Bytes data = randomBytes(kAt, seed);
  append(data, glyphs);
  const Bytes program = programSample();
  EXPECT_EQ(program.size(), 8000u) << "the checked-in sample";
  append(data, program);
  return data;
}

void expectFontAt(const std::vector<Candidate>& list, std::uint32_t offset, unsigned height) {
  ASSERT_FALSE(list.empty());
  const Candidate top = best(list, height, Layout::Direct);
  EXPECT_EQ(top.offset, offset);
  EXPECT_GE(top.score, 50);
  EXPECT_EQ(list[0].offset, offset) << "the best of all";
  EXPECT_EQ(list[0].height, height);
}

// ---------------------------------------------------------------- unseen designs
// scripts/make_letter_model.cpp leaves every font named *Terminus*,
// *lenta* and CAG-* out of the model.
struct UnseenCase {
  const char* name;
  const char* path;
};

void PrintTo(const UnseenCase& c, std::ostream* out) { *out << c.name; }

const UnseenCase kUnseen[] = {
    {"setup_Lat2_Terminus16", "/usr/share/consolefonts/Lat2-Terminus16.psf.gz"},
    {"setup_Lat15_TerminusBold14", "/usr/share/consolefonts/Lat15-TerminusBold14.psf.gz"},
    {"setup_Lat2_TerminusBoldVGA16", "/usr/share/consolefonts/Lat2-TerminusBoldVGA16.psf.gz"},
    {"cyrillic_CAG_8x10", "/usr/share/console-cyrillic/CAG-8x10.psf"},
    {"cyrillic_CAG_8x19", "/usr/share/console-cyrillic/CAG-8x19.psf"},
    {"cyrillic_alt_lenta_8x16", "/usr/share/console-cyrillic/alt-lenta-8x16.psf"},
    {"cyrillic_UniCyr_lenta_8x16", "/usr/share/console-cyrillic/UniCyr-lenta-8x16.psf"},
};

class UnseenDesign : public testing::TestWithParam<UnseenCase> {};

TEST_P(UnseenDesign, FoundAtItsOffset) {
  const PsfGlyphs font = psfGlyphs(GetParam().path);
  ASSERT_GE(font.count, 256u) << GetParam().path;
  const Bytes glyphs(font.glyphs.begin(), font.glyphs.begin() + 256 * font.height);
  expectFontAt(find(between(glyphs)), kAt, font.height);
}

INSTANTIATE_TEST_SUITE_P(Packages, UnseenDesign, testing::ValuesIn(kUnseen),
                         [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------- heights
// A console font of each height where the packages have an 8-wide one;
// the other heights are console-cyrillic's 866_8x16 stretched to them (row
// r of the new glyph is row r * 16 / height of the old one).
struct HeightCase {
  const char* name;
  unsigned height;
  const char* path;  // null: stretched
};

void PrintTo(const HeightCase& c, std::ostream* out) { *out << c.name; }

const HeightCase kHeights[] = {
    {"h6_gr8x6", 6, "/usr/share/consolefonts/gr8x6.psf.gz"},
    {"h7_gr8x7", 7, "/usr/share/consolefonts/gr8x7.psf.gz"},
    {"h8_866", 8, "/usr/share/console-cyrillic/866_8x8.psf"},
    {"h9_default8x9", 9, "/usr/share/consolefonts/default8x9.psf.gz"},
    {"h10_lat0", 10, "/usr/share/consolefonts/lat0-10.psf.gz"},
    {"h11_CAG", 11, "/usr/share/console-cyrillic/CAG-8x11.psf"},
    {"h12_lat1", 12, "/usr/share/consolefonts/lat1-12.psf.gz"},
    {"h13_Lat15_Fixed", 13, "/usr/share/consolefonts/Lat15-Fixed13.psf.gz"},
    {"h14_866", 14, "/usr/share/console-cyrillic/866_8x14.psf"},
    {"h15_Lat15_Fixed", 15, "/usr/share/consolefonts/Lat15-Fixed15.psf.gz"},
    {"h16_866", 16, "/usr/share/console-cyrillic/866_8x16.psf"},
    {"h17_stretched", 17, nullptr},
    {"h18_Lat15_Fixed", 18, "/usr/share/consolefonts/Lat15-Fixed18.psf.gz"},
    {"h19_lat4", 19, "/usr/share/consolefonts/lat4-19.psf.gz"},
    {"h20_tis_ptcufont", 20, "/usr/share/consolefonts/tis-ptcufont.f20.psf.gz"},
    {"h21_stretched", 21, nullptr},
    {"h22_stretched", 22, nullptr},
    {"h23_stretched", 23, nullptr},
    {"h24_tis_ptkmfont", 24, "/usr/share/consolefonts/tis-ptkmfont.f24.psf.gz"},
    {"h25_stretched", 25, nullptr},
    {"h26_stretched", 26, nullptr},
    {"h27_stretched", 27, nullptr},
    {"h28_stretched", 28, nullptr},
    {"h29_stretched", 29, nullptr},
    {"h30_stretched", 30, nullptr},
    {"h31_stretched", 31, nullptr},
    {"h32_stretched", 32, nullptr},
};

Bytes stretched(unsigned height) {
  const PsfGlyphs font = psfGlyphs("/usr/share/console-cyrillic/866_8x16.psf");
  Bytes out;
  if (font.height != 16) return out;
  for (unsigned g = 0; g < 256; ++g)
    for (unsigned r = 0; r < height; ++r) out.push_back(font.glyphs[g * 16 + r * 16 / height]);
  return out;
}

class EveryHeight : public testing::TestWithParam<HeightCase> {};

TEST_P(EveryHeight, FoundAtItsOwnHeight) {
  const HeightCase& c = GetParam();
  Bytes glyphs;
  if (c.path == nullptr) {
    glyphs = stretched(c.height);
  } else {
    const PsfGlyphs font = psfGlyphs(c.path);
    ASSERT_EQ(font.height, c.height) << c.path;
    glyphs.assign(font.glyphs.begin(), font.glyphs.begin() + 256 * c.height);
  }
  ASSERT_EQ(glyphs.size(), 256u * c.height);
  expectFontAt(find(between(glyphs)), kAt, c.height);
}

INSTANTIATE_TEST_SUITE_P(Heights, EveryHeight, testing::ValuesIn(kHeights),
                         [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------- 512 glyphs
class FiveHundredTwelve : public testing::TestWithParam<UnseenCase> {};

TEST_P(FiveHundredTwelve, OneCandidateOfAllItsGlyphs) {
  const PsfGlyphs font = psfGlyphs(GetParam().path);
  ASSERT_EQ(font.count, 512u) << GetParam().path;
  const std::vector<Candidate> list = find(between(font.glyphs));
  expectFontAt(list, kAt, font.height);
  EXPECT_EQ(list[0].glyphs, 512);
  EXPECT_EQ(list[0].lastCode, 511);
  for (std::size_t i = 1; i < list.size(); ++i) {
    const bool inside = list[i].offset < kAt + 512 * font.height && list[i].offset >= kAt;
    EXPECT_FALSE(inside && list[i].score >= 50) << list[i].offset;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Packages, FiveHundredTwelve,
    testing::Values(
        UnseenCase{"setup_Uni1_VGA8", "/usr/share/consolefonts/Uni1-VGA8.psf.gz"},
        UnseenCase{"setup_Uni2_Terminus16", "/usr/share/consolefonts/Uni2-Terminus16.psf.gz"},
        // Accented capitals reach rows the first half leaves blank.
        UnseenCase{"setup_FullGreek_VGA16", "/usr/share/consolefonts/FullGreek-VGA16.psf.gz"},
        // Ethiopic syllables behind the Latin half, drawn in other rows.
        UnseenCase{"data_Goha_14", "/usr/share/consolefonts/Goha-14.psf.gz"},
        // A braille set behind the Latin half.
        UnseenCase{"data_lat9wbrl_08", "/usr/share/consolefonts/lat9wbrl-08.psf.gz"},
        // A blank top row and none at the bottom, as lat4-08.
        UnseenCase{"data_LatArCyrHeb_08", "/usr/share/consolefonts/LatArCyrHeb-08.psf.gz"}),
    [](const auto& info) { return std::string(info.param.name); });

// The search table of an ELF file's .eh_frame_hdr, as every program and
// library has one: pairs of 32-bit offsets, both rising. Read as 8-row
// glyphs, its rows repeat in every cell much as a font's do.
Bytes unwindTable(unsigned entries, unsigned seed) {
  std::mt19937 random(seed);
  Bytes out;
  std::uint32_t code = 0xFFEE9404u, frame = 0x00011DF0u;
  auto put = [&](std::uint32_t v) {
    for (int k = 0; k < 4; ++k) out.push_back(static_cast<std::uint8_t>(v >> (8 * k)));
  };
  for (unsigned i = 0; i < entries; ++i) {
    put(code);
    put(frame);
    code += 16 * (1 + random() % 64);
    frame += 20 + 4 * (random() % 8);
  }
  return out;
}

// A font of 256 glyphs followed by other data is no font of 512, and the
// data behind it keeps its own font.
struct FollowedCase {
  const char* name;
  const char* font;
  Bytes (*after)();
  unsigned afterHeight;  // of a font in the data behind; 0: none
};

void PrintTo(const FollowedCase& c, std::ostream* out) { *out << c.name; }

Bytes glyphsOf(const char* path) { return psfGlyphs(path).glyphs; }

const FollowedCase kFollowed[] = {
    {"cyrillic_866_8x16_then_libc", "/usr/share/console-cyrillic/866_8x16.psf",
     [] { return readFile("/usr/lib/x86_64-linux-gnu/libc.so.6"); }, 0},
    {"data_lat1_08_then_unwind_table", "/usr/share/consolefonts/lat1-08.psf.gz",
     [] { return unwindTable(2048, 3); }, 0},
    {"data_lat0_08_then_unwind_table", "/usr/share/consolefonts/lat0-08.psf.gz",
     [] { return unwindTable(2048, 4); }, 0},
    // Its own height reads the taller font as glyphs much like its own.
    {"data_gr8x7_then_an_8x8_font", "/usr/share/consolefonts/gr8x7.psf.gz",
     [] { return glyphsOf("/usr/share/consolefonts/Greek-VGA8.psf.gz"); }, 8},
    {"data_default8x9_then_an_8x16_font", "/usr/share/consolefonts/default8x9.psf.gz",
     [] { return glyphsOf("/usr/share/consolefonts/lat9-16.psf.gz"); }, 16},
};

class FollowedFont : public testing::TestWithParam<FollowedCase> {};

TEST_P(FollowedFont, Keeps256Glyphs) {
  const FollowedCase& c = GetParam();
  const PsfGlyphs font = psfGlyphs(c.font);
  ASSERT_EQ(font.count, 256u) << c.font;
  const Bytes after = c.after();
  ASSERT_FALSE(after.empty());
  Bytes data = randomBytes(kAt, 4);
  append(data, font.glyphs);
  append(data, after);
  const std::vector<Candidate> list = find(data);
  // With nothing but data behind it, the font is the best of all.
  if (c.afterHeight == 0) expectFontAt(list, kAt, font.height);
  const Candidate top = best(list, font.height, Layout::Direct);
  EXPECT_EQ(top.offset, kAt);
  EXPECT_GE(top.score, 50);
  EXPECT_EQ(top.glyphs, 256);
  EXPECT_FALSE(top.partial());
  if (c.afterHeight != 0) {
    const Candidate behind = best(list, c.afterHeight, Layout::Direct);
    EXPECT_EQ(behind.offset, kAt + 256 * font.height);
    EXPECT_GE(behind.score, 50);
  }
}

INSTANTIATE_TEST_SUITE_P(Data, FollowedFont, testing::ValuesIn(kFollowed),
                         [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------- braille sets
// Braille sets drawn here in shapes no console font has: found by their
// structure (glyph n the dots of the bits of n in the order of U+2800 + n),
// not by known bytes; the same dots in another order, or with many glyphs
// drawn otherwise, are no braille set.
struct BrailleCase {
  const char* name;
  unsigned height;
  unsigned dotRows[4];    // first row of each dot row
  unsigned dotSize;       // rows and columns of a dot
  unsigned columns[2];    // leftmost pixel of each dot column (0 at the left)
  bool rowMajor;          // bits numbered along the rows instead
  unsigned broken;        // glyphs replaced by other bytes
  bool isFont;
};

void PrintTo(const BrailleCase& c, std::ostream* out) { *out << c.name; }

Bytes brailleSet(const BrailleCase& c) {
  // Bit of the dot at dot row r, column k: U+2800 numbers the left column
  // 0, 1, 2, 6 and the right one 3, 4, 5, 7 from the top.
  const unsigned unicode[4][2] = {{0, 3}, {1, 4}, {2, 5}, {6, 7}};
  Bytes out(256 * c.height, 0);
  for (unsigned n = 0; n < 256; ++n) {
    for (unsigned r = 0; r < 4; ++r) {
      for (unsigned k = 0; k < 2; ++k) {
        const unsigned bit = c.rowMajor ? 2 * r + k : unicode[r][k];
        if (((n >> bit) & 1u) == 0) continue;
        for (unsigned y = 0; y < c.dotSize; ++y)
          for (unsigned x = 0; x < c.dotSize; ++x)
            out[n * c.height + c.dotRows[r] + y] |= static_cast<std::uint8_t>(0x80u >> (c.columns[k] + x));
      }
    }
  }
  const Bytes noise = randomBytes(c.broken * c.height, 31);
  for (unsigned i = 0; i < c.broken; ++i)  // every tenth glyph from 9 on, none of one dot
    std::copy(noise.begin() + i * c.height, noise.begin() + (i + 1) * c.height,
              out.begin() + (9 + 10 * i) * c.height);
  return out;
}

const BrailleCase kBraille[] = {
    {"tall_square_dots", 20, {2, 6, 10, 14}, 3, {0, 4}, false, 0, true},
    {"short_single_pixel_dots", 6, {1, 2, 3, 4}, 1, {2, 4}, false, 0, true},
    {"a_few_glyphs_drawn_otherwise", 12, {2, 4, 6, 8}, 1, {1, 4}, false, 4, true},
    {"dots_numbered_along_rows", 20, {2, 6, 10, 14}, 3, {0, 4}, true, 0, false},
    {"many_glyphs_drawn_otherwise", 12, {2, 4, 6, 8}, 1, {1, 4}, false, 16, false},
};

class BrailleSet : public testing::TestWithParam<BrailleCase> {};

TEST_P(BrailleSet, KnownByItsDots) {
  const BrailleCase& c = GetParam();
  const std::vector<Candidate> list = find(between(brailleSet(c)));
  if (!c.isFont) {
    for (const Candidate& other : list) EXPECT_LT(other.score, 50) << other.offset;
    return;
  }
  ASSERT_FALSE(list.empty());
  EXPECT_EQ(list[0].offset, kAt);
  EXPECT_EQ(list[0].height, c.height);
  EXPECT_EQ(list[0].glyphs, 256);
  EXPECT_GE(list[0].score, 50);
  EXPECT_TRUE(list[0].reasons & finder::kBrailleDots);
}

INSTANTIATE_TEST_SUITE_P(Drawn, BrailleSet, testing::ValuesIn(kBraille),
                         [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------- a short font after random bytes
// The SeaBIOS 8x8 font at an odd offset after random bytes in a larger
// buffer: found at its height, and no taller reading of its bytes or of
// those before it reaches 50.
TEST(FinderHeights, SeaBios8x8AfterRandomBytes) {
  const Bytes rom = readFile("/usr/share/seabios/vgabios-stdvga.bin");
  ASSERT_GE(rom.size(), 37312u + 2048);
  const std::uint32_t at = 777777;
  Bytes data = randomBytes(at, 21);
  data.insert(data.end(), rom.begin() + 37312, rom.begin() + 37312 + 2048);
  append(data, randomBytes(300001, 22));
  const std::vector<Candidate> list = find(data, 3);
  expectFontAt(list, at, 8);
  for (const Candidate& c : list) {
    if (c.height == 8) continue;
    const bool near = c.offset + 8192 > at && c.offset < at + 2048;
    EXPECT_FALSE(near && c.score >= 50) << "8x" << int(c.height) << " at " << c.offset;
  }
}

// ---------------------------------------------------------------- partial fonts
// Only the printable glyphs 0x20..0x7E of a font, with other data around
// them: reported at the offset of glyph 0x20 with that range.
struct PartialCase {
  const char* name;
  const char* path;
  int around;  // 0 random bytes, 1 a program's code, 2 zero bytes
};

void PrintTo(const PartialCase& c, std::ostream* out) { *out << c.name; }

const PartialCase kPartial[] = {
    {"cyrillic_866_8x16_in_random", "/usr/share/console-cyrillic/866_8x16.psf", 0},
    {"cyrillic_866_8x16_in_code", "/usr/share/console-cyrillic/866_8x16.psf", 1},
    {"cyrillic_866_8x8_in_random", "/usr/share/console-cyrillic/866_8x8.psf", 0},
    {"cyrillic_866_8x14_in_zeros", "/usr/share/console-cyrillic/866_8x14.psf", 2},
    {"setup_Lat2_Terminus16_in_code", "/usr/share/consolefonts/Lat2-Terminus16.psf.gz", 1},
};

class PartialFont : public testing::TestWithParam<PartialCase> {};

TEST_P(PartialFont, ReportedWithItsDrawnRange) {
  const PartialCase& c = GetParam();
  const PsfGlyphs font = psfGlyphs(c.path);
  ASSERT_GE(font.count, 256u);
  const Bytes code = programSample();
  ASSERT_EQ(code.size(), 8000u);
  auto other = [&](std::size_t count, unsigned seed) {
    if (c.around == 0) return randomBytes(count, seed);
    if (c.around == 1) return Bytes(code.begin() + seed, code.begin() + seed + count);
    return Bytes(count, 0);
  };
  const std::uint32_t at = 5003;
  Bytes data = other(at, 1);
  data.insert(data.end(), font.glyphs.begin() + 0x20 * font.height,
              font.glyphs.begin() + 0x7F * font.height);
  append(data, other(7000, 2));
  const std::vector<Candidate> list = find(data);
  ASSERT_FALSE(list.empty());
  const Candidate& top = list[0];
  EXPECT_EQ(top.offset, at);
  EXPECT_EQ(top.height, font.height);
  EXPECT_TRUE(top.partial());
  EXPECT_EQ(top.firstCode, 0x20);
  EXPECT_EQ(top.lastCode, 0x7E);
  EXPECT_GE(top.score, 50);
}

INSTANTIATE_TEST_SUITE_P(Fonts, PartialFont, testing::ValuesIn(kPartial),
                         [](const auto& info) { return std::string(info.param.name); });

// giflib carries an 8x8 font of the 128 ASCII codes (GifAsciiTable8x8) for
// drawing text into pictures: found as a partial font at its first glyph.
TEST(FinderPartial, GiflibAsciiTable) {
  const Bytes lib = readFile("/usr/lib/x86_64-linux-gnu/libgif.so.7");
  if (lib.empty()) GTEST_SKIP() << "libgif.so.7 (package libgif7) is not installed";
  // Glyph 1 of the table (a smiling face) after the blank glyph 0.
  const std::uint8_t face[16] = {0, 0, 0, 0, 0, 0, 0, 0, 0x3C, 0x42, 0xA5, 0x81, 0xBD, 0x42, 0x3C, 0};
  const auto hit = std::search(lib.begin(), lib.end(), face, face + 16);
  ASSERT_NE(hit, lib.end());
  const auto table = static_cast<std::uint32_t>(hit - lib.begin());
  const std::vector<Candidate> list = find(lib);
  ASSERT_FALSE(list.empty());
  EXPECT_EQ(list[0].offset, table);
  EXPECT_EQ(list[0].height, 8);
  EXPECT_EQ(list[0].firstCode, 0);
  EXPECT_GE(list[0].lastCode, 0x7E);
  EXPECT_LE(list[0].lastCode, 0x80);
  EXPECT_TRUE(list[0].partial());
  EXPECT_GE(list[0].score, 50);
}

// ---------------------------------------------------------------- gzip
Bytes gzipOf(const Bytes& plain) {
  Bytes packed;
  return gzipCompress(plain.data(), plain.size(), &packed) ? packed : Bytes{};
}

TEST(FinderGzip, AWholePsfGzFile) {
  const Bytes file = readFile("/usr/share/consolefonts/Lat2-Terminus16.psf.gz");
  ASSERT_FALSE(file.empty());
  const std::vector<Candidate> list = find(file);
  ASSERT_FALSE(list.empty());
  EXPECT_EQ(list[0].layout, Layout::Psf1);
  EXPECT_EQ(list[0].member, Packing::Gzip);
  EXPECT_EQ(list[0].memberOffset, 0u);
  EXPECT_EQ(list[0].offset, 4u) << "counted in the decompressed font";
  EXPECT_EQ(list[0].height, 16);
  EXPECT_EQ(list[0].score, 100);
}

// Raw glyphs packed into a member at an odd offset of a firmware-like
// image, the member's glyphs themselves at an odd offset inside it.
TEST(FinderGzip, RawGlyphsInAMemberInsideAnImage) {
  const PsfGlyphs font = psfGlyphs("/usr/share/console-cyrillic/866_8x14.psf");
  ASSERT_EQ(font.count, 256u);
  Bytes plain = randomBytes(333, 5);
  append(plain, font.glyphs);
  append(plain, randomBytes(777, 6));
  const Bytes member = gzipOf(plain);
  ASSERT_FALSE(member.empty());
  Bytes image = randomBytes(65537, 7);
  append(image, member);
  append(image, Bytes(9999, 0xFF));
  const std::vector<Candidate> list = find(image);
  ASSERT_FALSE(list.empty());
  EXPECT_EQ(list[0].member, Packing::Gzip);
  EXPECT_EQ(list[0].memberOffset, 65537u);
  EXPECT_EQ(list[0].offset, 333u);
  EXPECT_EQ(list[0].height, 14);
  EXPECT_EQ(list[0].layout, Layout::Direct);
  EXPECT_GE(list[0].score, 50);
}

// A member's contents come from outside: inflating stops at the limit, and
// a member cut short gives what came before the cut.
TEST(FinderGzip, InflatingIsBounded) {
  const Bytes zeros(8u << 20, 0);
  const Bytes bomb = gzipOf(zeros);
  ASSERT_FALSE(bomb.empty());
  ASSERT_LT(bomb.size(), 64u << 10);
  const auto size = static_cast<std::uint32_t>(bomb.size());
  EXPECT_EQ(inflateAsFarAsItGoes(bomb.data(), size, 0, 1u << 20).size(), 1u << 20);
  EXPECT_EQ(inflateAsFarAsItGoes(bomb.data(), size, 0, finder::kGzipMemberLimit).size(), 8u << 20);
  const Bytes text = randomBytes(100000, 9);
  const Bytes packed = gzipOf(text);
  const Bytes half = inflateAsFarAsItGoes(packed.data(), packed.size() / 2, 0, finder::kGzipMemberLimit);
  EXPECT_GT(half.size(), 10000u);
  EXPECT_LT(half.size(), text.size());
  EXPECT_TRUE(std::equal(half.begin(), half.end(), text.begin()));
  EXPECT_TRUE(inflateAsFarAsItGoes(packed.data(), 9, 0, finder::kGzipMemberLimit).empty()) << "shorter than a header";
}

}  // namespace
