// The 9xN record list inside the working file.
//
// Layout of one record (all bytes, no padding):
//   offset 0               code: the character code, 1 to 255
//   offset 1 .. height     glyph rows, one byte each, top row first,
//                          bit 7 the leftmost pixel (the ninth column is
//                          not stored)
// Records follow each other without gaps from nineOffset, height + 1 bytes
// apart, codes strictly ascending. The list is empty when the first code
// byte is 0; it ends before the first record that does not lie wholly in the
// data and before the first record whose code is not above its
// predecessor's (a 0 code byte is the usual end mark).
#pragma once

#include <cstdint>

struct NineIndex {
  std::uint8_t* glyph[256];  // glyph bytes of the record with that code, or null
};

constexpr std::uint32_t kMaxNineGlyphHeight = 16;
constexpr std::uint32_t kMaxNineRecordSize = kMaxNineGlyphHeight + 1;

// Walks the list at nineOffset in data[0 .. size) with glyphHeight rows per
// record into index. data null or size 0: an empty index.
void buildNineIndexFrom(std::uint8_t* data, std::uint32_t size, std::uint32_t glyphHeight,
                        std::uint32_t nineOffset, NineIndex& index);

// Moves the record of code `source` to the free code `target` inside the
// list that `index` describes: the records with codes between the two slide
// one record position towards the source's place, together with their codes,
// and the moved record lands where `target` belongs, so the codes stay
// ascending. Returns 0 after the move; nonzero, changing nothing, when source
// has no record, target has one, target is 0 or either is above 255, or
// glyphHeight is 0 or above kMaxNineGlyphHeight.
int moveNineRecord(const NineIndex& index, std::uint32_t glyphHeight, unsigned source,
                   unsigned target);
