// A font whose glyphs stand for several characters through BDF and back:
// the copies rejoin by their names whatever order they come in, sequences
// ride in a property, glyphs without a character keep their place, and a
// BDF from elsewhere is read as it is.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/charmap/glyph_characters.h"
#include "core/interchange/font_formats.h"
#include "core/interchange/glyph_copies.h"
#include "tests/support/reason_print.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// Four glyphs 8x2, glyph g drawn as rows {g + 1, 0x80}: "A" with Alpha
// and the sequence A + acute; nothing; "B"; only the sequence C + cedilla.
FontGlyphs sample() {
  FontGlyphs font;
  font.format = FontFormat::Psf2;
  font.shape = GlyphShape{8, 2, 0};
  const std::vector<std::vector<std::uint32_t>> chars = {{0x41, 0x391}, {}, {0x42}, {}};
  for (std::size_t g = 0; g < 4; ++g) {
    const std::uint8_t rows[2] = {static_cast<std::uint8_t>(g + 1), 0x80};
    font.addGlyph(rows, chars[g], static_cast<int>(g));
  }
  font.psf.sequences = {{{0x41, 0x301}}, {}, {}, {{0x43, 0x327}}};
  return font;
}

std::string text(const Bytes& b) { return std::string(b.begin(), b.end()); }

// The glyph blocks of a BDF in reverse order, as a tool that sorts its
// glyphs its own way might write them.
std::string reversedGlyphs(const std::string& bdf) {
  const std::size_t first = bdf.find("STARTCHAR");
  const std::size_t end = bdf.find("ENDFONT");
  std::vector<std::string> blocks;
  for (std::size_t at = first; at < end;) {
    const std::size_t next = bdf.find("ENDCHAR\n", at) + 8;
    blocks.push_back(bdf.substr(at, next - at));
    at = next;
  }
  std::reverse(blocks.begin(), blocks.end());
  std::string out = bdf.substr(0, first);
  for (const auto& b : blocks) out += b;
  return out + bdf.substr(end);
}

void expectSample(const FontGlyphs& back) {
  const FontGlyphs want = sample();
  ASSERT_EQ(back.glyphCount(), 4u);
  EXPECT_EQ(back.rows, want.rows);
  EXPECT_EQ(back.chars, want.chars);
  EXPECT_EQ(back.psf.sequences, want.psf.sequences);
  EXPECT_EQ(back.codes, (std::vector<int>{0, 1, 2, 3}));
}

TEST(GlyphCopies, BdfCarriesEveryCharacterAndComesBackAsTheSameGlyphs) {
  const Bytes bdf = writeBdf(sample(), "t");
  const std::string s = text(bdf);
  // An ordinary Unicode font to other readers: one copy per character.
  EXPECT_NE(s.find("STARTCHAR uni0041.g0\nENCODING 65\n"), std::string::npos) << s;
  EXPECT_NE(s.find("STARTCHAR uni0391.g0.1\nENCODING 913\n"), std::string::npos);
  EXPECT_NE(s.find("STARTCHAR glyph1.g1\nENCODING 61441\n"), std::string::npos);
  EXPECT_NE(s.find("STARTCHAR glyph3.g3\nENCODING 61443\n"), std::string::npos);
  EXPECT_NE(s.find("\nPMVEXA_GLYPHS 4\n"), std::string::npos);
  EXPECT_NE(s.find("\nPMVEXA_SEQUENCES_0 \"U+0041,U+0301\"\n"), std::string::npos);
  EXPECT_NE(s.find("\nCHARS 5\n"), std::string::npos);
  for (const std::string& file : {s, reversedGlyphs(s)}) {
    FontGlyphs back;
    Reason error;
    ASSERT_TRUE(readBdf(reinterpret_cast<const std::uint8_t*>(file.data()), file.size(), 0, &back,
                        &error))
        << error;
    expectSample(back);
  }
}

