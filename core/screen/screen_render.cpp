/*
 * Draws a text screen in stages. The font's 256 glyphs are unpacked into row masks, then each cell
 * is painted pixel by pixel from its mask, its attribute and the cursor. For a shrink factor above
 * 1 the full image is drawn first, together with a map of its foreground pixels, and each block of
 * pixels is then reduced to one with the help of that map.
 */
#include "core/screen/screen_render.h"

#include <algorithm>
#include <array>

namespace {

// A glyph's rows as bit masks, bit 31 the leftmost pixel; rows behind the
// end of the data stay 0.
struct GlyphRows {
  std::array<std::uint32_t, kMaxGlyphHeight> bits{};
};

// A font without data or with an invalid shape leaves all masks zero, so its cells show only
// background and the cursor.
std::array<GlyphRows, 256> glyphMasks(const FontView& font) {
  std::array<GlyphRows, 256> masks{};
  const GlyphShape& shape = font.shape;
  if (font.data == nullptr || !shape.valid()) return masks;
  const auto rowBytes = static_cast<std::uint32_t>(shape.rowBytes());
  const auto glyphBytes = static_cast<std::uint32_t>(shape.glyphBytes());
  for (int code = 0; code < 256; ++code) {
    std::uint32_t start = 0;
    if (!fontGlyphStart(font.fontOffset, glyphBytes, code, font.size, start)) continue;
    const std::uint32_t inside = glyphBytesInside(font.size, start, shape);
    for (std::uint32_t row = 0; row * rowBytes < inside; ++row) {
      std::uint32_t bits = 0;
      // The first byte goes to bits 31 to 24, the next to 23 to 16: the row bytes 0x80 0x40 give
      // 0x80400000.
      for (std::uint32_t b = 0; b < rowBytes; ++b)
        bits |= static_cast<std::uint32_t>(font.data[start + row * rowBytes + b]) << (24 - 8 * b);
      masks[static_cast<std::size_t>(code)].bits[row] = bits;
    }
  }
  return masks;
}

// The screen at one image pixel per font pixel, and which pixels are ink.
ScreenImage renderFull(const FontView& font, const TextScreen& screen, const ScreenGeometry& geometry,
                       bool cursor, std::vector<bool>* ink) {
  ScreenImage image;
  image.width = geometry.width();
  // The smaller row count keeps screen.at within the cells when the geometry has more rows than
  // the screen.
  image.height = std::min(screen.rows, geometry.rows) * geometry.cellHeight;
  image.pixels.assign(static_cast<std::size_t>(image.width) * image.height, 0);
  if (ink != nullptr) ink->assign(image.pixels.size(), false);
  const std::array<GlyphRows, 256> masks = glyphMasks(font);
  const int glyphWidth = std::min(font.shape.width, geometry.cellWidth);
  const int glyphHeight = std::min(font.shape.height, geometry.cellHeight);
  const int rows = image.height / std::max(geometry.cellHeight, 1);
  for (int row = 0; row < rows; ++row) {
    for (int column = 0; column < geometry.columns; ++column) {
      const ScreenCell& cell = screen.at(column, row);
      const std::uint32_t fore = textModeColour(cell.attribute & 15);
      // All four upper bits choose the background, so there are 16 backgrounds and no blinking:
      // 0x1F is white on 0x0000AA.
      const std::uint32_t back = textModeColour(cell.attribute >> 4);
      const GlyphRows& glyph = masks[cell.code];
      const bool ninth = geometry.cellWidth == 9 && repeatsEighthColumn(cell.code);
      const bool withCursor = cursor && column == screen.cursorColumn && row == screen.cursorRow;
      for (int y = 0; y < geometry.cellHeight; ++y) {
        const std::size_t first = static_cast<std::size_t>(row * geometry.cellHeight + y) * image.width +
                                  static_cast<std::size_t>(column) * geometry.cellWidth;
        std::uint32_t* line = image.pixels.data() + first;
        const bool cursorLine = withCursor && y >= geometry.cellHeight - 2;
        const std::uint32_t bits = y < glyphHeight ? glyph.bits[static_cast<std::size_t>(y)] : 0;
        for (int x = 0; x < geometry.cellWidth; ++x) {
          // -1 stands for background. A 9-wide font shows its own ninth column; column 7 is
          // repeated only where the glyph is narrower than the 9-wide cell.
          const int source = x < glyphWidth ? x : (ninth && x == 8 ? 7 : -1);
          const bool set = cursorLine || (source >= 0 && ((bits >> (31 - source)) & 1) != 0);
          line[x] = set ? fore : back;
          // Cursor pixels count as ink too, so the cursor survives shrinking.
          if (ink != nullptr && set) (*ink)[first + static_cast<std::size_t>(x)] = true;
        }
      }
    }
  }
  return image;
}

}  // namespace

ScreenImage renderTextScreen(const FontView& font, const TextScreen& screen,
                             const ScreenGeometry& geometry, bool cursor, int shrink) {
  if (shrink <= 1) return renderFull(font, screen, geometry, cursor, nullptr);
  std::vector<bool> ink;
  // Ink cannot be told from the colours afterwards, because one cell's foreground may be another's
  // background.
  const ScreenImage image = renderFull(font, screen, geometry, cursor, &ink);
  ScreenImage small;
  small.width = (image.width + shrink - 1) / shrink;
  small.height = (image.height + shrink - 1) / shrink;
  small.pixels.assign(static_cast<std::size_t>(small.width) * small.height, 0);
  for (int y = 0; y < small.height; ++y) {
    for (int x = 0; x < small.width; ++x) {
      std::uint32_t colour = image.at(x * shrink, y * shrink);
      bool found = false;
      // Blocks at the right and bottom edges may be partial: 720 pixels shrunk by 7 give 103
      // columns, the last covering pixels 714 to 719.
      for (int dy = 0; dy < shrink && !found && y * shrink + dy < image.height; ++dy) {
        for (int dx = 0; dx < shrink && x * shrink + dx < image.width; ++dx) {
          const std::size_t at = static_cast<std::size_t>(y * shrink + dy) * image.width + x * shrink + dx;
          if (!ink[at]) continue;
          colour = image.pixels[at];
          found = true;
          break;
        }
      }
      small.pixels[static_cast<std::size_t>(y) * small.width + x] = colour;
    }
  }
  return small;
}
