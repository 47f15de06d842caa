// Whole-glyph operations on real glyphs of three shapes (the letter R of
// the SeaBIOS VGA 8x16 font and of the Terminus 6x12 and 16x32 console
// fonts) and on edge shapes: the widest row, a row of three bytes, one
// pixel column with padding bits set. The expected bytes come from a
// pixel-by-pixel reading of each operation, written out by hand.
#include "core/glyph_ops/glyph_ops.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

// Reads two hex digits per byte, so "0000fc" becomes 0x00, 0x00, 0xfc. An empty string gives no
// bytes, and a pair that doesn't start with a hex digit makes std::stoul throw, which fails the
// test.
Bytes fromHex(const std::string& hex) {
  Bytes out;
  // Testing i + 1 rather than size() - 1 keeps the unsigned bound from wrapping on an empty
  // string. It also drops an odd last digit.
  for (std::size_t i = 0; i + 1 < hex.size(); i += 2) {
    out.push_back(static_cast<std::uint8_t>(std::stoul(hex.substr(i, 2), nullptr, 16)));
  }
  return out;
}

// The inverse of fromHex, in lower case only. Results are compared as text, so the expected
// strings in the table must be lower case too.
std::string toHex(const Bytes& bytes) {
  static const char digits[] = "0123456789abcdef";
  std::string out;
  for (std::uint8_t b : bytes) {
    // The high half of the byte goes first, so 0xfc gives 'f' and then 'c', the order fromHex
    // reads.
    out += digits[b >> 4];
    out += digits[b & 15];
  }
  return out;
}

// /usr/share/seabios/vgabios-stdvga.bin at 29632, glyph 0x52.
const char Vga8x16[] = "0000fc6666667c6c666666e600000000";
// /usr/share/consolefonts/CyrKoi-Terminus12x6.psf.gz, glyph 0x52.
const char Terminus6x12[] = "0000f0888888f0a090880000";
// /usr/share/consolefonts/CyrKoi-Terminus32x16.psf.gz, glyph 0x52.
const char Terminus16x32[] = "0000000000000000000000003ff03ff8301c300c300c300c300c300c300c301c3ff83ff03700338031c030e030703038301c300c000000000000000000000000";
// pixels in the first and last column.
const char Edge32x2[] = "80000001c0f00f03";
// the 17th pixel alone in the third byte.
const char Edge17x2[] = "8001807fff80";
// one column; the middle row has all seven padding bits set.
const char Edge1x3[] = "807f80";

// One operation on one glyph. The table uses aggregate initialisation, so the order of the fields
// matters.
struct OpCase {
  // Becomes part of the test's name, so it must be unique in the table and hold only letters,
  // digits and underscores.
  const char* name;
  GlyphOp op;
  // Width, height and glyph count. A row takes whole bytes, so 17 pixels need 3 bytes and a 17x2
  // glyph 6, which is 12 hex digits of input.
  GlyphShape shape;
  const char* input;
  // Padding bits belong to their row and must come out as they went in. For Edge1x3 the pixel
  // column is 0, 1-bit padding patterns aside, so ShiftUp moves the middle row's clear pixel to
  // row 0 while its 7f padding stays behind: 80 7f 80 becomes 00 ff 00.
  const char* expected;
};

// googletest finds this by argument lookup, so it must stay in the namespace of OpCase. Without it
// a failure would print the struct as raw bytes.
void PrintTo(const OpCase& c, std::ostream* os) { *os << c.name; }

