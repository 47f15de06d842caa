// Telling the formats apart by content, and naming what is no font of ours.
#include <cstring>

#include "core/interchange/font_formats.h"
#include "core/font_files/code_page_file.h"
#include "core/font_files/text_fonts.h"
#include "core/font_files/unifont_hex.h"
#include "core/font_files/windows_font.h"
#include "core/gzip/gzip.h"

namespace {

// The size is compared first, so data shorter than the magic is never read past its end. The
// length comes from strlen, so a magic with a NUL byte in it would be cut short there.
bool startsWith(const std::uint8_t* data, std::size_t size, const char* magic) {
  const std::size_t n = std::strlen(magic);
  return size >= n && std::memcmp(data, magic, n) == 0;
}

}  // namespace

std::size_t byteOrderMarkLength(const std::uint8_t* data, std::size_t size) {
  return size >= 3 && data[0] == 0xEF && data[1] == 0xBB && data[2] == 0xBF ? 3 : 0;
}

// The first test that matches decides, so the order is part of the result: a file that would
// satisfy two tests gets the format of the earlier one. Fixed magics at offset 0 come first and
// Raw is what remains when nothing matches. A gzip stream has to be unpacked by the caller.
FontFormat detectFontFormat(const std::uint8_t* data, std::size_t size) {
  if (startsWith(data, size, "\x36\x04")) return FontFormat::Psf1;
  if (startsWith(data, size, "\x72\xB5\x4A\x86")) return FontFormat::Psf2;
  // The literal is split because a hex escape takes every hex digit after it: unsplit, the f and c
  // of "fcp" would join \x01.
  if (startsWith(data, size, "\x01""fcp")) return FontFormat::Pcf;
  if (cpiKind(data, size) != CpiKind::None) return FontFormat::Cpi;
  if (looksLikeFon(data, size)) return FontFormat::Fon;
  // A BDF may begin with a byte-order mark or blank lines.
  std::size_t i = byteOrderMarkLength(data, size);
  while (i < size && (data[i] == ' ' || data[i] == '\t' || data[i] == '\r' || data[i] == '\n')) ++i;
  // `i` never passes `size`, so a file of nothing but blanks leaves a length of 0 and fails the
  // test. The tests below get the data from its very start again.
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

// *compressed is set before unpacking is tried, so a damaged gzip stream gives Raw with
// *compressed true, which a caller can tell from plain raw bytes.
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
  // Lengths are given by hand, and the first matching entry wins. "\x7F" and "\xFD" stand apart
  // from the text after them because E and 7 are hex digits and would be read into the escape.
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
  // With no known magic the size is the only clue left to give. For a gzip file it is the unpacked
  // size, as readFontFile passes the unpacked bytes.
  return Reason(compressed ? ReasonCode::GzipOfNotAFontUnknown : ReasonCode::NotAFontUnknown,
                {reasonValue(size)});
}
