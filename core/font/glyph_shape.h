// The shape of a bitmap font: glyph width and height in pixels and the
// number of glyphs. Rows are stored as PSF and the VGA store them: each row
// takes ceil(width / 8) bytes, most significant bit leftmost, padded with
// zero bits on the right; a glyph is its rows top to bottom.
#pragma once

#include <cstdint>

constexpr int kMaxGlyphWidth = 32;
constexpr int kMaxGlyphHeight = 32;

struct GlyphShape {
  int width = 8;
  int height = 16;
  int count = 256;

  constexpr int rowBytes() const { return (width + 7) / 8; }
  constexpr int glyphBytes() const { return rowBytes() * height; }
  constexpr std::uint64_t fontBytes() const {
    return static_cast<std::uint64_t>(glyphBytes()) * static_cast<std::uint64_t>(count);
  }
  constexpr bool valid() const {
    return width >= 1 && width <= kMaxGlyphWidth && height >= 1 && height <= kMaxGlyphHeight &&
           count >= 1;
  }
  friend constexpr bool operator==(const GlyphShape&, const GlyphShape&) = default;
};
