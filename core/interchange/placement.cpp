// Telling formats apart, reading any of them (gzip taken off first), and
// placing a read font into the glyphs of the working font.
#include <cstring>
#include <map>

#include "core/interchange/equivalents.h"
#include "core/interchange/font_formats.h"
#include "core/font_files/code_page_file.h"
#include "core/font_files/read_placed_font.h"
#include "core/font_files/text_fonts.h"
#include "core/font_files/unifont_hex.h"
#include "core/font_files/windows_font.h"
#include "core/gzip/gzip.h"

namespace {

bool startsWith(const std::uint8_t* data, std::size_t size, const char* magic) {
  const std::size_t n = std::strlen(magic);
  return size >= n && std::memcmp(data, magic, n) == 0;
}

std::size_t bomLength(const std::uint8_t* data, std::size_t size) {
  return size >= 3 && data[0] == 0xEF && data[1] == 0xBB && data[2] == 0xBF ? 3 : 0;
}

}  // namespace

void FontGlyphs::addGlyph(const std::uint8_t* bitmap, std::vector<std::uint32_t> glyphChars,
                          int code) {
  rows.insert(rows.end(), bitmap, bitmap + glyphBytes());
  chars.push_back(std::move(glyphChars));
  codes.push_back(code);
  shape.count = static_cast<int>(codes.size());
}

FontFormat detectFontFormat(const std::uint8_t* data, std::size_t size) {
  if (startsWith(data, size, "\x36\x04")) return FontFormat::Psf1;
  if (startsWith(data, size, "\x72\xB5\x4A\x86")) return FontFormat::Psf2;
  if (startsWith(data, size, "\x01""fcp")) return FontFormat::Pcf;
  if (cpiKind(data, size) != CpiKind::None) return FontFormat::Cpi;
  if (looksLikeFon(data, size)) return FontFormat::Fon;
  // A BDF may begin with a byte-order mark or blank lines.
  std::size_t i = bomLength(data, size);
  while (i < size && (data[i] == ' ' || data[i] == '\t' || data[i] == '\r' || data[i] == '\n')) ++i;
  if (startsWith(data + i, size - i, "STARTFONT")) return FontFormat::Bdf;
  if (looksLikeHex(data, size)) return FontFormat::Hex;
  if (looksLikeDraw(data, size)) return FontFormat::Draw;
  if (looksLikeYaff(data, size)) return FontFormat::Yaff;
  if (looksLikeCArray(data, size)) return FontFormat::CArray;
  if (looksLikeFnt(data, size)) return FontFormat::Fnt;
  if (looksLikeCodePageEntry(data, size)) return FontFormat::Cp;
  return FontFormat::Raw;
}

const char* fontFormatName(FontFormat format) {
  switch (format) {
    case FontFormat::Psf1: return "PSF1";
    case FontFormat::Psf2: return "PSF2";
    case FontFormat::Bdf: return "BDF";
    case FontFormat::Pcf: return "PCF";
    case FontFormat::CArray: return "C array";
    case FontFormat::Hex: return "hex";
    case FontFormat::Cpi: return "CPI";
    case FontFormat::Cp: return "CP";
    case FontFormat::Fnt: return "FNT";
    case FontFormat::Fon: return "FON";
    case FontFormat::Yaff: return "yaff";
    case FontFormat::Draw: return "draw";
    case FontFormat::Raw: break;
  }
  return "raw";
}

FontFormat contentFontFormat(const std::uint8_t* data, std::size_t size, bool* compressed) {
  *compressed = looksLikeGzip(data, size);
  if (!*compressed) return detectFontFormat(data, size);
  std::vector<std::uint8_t> inflated;
  if (!gunzipWhole(data, size, GzipMembers::All, &inflated).ok()) return FontFormat::Raw;
  return detectFontFormat(inflated.data(), inflated.size());
}

bool holdsPlacedFonts(FontFormat format) {
  return format == FontFormat::Cpi || format == FontFormat::Cp || format == FontFormat::Fnt ||
         format == FontFormat::Fon;
}

