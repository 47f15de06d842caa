// The font finder on data without fonts: the programs and libraries of the
// build machine, and synthetic tables that pass the statistics a font
// passes (blank space glyph, rows that continue, distinct glyphs) but have
// no letters. Nothing may score 50 or more.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <ostream>
#include <string>

#include "tests/core/finder/finder_fixtures.h"

namespace {

using namespace finder_fixtures;
using finder::Candidate;

void expectNoFont(const Bytes& data) {
  ASSERT_FALSE(data.empty());
  for (const Candidate& c : find(data, 4)) {
    EXPECT_LT(c.score, 50) << finder::layoutName(c.layout) << " 8x" << int(c.height) << " at "
                           << c.offset << ", " << int(c.letters) << " letters";
  }
}

// ---------------------------------------------------------------- real programs
struct ProgramCase {
  const char* name;
  const char* path;
  const char* package;  // that ships the file
};

void PrintTo(const ProgramCase& c, std::ostream* out) { *out << c.name; }

const ProgramCase kPrograms[] = {
    {"python3_11", "/usr/bin/python3.11", "python3.11-minimal"},
    {"libc", "/usr/lib/x86_64-linux-gnu/libc.so.6", "libc6"},
    {"gdb", "/usr/bin/gdb", "gdb"},
    {"qt6_core", "/usr/lib/x86_64-linux-gnu/libQt6Core.so.6", "libqt6core6"},
    {"qt6_gui", "/usr/lib/x86_64-linux-gnu/libQt6Gui.so.6", "libqt6gui6"},
    {"qt6_widgets", "/usr/lib/x86_64-linux-gnu/libQt6Widgets.so.6", "libqt6widgets6"},
    {"libcrypto", "/usr/lib/x86_64-linux-gnu/libcrypto.so.3", "libssl3"},
    {"libgcrypt", "/usr/lib/x86_64-linux-gnu/libgcrypt.so.20", "libgcrypt20"},
    {"libz", "/usr/lib/x86_64-linux-gnu/libz.so.1", "zlib1g"},
    {"liblzma", "/usr/lib/x86_64-linux-gnu/liblzma.so.5", "liblzma5"},
    {"libzstd", "/usr/lib/x86_64-linux-gnu/libzstd.so.1", "libzstd1"},
    {"libstdcxx", "/usr/lib/x86_64-linux-gnu/libstdc++.so.6", "libstdc++6"},
    {"cmake", "/usr/bin/cmake", "cmake"},
    {"perl", "/usr/bin/perl", "perl-base"},
    {"bash", "/usr/bin/bash", "bash"},
    {"clang_14", "/usr/lib/llvm-14/bin/clang", "clang-14"},
};

class ProgramWithoutFonts : public testing::TestWithParam<ProgramCase> {};

TEST_P(ProgramWithoutFonts, NothingReachesFifty) {
  const ProgramCase& c = GetParam();
  const Bytes data = readFile(c.path);
  if (data.empty()) GTEST_SKIP() << c.path << " (package " << c.package << ") is not installed";
  expectNoFont(data);
}

INSTANTIATE_TEST_SUITE_P(Debian, ProgramWithoutFonts, testing::ValuesIn(kPrograms),
                         [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------- synthetic tables
// Each table lies between zero bytes (whose run ends are where the scan
// looks for a font's space glyph) and is repeated at a few odd offsets.
Bytes amid(const Bytes& table) {
  Bytes data;
  for (unsigned shift : {0u, 3u, 7u}) {
    data.resize(data.size() + 4096 + shift, 0);
    append(data, table);
  }
  data.resize(data.size() + 4096, 0);
  return data;
}

// The AES S-box (from the multiplicative inverse in GF(2^8) and the affine
// map) and its inverse, as crypto code carries them, byte and 32-bit wide.
Bytes aesTables() {
  std::uint8_t sbox[256];
  std::uint8_t p = 1, q = 1;
  do {
    p = static_cast<std::uint8_t>(p ^ (p << 1) ^ (p & 0x80 ? 0x1B : 0));
    q ^= static_cast<std::uint8_t>(q << 1);
    q ^= static_cast<std::uint8_t>(q << 2);
    q ^= static_cast<std::uint8_t>(q << 4);
    if (q & 0x80) q ^= 0x09;
    const auto rot = [](std::uint8_t x, int k) {
      return static_cast<std::uint8_t>((x << k) | (x >> (8 - k)));
    };
    sbox[p] = static_cast<std::uint8_t>(q ^ rot(q, 1) ^ rot(q, 2) ^ rot(q, 3) ^ rot(q, 4) ^ 0x63);
  } while (p != 1);
  sbox[0] = 0x63;
  Bytes data(sbox, sbox + 256);
  std::uint8_t inverse[256];
  for (unsigned i = 0; i < 256; ++i) inverse[sbox[i]] = static_cast<std::uint8_t>(i);
  data.insert(data.end(), inverse, inverse + 256);
  for (unsigned i = 0; i < 256; ++i)  // the 32-bit T-table of one round
    for (unsigned k = 0; k < 4; ++k) data.push_back(k == 3 ? 0 : sbox[i]);
  return data;
}

// DES S-boxes as 4-bit entries, one a byte (values 0..15).
Bytes desStyleBoxes() {
  Bytes data;
  std::mt19937 random(5);
  for (unsigned box = 0; box < 8; ++box) {
    for (unsigned row = 0; row < 4; ++row) {
      std::uint8_t line[16];
      for (unsigned i = 0; i < 16; ++i) line[i] = static_cast<std::uint8_t>(i);
      std::shuffle(line, line + 16, random);
      data.insert(data.end(), line, line + 16);
    }
  }
  return data;
}

// 64-bit little-endian pointers into a program's data, rising by a
// structure size, with a null every few entries.
Bytes pointerArray(std::uint64_t base, unsigned step, unsigned nullEvery) {
  Bytes data;
  for (unsigned i = 0; i < 4096; ++i) {
    const std::uint64_t value = i % nullEvery == 0 ? 0 : base + std::uint64_t{i} * step;
    for (unsigned k = 0; k < 8; ++k) data.push_back(static_cast<std::uint8_t>(value >> (8 * k)));
  }
  return data;
}

// Colour ramps: RGB and RGBA palettes of smooth gradients.
Bytes colourRamps() {
  Bytes data;
  for (unsigned i = 0; i < 256; ++i) {
    data.push_back(static_cast<std::uint8_t>(i));
    data.push_back(static_cast<std::uint8_t>(i / 2));
    data.push_back(static_cast<std::uint8_t>(255 - i));
  }
  for (unsigned i = 0; i < 256; ++i) {
    data.push_back(static_cast<std::uint8_t>(i & 0xF0));
    data.push_back(static_cast<std::uint8_t>((i * 3) & 0xFF));
    data.push_back(0);
    data.push_back(0xFF);
  }
  for (unsigned i = 0; i < 64; ++i)  // a 6-bit VGA DAC ramp
    for (unsigned k = 0; k < 3; ++k) data.push_back(static_cast<std::uint8_t>(i));
  return data;
}

// An array of 16-byte structures: a rising 32-bit id, small flags, a kind
// byte, padding and a 64-bit pointer.
Bytes structArray(unsigned idStep) {
  Bytes data;
  for (unsigned i = 0; i < 2048; ++i) {
    const std::uint32_t id = 1 + i * idStep;
    for (unsigned k = 0; k < 4; ++k) data.push_back(static_cast<std::uint8_t>(id >> (8 * k)));
    data.push_back(static_cast<std::uint8_t>(i % 3));
    data.push_back(0);
    data.push_back(static_cast<std::uint8_t>(1u << (i % 5)));
    data.push_back(0);
    const std::uint64_t pointer = i % 4 == 0 ? 0 : 0x55d0c0a01000ull + i * 48;
    for (unsigned k = 0; k < 8; ++k) data.push_back(static_cast<std::uint8_t>(pointer >> (8 * k)));
  }
  return data;
}

// CRC-32 and CRC-16 lookup tables.
Bytes crcTables() {
  Bytes data;
  for (std::uint32_t n = 0; n < 256; ++n) {
    std::uint32_t c = n;
    for (int k = 0; k < 8; ++k) c = c & 1 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
    for (unsigned k = 0; k < 4; ++k) data.push_back(static_cast<std::uint8_t>(c >> (8 * k)));
  }
  for (std::uint32_t n = 0; n < 256; ++n) {
    std::uint16_t c = static_cast<std::uint16_t>(n << 8);
    for (int k = 0; k < 8; ++k) c = static_cast<std::uint16_t>(c & 0x8000 ? (c << 1) ^ 0x1021 : c << 1);
    data.push_back(static_cast<std::uint8_t>(c));
    data.push_back(static_cast<std::uint8_t>(c >> 8));
  }
  return data;
}

// Small counts, as in the lookup tables of parsers and Unicode data: runs
// of zeros and values 1..7 that change slowly.
Bytes smallCounts() {
  Bytes data;
  std::mt19937 random(11);
  std::uint8_t value = 0;
  for (unsigned i = 0; i < 32768; ++i) {
    if (random() % 5 == 0) value = static_cast<std::uint8_t>(random() % 8);
    data.push_back(random() % 3 == 0 ? 0 : value);
  }
  return data;
}

struct TableCase {
  const char* name;
  Bytes (*make)();
};

void PrintTo(const TableCase& c, std::ostream* out) { *out << c.name; }

const TableCase kTables[] = {
    {"random", [] { return randomBytes(3u << 20, 1); }},
    {"zero_fill", [] { return Bytes(1u << 20, 0); }},
    {"ff_fill", [] { return Bytes(1u << 20, 0xFF); }},
    {"aes_sbox", [] { return amid(aesTables()); }},
    {"des_style_sboxes", [] { return amid(desStyleBoxes()); }},
    {"pointers_step_16", [] { return amid(pointerArray(0x55d0c0a01000ull, 16, 7)); }},
    {"pointers_step_24", [] { return amid(pointerArray(0x7f3a10204000ull, 24, 3)); }},
    {"pointers_step_48", [] { return amid(pointerArray(0x401000ull, 48, 5)); }},
    {"colour_ramps", [] { return amid(colourRamps()); }},
    {"structs_id_step_1", [] { return amid(structArray(1)); }},
    {"structs_id_step_7", [] { return amid(structArray(7)); }},
    {"crc_tables", [] { return amid(crcTables()); }},
    {"small_counts", [] { return amid(smallCounts()); }},
};

class TableWithoutFonts : public testing::TestWithParam<TableCase> {};

TEST_P(TableWithoutFonts, NothingReachesFifty) { expectNoFont(GetParam().make()); }

INSTANTIATE_TEST_SUITE_P(Synthetic, TableWithoutFonts, testing::ValuesIn(kTables),
                         [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------- one corpus
// Programs, tables and real fonts in one buffer: every font placed in it
// scores above every candidate that is not one of them.
TEST(FinderPrecision, EveryTrueFontOutscoresEveryFalseCandidate) {
  Bytes data;
  struct Placed {
    std::uint32_t offset;
    unsigned height;
  };
  std::vector<Placed> fonts;
  const char* const kFonts[] = {"/usr/share/console-cyrillic/866_8x8.psf",
                                "/usr/share/console-cyrillic/866_8x14.psf",
                                "/usr/share/console-cyrillic/866_8x16.psf",
                                "/usr/share/consolefonts/Lat2-Terminus16.psf.gz"};
  const char* const kFillers[] = {"/usr/bin/bash", "/usr/lib/x86_64-linux-gnu/libc.so.6",
                                  "/usr/lib/x86_64-linux-gnu/libcrypto.so.3", "/usr/bin/ls"};
  for (unsigned i = 0; i < 4; ++i) {
    const Bytes filler = readFile(kFillers[i]);
    ASSERT_FALSE(filler.empty()) << kFillers[i];
    append(data, filler);
    append(data, amid(i % 2 == 0 ? aesTables() : structArray(3)));
    append(data, randomBytes(1001 + i * 2, i));
    const PsfGlyphs font = psfGlyphs(kFonts[i]);
    ASSERT_EQ(font.count, 256u) << kFonts[i];
    fonts.push_back({static_cast<std::uint32_t>(data.size()), font.height});
    append(data, font.glyphs);
  }
  unsigned lowestTrue = 100, highestFalse = 0, found = 0;
  for (const Candidate& c : find(data, 4)) {
    bool isFont = false;
    for (const Placed& f : fonts) isFont = isFont || (c.offset == f.offset && c.height == f.height);
    if (isFont) {
      ++found;
      lowestTrue = std::min<unsigned>(lowestTrue, c.score);
    } else {
      highestFalse = std::max<unsigned>(highestFalse, c.score);
    }
  }
  EXPECT_EQ(found, fonts.size());
  EXPECT_GE(lowestTrue, 50u);
  EXPECT_LT(highestFalse, lowestTrue);
  EXPECT_LT(highestFalse, 50u);
}

}  // namespace