// Pixel 0 is the top bit of a row's first byte. In Edge17x2 the row 800180 has pixels 0, 15 and
// 16; the left-right flip sends x to 16 - x, giving 16, 1 and 0, or c00080. Embolden adds to each
// pixel its right neighbour, so the VGA row fc becomes fc | 7e = fe. Shifts don't wrap: 80000001
// moved left is 00000002, the first pixel lost and the last column cleared.
const OpCase kCases[] = {
    {"Vga8x16FlipLeftRight", GlyphOp::FlipLeftRight, {8, 16, 256}, Vga8x16, "00003f6666663e366666666700000000"},
    {"Vga8x16FlipTopBottom", GlyphOp::FlipTopBottom, {8, 16, 256}, Vga8x16, "00000000e66666666c7c666666fc0000"},
    {"Vga8x16Invert", GlyphOp::Invert, {8, 16, 256}, Vga8x16, "ffff03999999839399999919ffffffff"},
    {"Vga8x16Embolden", GlyphOp::Embolden, {8, 16, 256}, Vga8x16, "0000fe7777777e7e777777f700000000"},
    {"Vga8x16ShiftLeft", GlyphOp::ShiftLeft, {8, 16, 256}, Vga8x16, "0000f8ccccccf8d8cccccccc00000000"},
    {"Vga8x16ShiftRight", GlyphOp::ShiftRight, {8, 16, 256}, Vga8x16, "00007e3333333e363333337300000000"},
    {"Vga8x16ShiftUp", GlyphOp::ShiftUp, {8, 16, 256}, Vga8x16, "00fc6666667c6c666666e60000000000"},
    {"Vga8x16ShiftDown", GlyphOp::ShiftDown, {8, 16, 256}, Vga8x16, "000000fc6666667c6c666666e6000000"},
    {"Terminus6x12FlipLeftRight", GlyphOp::FlipLeftRight, {6, 12, 256}, Terminus6x12, "00003c4444443c1424440000"},
    {"Terminus6x12FlipTopBottom", GlyphOp::FlipTopBottom, {6, 12, 256}, Terminus6x12, "00008890a0f0888888f00000"},
    {"Terminus6x12Invert", GlyphOp::Invert, {6, 12, 256}, Terminus6x12, "fcfc0c7474740c5c6c74fcfc"},
    {"Terminus6x12Embolden", GlyphOp::Embolden, {6, 12, 256}, Terminus6x12, "0000f8ccccccf8f0d8cc0000"},
    {"Terminus6x12ShiftLeft", GlyphOp::ShiftLeft, {6, 12, 256}, Terminus6x12, "0000e0101010e04020100000"},
    {"Terminus6x12ShiftRight", GlyphOp::ShiftRight, {6, 12, 256}, Terminus6x12, "000078444444785048440000"},
    {"Terminus6x12ShiftUp", GlyphOp::ShiftUp, {6, 12, 256}, Terminus6x12, "00f0888888f0a09088000000"},
    {"Terminus6x12ShiftDown", GlyphOp::ShiftDown, {6, 12, 256}, Terminus6x12, "000000f0888888f0a0908800"},
    {"Terminus16x32FlipLeftRight", GlyphOp::FlipLeftRight, {16, 32, 256}, Terminus16x32, "0000000000000000000000000ffc1ffc380c300c300c300c300c300c300c380c1ffc0ffc00ec01cc038c070c0e0c1c0c380c300c000000000000000000000000"},
    {"Terminus16x32FlipTopBottom", GlyphOp::FlipTopBottom, {16, 32, 256}, Terminus16x32, "000000000000000000000000300c301c3038307030e031c0338037003ff03ff8301c300c300c300c300c300c300c301c3ff83ff0000000000000000000000000"},
    {"Terminus16x32Invert", GlyphOp::Invert, {16, 32, 256}, Terminus16x32, "ffffffffffffffffffffffffc00fc007cfe3cff3cff3cff3cff3cff3cff3cfe3c007c00fc8ffcc7fce3fcf1fcf8fcfc7cfe3cff3ffffffffffffffffffffffff"},
    {"Terminus16x32Embolden", GlyphOp::Embolden, {16, 32, 256}, Terminus16x32, "0000000000000000000000003ff83ffc381e380e380e380e380e380e380e381e3ffc3ff83f803bc039e038f03878383c381e380e000000000000000000000000"},
    {"Terminus16x32ShiftLeft", GlyphOp::ShiftLeft, {16, 32, 256}, Terminus16x32, "0000000000000000000000007fe07ff0603860186018601860186018601860387ff07fe06e006700638061c060e0607060386018000000000000000000000000"},
    {"Terminus16x32ShiftRight", GlyphOp::ShiftRight, {16, 32, 256}, Terminus16x32, "0000000000000000000000001ff81ffc180e180618061806180618061806180e1ffc1ff81b8019c018e018701838181c180e1806000000000000000000000000"},
    {"Terminus16x32ShiftUp", GlyphOp::ShiftUp, {16, 32, 256}, Terminus16x32, "000000000000000000003ff03ff8301c300c300c300c300c300c300c301c3ff83ff03700338031c030e030703038301c300c0000000000000000000000000000"},
    {"Terminus16x32ShiftDown", GlyphOp::ShiftDown, {16, 32, 256}, Terminus16x32, "00000000000000000000000000003ff03ff8301c300c300c300c300c300c300c301c3ff83ff03700338031c030e030703038301c300c00000000000000000000"},
    {"Edge32x2FlipLeftRight", GlyphOp::FlipLeftRight, {32, 2, 256}, Edge32x2, "80000001c0f00f03"},
    {"Edge32x2FlipTopBottom", GlyphOp::FlipTopBottom, {32, 2, 256}, Edge32x2, "c0f00f0380000001"},
    {"Edge32x2Invert", GlyphOp::Invert, {32, 2, 256}, Edge32x2, "7ffffffe3f0ff0fc"},
    {"Edge32x2Embolden", GlyphOp::Embolden, {32, 2, 256}, Edge32x2, "c0000001e0f80f83"},
    {"Edge32x2ShiftLeft", GlyphOp::ShiftLeft, {32, 2, 256}, Edge32x2, "0000000281e01e06"},
    {"Edge32x2ShiftRight", GlyphOp::ShiftRight, {32, 2, 256}, Edge32x2, "4000000060780781"},
    {"Edge32x2ShiftUp", GlyphOp::ShiftUp, {32, 2, 256}, Edge32x2, "c0f00f0300000000"},
    {"Edge32x2ShiftDown", GlyphOp::ShiftDown, {32, 2, 256}, Edge32x2, "0000000080000001"},
    {"Edge17x2FlipLeftRight", GlyphOp::FlipLeftRight, {17, 2, 256}, Edge17x2, "c00080ffff00"},
    {"Edge17x2FlipTopBottom", GlyphOp::FlipTopBottom, {17, 2, 256}, Edge17x2, "7fff80800180"},
    {"Edge17x2Invert", GlyphOp::Invert, {17, 2, 256}, Edge17x2, "7ffe00800000"},
    {"Edge17x2Embolden", GlyphOp::Embolden, {17, 2, 256}, Edge17x2, "c001807fff80"},
    {"Edge17x2ShiftLeft", GlyphOp::ShiftLeft, {17, 2, 256}, Edge17x2, "000300ffff00"},
    {"Edge17x2ShiftRight", GlyphOp::ShiftRight, {17, 2, 256}, Edge17x2, "4000803fff80"},
    {"Edge17x2ShiftUp", GlyphOp::ShiftUp, {17, 2, 256}, Edge17x2, "7fff80000000"},
    {"Edge17x2ShiftDown", GlyphOp::ShiftDown, {17, 2, 256}, Edge17x2, "000000800180"},
    {"Edge1x3FlipLeftRight", GlyphOp::FlipLeftRight, {1, 3, 256}, Edge1x3, "807f80"},
    {"Edge1x3FlipTopBottom", GlyphOp::FlipTopBottom, {1, 3, 256}, Edge1x3, "807f80"},
    {"Edge1x3Invert", GlyphOp::Invert, {1, 3, 256}, Edge1x3, "00ff00"},
    {"Edge1x3Embolden", GlyphOp::Embolden, {1, 3, 256}, Edge1x3, "807f80"},
    {"Edge1x3ShiftLeft", GlyphOp::ShiftLeft, {1, 3, 256}, Edge1x3, "007f00"},
    {"Edge1x3ShiftRight", GlyphOp::ShiftRight, {1, 3, 256}, Edge1x3, "007f00"},
    {"Edge1x3ShiftUp", GlyphOp::ShiftUp, {1, 3, 256}, Edge1x3, "00ff00"},
    {"Edge1x3ShiftDown", GlyphOp::ShiftDown, {1, 3, 256}, Edge1x3, "00ff00"},
};