Reason notAFontReason(const std::uint8_t* data, std::size_t size, bool compressed) {
  static const struct {
    const char* magic;
    std::size_t length;
    const char* kind;
  } kKnown[] = {
      {"\x89PNG", 4, "PNG"},          {"GIF8", 4, "GIF"},          {"\xFF\xD8\xFF", 3, "JPEG"},
      {"PK\x03\x04", 4, "ZIP"},       {"\x7F" "ELF", 4, "ELF"},     {"%PDF", 4, "PDF"},
      {"BZh", 3, "bzip2"},             {"\xFD" "7zXZ", 5, "xz"},     {"\x28\xB5\x2F\xFD", 4, "zstd"},
      {"OTTO", 4, "OpenType"},         {"true", 4, "TrueType"},     {"\x55\xAA", 2, "ROM (55 AA)"},
  };
  for (const auto& k : kKnown)
    if (size >= k.length && std::memcmp(data, k.magic, k.length) == 0)
      return Reason(compressed ? ReasonCode::GzipOfNotAFont : ReasonCode::NotAFont, {k.kind});
  return Reason(compressed ? ReasonCode::GzipOfNotAFontUnknown : ReasonCode::NotAFontUnknown,
                {reasonValue(size)});
}

bool readFontFile(const std::uint8_t* data, std::size_t size, const ReadRequest& request,
                  FontGlyphs* font, Reason* error) {
  std::vector<std::uint8_t> inflated;
  const bool compressed = looksLikeGzip(data, size);
  if (compressed) {
    if (Reason why = gunzipWhole(data, size, GzipMembers::All, &inflated); !why.ok()) {
      *error = std::move(why);
      return false;
    }
    data = inflated.data();
    size = inflated.size();
  }
  bool ok = false;
  switch (detectFontFormat(data, size)) {
    case FontFormat::Psf1:
    case FontFormat::Psf2: ok = readPsf(data, size, font, error); break;
    case FontFormat::Bdf: {
      // The byte-order mark is not part of the first keyword.
      const std::size_t skip = bomLength(data, size);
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
      ok = readPlacedFont(data, size, detectFontFormat(data, size), request.codePage,
                          request.height, font, error);
      break;
    case FontFormat::Raw:
      *error = notAFontReason(data, size, compressed);
      return false;
  }
  if (ok) font->compressed = compressed;
  return ok;
}

int fontDescent(const std::uint8_t* glyphs, const GlyphShape& shape) {
  // Letters that stand on the baseline in every font of these code pages.
  static const char kStanding[] = "ABCDEFGHIKLMNOPRSTUVWXYZ0123456789abcdefhiklmnorstuvwxz";
  const int height = shape.height;
  const int rowBytes = shape.rowBytes();
  int votes[kMaxGlyphHeight] = {};
  for (const char* c = kStanding; *c != '\0'; ++c) {
    const int code = static_cast<unsigned char>(*c);
    if (code >= shape.count) continue;
    const std::uint8_t* glyph = glyphs + static_cast<std::size_t>(code) * shape.glyphBytes();
    for (int r = height - 1; r >= 0; --r) {
      bool ink = false;
      for (int b = 0; b < rowBytes; ++b) ink = ink || glyph[r * rowBytes + b] != 0;
      if (ink) {
        ++votes[r];
        break;
      }
    }
  }
  int best = -1;
  for (int r = 0; r < height && r < kMaxGlyphHeight; ++r)
    if (votes[r] > 0 && (best < 0 || votes[r] >= votes[best])) best = r;
  if (best < 0) return height <= 8 ? 1 : height / 4;  // a blank font: the usual VGA baseline
  return height - 1 - best;
}

FontGlyphs fontFromGlyphs(const std::uint8_t* glyphs, const GlyphShape& shape,
                          const CodePageTable& table, const Equivalents* equivalents) {
  FontGlyphs font;
  font.shape = GlyphShape{shape.width, shape.height, 0};
  for (int g = 0; g < shape.count; ++g) {
    std::vector<std::uint32_t> chars;
    if (g < 256 && table.main[g] != 0) chars.push_back(table.main[g]);
    if (g < 256 && table.second[g] != 0) chars.push_back(table.second[g]);
    font.addGlyph(glyphs + static_cast<std::size_t>(g) * shape.glyphBytes(), chars, g);
  }
  if (equivalents != nullptr) applyEquivalents(*equivalents, &font.chars);
  font.byCharacter = !tableIsEmpty(table);
  return font;
}

namespace {

class Placer {
 public:
  Placer(const FontGlyphs& font, std::uint8_t* target, int codes)
      : font_(font), target_(target), placed_(static_cast<std::size_t>(codes), false) {}

  void copy(std::size_t g, int code) {
    if (placed_[static_cast<std::size_t>(code)]) return;
    std::memcpy(target_ + static_cast<std::size_t>(code) * font_.glyphBytes(), font_.glyph(g),
                font_.glyphBytes());
    placed_[static_cast<std::size_t>(code)] = true;
    ++count_;
  }
  unsigned count() const { return count_; }

 private:
  const FontGlyphs& font_;
  std::uint8_t* target_;
  std::vector<bool> placed_;
  unsigned count_ = 0;
};

bool encodedByX(const FontGlyphs& font) {
  return font.format == FontFormat::Bdf || font.format == FontFormat::Pcf;
}

// Past the code page's 256 codes (the second page of a 512-glyph font)
// there are no characters: each code takes the glyph that names it, the
// first one of the font.
void placeBeyondCodePage(const FontGlyphs& font, int codes, Placer* placer) {
  for (std::size_t g = 0; g < font.glyphCount(); ++g) {
    const int code = font.codes[g];
    if (code >= 256 && code < codes) placer->copy(g, code);
  }
}

}  // namespace

unsigned placeFontGlyphs(const FontGlyphs& font, const CodePageTable& table,
                         std::uint8_t* target, const GlyphShape& shape) {
  if (font.shape.width != shape.width || font.shape.height != shape.height) return 0;
  const int codes = shape.count > 0 ? shape.count : 0;
  Placer placer(font, target, codes);
  const std::size_t glyphs = font.glyphCount();
  const bool x11 = encodedByX(font);
  if (font.byCharacter && !tableIsEmpty(table)) {
    // The glyphs of each character in the font's order, and of each
    // direct-to-font code of an X11 font.
    std::map<std::uint32_t, std::vector<std::size_t>> glyphsOf;
    for (std::size_t g = 0; g < glyphs; ++g)
      for (std::uint32_t u : font.chars[g]) {
        auto& list = glyphsOf[u];
        if (list.empty() || list.back() != g) list.push_back(g);
      }
    // The first glyph without a character that names each byte.
    std::map<int, std::size_t> plainGlyphOf;
    for (std::size_t g = 0; g < glyphs; ++g)
      if (font.chars[g].empty() && font.codes[g] >= 0 && font.codes[g] < 256)
        plainGlyphOf.emplace(font.codes[g], g);
    std::map<std::uint32_t, std::size_t> seen;  // codes so far of each character
    const int pageCodes = codes < 256 ? codes : 256;
    for (int code = 0; code < pageCodes; ++code) {
      if (x11) {
        const auto direct = glyphsOf.find(kDirectToFont + static_cast<std::uint32_t>(code));
        if (direct != glyphsOf.end()) {
          placer.copy(direct->second.front(), code);
          if (table.main[code] != 0) ++seen[table.main[code]];
          continue;
        }
      }
      if (table.main[code] == 0) {
        const auto plain = plainGlyphOf.find(code);
        if (plain != plainGlyphOf.end()) placer.copy(plain->second, code);
        continue;
      }
      const std::size_t nth = seen[table.main[code]]++;
      for (std::uint32_t u : {table.main[code], table.second[code]}) {
        const auto found = u != 0 ? glyphsOf.find(u) : glyphsOf.end();
        if (found == glyphsOf.end()) continue;
        const auto& list = found->second;
        placer.copy(nth < list.size() ? list[nth] : list.front(), code);
        break;
      }
    }
    placeBeyondCodePage(font, codes, &placer);
    return placer.count();
  }
  // By code: the code a glyph names (PSF and C: its index; BDF and PCF:
  // its encoding), else, for a BDF or PCF glyph that names none a target
  // can hold, its place in the file.
  const int named = codes > 256 ? codes : 256;
  for (std::size_t g = 0; g < glyphs; ++g) {
    const int own = font.codes[g];
    const int code = own >= 0 && own < named ? own : (x11 ? static_cast<int>(g) : -1);
    if (code >= 0 && code < codes) placer.copy(g, code);
  }
  return placer.count();
}
