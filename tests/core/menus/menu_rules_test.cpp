// When the File and Options items of the main window are enabled.
#include "core/menus/menu_rules.h"

#include <gtest/gtest.h>

#include <ostream>

#include <string>
#include <vector>

namespace {

// Checks which File and Options items are enabled for given facts about the loaded data. The ROM
// table runs through one parameterized test, which asks the signature check and then the Options
// menu about the same buffer, so the two cannot drift apart unnoticed. The other tests fill
// MenuFacts by hand and compare the enabling results, with sizes right at the limit for the font
// transfer.
struct RomCase {
  const char* name;
  std::uint32_t size;
  std::vector<std::pair<std::uint32_t, std::uint8_t>> bytes;  // (offset, value) on zeros
  bool rom;
};

// GoogleTest finds this overload by argument-dependent lookup and shows the name in a failure
// instead of dumping the raw bytes of the struct.
void PrintTo(const RomCase& c, std::ostream* os) { *os << c.name; }

// Byte 0 must be 0x55; byte 1 or byte size / 2 must be 0xAA.
const RomCase kRomCases[] = {
    {"SignatureAtStart", 512, {{0, 0x55}, {1, 0xAA}}, true},
    {"SecondByteInTheMiddleOf64K", 65536, {{0, 0x55}, {1, 0x00}, {32768, 0xAA}}, true},
    {"SwappedSignature", 512, {{0, 0xAA}, {1, 0x55}}, false},
    {"FirstByteAA", 65536, {{0, 0xAA}, {1, 0xAA}, {32768, 0xAA}}, false},
    {"NoSecondByte", 512, {{0, 0x55}}, false},
    {"MiddleOfOddSize", 1001, {{0, 0x55}, {500, 0xAA}}, true},
    {"OneByteFile", 1, {{0, 0x55}}, false},
    {"TwoByteSignature", 2, {{0, 0x55}, {1, 0xAA}}, true},
};

class RomSignatureTest : public ::testing::TestWithParam<RomCase> {};

TEST_P(RomSignatureTest, EnablesRomTools) {
  const RomCase& c = GetParam();
  // The working file's buffer carries zero bytes behind the data.
  std::vector<std::uint8_t> data(c.size + 17, 0);
  for (auto [offset, value] : c.bytes) data[offset] = value;
  // The size passed is c.size, not the longer buffer's, because the middle byte depends on it:
  // 1001 / 2 = 500. For the one-byte file the middle is byte 0 itself, which holds 0x55, so the
  // answer is false.
  EXPECT_EQ(looksLikeRomImage(data.data(), c.size), c.rom);
  MenuFacts facts{data.data(), c.size, 0, 8, false, false};
  EXPECT_EQ(optionsMenuEnabling(facts).rom, c.rom);
}

INSTANTIATE_TEST_SUITE_P(Menus, RomSignatureTest, ::testing::ValuesIn(kRomCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(FontTransfer, WholeFontMustFitAtTheOffset) {
  // 256 glyphs of 16 bytes = 4096 bytes from offset 100.
  EXPECT_TRUE(wholeFontFits(100, 16, 4196));   // exactly
  EXPECT_FALSE(wholeFontFits(100, 16, 4195));  // one byte short
  EXPECT_TRUE(wholeFontFits(0, 8, 2048));
  // 256 * 14 = 3584, one byte more than the size given.
  EXPECT_FALSE(wholeFontFits(0, 14, 3583));
  EXPECT_FALSE(wholeFontFits(5000, 8, 4000));  // offset behind the end
  // The sum would pass 32 bits.
  EXPECT_FALSE(wholeFontFits(0xFFFFFF00u, 16, 0xFFFFFFFFu));

  // One real byte stands behind a claimed size of 4196, so these checks hold only while
  // fileMenuEnabling decides from the pointer and the numbers without reading further.
  std::uint8_t byte = 0;
  MenuFacts exact{&byte, 4196, 100, 16, false, false};
  EXPECT_TRUE(fileMenuEnabling(exact).fontTransfer);
  EXPECT_TRUE(fileMenuEnabling(exact).save);
  MenuFacts shortFile{&byte, 4195, 100, 16, false, false};
  EXPECT_FALSE(fileMenuEnabling(shortFile).fontTransfer);
  EXPECT_TRUE(fileMenuEnabling(shortFile).save);
}

TEST(MenuEnabling, NothingNeedsAFileWithoutOne) {
  // Both flags are set, so the false results below cannot come from a cleared flag.
  MenuFacts none{nullptr, 0, 0, 8, true, true};
  const FileMenuEnabling file = fileMenuEnabling(none);
  EXPECT_FALSE(file.save);
  EXPECT_FALSE(file.fontTransfer);
  const OptionsMenuEnabling options = optionsMenuEnabling(none);
  EXPECT_FALSE(options.view);
  EXPECT_FALSE(options.viotbl);
  EXPECT_FALSE(options.recode);
  EXPECT_FALSE(options.rom);
}

TEST(MenuEnabling, ViewAndChooserFollowTheDirectory) {
  std::uint8_t data[20] = {};
  MenuFacts plain{data, 3, 0, 8, false, true};
  OptionsMenuEnabling options = optionsMenuEnabling(plain);
  EXPECT_TRUE(options.view);
  EXPECT_FALSE(options.viotbl);
  EXPECT_TRUE(options.recode);
  // Same data, size, offset and height as above; only the two flags are swapped, so they alone
  // account for the changed items.
  MenuFacts vio{data, 3, 0, 8, true, false};
  options = optionsMenuEnabling(vio);
  EXPECT_FALSE(options.view);
  EXPECT_TRUE(options.viotbl);
  EXPECT_FALSE(options.recode);
}

}  // namespace