class GlyphOpTest : public ::testing::TestWithParam<OpCase> {};

TEST_P(GlyphOpTest, GivesTheExpectedBytes) {
  const OpCase& c = GetParam();
  Bytes glyph = fromHex(c.input);
  // Must come before the operation, which gets a bare pointer and no length. A mistyped input ends
  // the test here instead of letting the operation run past the vector.
  ASSERT_EQ(glyph.size(), static_cast<std::size_t>(c.shape.glyphBytes()));
  // Works in place, so the vector holds the result afterwards.
  applyGlyphOp(c.op, c.shape, glyph.data());
  EXPECT_EQ(toHex(glyph), c.expected);
}

// The lambda names each case after its table entry instead of its index, so a new row in kCases is
// picked up without any change here.
INSTANTIATE_TEST_SUITE_P(Cases, GlyphOpTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<OpCase>& info) { return info.param.name; });

// The 8x16 input is the ROM's own glyph.
TEST(GlyphOps, TheVgaInputIsTheRomsGlyph) {
  // The test needs this file on the machine. If it can't be opened, the vector below stays empty
  // and the size check fails.
  std::ifstream in("/usr/share/seabios/vgabios-stdvga.bin", std::ios::binary);
  // The extra parentheses keep this from being parsed as a function declaration. Stream buffer
  // iterators also keep whitespace bytes, which formatted reading would skip.
  const Bytes rom((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // The glyph fills bytes 30944 to 30959, so the file must hold at least 30960. This has to pass
  // before the iterator arithmetic below is valid.
  ASSERT_GE(rom.size(), 29632u + 0x53 * 16);
  const Bytes glyph(rom.begin() + 29632 + 0x52 * 16, rom.begin() + 29632 + 0x53 * 16);
  EXPECT_EQ(toHex(glyph), Vga8x16);
}

// Several glyphs in a row each get the operation; bytes behind them and an
// invalid shape are left alone.
TEST(GlyphOps, ARunOfGlyphsAndNothingElse) {
  // The shape says 256 glyphs but the buffer holds two, so the number worked on has to come from
  // the call's last argument.
  const GlyphShape shape{6, 12, 256};
  // Two glyphs of 12 bytes and one guard byte, 0xab. The first array is wrapped in std::string
  // because two char arrays can't be joined with +.
  Bytes run = fromHex(std::string(Terminus6x12) + Terminus6x12 + "ab");
  applyGlyphOpToGlyphs(GlyphOp::FlipTopBottom, shape, run.data(), 2);
  const std::string flipped = "00008890a0f0888888f00000";
  EXPECT_EQ(toHex(run), flipped + flipped + "ab");
  Bytes same = fromHex(Terminus6x12);
  applyGlyphOp(GlyphOp::Invert, GlyphShape{0, 12, 256}, same.data());
  // A width one past the widest row tested above. Such a row would take 5 bytes, still inside the
  // 12-byte buffer, and inverting it would show in the comparison.
  applyGlyphOp(GlyphOp::Invert, GlyphShape{33, 1, 256}, same.data());
  EXPECT_EQ(toHex(same), Terminus6x12);
}

}  // namespace
