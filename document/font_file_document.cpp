/*
 * Recognises a font file's kind, opens it into one shared document and turns the edited working
 * bytes back into file content. Placed fonts are located inside the file and edited there when
 * their glyphs are contiguous; the other kinds are decoded into rows. Encoding relies on the
 * format, original bytes and template that opening left behind, so a successful open must come
 * first.
 */
#include "document/font_file_document.h"

#include "core/font_files/bdf_over.h"
#include "core/font_files/pcf_writer.h"
#include "core/font_files/read_placed_font.h"
#include "core/font_files/text_fonts.h"
#include "core/font_files/unifont_hex.h"
#include "core/interchange/font_formats.h"

namespace {

FontFileDocument& document() {
  static FontFileDocument d;
  return d;
}

bool decodedByReader(FontFormat format) {
  return format == FontFormat::Bdf || format == FontFormat::Pcf || format == FontFormat::Hex ||
         format == FontFormat::Yaff || format == FontFormat::Draw;
}

}  // namespace

FontFileDocument& fontFileDocument() { return document(); }

void forgetFontFileDocument() { document() = FontFileDocument{}; }

FontFileOpen openFontFileDocument(const std::uint8_t* data, std::size_t size,
                                  std::vector<std::uint8_t>* glyphs, Reason* why) {
  // A NotOne or Refused result therefore leaves format Raw, not the previous document.
  forgetFontFileDocument();
  const FontFormat format = detectFontFormat(data, size);
  FontFileDocument& d = document();
  if (holdsPlacedFonts(format)) {
    FileFonts found = findPlacedFonts(data, size, format);
    if (found.status == FileFonts::NoHeader) return FontFileOpen::NotOne;
    if (found.status == FileFonts::Refused) {
      *why = found.error;
      return FontFileOpen::Refused;
    }
    d.format = format;
    d.fonts = std::move(found.fonts);
    // A successful search must yield at least one font; the first is in view, matching the default
    // current of 0.
    const PlacedFont& first = d.fonts[0];
    d.shape = first.shape;
    // Fonts in rows, one glyph after the other, are the file's own bytes;
    // a .fnt's columns and DR-DOS's shared glyphs are decoded.
    bool contiguous = true;
    // A single font that is not contiguous makes the whole file a decoded one.
    for (const PlacedFont& f : d.fonts) contiguous = contiguous && placedFontIsContiguous(f);
    d.inPlace = contiguous;
    if (d.inPlace) {
      d.glyphStart = first.glyphOffsets[0];
      // *glyphs is left as passed in, because the file's own bytes serve as the working bytes.
      return FontFileOpen::Opened;
    }
    d.original.assign(data, data + size);
    *glyphs = placedGlyphs(data, size, first);
    return FontFileOpen::Opened;
  }
  if (!decodedByReader(format)) return FontFileOpen::NotOne;
  FontGlyphs font;
  // A hex font is its rows alone: the codes are read again from the
  // original on save.
  const bool read = format == FontFormat::Hex ? readHex(data, size, &font, why, false)
                                              : readFontFile(data, size, ReadRequest{}, &font, why);
  if (!read) return FontFileOpen::Refused;
  // At 16 bytes a glyph, 4096 bytes of rows give 256 glyphs.
  const std::size_t count = font.rows.size() / font.glyphBytes();
  if (count == 0) {
    *why = Reason(ReasonCode::TextFontNoGlyphs, {fontFormatName(format)});
    return FontFileOpen::Refused;
  }
  d.format = format;
  d.shape = GlyphShape{font.shape.width, font.shape.height, static_cast<int>(count)};
  d.original.assign(data, data + size);
  // The swap must precede the move, which would otherwise carry the rows into the template.
  glyphs->swap(font.rows);
  // The template keeps what the writers need besides the rows.
  d.font = std::move(font);
  return FontFileOpen::Opened;
}

bool encodeFontFileDocument(const std::uint8_t* working, std::size_t size,
                            std::vector<std::uint8_t>* content, Reason* why) {
  FontFileDocument& d = document();
  if (d.inPlace) {
    content->assign(working, working + size);
    return true;
  }
  if (holdsPlacedFonts(d.format)) {
    *content = d.original;
    // Only the font in view is stored into the copy of the original, so the file's other fonts
    // keep their bytes.
    const PlacedFont& font = d.fonts[static_cast<std::size_t>(d.current)];
    // storePlacedGlyphs is not told the size of working, so it is checked here: 256 glyphs of 16
    // bytes need 4096 bytes.
    if (size < font.glyphOffsets.size() * static_cast<std::size_t>(font.shape.glyphBytes())) {
      *why = Reason(ReasonCode::FntGlyphPastEnd, {reasonValue(size)});
      return false;
    }
    storePlacedGlyphs(content->data(), content->size(), font, working);
    return true;
  }
  FontGlyphs& font = d.font;
  const std::size_t bytes = static_cast<std::size_t>(d.shape.count) * font.glyphBytes();
  if (size < bytes) {
    *why = Reason(ReasonCode::BdfFewerGlyphs, {"0", reasonValue(static_cast<unsigned>(d.shape.count)), reasonValue(size)});
    return false;
  }
  // The rows lent to the template for the writer, and taken back.
  font.rows.assign(working, working + bytes);
  bool ok = false;
  const std::uint8_t* original = d.original.data();
  const std::size_t originalSize = d.original.size();
  switch (d.format) {
    case FontFormat::Bdf: ok = writeBdfOver(original, originalSize, font, content, why); break;
    case FontFormat::Pcf: ok = writePcfOver(original, originalSize, font, content, why); break;
    case FontFormat::Hex: ok = writeHexOver(original, originalSize, font, content, why); break;
    // Yaff and draw text is built from the template alone, without the original, and reports no
    // failure.
    case FontFormat::Yaff: *content = writeYaff(font, font.family.c_str()); ok = true; break;
    case FontFormat::Draw: *content = writeDraw(font); ok = true; break;
    default: break;
  }
  // Swapping with an empty vector gives the memory back, which clear() need not do; this also runs
  // after a failed write.
  std::vector<std::uint8_t>().swap(font.rows);
  return ok;
}

std::string fontFileKindText() {
  const FontFormat format = document().format;
  if (format == FontFormat::Raw) return "";
  return fontFormatName(format);
}
