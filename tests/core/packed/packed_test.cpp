// The compressed formats besides gzip: streams that the system's own tools
// write are known by their headers and read back whole, one after another
// or followed by other bytes, within a limit; damage is refused with the
// format's name; what the program packs, the tools read back; lookalike
// headers are no streams; a search in other data finds each stream at its
// offset and nothing else.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "core/packed/packing.h"
#include "core/packed/unpack.h"
#include "tests/support/packed_fixtures.h"
#include "tests/support/reason_print.h"

namespace {

using namespace packed_fixtures;

// Seeded random bytes, then a compressible ramp: every byte has its place.
Bytes sample(std::size_t size, unsigned seed) {
  std::mt19937 random(seed);
  Bytes b(size);
  for (std::size_t i = 0; i < size; ++i)
    b[i] = i < size / 4 ? static_cast<std::uint8_t>(random()) : static_cast<std::uint8_t>(i * 7 / 3);
  return b;
}

Bytes operator+(Bytes a, const Bytes& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

class ToolStream : public testing::TestWithParam<Tool> {};
// The formats besides gzip, whose whole files unpackStreams reads (gzip's
// are core/gzip's, tested there).
class OtherToolStream : public testing::TestWithParam<Tool> {};

std::vector<Tool> otherTools() {
  std::vector<Tool> tools;
  for (const Tool& t : kTools)
    if (t.packing != Packing::Gzip) tools.push_back(t);
  return tools;
}

TEST_P(OtherToolStream, ReadsBackWholeAfterAnotherAndBeforeOtherBytes) {
  const Tool& t = GetParam();
  const Bytes content = sample(70000, 3);
  const Bytes file = through(t.pack, content);
  ASSERT_FALSE(file.empty()) << t.pack;
  EXPECT_EQ(wholeFilePacking(file.data(), file.size()), t.packing);
  EXPECT_EQ(packedHeaderAt(file.data(), file.size(), 0), t.packing);
  struct Case {
    const char* name;
    Bytes bytes;
    Bytes content;
    std::size_t used;
  };
  const Bytes other(100, 0x5A);
  const Case cases[] = {
      {"one", file, content, file.size()},
      {"two", file + file, content + content, 2 * file.size()},
      {"then other bytes", file + other, content, file.size()},
  };
  for (const Case& c : cases) {
    Bytes out;
    std::size_t used = 0;
    const Reason why = unpackStreams(t.packing, c.bytes.data(), c.bytes.size(), 1u << 20, &out, &used);
    EXPECT_TRUE(why.ok()) << c.name << ": " << why;
    EXPECT_EQ(out, c.content) << c.name;
    EXPECT_EQ(used, c.used) << c.name;
  }
}

TEST_P(OtherToolStream, DamageIsRefusedWithTheFormatsName) {
  const Tool& t = GetParam();
  const Bytes content = sample(70000, 4);
  const Bytes file = through(t.pack, content);
  ASSERT_FALSE(file.empty());
  Bytes flipped = file;
  flipped[file.size() / 2] ^= 0x55;
  struct Case {
    const char* name;
    Bytes bytes;
    std::size_t limit;
    ReasonCode code;
  };
  const Case cases[] = {
      {"larger than the limit", file, content.size() - 1, ReasonCode::PackedTooLarge},
      {"cut short", Bytes(file.begin(), file.end() - 5), 1u << 20, ReasonCode::PackedTruncated},
      {"a byte changed", flipped, 1u << 20, ReasonCode::PackedDamaged},
      {"second stream cut short", file + Bytes(file.begin(), file.begin() + 40), 1u << 20,
       ReasonCode::PackedTruncated},
  };
  for (const Case& c : cases) {
    Bytes out;
    std::size_t used = 7;
    const Reason why = unpackStreams(t.packing, c.bytes.data(), c.bytes.size(), c.limit, &out, &used);
    EXPECT_EQ(why.code, c.code) << c.name << ": " << why;
    EXPECT_EQ(why.values[0], packingName(t.packing)) << c.name;
    EXPECT_TRUE(out.empty()) << c.name;
    EXPECT_EQ(used, 0u) << c.name;
  }
}

// What the program writes, the format's own tool reads back; the same
// content always gives the same bytes, small contents at the best level
// and large ones at the default one.
TEST_P(ToolStream, PackedBytesReadBackByTheTool) {
  const Tool& t = GetParam();
  for (const std::size_t size : {std::size_t{0}, std::size_t{4096}, std::size_t{3} << 20}) {
    const Bytes content = sample(size, 5);
    Bytes packed, again;
    ASSERT_TRUE(packAs(t.packing, content.data(), content.size(), &packed)) << size;
    ASSERT_TRUE(packAs(t.packing, content.data(), content.size(), &again)) << size;
    EXPECT_EQ(packed, again) << size;
    EXPECT_EQ(wholeFilePacking(packed.data(), packed.size()), t.packing) << size;
    if (size > 0) {
      EXPECT_LT(packed.size(), content.size()) << size;
    }
    EXPECT_EQ(through(t.unpack, packed), content) << t.unpack << ", " << size << " bytes";
  }
}

// For searching: output stops at the limit, and a stream cut short gives
// what came before the cut (the blocks before it, for the formats that
// check a block whole: bzip2's are up to 900 kB, LZ4's 4 MiB).
TEST_P(ToolStream, AsFarAsItGoesStopsAtTheLimitAndAtACut) {
  const Tool& t = GetParam();
  const Bytes zeros(8u << 20, 0);
  Bytes bomb;
  ASSERT_TRUE(packAs(t.packing, zeros.data(), zeros.size(), &bomb));
  ASSERT_LT(bomb.size(), 1u << 20);
  EXPECT_EQ(unpackAsFarAsItGoes(t.packing, bomb.data(), bomb.size(), 0, 1u << 20).size(), 1u << 20);
  // Random bytes: the compressed blocks as long as their contents, so that
  // three quarters of the stream hold a whole block.
  std::mt19937 random(6);
  Bytes content(t.packing == Packing::Lz4 ? std::size_t{5} << 20 : std::size_t{2} << 20);
  for (auto& b : content) b = static_cast<std::uint8_t>(random());
  const Bytes file = through(t.pack, content);
  ASSERT_FALSE(file.empty());
  const Bytes part = unpackAsFarAsItGoes(t.packing, file.data(), file.size() * 3 / 4, 0, 32u << 20);
  EXPECT_GT(part.size(), content.size() / 3);
  EXPECT_LT(part.size(), content.size());
  EXPECT_TRUE(std::equal(part.begin(), part.end(), content.begin()));
}

INSTANTIATE_TEST_SUITE_P(Tools, ToolStream, testing::ValuesIn(kTools),
                         [](const auto& info) { return std::string(packingName(info.param.packing)); });
INSTANTIATE_TEST_SUITE_P(Tools, OtherToolStream, testing::ValuesIn(otherTools()),
                         [](const auto& info) { return std::string(packingName(info.param.packing)); });

// The raw LZMA1 of UEFI sections: lc, lp and pb from the properties byte,
// the x86 filter for the F86 GUID.
TEST(EfiLzmaSection, ReadsWithTheShapeItsPropertiesByteNames) {
  struct Case {
    unsigned lc, lp, pb;
    bool x86;
  };
  const Case cases[] = {{3, 0, 2, false}, {0, 2, 0, false}, {1, 1, 1, false}, {3, 0, 2, true}};
  const Bytes content = sample(50000, 7);
  for (const Case& c : cases) {
    const std::string name = std::to_string(c.lc) + std::to_string(c.lp) + std::to_string(c.pb) +
                             (c.x86 ? " x86" : "");
    const Bytes section = efiLzmaSection(content, c.lc, c.lp, c.pb, c.x86);
    ASSERT_FALSE(section.empty()) << name;
    EXPECT_EQ(packedHeaderAt(section.data(), section.size(), 0), Packing::LzmaRaw) << name;
    EXPECT_EQ(packedDataOffset(section.data(), section.size(), 0, Packing::LzmaRaw), 24u) << name;
    EXPECT_EQ(wholeFilePacking(section.data(), section.size()), Packing::None) << name << ": no file format";
    std::size_t used = 0;
    EXPECT_EQ(unpackAsFarAsItGoes(Packing::LzmaRaw, section.data(), section.size(), 0, 1u << 20, &used),
              content) << name;
    EXPECT_EQ(used, section.size()) << name;
  }
}

// A header test accepts what a compressor writes and nothing that only
// looks like it.
TEST(PackedHeader, LookalikesAreNoStreams) {
  const Bytes content = sample(3000, 8);
  struct Case {
    const char* name;
    Packing packing;
    std::size_t at;        // the byte to change
    std::uint8_t value;
  };
  const Case cases[] = {
      {"xz flags' CRC", Packing::Xz, 8, 0x00},
      {"xz reserved flag", Packing::Xz, 7, 0x14},
      {"lzma properties", Packing::Lzma, 0, 0x5E},
      {"lzma dictionary", Packing::Lzma, 2, 0x12},
      {"lzma range coder's first byte", Packing::Lzma, 13, 0x01},
      {"zstd reserved bit", Packing::Zstd, 4, 0x0C},
      {"bzip2 block size", Packing::Bzip2, 3, '0'},
      {"bzip2 block magic", Packing::Bzip2, 4, 0x32},
      {"lz4 version", Packing::Lz4, 4, 0x84},
      {"lz4 block size", Packing::Lz4, 5, 0x30},
      {"gzip method", Packing::Gzip, 2, 0x07},
  };
  for (const Case& c : cases) {
    Bytes file = through(toolOf(c.packing).pack, content);
    ASSERT_GT(file.size(), c.at) << c.name;
    EXPECT_EQ(packedHeaderAt(file.data(), file.size(), 0), c.packing) << c.name << " as written";
    file[c.at] = c.value;
    EXPECT_EQ(packedHeaderAt(file.data(), file.size(), 0), Packing::None) << c.name;
    EXPECT_EQ(wholeFilePacking(file.data(), file.size()), Packing::None) << c.name;
  }
  Bytes section = efiLzmaSection(content, 3, 0, 2, false);
  ASSERT_FALSE(section.empty());
  for (const auto& [at, value] : {std::pair<std::size_t, std::uint8_t>{3, 0x01}, {20, 10}, {24, 225}, {5, 0}}) {
    Bytes changed = section;
    changed[at] = value;
    EXPECT_EQ(packedHeaderAt(changed.data(), changed.size(), 0), Packing::None) << "section byte " << at;
  }
}

// Streams planted at odd offsets of seeded random bytes: the search finds
// each at its offset and nothing else, the same when the data is searched
// in two parts cut through a stream's header.
TEST(PackedHeader, SearchFindsEveryPlantedStreamAndNothingElse) {
  std::mt19937 random(11);
  Bytes data;
  std::vector<PackedMember> planted;
  auto filler = [&](std::size_t n) {
    for (std::size_t i = 0; i < n; ++i) data.push_back(static_cast<std::uint8_t>(random()));
  };
  const Bytes content = sample(2000, 9);
  filler(100001);
  for (const Tool& t : kTools) {
    planted.push_back({static_cast<std::uint32_t>(data.size()), t.packing});
    const Bytes stream = through(t.pack, content);
    ASSERT_FALSE(stream.empty());
    data.insert(data.end(), stream.begin(), stream.end());
    filler(65537);
  }
  for (const bool x86 : {false, true}) {
    // The section, and its LZMA data as an "alone" stream.
    planted.push_back({static_cast<std::uint32_t>(data.size()), Packing::LzmaRaw});
    planted.push_back({static_cast<std::uint32_t>(data.size() + 24), Packing::Lzma});
    const Bytes section = efiLzmaSection(content, 3, 0, 2, x86);
    data.insert(data.end(), section.begin(), section.end());
    filler(4099);
  }
  const auto size = static_cast<std::uint32_t>(data.size());
  std::vector<PackedMember> whole;
  findPackedHeaders(data.data(), size, 0, size, whole);
  auto same = [](const std::vector<PackedMember>& a, const std::vector<PackedMember>& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](const auto& x, const auto& y) {
             return x.offset == y.offset && x.packing == y.packing;
           });
  };
  EXPECT_TRUE(same(whole, planted)) << whole.size() << " found, " << planted.size() << " planted";
  for (const PackedMember& m : planted) {
    std::vector<PackedMember> parts;
    const std::uint32_t cut = m.offset + 2;
    findPackedHeaders(data.data(), size, 0, cut, parts);
    findPackedHeaders(data.data(), size, cut, size, parts);
    std::sort(parts.begin(), parts.end());
    EXPECT_TRUE(same(parts, planted)) << "cut at " << cut;
  }
}

}  // namespace
