// Fonts inside compressed streams of every format the finder opens: each
// listed with the stream's format and offset in the file, its own offset
// counted in the decompressed stream; a bzImage-like kernel (a boot stub
// and an xz payload with the x86 filter, as the kernel's build packs it);
// the budget that bounds the work of a file of bombs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/finder/font_finder.h"
#include "core/packed/unpack.h"
#include "tests/core/finder/finder_fixtures.h"
#include "tests/support/packed_fixtures.h"

namespace {

using finder::Candidate;
using finder::Layout;
using finder_fixtures::append;
using finder_fixtures::PsfGlyphs;
using finder_fixtures::psfGlyphs;
using finder_fixtures::randomBytes;
using packed_fixtures::Bytes;
using packed_fixtures::through;

std::vector<Candidate> find(const Bytes& data) {
  finder::ScanOptions options;
  options.threads = 2;
  return finder::findFonts(data.data(), static_cast<std::uint32_t>(data.size()), options).candidates;
}

// The candidate of a height inside a stream, or one of height 0.
Candidate packedFont(const std::vector<Candidate>& list, unsigned height) {
  for (const Candidate& c : list)
    if (c.packed() && c.height == height && c.score >= 50) return c;
  return Candidate{.height = 0};
}

struct StreamCase {
  const char* name;
  Packing packing;
  Bytes (*pack)(const Bytes& content);
};

Bytes byTool(Packing packing, const Bytes& content) {
  return through(packed_fixtures::toolOf(packing).pack, content);
}

const StreamCase kStreams[] = {
    {"xz", Packing::Xz, [](const Bytes& c) { return byTool(Packing::Xz, c); }},
    {"lzma", Packing::Lzma, [](const Bytes& c) { return byTool(Packing::Lzma, c); }},
    {"zstd", Packing::Zstd, [](const Bytes& c) { return byTool(Packing::Zstd, c); }},
    {"bzip2", Packing::Bzip2, [](const Bytes& c) { return byTool(Packing::Bzip2, c); }},
    {"lz4", Packing::Lz4, [](const Bytes& c) { return byTool(Packing::Lz4, c); }},
    {"efi_lzma", Packing::LzmaRaw,
     [](const Bytes& c) { return packed_fixtures::efiLzmaSection(c, 3, 0, 2, false); }},
    {"efi_lzma_x86", Packing::LzmaRaw,
     [](const Bytes& c) { return packed_fixtures::efiLzmaSection(c, 3, 0, 2, true); }},
    {"efi_lzma_lc0lp2pb0", Packing::LzmaRaw,
     [](const Bytes& c) { return packed_fixtures::efiLzmaSection(c, 0, 2, 0, false); }},
};

class FontInStream : public testing::TestWithParam<StreamCase> {};

// Raw glyphs at an odd offset of a stream's content, the stream at an odd
// offset of firmware-like bytes.
TEST_P(FontInStream, IsListedWithTheStreamsFormatAndOffset) {
  const StreamCase& s = GetParam();
  const PsfGlyphs font = psfGlyphs("/usr/share/console-cyrillic/866_8x14.psf");
  ASSERT_EQ(font.count, 256u);
  Bytes content = randomBytes(333, 5);
  append(content, font.glyphs);
  append(content, randomBytes(777, 6));
  const Bytes stream = s.pack(content);
  ASSERT_FALSE(stream.empty());
  Bytes image = randomBytes(65537, 7);
  append(image, stream);
  append(image, Bytes(9999, 0xFF));
  const std::vector<Candidate> list = find(image);
  ASSERT_FALSE(list.empty());
  const Candidate& c = list[0];
  EXPECT_EQ(c.member, s.packing);
  EXPECT_EQ(c.memberOffset, 65537u);
  EXPECT_EQ(c.offset, 333u);
  EXPECT_EQ(c.height, 14);
  EXPECT_EQ(c.layout, Layout::Direct);
  EXPECT_FALSE(c.partial());
  EXPECT_GE(c.score, 50);
  // Nothing else in the image is a font.
  for (std::size_t i = 1; i < list.size(); ++i) EXPECT_LT(list[i].score, 50) << i;
}

INSTANTIATE_TEST_SUITE_P(Formats, FontInStream, testing::ValuesIn(kStreams),
                         [](const auto& info) { return std::string(info.param.name); });

// A bzImage: the real-mode boot sector and setup (setup_sects 512-byte
// sectors after the first), the setup header naming the payload, then the
// protected-mode stub with the payload inside it: an xz stream with the x86
// filter and CRC-32, as the kernel's build packs vmlinux, holding its
// console fonts 8x8, 8x16 and 16x32 among other data.
TEST(FinderKernelImage, FontsOfTheXzPayload) {
  const PsfGlyphs f8 = psfGlyphs("/usr/share/consolefonts/Lat15-VGA8.psf.gz");
  const PsfGlyphs f16 = psfGlyphs("/usr/share/consolefonts/Lat15-VGA16.psf.gz");
  // 16 wide: its 256 glyphs of 64 bytes behind the PSF2 header of 32.
  const Bytes t32 = finder_fixtures::readUnpacked("/usr/share/consolefonts/Lat15-Terminus32x16.psf.gz");
  ASSERT_EQ(f8.height, 8u);
  ASSERT_EQ(f16.height, 16u);
  ASSERT_GE(t32.size(), 32u + 256 * 64);
  Bytes vmlinux = randomBytes(200003, 21);
  const std::uint32_t at8 = static_cast<std::uint32_t>(vmlinux.size());
  append(vmlinux, Bytes(f8.glyphs.begin(), f8.glyphs.begin() + 256 * 8));
  append(vmlinux, randomBytes(1000, 22));
  const std::uint32_t at16 = static_cast<std::uint32_t>(vmlinux.size());
  append(vmlinux, Bytes(f16.glyphs.begin(), f16.glyphs.begin() + 256 * 16));
  append(vmlinux, randomBytes(777, 23));
  append(vmlinux, Bytes(t32.begin() + 32, t32.begin() + 32 + 256 * 64));
  append(vmlinux, randomBytes(150001, 24));
  const Bytes payload = through("xz --check=crc32 --x86 --lzma2=preset=6 -c", vmlinux);
  ASSERT_FALSE(payload.empty());

  constexpr unsigned kSetupSects = 15;
  Bytes image = randomBytes((kSetupSects + 1) * 512, 25);
  image[0] = 'M';
  image[1] = 'Z';
  image[0x1F1] = kSetupSects;
  image[0x1FE] = 0x55;
  image[0x1FF] = 0xAA;
  image[0x202] = 'H';
  image[0x203] = 'd';
  image[0x204] = 'r';
  image[0x205] = 'S';
  constexpr std::uint32_t kPayloadOffset = 0x3B1;  // in the protected-mode part
  for (unsigned i = 0; i < 4; ++i) {
    image[0x248 + i] = static_cast<std::uint8_t>(kPayloadOffset >> (8 * i));
    image[0x24C + i] = static_cast<std::uint8_t>(payload.size() >> (8 * i));
  }
  append(image, randomBytes(kPayloadOffset, 26));
  const std::uint32_t payloadAt = static_cast<std::uint32_t>(image.size());
  ASSERT_EQ(payloadAt, (kSetupSects + 1) * 512 + kPayloadOffset);
  append(image, payload);
  append(image, randomBytes(20000, 27));

  const std::vector<Candidate> list = find(image);
  for (const auto& [height, at] : {std::pair<unsigned, std::uint32_t>{8, at8}, {16, at16}}) {
    const Candidate c = packedFont(list, height);
    ASSERT_EQ(c.height, height) << "no 8x" << height;
    EXPECT_EQ(c.member, Packing::Xz) << height;
    EXPECT_EQ(c.memberOffset, payloadAt) << height;
    EXPECT_EQ(c.offset, at) << height;
    EXPECT_FALSE(c.partial()) << height;
  }
  for (const Candidate& c : list) {
    if (c.score < 50) continue;
    EXPECT_TRUE(c.packed()) << "in the stub: " << c.offset;
    EXPECT_TRUE(c.offset == at8 || c.offset == at16) << c.offset << " 8x" << unsigned{c.height};
  }
}

// Bombs before a font: each stream is decompressed to at most
// kGzipMemberLimit bytes, all of them together to unpackBudget of the
// file's size; once that is spent, the streams after are not opened.
TEST(FinderPackedBudget, BombsSpendTheBudgetOfTheFile) {
  EXPECT_EQ(finder::unpackBudget(0), finder::kUnpackBudgetFloor);
  EXPECT_EQ(finder::unpackBudget(1000), finder::kUnpackBudgetFloor + 1000 * finder::kUnpackBudgetPerByte);
  const Bytes zeros(10u << 20, 0);
  Bytes bomb;
  ASSERT_TRUE(packAs(Packing::Zstd, zeros.data(), zeros.size(), &bomb));
  const PsfGlyphs font = psfGlyphs("/usr/share/console-cyrillic/866_8x14.psf");
  ASSERT_EQ(font.count, 256u);
  Bytes content = randomBytes(1001, 31);
  append(content, font.glyphs);
  Bytes packedFontStream;
  ASSERT_TRUE(packAs(Packing::Zstd, content.data(), content.size(), &packedFontStream));
  struct Case {
    unsigned bombs;
    bool found;  // 2 x 10 MiB fit in the budget of a small file, 3 do not
  };
  for (const Case c : {Case{2, true}, Case{3, false}}) {
    Bytes file = randomBytes(4097, 32);
    for (unsigned i = 0; i < c.bombs; ++i) append(file, bomb);
    const auto fontAt = static_cast<std::uint32_t>(file.size());
    append(file, packedFontStream);
    const std::size_t bombBytes = std::size_t{c.bombs} * zeros.size();
    ASSERT_EQ(bombBytes + content.size() <= finder::unpackBudget(file.size()), c.found);
    const Candidate f = packedFont(find(file), 14);
    EXPECT_EQ(f.height != 0, c.found) << c.bombs << " bombs";
    if (c.found) {
      EXPECT_EQ(f.memberOffset, fontAt);
      EXPECT_EQ(f.offset, 1001u);
    }
  }
}

}  // namespace
