// Fonts named by the header of a container file at the start of the data.
//
// All numbers are little-endian. Every bound is checked as "count > (size -
// position) / item" or with 64-bit sums, so nothing wraps.
//
// PSF1     0 u8[2] 36 04   2 u8 mode (bit 0: 512 glyphs)   3 u8 height
//          4 glyphs, height bytes each, 8 pixels wide
// PSF2     0 u8[4] 72 B5 4A 86   4 u32 version   8 u32 header size
//         12 u32 flags  16 u32 glyph count  20 u32 bytes per glyph
//         24 u32 height 28 u32 width; the glyphs start at the header size
// CPI      0 u8 FF "FONT   " or 7F "DRFONT "   19 u32 position of the font
//          info: u16 number of code pages, then the first entry header
//          DRFONT adds at 23: u8 fonts per code page n, n u8 cell sizes,
//          n u32 positions of the shared glyph pools
// entry    0 u16 header size  2 u32 next entry  6 u16 device type (1: screen)
//          8 char[8] device name  16 u16 code page  18 u8[6]  24 u32 info
// info     0 u16 version (0/1 font, 2 DRFONT)  2 u16 font count  4 u16 size
// font     0 u8 height 1 u8 width 2 u8[2] aspect 4 u16 glyph count, then
//          the glyphs (DRFONT: after all font headers 256 u16 glyph indexes
//          into the pools, shared by the fonts)
// A single code-page entry (the .cp files of DOS console fonts) is the
// 28-byte entry header followed at once by its info and fonts.
#include <cstring>
#include <vector>

#include "core/bytes/little_endian.h"
#include "core/finder/font_finder.h"
#include "core/interchange/psf_header.h"
#include "core/viotbl/vio_chain.h"

