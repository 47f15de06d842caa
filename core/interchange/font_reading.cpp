// Reading a font file of any format: gzip taken off first, then the reader
// that the content names.
#include "core/font_files/read_placed_font.h"
#include "core/font_files/text_fonts.h"
#include "core/font_files/unifont_hex.h"
#include "core/gzip/gzip.h"
#include "core/interchange/font_formats.h"

bool readFontFile(const std::uint8_t* data, std::size_t size, const ReadRequest& request,
                  FontGlyphs* font, Reason* error) {
  // Declared out here because `data` points into it after unpacking, so it has to outlive the
  // reader calls below.
  std::vector<std::uint8_t> inflated;
  const bool compressed = looksLikeGzip(data, size);
  if (compressed) {
    if (Reason why = gunzipWhole(data, size, GzipMembers::All, &inflated); !why.ok()) {
      *error = std::move(why);
      return false;
    }
    // From here on the readers, and the size given by notAFontReason, see the unpacked bytes.
    data = inflated.data();
    size = inflated.size();
  }
  bool ok = false;
  const FontFormat format = detectFontFormat(data, size);
  switch (format) {
    case FontFormat::Psf1:
    case FontFormat::Psf2: ok = readPsf(data, size, font, error); break;
    case FontFormat::Bdf: {
      // The byte-order mark is not part of the first keyword.
      const std::size_t skip = byteOrderMarkLength(data, size);
      // Only the mark is taken off. Blank lines that detectFontFormat skipped before STARTFONT are
      // still in what readBdf gets.
      ok = readBdf(data + skip, size - skip, request.cellWidth, font, error);
      break;
    }
    case FontFormat::Pcf: ok = readPcf(data, size, request.cellWidth, font, error); break;
    case FontFormat::CArray: ok = readCArray(data, size, request.arrayShape, font, error); break;
    case FontFormat::Hex: ok = readHex(data, size, font, error); break;
    case FontFormat::Yaff: ok = readYaff(data, size, font, error); break;
    case FontFormat::Draw: ok = readDraw(data, size, font, error); break;
    case FontFormat::Cpi:
    case FontFormat::Cp:
    case FontFormat::Fnt:
    case FontFormat::Fon:
      // One reader serves four formats, so it is told which one was detected; the page and height
      // pick a font where the file holds several.
      ok = readPlacedFont(data, size, format, request.codePage, request.height, font, error);
      break;
    case FontFormat::Raw:
      *error = notAFontReason(data, size, compressed);
      return false;
  }
  // Set after the reader has run, so that nothing it does to *font can lose the flag. On failure
  // the font is unspecified and is left alone.
  if (ok) font->compressed = compressed;
  return ok;
}
