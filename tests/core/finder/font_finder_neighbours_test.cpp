// Fonts of different heights one right behind the other: the earlier one
// ends where the later one begins (its range is the glyphs it really has),
// the later one is whole; both at their own offsets. Built from console
// fonts in seeded bytes, and found in libaa, whose font records point at
// them (the offsets below are the data pointers of its aa_font* records,
// read from the library's relocations with readelf -r).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/finder/font_finder.h"
#include "tests/core/finder/finder_fixtures.h"

namespace {

using finder::Candidate;
using finder::Layout;
using namespace finder_fixtures;

std::vector<Candidate> find(const Bytes& data) {
  finder::ScanOptions options;
  options.threads = 2;
  return finder::findFonts(data.data(), static_cast<std::uint32_t>(data.size()), options).candidates;
}

const Candidate* at(const std::vector<Candidate>& list, std::uint32_t offset, unsigned height) {
  for (const Candidate& c : list)
    if (c.offset == offset && c.height == height && c.score >= 50) return &c;
  return nullptr;
}

struct PairCase {
  const char* name;
  const char* earlier;  // a PSF font, of which the first `glyphs` are kept
  unsigned glyphs;
  const char* later;    // a PSF font, whole
};

void PrintTo(const PairCase& c, std::ostream* os) { *os << c.name; }

const PairCase kPairs[] = {
    // libaa's layout: an 8x8 of 136 glyphs right before an 8x16.
    {"Short8Before16", "/usr/share/consolefonts/Lat15-VGA8.psf.gz", 136,
     "/usr/share/consolefonts/Lat15-VGA16.psf.gz"},
    // A taller one cut short by a shorter one.
    {"Cut16Before14", "/usr/share/console-cyrillic/866_8x16.psf", 210,
     "/usr/share/console-cyrillic/866_8x14.psf"},
    {"Cut14Before8", "/usr/share/console-cyrillic/866_8x14.psf", 180,
     "/usr/share/consolefonts/Lat15-VGA8.psf.gz"},
};

class FontNeighbours : public testing::TestWithParam<PairCase> {};

TEST_P(FontNeighbours, BothAtTheirOffsetsTheEarlierEndingWhereTheLaterBegins) {
  const PairCase& p = GetParam();
  const PsfGlyphs a = psfGlyphs(p.earlier), b = psfGlyphs(p.later);
  ASSERT_GE(a.count, p.glyphs);
  ASSERT_EQ(b.count, 256u);
  Bytes data = randomBytes(30001, 41);
  const auto first = static_cast<std::uint32_t>(data.size());
  data.insert(data.end(), a.glyphs.begin(), a.glyphs.begin() + p.glyphs * a.height);
  const auto second = static_cast<std::uint32_t>(data.size());
  data.insert(data.end(), b.glyphs.begin(), b.glyphs.begin() + 256 * b.height);
  append(data, randomBytes(20003, 42));
  const std::vector<Candidate> list = find(data);
  const Candidate* e = at(list, first, a.height);
  const Candidate* l = at(list, second, b.height);
  ASSERT_NE(e, nullptr) << "the earlier font";
  ASSERT_NE(l, nullptr) << "the later font";
  EXPECT_EQ(e->firstCode, 0);
  EXPECT_EQ(e->lastCode, p.glyphs - 1);
  EXPECT_FALSE(l->partial());
  for (const Candidate& c : list)
    if (c.score >= 50) {
      EXPECT_TRUE(&c == e || &c == l) << c.offset << " 8x" << unsigned{c.height};
    }
}

INSTANTIATE_TEST_SUITE_P(Pairs, FontNeighbours, testing::ValuesIn(kPairs),
                         [](const auto& info) { return std::string(info.param.name); });

// libaa1's fonts: every record's data at its own offset, with its height
// and range (the 8x8 of 136 glyphs ends where the 8x16 begins).
TEST(FinderRealFonts, LibaaFontsAtTheirDataPointers) {
  const Bytes file = readFile("/usr/lib/x86_64-linux-gnu/libaa.so.1.0.4");
  if (file.empty()) GTEST_SKIP() << "libaa1 is not installed";
  struct Font {
    const char* symbol;
    std::uint32_t offset;
    unsigned height, lastCode;
  };
  const Font fonts[] = {
      {"aa_fontgl", 0x12CA0, 8, 135},   {"aa_font16", 0x130E0, 16, 255},
      {"aa_font14", 0x14120, 14, 255},  {"aa_fontX13", 0x15C60, 13, 255},
      {"aa_font9", 0x182C0, 9, 255},    {"aa_font8", 0x18BE0, 8, 255},
      {"aa_fontline", 0x19400, 8, 255},
  };
  const std::vector<Candidate> list = find(file);
  for (const Font& f : fonts) {
    const Candidate* c = at(list, f.offset, f.height);
    ASSERT_NE(c, nullptr) << f.symbol;
    EXPECT_EQ(c->firstCode, 0) << f.symbol;
    EXPECT_EQ(c->lastCode, f.lastCode) << f.symbol;
    EXPECT_EQ(c->layout, Layout::Direct) << f.symbol;
  }
}

}  // namespace