namespace finder {
namespace {

// The main window shows any shape up to 32 by 32; a 9-wide record list
// goes to the 9xN window, which has the three heights of the VGA.
bool viewableSize(unsigned width, unsigned height) {
  if (width == 9) return height == 8 || height == 14 || height == 16;
  return width >= 1 && width <= 32 && height >= 1 && height <= 32;
}

Candidate header(Layout layout, std::uint32_t offset, unsigned width, unsigned height,
                 unsigned codePage, bool viewable) {
  Candidate c;
  c.layout = layout;
  c.offset = offset;
  c.width = static_cast<std::uint8_t>(width);
  c.height = static_cast<std::uint8_t>(height);
  c.codePage = static_cast<std::uint16_t>(codePage);
  c.viewable = viewable && viewableSize(width, height);
  c.score = 100;
  c.rank = 100;
  c.reasons = kHeader;
  return c;
}

// size - at >= need, without wrapping.
bool fits(std::uint32_t size, std::uint64_t at, std::uint64_t need) {
  return at <= size && size - at >= need;
}

// PSF1 and PSF2 through the one header parser, at the strictness for a
// font inside other data.
void psf(const std::uint8_t* data, std::uint32_t size, std::vector<Candidate>& out) {
  PsfHeader h;
  if (!parsePsfHeader(data, size, PsfStrictness::Embedded, &h, nullptr)) return;
  const bool psf1 = h.kind == PsfKind::Psf1;
  out.push_back(header(psf1 ? Layout::Psf1 : Layout::Psf2, h.headerSize,
                       static_cast<unsigned>(h.shape.width), static_cast<unsigned>(h.shape.height),
                       0, psf1 || h.shape.count >= 256));
}

void viotbl(const std::uint8_t* data, std::uint32_t size, std::vector<Candidate>& out) {
  // The chain test and the directory read nothing past size.
  if (size < 2 || readLe16(data) == 0 || isVioChain(data, size) == 0) return;
  const unsigned rows = countCodePages(data, size);
  if (rows == 0) return;
  std::vector<CodePageFonts> table(rows);
  buildCodePageFonts(data, size, table.data(), static_cast<std::uint16_t>(rows));
  for (const CodePageFonts& row : table) {
    const struct {
      std::uint32_t offset;
      unsigned width, height;
    } fonts[] = {{row.font8x8, 8, 8},   {row.font8x14, 8, 14}, {row.font8x16, 8, 16},
                 {row.font9x8, 9, 8},   {row.font9x14, 9, 14}, {row.font9x16, 9, 16}};
    for (const auto& f : fonts) {
      if (f.offset == 0) continue;
      // An 8-wide font is viewable when its 256 glyphs fit in the file.
      const bool whole = f.width == 9 || fits(size, f.offset, 256u * f.height);
      out.push_back(header(Layout::Viotbl, f.offset, f.width, f.height, row.codePage, whole));
    }
  }
}

bool printableName(const std::uint8_t* name) {
  for (int i = 0; i < 8; ++i)
    if (name[i] < 0x20 || name[i] > 0x7E) return false;
  return name[0] != ' ';
}

// The fonts of one code page whose info header lies at info; false when the
// header does not hold together.
struct DrPools {
  unsigned count = 0;
  std::uint8_t cellSize[16] = {};
  std::uint32_t pool[16] = {};
};

bool codePageFonts(const std::uint8_t* data, std::uint32_t size, std::uint32_t info,
                   unsigned codePage, Layout layout, const DrPools* dr,
                   std::vector<Candidate>& out) {
  if (!fits(size, info, 6)) return false;
  const unsigned version = readLe16(data + info), fonts = readLe16(data + info + 2);
  if (fonts == 0 || fonts > 16) return false;
  if (version > 2 || (version == 2) != (dr != nullptr)) return false;
  std::uint64_t at = std::uint64_t{info} + 6;
  if (dr != nullptr) {
    // Font headers, then the index table shared by all of them.
    const std::uint64_t indexAt = at + 6ull * fonts;
    if (!fits(size, indexAt, 512) || fonts > dr->count) return false;
    const std::uint8_t* index = data + indexAt;
    bool consecutive = true;
    for (unsigned i = 1; i < 256 && consecutive; ++i)
      consecutive = readLe16(index + 2 * i) == readLe16(index) + i;
    for (unsigned f = 0; f < fonts; ++f, at += 6) {
      const unsigned height = data[at], width = data[at + 1];
      const std::uint64_t first = dr->pool[f] + std::uint64_t{readLe16(index)} * dr->cellSize[f];
      if (first > size) continue;
      const bool whole = consecutive && fits(size, first, 256ull * height);
      out.push_back(header(layout, static_cast<std::uint32_t>(first), width, height, codePage,
                           whole && width == 8));
    }
    return true;
  }
  for (unsigned f = 0; f < fonts; ++f) {
    if (!fits(size, at, 6)) return false;
    const unsigned height = data[at], width = data[at + 1], glyphs = readLe16(data + at + 4);
    if (height == 0 || width == 0 || height > 64 || width > 64) return false;
    const std::uint64_t bytes = std::uint64_t{glyphs} * height * ((width + 7) / 8);
    if (!fits(size, at + 6, bytes)) return false;
    out.push_back(header(layout, static_cast<std::uint32_t>(at + 6), width, height, codePage,
                         width == 8 && glyphs >= 256));
    at += 6 + bytes;
  }
  return true;
}

void cpi(const std::uint8_t* data, std::uint32_t size, std::vector<Candidate>& out) {
  if (size < 0x19) return;
  const bool font = std::memcmp(data, "\xFF" "FONT   ", 8) == 0;
  const bool drfont = std::memcmp(data, "\x7F" "DRFONT ", 8) == 0;
  if (!font && !drfont) return;
  DrPools pools;
  if (drfont) {
    pools.count = data[0x17];
    if (pools.count == 0 || pools.count > 16 || !fits(size, 0x18, 5ull * pools.count)) return;
    for (unsigned f = 0; f < pools.count; ++f) {
      pools.cellSize[f] = data[0x18 + f];
      pools.pool[f] = readLe32(data + 0x18 + pools.count + 4 * f);
    }
  }
  const std::uint32_t infoAt = readLe32(data + 0x13);
  if (!fits(size, infoAt, 2)) return;
  const unsigned pages = readLe16(data + infoAt);
  std::uint64_t entry = std::uint64_t{infoAt} + 2;
  for (unsigned page = 0; page < pages && page < 256; ++page) {
    if (!fits(size, entry, 28)) return;
    const std::uint8_t* e = data + entry;
    const unsigned codePage = readLe16(e + 16);
    if (readLe16(e + 6) == 1) {  // a screen device; printers carry no fonts
      if (!codePageFonts(data, size, readLe32(e + 24), codePage, Layout::Cpi,
                         drfont ? &pools : nullptr, out)) {
        return;
      }
    }
    const std::uint32_t next = readLe32(e + 2);
    if (next <= entry) return;  // entries go forward only: no loops
    entry = next;
  }
}

void codePageEntry(const std::uint8_t* data, std::uint32_t size, std::vector<Candidate>& out) {
  if (size < 34 || readLe16(data + 6) != 1 || !printableName(data + 8)) return;
  std::vector<Candidate> fonts;
  if (!codePageFonts(data, size, 28, readLe16(data + 16), Layout::CodePage, nullptr, fonts)) return;
  out.insert(out.end(), fonts.begin(), fonts.end());
}

}  // namespace

std::vector<Candidate> findContainerFonts(const std::uint8_t* data, std::uint32_t size) {
  std::vector<Candidate> out;
  if (data == nullptr) return out;
  psf(data, size, out);
  cpi(data, size, out);
  if (out.empty()) codePageEntry(data, size, out);
  if (out.empty()) viotbl(data, size, out);
  return out;
}

}  // namespace finder
