/*
 * Finds the fonts placed in a file by its format, then turns one of them into a font of glyphs
 * with codes. Reading runs in a fixed order: find, pick by code page and height, unpack to rows,
 * add glyph by glyph. A failure to find or to pick ends it with a reason and leaves the output
 * font freshly reset.
 */
#include "core/font_files/read_placed_font.h"

#include "core/font_files/code_page_file.h"
#include "core/font_files/windows_font.h"

FileFonts findPlacedFonts(const std::uint8_t* data, std::size_t size, FontFormat format) {
  switch (format) {
    case FontFormat::Cpi: return findCpiFonts(data, size);
    case FontFormat::Cp: return findCodePageEntryFonts(data, size);
    case FontFormat::Fnt: return findFntFont(data, size);
    case FontFormat::Fon: return findFonFonts(data, size);
    default: break;
  }
  FileFonts none;
  none.error = Reason(ReasonCode::CpiNoHeader, {fontFormatName(format)});
  return none;
}

bool readPlacedFont(const std::uint8_t* data, std::size_t size, FontFormat format, int codePage,
                    int height, FontGlyphs* font, Reason* error) {
  *font = FontGlyphs{};
  const FileFonts found = findPlacedFonts(data, size, format);
  if (found.status != FileFonts::Found) {
    *error = found.error;
    return false;
  }
  const int pick = pickPlacedFont(found.fonts, codePage, height);
  if (pick < 0) {
    *error = Reason(ReasonCode::CpiFontPastEnd, {reasonValue(static_cast<unsigned>(codePage)),
                                                 reasonValue(static_cast<unsigned>(height))});
    return false;
  }
  const PlacedFont& placed = found.fonts[static_cast<std::size_t>(pick)];
  const std::vector<std::uint8_t> glyphs = placedGlyphs(data, size, placed);
  font->format = format;
  font->family = placed.name;
  font->shape = GlyphShape{placed.shape.width, placed.shape.height, 0};
  // This is the step through `glyphs`, which was packed by `placed.shape`; it fits because width
  // and height were copied from there.
  const std::size_t glyphBytes = font->glyphBytes();
  // Glyphs get no characters, only codes: with `firstCode` 32, glyph 33 gets code 65.
  for (std::size_t g = 0; g < placed.glyphOffsets.size(); ++g)
    font->addGlyph(glyphs.data() + g * glyphBytes, {}, placed.firstCode + static_cast<int>(g));
  return true;
}

// Each offset is compared with the first one plus whole glyphs: at 16 bytes a glyph, 100, 116, 132
// passes and 100, 116, 116 does not. A font without glyphs gives false, a single glyph in rows
// true.
bool placedFontIsContiguous(const PlacedFont& font) {
  if (font.bytes != GlyphBytes::Rows) return false;
  const std::uint32_t glyphBytes = static_cast<std::uint32_t>(font.shape.glyphBytes());
  for (std::size_t g = 1; g < font.glyphOffsets.size(); ++g)
    if (font.glyphOffsets[g] != font.glyphOffsets[0] + g * glyphBytes) return false;
  return !font.glyphOffsets.empty();
}
