// The font finder on real files of Debian packages (seabios, console-cyrillic,
// console-setup-linux, console-data) and on synthetic containers and data
// without fonts.
#include <gtest/gtest.h>

#include <ostream>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "core/finder/font_finder.h"
#include "core/tools/rom_addressing_logic.h"
#include "tests/core/finder/finder_fixtures.h"

namespace {

using finder::Candidate;
using finder::Layout;
using Bytes = std::vector<std::uint8_t>;

Bytes readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// A .psf.gz of the console packages, unpacked by gzip into a temporary file
// named after the running test (ctest runs the cases side by side).
Bytes readGzip(const std::string& path) {
  const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
  std::string name = std::string(test->test_suite_name()) + "." + test->name();
  for (char& ch : name)
    if (ch == '/') ch = '_';
  const std::string out = testing::TempDir() + "finder_" + name + ".bin";
  const std::string command = "gzip -dc '" + path + "' > '" + out + "'";
  if (std::system(command.c_str()) != 0) return {};
  return readFile(out);
}

Bytes randomBytes(std::size_t count, unsigned seed) {
  std::mt19937 random(seed);
  Bytes bytes(count);
  for (auto& b : bytes) b = static_cast<std::uint8_t>(random());
  return bytes;
}

std::vector<Candidate> find(const Bytes& data, unsigned threads = 2) {
  finder::ScanOptions options;
  options.threads = threads;
  return finder::findFonts(data.data(), static_cast<std::uint32_t>(data.size()), options).candidates;
}

// The best candidate of a height and layout, or one of height 0.
Candidate best(const std::vector<Candidate>& list, unsigned height, Layout layout) {
  for (const Candidate& c : list)
    if (c.height == height && c.layout == layout) return c;
  return {};
}

// ---------------------------------------------------------------- SeaBIOS
// Offsets from `pmvexa-tool find /usr/share/seabios/vgabios-*.bin` (the
// 8x16, 8x14 and 8x8 fonts follow each other: +4096, +3584); the 8x16 one of
// stdvga is also the offset of the program's demo.
struct RomCase {
  const char* name;
  const char* file;
  std::uint32_t font16, font14, font8;
};

void PrintTo(const RomCase& c, std::ostream* os) { *os << c.name; }

const RomCase kRoms[] = {
    {"ati", "vgabios-ati.bin", 29632, 33728, 37312},
    {"bochs_display", "vgabios-bochs-display.bin", 18688, 22784, 26368},
    {"cirrus", "vgabios-cirrus.bin", 29312, 33408, 36992},
    {"isavga", "vgabios-isavga.bin", 29216, 33312, 36896},
    {"qxl", "vgabios-qxl.bin", 29632, 33728, 37312},
    {"ramfb", "vgabios-ramfb.bin", 18848, 22944, 26528},
    {"stdvga", "vgabios-stdvga.bin", 29632, 33728, 37312},
    {"virtio", "vgabios-virtio.bin", 29632, 33728, 37312},
    {"vmware", "vgabios-vmware.bin", 29632, 33728, 37312},
};

class SeaBiosFonts : public testing::TestWithParam<RomCase> {};

void expectRomFonts(const std::vector<Candidate>& list, Layout layout, const RomCase& rom) {
  const struct {
    unsigned height;
    std::uint32_t offset;
  } fonts[] = {{16, rom.font16}, {14, rom.font14}, {8, rom.font8}};
  for (const auto& f : fonts) {
    const Candidate c = best(list, f.height, layout);
    EXPECT_EQ(c.offset, f.offset) << "8x" << f.height;
    EXPECT_GE(c.score, 50) << "8x" << f.height;
  }
  // The three fonts are the three best candidates.
  ASSERT_GE(list.size(), 3u);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(list[i].layout, layout) << i;
}

TEST_P(SeaBiosFonts, DirectImage) {
  const Bytes rom = readFile(std::string("/usr/share/seabios/") + GetParam().file);
  ASSERT_FALSE(rom.empty());
  expectRomFonts(find(rom), Layout::Direct, GetParam());
}

TEST_P(SeaBiosFonts, AfterAnInterleaveConversion) {
  const Bytes rom = readFile(std::string("/usr/share/seabios/") + GetParam().file);
  ASSERT_FALSE(rom.empty());
  Bytes interleaved(rom.size());
  directToInterleaved(rom.data(), interleaved.data(), static_cast<std::uint32_t>(rom.size()));
  ASSERT_TRUE(finder::looksInterleaved(interleaved.data(), static_cast<std::uint32_t>(rom.size())));
  expectRomFonts(find(interleaved), Layout::Interleaved, GetParam());
}

// An interleaved image whose signature bytes (0x55 at 0, 0xAA at the
// start of the second half) are gone is recognised by its fonts: the even
// and odd rows of each, half the file apart.
TEST_P(SeaBiosFonts, AfterAnInterleaveConversionWithoutSignature) {
  const Bytes rom = readFile(std::string("/usr/share/seabios/") + GetParam().file);
  ASSERT_FALSE(rom.empty());
  const auto size = static_cast<std::uint32_t>(rom.size());
  Bytes interleaved(rom.size());
  directToInterleaved(rom.data(), interleaved.data(), size);
  interleaved[0] = 0;
  interleaved[size / 2] = 0;
  ASSERT_FALSE(finder::looksInterleaved(interleaved.data(), size));
  expectRomFonts(find(interleaved), Layout::Interleaved, GetParam());
}

INSTANTIATE_TEST_SUITE_P(Roms, SeaBiosFonts, testing::ValuesIn(kRoms),
                         [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------- console fonts
struct ConsoleCase {
  const char* name;
  const char* path;
  Layout layout;
  std::uint32_t offset;  // of the glyphs: 4 for PSF1, the header size for PSF2
  unsigned height, width;
  bool viewable;
};

void PrintTo(const ConsoleCase& c, std::ostream* os) { *os << c.name; }

// Header values as `pmvexa-tool find FILE` and `info FILE` list them.
const ConsoleCase kConsoleFonts[] = {
    {"cyrillic_866_8x16", "/usr/share/console-cyrillic/866_8x16.psf", Layout::Psf1, 4, 16, 8, true},
    {"cyrillic_866_8x14", "/usr/share/console-cyrillic/866_8x14.psf", Layout::Psf1, 4, 14, 8, true},
    {"cyrillic_866_8x8", "/usr/share/console-cyrillic/866_8x8.psf", Layout::Psf1, 4, 8, 8, true},
    {"cyrillic_Cyr_a8x16", "/usr/share/console-cyrillic/Cyr_a8x16.psf", Layout::Psf1, 4, 16, 8, true},
    {"cyrillic_alt_8x14", "/usr/share/console-cyrillic/alt_8x14.psf", Layout::Psf1, 4, 14, 8, true},
    {"setup_Lat2_Terminus16", "/usr/share/consolefonts/Lat2-Terminus16.psf.gz", Layout::Psf1, 4, 16, 8, true},
    {"setup_Lat2_VGA14", "/usr/share/consolefonts/Lat2-VGA14.psf.gz", Layout::Psf1, 4, 14, 8, true},
    {"setup_Uni2_Terminus32x16", "/usr/share/consolefonts/Uni2-Terminus32x16.psf.gz", Layout::Psf2, 32, 32, 16, true},
    {"data_default8x16", "/usr/share/consolefonts/default8x16.psf.gz", Layout::Psf1, 4, 16, 8, true},
    {"data_lat1_12", "/usr/share/consolefonts/lat1-12.psf.gz", Layout::Psf2, 32, 12, 8, true},
    // Its letters keep a blank top row and none at the bottom, so the view
    // one row further reads as well; the block glyphs tell them apart.
    {"data_lat4_08", "/usr/share/consolefonts/lat4-08.psf.gz", Layout::Psf1, 4, 8, 8, true},
    // Braille sets: no letters, the dot patterns instead.
    {"data_brl_08", "/usr/share/consolefonts/brl-08.psf.gz", Layout::Psf1, 4, 8, 8, true},
    {"data_brl_16", "/usr/share/consolefonts/brl-16.psf.gz", Layout::Psf1, 4, 16, 8, true},
};

Bytes readFont(const std::string& path) {
  return path.size() > 3 && path.compare(path.size() - 3, 3, ".gz") == 0 ? readGzip(path)
                                                                         : readFile(path);
}

class ConsoleFonts : public testing::TestWithParam<ConsoleCase> {};

TEST_P(ConsoleFonts, ByHeader) {
  const ConsoleCase& t = GetParam();
  const Bytes file = readFont(t.path);
  ASSERT_FALSE(file.empty());
  const std::vector<Candidate> list = find(file);
  ASSERT_FALSE(list.empty());
  EXPECT_EQ(list[0].layout, t.layout);
  EXPECT_EQ(list[0].offset, t.offset);
  EXPECT_EQ(list[0].height, t.height);
  EXPECT_EQ(list[0].width, t.width);
  EXPECT_EQ(list[0].viewable, t.viewable);
  EXPECT_EQ(list[0].score, 100);
  // The glyphs behind the header are the container's, not a second hit.
  for (std::size_t i = 1; i < list.size(); ++i) EXPECT_LT(list[i].score, 50) << list[i].offset;
}

INSTANTIATE_TEST_SUITE_P(Packages, ConsoleFonts, testing::ValuesIn(kConsoleFonts),
                         [](const auto& info) { return std::string(info.param.name); });

// The fonts of the table that the scan finds without a header: 8 wide.
std::vector<ConsoleCase> eightWideFonts() {
  std::vector<ConsoleCase> fonts;
  for (const ConsoleCase& c : kConsoleFonts)
    if (c.width == 8) fonts.push_back(c);
  return fonts;
}

class HeaderStripped : public testing::TestWithParam<ConsoleCase> {};

// The glyphs without their header, at an odd offset between seeded random
// bytes or a piece of a program (the checked-in sample) and that program
// piece again: found at their first byte.
TEST_P(HeaderStripped, FoundAtAnOddOffset) {
  const ConsoleCase& t = GetParam();
  const Bytes file = readFont(t.path);
  ASSERT_GE(file.size(), t.offset + 256u * t.height);
  const Bytes program = finder_fixtures::programSample();
  ASSERT_EQ(program.size(), 8000u);
  for (std::uint32_t at : {1001u, 4099u}) {
    Bytes data = at == 1001 ? randomBytes(at, at) : Bytes(program.begin(), program.begin() + at);
    data.insert(data.end(), file.begin() + t.offset, file.begin() + t.offset + 256 * t.height);
    data.insert(data.end(), program.begin(), program.end());
    const std::vector<Candidate> list = find(data);
    ASSERT_FALSE(list.empty()) << at;
    EXPECT_EQ(list[0].offset, at);
    EXPECT_EQ(list[0].height, t.height);
    EXPECT_EQ(list[0].layout, Layout::Direct);
    EXPECT_GE(list[0].score, 50);
  }
}

INSTANTIATE_TEST_SUITE_P(Packages, HeaderStripped, testing::ValuesIn(eightWideFonts()),
                         [](const auto& info) { return std::string(info.param.name); });

// A DOS code-page entry of console-data: `pmvexa-tool info` lists its fonts
// at 40 (8x16), 4142 (8x14) and 7732 (8x8): 28 + 6 + 6 bytes of headers, then
// each font behind its own 6-byte header.
TEST(FinderContainers, CodePageEntryFile) {
  for (const char* page : {"737", "161"}) {
    const Bytes file = readFile(std::string("/usr/share/consolefonts/") + page + ".cp");
    ASSERT_EQ(file.size(), 9780u);
    const std::vector<Candidate> list = find(file);
    ASSERT_EQ(list.size(), 3u) << page;
    const std::uint32_t offsets[] = {40, 4142, 7732};
    const unsigned heights[] = {16, 14, 8};
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(list[i].layout, Layout::CodePage);
      EXPECT_EQ(list[i].offset, offsets[i]);
      EXPECT_EQ(list[i].height, heights[i]);
      EXPECT_EQ(list[i].codePage, std::atoi(page));
    }
  }
}

// ---------------------------------------------------------------- synthetic
void le16(Bytes& b, std::size_t at, unsigned v) {
  b[at] = static_cast<std::uint8_t>(v);
  b[at + 1] = static_cast<std::uint8_t>(v >> 8);
}
void le32(Bytes& b, std::size_t at, std::uint32_t v) {
  le16(b, at, v & 0xFFFF);
  le16(b, at + 2, v >> 16);
}

Bytes glyphs(const char* psf) {
  const Bytes file = readFile(psf);
  const unsigned height = file.size() > 4 ? file[3] : 0;
  if (height == 0 || file.size() < 4 + 256u * height) return {};
  return Bytes(file.begin() + 4, file.begin() + 4 + 256 * height);
}

TEST(FinderContainers, ViotblDirectoryListsEveryCodePageAndSize) {
  const Bytes f16 = glyphs("/usr/share/console-cyrillic/866_8x16.psf");
  const Bytes f8 = glyphs("/usr/share/console-cyrillic/866_8x8.psf");
  ASSERT_FALSE(f16.empty());
  ASSERT_FALSE(f8.empty());
  Bytes file(6, 0);  // header: the first entry's position, then unread bytes
  le16(file, 0, 6);
  auto entry = [&](unsigned codePage, unsigned height, const Bytes& font) {
    const std::size_t at = file.size();
    file.resize(at + 24, 0);
    le16(file, at, static_cast<unsigned>(24 + font.size()));  // entry length
    le16(file, at + 4, codePage);
    file[at + 10] = 8;  // cell width
    file[at + 11] = static_cast<std::uint8_t>(height);
    file.insert(file.end(), font.begin(), font.end());
    return static_cast<std::uint32_t>(at + 24);
  };
  const std::uint32_t a = entry(437, 16, f16), b = entry(437, 8, f8), c = entry(850, 16, f16);
  const std::vector<Candidate> list = find(file);
  ASSERT_EQ(list.size(), 3u);
  for (const Candidate& x : list) EXPECT_EQ(x.layout, Layout::Viotbl);
  auto has = [&](std::uint32_t offset, unsigned height, unsigned codePage) {
    for (const Candidate& x : list)
      if (x.offset == offset && x.height == height && x.codePage == codePage) return true;
    return false;
  };
  EXPECT_TRUE(has(a, 16, 437));
  EXPECT_TRUE(has(b, 8, 437));
  EXPECT_TRUE(has(c, 16, 850));
}

// A CPI file of one screen code page with an 8x16 and an 8x8 font.
Bytes cpiFile(bool drfont, std::uint32_t* font16, std::uint32_t* font8) {
  const Bytes f16 = glyphs("/usr/share/console-cyrillic/866_8x16.psf");
  const Bytes f8 = glyphs("/usr/share/console-cyrillic/866_8x8.psf");
  Bytes file(0x19, 0);
  std::memcpy(file.data(), drfont ? "\x7F" "DRFONT " : "\xFF" "FONT   ", 8);
  le16(file, 0x10, 1);  // one pointer
  file[0x12] = 1;       // pointer type
  std::size_t pools = 0;
  if (drfont) {
    file.resize(0x17 + 1 + 2 + 8);
    file[0x17] = 2;  // fonts per code page
    file[0x18] = 16;
    file[0x19] = 8;  // cell sizes; the pool positions at 0x1A, 0x1E
    pools = 0x1A;
  }
  const std::size_t info = file.size();
  le32(file, 0x13, static_cast<std::uint32_t>(info));
  file.resize(info + 2 + 28, 0);
  le16(file, info, 1);  // one code page
  const std::size_t entry = info + 2;
  le16(file, entry, 28);
  le32(file, entry + 2, 0);  // no next entry
  le16(file, entry + 6, 1);  // screen
  std::memcpy(file.data() + entry + 8, "EGA     ", 8);
  le16(file, entry + 16, 866);
  const std::size_t pageInfo = file.size();
  le32(file, entry + 24, static_cast<std::uint32_t>(pageInfo));
  file.resize(pageInfo + 6, 0);
  le16(file, pageInfo, drfont ? 2 : 1);
  le16(file, pageInfo + 2, 2);
  for (const Bytes* font : {&f16, &f8}) {
    const std::size_t at = file.size();
    file.resize(at + 6, 0);
    file[at] = static_cast<std::uint8_t>(font->size() / 256);  // height
    file[at + 1] = 8;
    le16(file, at + 4, 256);
    if (!drfont) {
      (font == &f16 ? *font16 : *font8) = static_cast<std::uint32_t>(file.size());
      file.insert(file.end(), font->begin(), font->end());
    }
  }
  if (drfont) {
    const std::size_t index = file.size();
    file.resize(index + 512, 0);
    for (unsigned i = 0; i < 256; ++i) le16(file, index + 2 * i, i);
    *font16 = static_cast<std::uint32_t>(file.size());
    file.insert(file.end(), f16.begin(), f16.end());
    *font8 = static_cast<std::uint32_t>(file.size());
    file.insert(file.end(), f8.begin(), f8.end());
    le32(file, pools, *font16);
    le32(file, pools + 4, *font8);
  }
  return file;
}

TEST(FinderContainers, CpiFontAndDrfontFiles) {
  for (bool drfont : {false, true}) {
    std::uint32_t at16 = 0, at8 = 0;
    const Bytes file = cpiFile(drfont, &at16, &at8);
    std::vector<Candidate> list;
    for (const Candidate& c : find(file))
      if (c.score >= 50) list.push_back(c);
    ASSERT_EQ(list.size(), 2u) << drfont;
    EXPECT_EQ(list[0].layout, Layout::Cpi);
    EXPECT_EQ(list[0].codePage, 866);
    EXPECT_EQ(best(list, 16, Layout::Cpi).offset, at16) << drfont;
    EXPECT_EQ(best(list, 8, Layout::Cpi).offset, at8) << drfont;
    EXPECT_TRUE(best(list, 8, Layout::Cpi).viewable);
  }
}

// A 9x14 list of twelve letters drawn from a real 8x14 font, with its end
// mark, between random bytes.
TEST(FinderNine, RecordListAtItsFirstRecord) {
  const Bytes f14 = glyphs("/usr/share/console-cyrillic/866_8x14.psf");
  ASSERT_FALSE(f14.empty());
  const std::uint32_t at = 3001;
  Bytes data = randomBytes(at, 7);
  for (unsigned code : {'A', 'B', 'D', 'H', 'K', 'M', 'N', 'R', 'W', 'm', 'n', 'w'}) {
    data.push_back(static_cast<std::uint8_t>(code));
    data.insert(data.end(), f14.begin() + code * 14, f14.begin() + code * 14 + 14);
  }
  data.push_back(0);
  const Bytes tail = randomBytes(3000, 8);
  data.insert(data.end(), tail.begin(), tail.end());
  const std::vector<Candidate> list = find(data);
  ASSERT_FALSE(list.empty());
  EXPECT_EQ(list[0].layout, Layout::Nine);
  EXPECT_EQ(list[0].offset, at);
  EXPECT_EQ(list[0].height, 14);
  EXPECT_EQ(list[0].records, 12u);
  EXPECT_GE(list[0].score, 50);
  EXPECT_TRUE(list[0].reasons & finder::kEndMark);
}

// ---------------------------------------------------------------- no fonts
struct NoFontCase {
  const char* name;
  Bytes (*make)();
};

void PrintTo(const NoFontCase& c, std::ostream* os) { *os << c.name; }

const NoFontCase kNoFonts[] = {
    {"random", [] { return randomBytes(3u << 20, 1); }},
    {"ls", [] { return readFile("/usr/bin/ls"); }},
    {"zeros", [] { return Bytes(1u << 20, 0); }},
    {"ones", [] { return Bytes(1u << 20, 0xFF); }},
    {"zeros_then_program", [] {
       Bytes b(100000, 0);
       const Bytes p = readFile("/usr/bin/ls");
       b.insert(b.end(), p.begin(), p.end());
       return b;
     }},
};

class NoFont : public testing::TestWithParam<NoFontCase> {};

TEST_P(NoFont, NothingReachesFifty) {
  const Bytes data = GetParam().make();
  ASSERT_FALSE(data.empty());
  for (const Candidate& c : find(data)) EXPECT_LT(c.score, 50) << c.offset << " " << int(c.height);
}

INSTANTIATE_TEST_SUITE_P(Data, NoFont, testing::ValuesIn(kNoFonts),
                         [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------- the scan itself
// A mixed buffer with a font straddling the 4 MiB unit of work of a thread.
Bytes mixedWithFontAt(std::uint32_t at) {
  Bytes data = randomBytes(12u << 20, 3);
  std::fill(data.begin() + (6u << 20), data.begin() + (7u << 20), 0);
  const Bytes f16 = glyphs("/usr/share/console-cyrillic/866_8x16.psf");
  std::copy(f16.begin(), f16.end(), data.begin() + at);
  return data;
}

TEST(FinderScan, SameResultOnOneThreadAndOnMany) {
  const std::uint32_t at = (4u << 20) - 517;  // glyph 0x20 lies before the boundary, 0x21 after
  const Bytes data = mixedWithFontAt(at);
  const std::vector<Candidate> one = find(data, 1), many = find(data, 5);
  ASSERT_FALSE(one.empty());
  EXPECT_EQ(one[0].offset, at);
  EXPECT_EQ(one[0].height, 16);
  ASSERT_EQ(one.size(), many.size());
  for (std::size_t i = 0; i < one.size(); ++i) {
    EXPECT_EQ(one[i].offset, many[i].offset);
    EXPECT_EQ(one[i].score, many[i].score);
  }
}

TEST(FinderScan, ReportsProgressAndStopsWhenCancelled) {
  const Bytes data = mixedWithFontAt(5000001);
  std::atomic<std::uint64_t> progress{0};
  std::atomic<bool> cancel{false};
  finder::ScanOptions options;
  options.progress = &progress;
  options.cancel = &cancel;
  const auto size = static_cast<std::uint32_t>(data.size());
  finder::ScanResult done = finder::findFonts(data.data(), size, options);
  EXPECT_FALSE(done.cancelled);
  EXPECT_EQ(progress.load(), finder::scanWork(data.data(), size));
  EXPECT_EQ(best(done.candidates, 16, Layout::Direct).offset, 5000001u);
  cancel = true;
  const finder::ScanResult stopped = finder::findFonts(data.data(), size, options);
  EXPECT_TRUE(stopped.cancelled);
  EXPECT_TRUE(stopped.candidates.empty());
}

// One font is one candidate, not a cloud of shifted copies: among the
// candidates of its height none other lies within the font.
TEST(FinderScan, NeighbouringOffsetsAreMerged) {
  const Bytes rom = readFile("/usr/share/seabios/vgabios-stdvga.bin");
  for (const Candidate& c : find(rom, 1)) {
    if (c.height != 16 || c.offset == 29632) continue;
    EXPECT_TRUE(c.offset + 4096 <= 29632 || c.offset >= 29632 + 4096) << c.offset;
  }
}

TEST(FinderScan, EmptyAndTinyData) {
  EXPECT_TRUE(finder::findFonts(nullptr, 0).candidates.empty());
  const Bytes tiny = {0x36, 0x04, 0x00};  // a PSF1 magic too short for its header
  EXPECT_TRUE(find(tiny).empty());
}

}  // namespace
