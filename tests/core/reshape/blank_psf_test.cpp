// New empty PSF2 fonts: the header a reader accepts, blank glyphs, the
// table only when some glyph has characters.
#include "core/reshape/blank_psf.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "core/charmap/psf_characters.h"
#include "core/interchange/psf_header.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

TEST(BlankPsf2, WithoutCharactersIsHeaderAndZeros) {
  // The widths cover a single pixel, a row ending inside its second byte (12) and whole bytes
  // (32).
  for (const GlyphShape shape : {GlyphShape{1, 1, 256}, GlyphShape{12, 24, 512},
                                 GlyphShape{32, 32, 256}}) {
    const Bytes font = blankPsf2(shape, GlyphCharacters{});
    // A PSF2 header without extra fields takes 32 bytes, so the glyphs must end the file exactly.
    // The assertion also guards the begin() + 32 below.
    ASSERT_EQ(font.size(), 32 + shape.fontBytes());
    PsfHeader header;
    Reason why;
    ASSERT_TRUE(parsePsfHeader(font.data(), font.size(), PsfStrictness::File, &header, &why));
    EXPECT_EQ(header.kind, PsfKind::Psf2);
    EXPECT_EQ(header.shape, shape);
    EXPECT_EQ(header.glyphBytes, static_cast<std::uint32_t>(shape.glyphBytes()));
    EXPECT_FALSE(header.hasTable);
    EXPECT_TRUE(std::all_of(font.begin() + 32, font.end(), [](std::uint8_t b) { return b == 0; }));
  }
}

TEST(BlankPsf2, CharactersGoIntoItsTableAndReadBack) {
  GlyphCharacters given;
  // Three entries for a font of 512 glyphs: the rest have to come out without characters. Glyph 1
  // stays empty between two filled ones, so an entry dropped from the table would shift glyph 2.
  given.glyphs.resize(3);
  given.glyphs[0] = {{0x41}};
  // One single character and one sequence of two, which must come back as separate entries in this
  // order.
  given.glyphs[2] = {{0x416}, {0x41, 0x301}};
  const GlyphShape shape{8, 16, 512};
  const Bytes font = blankPsf2(shape, given);
  PsfHeader header;
  Reason why;
  ASSERT_TRUE(parsePsfHeader(font.data(), font.size(), PsfStrictness::File, &header, &why));
  EXPECT_TRUE(header.hasTable);
  GlyphCharacters read;
  PsfTableSpan span;
  ASSERT_TRUE(readPsfCharacters(font.data(), font.size(), header, &read, &span, &why));
  // The table reaches the end of the file, with nothing after it.
  EXPECT_EQ(span.start + span.length, font.size());
  // Has to stop the test on failure, because glyph 511 is indexed below.
  ASSERT_EQ(glyphCount(read), 512u);
  EXPECT_EQ(read.glyphs[0], given.glyphs[0]);
  EXPECT_TRUE(read.glyphs[1].empty());
  EXPECT_EQ(read.glyphs[2], given.glyphs[2]);
  EXPECT_TRUE(read.glyphs[511].empty());
}

}  // namespace