// Without the count property (a BDF from elsewhere, or one a tool stripped)
// the copies stay glyphs of their own, as every BDF reader sees them.
TEST(GlyphCopies, WithoutTheCountPropertyNothingIsJoined) {
  std::string s = text(writeBdf(sample(), "t"));
  const std::size_t at = s.find("PMVEXA_GLYPHS 4\n");
  ASSERT_NE(at, std::string::npos);
  s.replace(at, 16, "PMVEXA_OTHER 4\n");
  FontGlyphs back;
  Reason error;
  ASSERT_TRUE(readBdf(reinterpret_cast<const std::uint8_t*>(s.data()), s.size(), 0, &back, &error))
      << error;
  EXPECT_EQ(back.glyphCount(), 5u);
  EXPECT_EQ(back.names.size(), 5u);
}

struct NameCase {
  const char* name;
  const char* glyphName;  // given to glyph 1 of the sample's BDF
  bool joins;
};

// The names that tie a copy to a glyph, and names that break the tie (the
// whole font is then read as it is).
const NameCase kNames[] = {
    {"plain_copy", "uni0391.g0.1", true},
    {"no_suffix", "uni0391", false},
    {"glyph_past_count", "uni0391.g4", false},
    {"letters_after_glyph", "uni0391.gx", false},
    {"empty_rank", "uni0391.g0.", false},
};

class CopyNames : public testing::TestWithParam<NameCase> {};

TEST_P(CopyNames, DecideWhetherTheFontJoins) {
  std::string s = text(writeBdf(sample(), "t"));
  const std::size_t at = s.find("STARTCHAR uni0391.g0.1\n");
  ASSERT_NE(at, std::string::npos);
  s.replace(at, 23, std::string("STARTCHAR ") + GetParam().glyphName + "\n");
  FontGlyphs back;
  Reason error;
  ASSERT_TRUE(readBdf(reinterpret_cast<const std::uint8_t*>(s.data()), s.size(), 0, &back, &error))
      << error;
  EXPECT_EQ(back.glyphCount(), GetParam().joins ? 4u : 5u);
}

INSTANTIATE_TEST_SUITE_P(Names, CopyNames, testing::ValuesIn(kNames),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(GlyphCopies, NamesAndPropertyValues) {
  EXPECT_EQ(glyphCopyName("uni0041", 65, 0), "uni0041.g65");
  EXPECT_EQ(glyphCopyName("uni0391", 65, 2), "uni0391.g65.2");
  EXPECT_EQ(glyphPlaceHolderName(7), "glyph7.g7");
  EXPECT_EQ(sequencesPropertyValue({{0x41, 0x301}, {0x45, 0x301, 0x302}}),
            "U+0041,U+0301 U+0045,U+0301,U+0302");
}

// FontForge writes "FONTBOUNDINGBOX 7 8 1 -1" for 8-wide glyphs that never
// touch column 0: the cell follows the glyphs' advance, not the box.
TEST(GlyphCopies, TightBoundingBoxIsReadByTheAdvance) {
  const std::string bdf =
      "STARTFONT 2.1\nFONT x\nSIZE 8 72 72\nFONTBOUNDINGBOX 7 8 1 -1\n"
      "STARTPROPERTIES 2\nFONT_ASCENT 7\nFONT_DESCENT 1\nENDPROPERTIES\nCHARS 2\n"
      "STARTCHAR a\nENCODING 65\nSWIDTH 1000 0\nDWIDTH 8 0\nBBX 7 8 1 -1\nBITMAP\n"
      "FE\n00\n00\n00\n00\n00\n00\n02\nENDCHAR\n"
      "STARTCHAR b\nENCODING 66\nSWIDTH 1000 0\nDWIDTH 8 0\nBBX 1 1 7 -1\nBITMAP\n80\nENDCHAR\n"
      "ENDFONT\n";
  FontGlyphs font;
  Reason error;
  ASSERT_TRUE(readBdf(reinterpret_cast<const std::uint8_t*>(bdf.data()), bdf.size(), 0, &font,
                      &error))
      << error;
  ASSERT_EQ(font.glyphCount(), 2u);
  EXPECT_EQ(font.shape.width, 8);
  EXPECT_EQ(font.leftOut, 0u);
  EXPECT_EQ(font.glyph(0)[0], 0x7F);  // seven pixels from column 1
  EXPECT_EQ(font.glyph(0)[7], 0x01);
  EXPECT_EQ(font.glyph(1)[7], 0x01);  // one pixel at column 7 of the bottom row
}

}  // namespace
