/*
 * Writes PCF fonts in two ways: writePcfOver puts edited glyphs back among the original's tables,
 * and writePcf builds a whole file from a font. The first reads the original again, compares
 * cells, grows the boxes of changed glyphs to hold their ink, rebuilds the bitmaps and the metrics
 * concerned and copies the other tables, with accelerator bounds widened. Both ways draw glyph
 * bits with boxBits as BitFormat lays them out, and end in pcfFile. The ascent ties cell rows to
 * box rows, so it has to be the one the reader used.
 */
#include "core/font_files/pcf_writer.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>

#include "core/bytes/little_endian.h"
#include "core/font_files/pcf_tables.h"
#include "core/font_files/xlfd_name.h"
#include "core/interchange/x11_fonts.h"

namespace {

// --- Bitmap rows in a table's format ---------------------------------------

struct BitFormat {
  // Both in bytes, stored in the format as powers of two: bits 0 and 1 give the row padding, bits
  // 4 and 5 the scan unit. A format of 14 means rows padded to 4 bytes, units of 1, and both
  // orders most significant first.
  std::uint32_t pad = 1, unit = 1;
  bool msbBytes = true, msbBits = true;
  explicit BitFormat(std::uint32_t format)
      : pad(1u << (format & 3)), unit(1u << ((format >> 4) & 3)),
        msbBytes((format & kPcfMsbByte) != 0), msbBits((format & kPcfMsbBit) != 0) {}
  std::size_t stride(int width) const {
    // Rounds the row up to whole pads: with a pad of 4, 9 pixels take 4 bytes and 33 take 8.
    return (static_cast<std::size_t>(width) + pad * 8 - 1) / (pad * 8) * pad;
  }
  // Where pixel x of a row lies: its byte and its bit.
  void place(int x, std::size_t* byte, int* bit) const {
    std::size_t at = static_cast<std::size_t>(x / 8);
    // When byte and bit order differ, the bytes are mirrored within each unit: with units of 4,
    // byte 1 moves to 2 and byte 5 to 6.
    if (msbBytes != msbBits) at = at / unit * unit + (unit - 1 - at % unit);
    *byte = at;
    *bit = msbBits ? 7 - x % 8 : x % 8;
  }
};

// The bitmap table states its data size for each of the four paddings, whichever one it uses. One
// glyph of 9x16 counts 2 * 16 = 32 bytes at index 0 and 4 * 16 = 64 at index 2. Negative extents
// count as 0.
std::uint32_t sizeAtPad(const std::vector<PcfMetric>& metrics, int padIndex) {
  std::uint64_t total = 0;
  const std::uint32_t pad = 1u << padIndex;
  for (const PcfMetric& m : metrics) {
    const std::uint64_t w = static_cast<std::uint64_t>(std::max(0, m.rsb - m.lsb));
    total += (w + pad * 8 - 1) / (pad * 8) * pad * static_cast<std::uint64_t>(std::max(0, m.ascent + m.descent));
  }
  return static_cast<std::uint32_t>(total);
}

// A glyph's box bits from a cell whose baseline lies `ascent` rows down.
std::vector<std::uint8_t> boxBits(const std::uint8_t* cell, const GlyphShape& shape, int ascent,
                                  const PcfMetric& m, const BitFormat& f) {
  const int width = m.rsb - m.lsb, height = m.ascent + m.descent;
  const std::size_t stride = f.stride(width);
  // Zeroed first, so the parts of the box that lie outside the cell stay blank when the loops skip
  // them.
  std::vector<std::uint8_t> out(stride * static_cast<std::size_t>(std::max(0, height)), 0);
  for (int r = 0; r < height; ++r) {
    // Both ascents are measured from the same baseline: with the font's at 12 and the box's at 9,
    // box row 0 is cell row 3.
    const int cy = ascent - m.ascent + r;
    if (cy < 0 || cy >= shape.height) continue;
    for (int x = 0; x < width; ++x) {
      const int cx = m.lsb + x;
      if (cx < 0 || cx >= shape.width) continue;
      if (((cell[cy * shape.rowBytes() + cx / 8] >> (7 - cx % 8)) & 1) == 0) continue;
      std::size_t byte = 0;
      int bit = 0;
      f.place(x, &byte, &bit);
      out[static_cast<std::size_t>(r) * stride + byte] |= static_cast<std::uint8_t>(1u << bit);
    }
  }
  return out;
}

// The ink's bounds in a cell: left, right (past), top, bottom (past); false
// for a blank glyph.
bool inkBounds(const std::uint8_t* cell, const GlyphShape& shape, int* left, int* right, int* top,
               int* bottom) {
  // Right and bottom are exclusive: a lone pixel in column 3 gives left 3 and right 4.
  bool any = false;
  for (int y = 0; y < shape.height; ++y)
    for (int x = 0; x < shape.width; ++x) {
      if (((cell[y * shape.rowBytes() + x / 8] >> (7 - x % 8)) & 1) == 0) continue;
      // The outputs start at the first ink pixel found, as the caller's values must not enter the
      // minimum and maximum. For a blank glyph they are left untouched.
      if (!any) {
        *left = *right = x;
        *top = *bottom = y;
        any = true;
      }
      *left = std::min(*left, x);
      *right = std::max(*right, x + 1);
      *top = std::min(*top, y);
      *bottom = std::max(*bottom, y + 1);
    }
  if (any) *right = std::max(*right, *left + 1);
  return any;
}

// --- Reading the original's tables ------------------------------------------

struct RawTable {
  // The fields are in the order of a table-of-contents entry, on which the brace initialisation in
  // writePcfOver depends. The offset counts from the start of the file.
  std::uint32_t type = 0, format = 0, size = 0, offset = 0;
};

// A reading position in one table, in that table's byte order. Failure sticks: after the first
// read past the end, the number readers return 0 and bytes returns null, so callers can read a
// group of values and test ok() once.
class In {
 public:
  In(const std::uint8_t* p, std::size_t n, std::uint32_t format)
      : p_(p), n_(n), msb_((format & kPcfMsbByte) != 0) {}
  bool ok() const { return ok_; }
  std::size_t at() const { return at_; }
  void skip(std::size_t n) { take(n); }
  unsigned u8() { return take(1) ? p_[at_ - 1] : 0; }
  unsigned u16() {
    if (!take(2)) return 0;
    const std::uint8_t* q = p_ + at_ - 2;
    return msb_ ? (q[0] << 8 | q[1]) : (q[1] << 8 | q[0]);
  }
  std::uint32_t u32() {
    // The halves are read in file order, a before b; only their weight depends on the byte order.
    const std::uint32_t a = u16(), b = u16();
    return msb_ ? (a << 16 | b) : (b << 16 | a);
  }
  const std::uint8_t* bytes(std::size_t n) { return take(n) ? p_ + at_ - n : nullptr; }

 private:
  bool take(std::size_t n) {
    // at_ does not pass n_, so the subtraction cannot wrap.
    if (!ok_ || n_ - at_ < n) return ok_ = false;
    at_ += n;
    return true;
  }
  const std::uint8_t* p_;
  std::size_t n_;
  std::size_t at_ = 0;
  bool msb_;
  bool ok_ = true;
};

bool readMetrics(const std::uint8_t* p, std::size_t n, std::uint32_t format,
                 std::vector<PcfMetric>* out) {
  In in(p, n, format);
  // The table starts with its own copy of the format word; the format used here is the one passed
  // in.
  in.skip(4);
  const bool compressed = (format & 0xFFFFFF00) == kPcfCompressedMetrics;
  const std::uint32_t count = compressed ? in.u16() : in.u32();
  // Checked before the resize, so a damaged count does not lead to a huge allocation.
  if (!in.ok() || count > kMaxGlyphs) return false;
  out->resize(count);
  for (PcfMetric& m : *out) {
    if (compressed) {
      // Undoes the offset of 0x80 that compressed metrics are stored with: 0x7D reads as -3.
      m.lsb = static_cast<int>(in.u8()) - 0x80;
      m.rsb = static_cast<int>(in.u8()) - 0x80;
      m.width = static_cast<int>(in.u8()) - 0x80;
      m.ascent = static_cast<int>(in.u8()) - 0x80;
      m.descent = static_cast<int>(in.u8()) - 0x80;
    } else {
      // The cast brings back the sign: 0xFFFE reads as -2.
      m.lsb = static_cast<std::int16_t>(in.u16());
      m.rsb = static_cast<std::int16_t>(in.u16());
      m.width = static_cast<std::int16_t>(in.u16());
      m.ascent = static_cast<std::int16_t>(in.u16());
      m.descent = static_cast<std::int16_t>(in.u16());
      m.attributes = in.u16();
    }
  }
  // A table that ended early shows here, since the failure sticks through the loop.
  return in.ok();
}

// The counterpart of readMetrics: the count takes 16 bits in a compressed table and 32 otherwise,
// and the two must agree on that.
std::vector<std::uint8_t> metricsTable(std::uint32_t format, const std::vector<PcfMetric>& metrics) {
  PcfTable t(format);
  const bool compressed = (format & 0xFFFFFF00) == kPcfCompressedMetrics;
  if (compressed) t.u16(static_cast<unsigned>(metrics.size()));
  else t.u32(static_cast<std::uint32_t>(metrics.size()));
  for (const PcfMetric& m : metrics) t.metric(m, compressed);
  return t.data();
}

// The range that one byte holds once 0x80 is added: -128 becomes 0 and 127 becomes 255. The
// attributes are not looked at, although the compressed form drops them.
bool fitsCompressed(const PcfMetric& m) {
  for (int v : {m.lsb, m.rsb, m.width, m.ascent, m.descent})
    if (v < -128 || v > 127) return false;
  return true;
}

// The ascent the reader took: FONT_ASCENT of the properties, else the
// accelerators'.
bool fontAscent(const std::uint8_t* data, const std::map<std::uint32_t, RawTable>& tables,
                int* ascent) {
  if (auto it = tables.find(kPcfProperties); it != tables.end()) {
    const RawTable& t = it->second;
    In in(data + t.offset, t.size, readLe32(data + t.offset));
    in.skip(4);
    const std::uint32_t count = in.u32();
    // A property record takes nine bytes, 4 + 1 + 4, so the table's size limits how many there can
    // be and how much is allocated.
    if (in.ok() && count <= t.size / 9) {
      struct P { std::uint32_t name, value; bool string; };
      std::vector<P> list(count);
      for (P& p : list) {
        p.name = in.u32();
        p.string = in.u8() != 0;
        p.value = in.u32();
      }
      // The records are padded to a multiple of four. Nine bytes each leave the same remainder as
      // the count itself: 19 records take 171 bytes and need 4 - 3 = 1 more.
      if ((count & 3) != 0) in.skip(4 - (count & 3));
      const std::uint32_t stringSize = in.u32();
      const std::uint8_t* strings = in.bytes(stringSize);
      if (in.ok() && strings != nullptr)
        for (const P& p : list) {
          static const char kName[] = "FONT_ASCENT";
          // Names are offsets into the string block. sizeof counts the closing zero, so the
          // comparison covers the whole name and a longer one starting alike does not match.
          if (p.string || p.name >= stringSize || stringSize - p.name < sizeof kName) continue;
          if (std::memcmp(strings + p.name, kName, sizeof kName) == 0) {
            *ascent = static_cast<std::int32_t>(p.value);
            // FONT_DESCENT must be there too for the reader to take it.
            for (const P& q : list) {
              static const char kDescent[] = "FONT_DESCENT";
              if (!q.string && q.name < stringSize && stringSize - q.name >= sizeof kDescent &&
                  std::memcmp(strings + q.name, kDescent, sizeof kDescent) == 0)
                return true;
            }
          }
        }
    }
  }
  // Tried only when the properties did not give both values; an ascent set above is overwritten.
  // The BDF accelerators go first, and the first table present decides, even if it is too short.
  for (std::uint32_t type : {kPcfBdfAccelerators, kPcfAccelerators}) {
    auto it = tables.find(type);
    if (it == tables.end()) continue;
    const RawTable& t = it->second;
    In in(data + t.offset, t.size, readLe32(data + t.offset));
    // Skips the format word and the eight flag bytes, behind which the ascent stands.
    in.skip(12);
    *ascent = static_cast<std::int32_t>(in.u32());
    return in.ok();
  }
  return false;
}

// Widens the bounds of an accelerator table (and its ink bounds) to hold a
// grown glyph box; the bytes stay as they were where they already do.
void widenAccelerators(std::vector<std::uint8_t>* table, const PcfMetric& m) {
  if (table->size() < 44) return;
  // The format word is little-endian in either byte order, and it tells the order of the rest.
  const std::uint32_t format = readLe32(table->data());
  const bool msb = (format & kPcfMsbByte) != 0;
  // Metrics in this table are signed 16-bit numbers in the table's byte order.
  const auto get = [&](std::size_t at) {
    const std::uint8_t* q = table->data() + at;
    return static_cast<int>(static_cast<std::int16_t>(msb ? (q[0] << 8 | q[1]) : (q[1] << 8 | q[0])));
  };
  const auto set = [&](std::size_t at, int v) {
    std::uint8_t* q = table->data() + at;
    const auto u = static_cast<std::uint16_t>(v);
    q[msb ? 0 : 1] = static_cast<std::uint8_t>(u >> 8);
    q[msb ? 1 : 0] = static_cast<std::uint8_t>(u);
  };
  // minbounds at 24, maxbounds at 36 (after the format, 8 flags and three
  // numbers); with ink bounds the same again at 48 and 60.
  std::vector<std::size_t> bounds = {24};
  if ((format & 0x100) != 0 && table->size() >= 72) bounds.push_back(48);
  for (std::size_t min : bounds) {
    // A metric record is six 16-bit numbers, 12 bytes: lsb at 0, rsb at 2, width at 4, ascent at
    // 6, descent at 8, attributes at 10. A growing box lowers its lsb and raises the other edges,
    // so the remaining minimums still hold as lower bounds.
    const std::size_t max = min + 12;
    set(min + 0, std::min(get(min + 0), m.lsb));
    set(max + 2, std::max(get(max + 2), m.rsb));
    set(max + 6, std::max(get(max + 6), m.ascent));
    set(max + 8, std::max(get(max + 8), m.descent));
  }
}

}  // namespace

bool writePcfOver(const std::uint8_t* original, std::size_t size, const FontGlyphs& font,
                  std::vector<std::uint8_t>* out, Reason* error) {
  FontGlyphs before;
  if (!readPcf(original, size, font.shape.width, &before, error)) return false;
  // A font whose copies were joined has no glyph of the file per glyph.
  if (before.glyphCount() != font.glyphCount() || before.sources != font.sources ||
      font.sources.size() != font.glyphCount() || before.shape.height != font.shape.height) {
    *error = Reason(ReasonCode::PcfBitmapsDisagree);
    return false;
  }
  // The reader checked the table of contents and every table it reads.
  const std::uint32_t count = readLe32(original + 4);
  std::vector<RawTable> order;
  std::map<std::uint32_t, RawTable> tables;
  for (std::uint32_t i = 0; i < count; ++i) {
    const std::uint8_t* e = original + 8 + 16 * i;
    RawTable t{readLe32(e), readLe32(e + 4), readLe32(e + 8), readLe32(e + 12)};
    // A size that runs past the end of the file is cut to what is there, so that reading and
    // copying the table stay inside the original.
    if (t.size > size - t.offset) t.size = static_cast<std::uint32_t>(size - t.offset);
    // The list keeps the file's order for writing; the map finds a table by type and keeps the
    // first of a repeated type.
    order.push_back(t);
    tables.emplace(t.type, t);
  }
  int ascent = 0;
  if (!fontAscent(original, tables, &ascent)) {
    *error = Reason(ReasonCode::PcfNoAscent);
    return false;
  }
  const RawTable& bt = tables.at(kPcfBitmaps);
  const RawTable& mt = tables.at(kPcfMetrics);
  std::vector<PcfMetric> metrics, ink;
  if (!readMetrics(original + mt.offset, mt.size, mt.format, &metrics)) {
    *error = Reason(ReasonCode::PcfBadMetricsCount);
    return false;
  }
  // Ink metrics are optional. When they do not read or their count differs from the metrics, the
  // table is copied unchanged further down.
  const bool haveInk = tables.count(kPcfInkMetrics) != 0 &&
                       readMetrics(original + tables.at(kPcfInkMetrics).offset,
                                   tables.at(kPcfInkMetrics).size, tables.at(kPcfInkMetrics).format, &ink) &&
                       ink.size() == metrics.size();
  // The bitmaps: offsets, and the data at the table's padding.
  const std::uint32_t bitsFormat = readLe32(original + bt.offset);
  In in(original + bt.offset, bt.size, bitsFormat);
  in.skip(4);
  const std::uint32_t glyphs = in.u32();
  std::vector<std::uint32_t> offsets(glyphs);
  for (std::uint32_t& o : offsets) o = in.u32();
  // One total per row padding; the entry picked by the low two format bits is the length of the
  // data that follows.
  std::uint32_t sizes[4];
  for (std::uint32_t& s : sizes) s = in.u32();
  const std::uint8_t* bits = in.bytes(sizes[bitsFormat & 3]);
  if (!in.ok() || bits == nullptr || glyphs != metrics.size()) {
    *error = Reason(ReasonCode::PcfBitmapTruncated);
    return false;
  }
  const BitFormat f(bitsFormat);
  const std::uint32_t dataSize = sizes[bitsFormat & 3];
  // Each glyph gets its own buffer, because one that grows moves the offsets of those behind it;
  // they are laid out anew when the table is written.
  std::vector<std::vector<std::uint8_t>> glyphBits(glyphs);
  for (std::uint32_t g = 0; g < glyphs; ++g) {
    const PcfMetric& m = metrics[g];
    const std::size_t n = f.stride(std::max(0, m.rsb - m.lsb)) * static_cast<std::size_t>(std::max(0, m.ascent + m.descent));
    // A glyph whose data does not lie within the table becomes blank, at the length its metrics
    // call for.
    if (offsets[g] <= dataSize && dataSize - offsets[g] >= n)
      glyphBits[g].assign(bits + offsets[g], bits + offsets[g] + n);
    else
      glyphBits[g].assign(n, 0);
  }
  bool metricsChanged = false;
  std::vector<PcfMetric> grownBoxes;
  for (std::size_t i = 0; i < font.glyphCount(); ++i) {
    // Unchanged glyphs keep their metrics and their bits as read, including ink of the box that
    // falls outside the cell.
    if (std::memcmp(before.glyph(i), font.glyph(i), font.glyphBytes()) == 0) continue;
    // i counts the font's glyphs, g is the same glyph's position in the file's tables.
    const std::uint32_t g = font.sources[i];
    PcfMetric m = metrics[g];
    int left = 0, right = 0, top = 0, bottom = 0;
    if (inkBounds(font.glyph(i), font.shape, &left, &right, &top, &bottom)) {
      // The box in cell rows. With ascent 12 and a box of ascent 9 and descent 0 it spans rows 3
      // to 12; ink down to row 13 makes the bottom 14 and the descent 2. The box grows but does
      // not shrink, and the advance width stays.
      const int boxTop = std::min(ascent - m.ascent, top), boxBottom = std::max(ascent + m.descent, bottom);
      PcfMetric grown = m;
      grown.lsb = std::min(m.lsb, left);
      grown.rsb = std::max(m.rsb, right);
      grown.ascent = ascent - boxTop;
      grown.descent = boxBottom - ascent;
      if (grown.lsb != m.lsb || grown.rsb != m.rsb || grown.ascent != m.ascent || grown.descent != m.descent) {
        m = grown;
        metricsChanged = true;
        grownBoxes.push_back(m);
      }
      // Unlike the box, the ink metrics follow the pixels exactly and may become smaller.
      if (haveInk) ink[g] = PcfMetric{left, right, m.width, ascent - top, bottom - ascent, ink[g].attributes};
    } else if (haveInk) {
      // A blank glyph has an empty ink box, while its normal box keeps its size and is drawn as
      // zeros.
      ink[g] = PcfMetric{0, 0, m.width, 0, 0, ink[g].attributes};
    }
    metrics[g] = m;
    // Drawn with the grown box that was just stored: row length and row count are worked out from
    // the metrics, so bits and metrics have to change together.
    glyphBits[g] = boxBits(font.glyph(i), font.shape, ascent, m, f);
  }
  // One value outside the byte range is enough to turn the whole table to 16-bit metrics, as the
  // form is chosen per table.
  std::uint32_t metricsFormat = mt.format;
  if ((metricsFormat & 0xFFFFFF00) == kPcfCompressedMetrics)
    for (const PcfMetric& m : metrics)
      if (!fitsCompressed(m)) metricsFormat &= ~kPcfCompressedMetrics;
  std::vector<PcfTableEntry> entries;
  for (const RawTable& t : order) {
    PcfTableEntry e{t.type, t.format, {}};
    if (t.type == kPcfBitmaps) {
      // The constructor writes the format word, so the bytes begin with it as PcfTableEntry
      // requires.
      PcfTable b(bitsFormat);
      b.u32(glyphs);
      // Glyphs are laid end to end in file order, and each offset is the sum of the sizes before
      // it.
      std::uint32_t at = 0;
      for (std::uint32_t g = 0; g < glyphs; ++g) {
        b.u32(at);
        at += static_cast<std::uint32_t>(glyphBits[g].size());
      }
      // The total for the padding in use is the number of bytes really written; the other three
      // are calculated from the metrics.
      for (int p = 0; p < 4; ++p) b.u32(p == static_cast<int>(bitsFormat & 3) ? at : sizeAtPad(metrics, p));
      for (const auto& g : glyphBits) b.bytes(g.data(), g.size());
      e.bytes = b.data();
    } else if (t.type == kPcfMetrics && metricsChanged) {
      // The contents entry and the table's first word must name the same format, also after
      // compression was dropped. When no box changed, the original table is copied instead.
      e.format = metricsFormat;
      e.bytes = metricsTable(metricsFormat, metrics);
    } else if (t.type == kPcfInkMetrics && haveInk) {
      std::uint32_t inkFormat = t.format;
      for (const PcfMetric& m : ink)
        if (!fitsCompressed(m)) inkFormat &= ~kPcfCompressedMetrics;
      e.format = inkFormat;
      e.bytes = metricsTable(inkFormat, ink);
    } else {
      // Copied from the original with its format word. Accelerator tables then have their bounds
      // widened by each grown box, as readers size their buffers by them.
      e.bytes.assign(original + t.offset, original + t.offset + t.size);
      if (t.type == kPcfAccelerators || t.type == kPcfBdfAccelerators)
        for (const PcfMetric& m : grownBoxes) widenAccelerators(&e.bytes, m);
    }
    entries.push_back(std::move(e));
  }
  *out = pcfFile(entries);
  return true;
}

namespace {

// A font is encoded either by Unicode or by its own codes; the flag later selects the charset
// names ISO10646-1 or FontSpecific-0.
struct Encoded {
  std::map<std::uint32_t, std::size_t> glyphOf;  // encoding -> glyph
  bool unicode = false;
};

Encoded encodingsOf(const FontGlyphs& font) {
  Encoded e;
  // A single glyph with characters makes the whole font a Unicode one.
  for (const auto& chars : font.chars) e.unicode = e.unicode || !chars.empty();
  for (std::size_t g = 0; g < font.glyphCount(); ++g) {
    const std::uint32_t code = static_cast<std::uint32_t>(font.codes[g] >= 0 ? font.codes[g] : static_cast<int>(g));
    if (!e.unicode) {
      // emplace keeps an existing entry, so of two glyphs with the same code the first one stays.
      // The same holds for characters below.
      e.glyphOf.emplace(code, g);
      continue;
    }
    for (std::uint32_t u : font.chars[g])
      if (u <= 0xFFFF) e.glyphOf.emplace(u, g);
    // In a Unicode font, a glyph without characters stays reachable in a range of its own, shifted
    // by kDirectToFont.
    if (font.chars[g].empty()) e.glyphOf.emplace(kDirectToFont + code, g);
  }
  // Two bytes of encoding at most.
  for (auto it = e.glyphOf.begin(); it != e.glyphOf.end();)
    it = it->first > 0xFFFF ? e.glyphOf.erase(it) : std::next(it);
  return e;
}

}  // namespace

std::vector<std::uint8_t> writePcf(const FontGlyphs& font, const std::string& family) {
  // Every table names the glyph padding, as bdftopcf writes them: pcf2bdf
  // takes it from tables other than the bitmaps.
  constexpr std::uint32_t kFormat = kPcfMsbByte | kPcfMsbBit | 2;
  const GlyphShape shape = font.shape;
  const int width = shape.width, height = shape.height;
  const int descent = fontGlyphsDescent(font), ascent = height - descent;
  const Encoded enc = encodingsOf(font);
  const char* registry = enc.unicode ? "ISO10646" : "FontSpecific";
  const char* encoding = enc.unicode ? "1" : "0";
  const XlfdFields fields = xlfdFieldsFor(font, family);
  const std::string name = xlfdFontName(fields, shape, registry, encoding);

  // Properties.
  struct Prop {
    std::string name;
    bool isString;
    std::string text;
    std::int32_t value;
  };
  // Point size and average width are in tenths. At 72 dots per inch a pixel is a point, so a
  // height of 16 gives 160.
  const std::vector<Prop> props = {
      {"FONT", true, name, 0},
      {"FOUNDRY", true, fields.foundry, 0},
      {"FAMILY_NAME", true, fields.family, 0},
      {"WEIGHT_NAME", true, fields.weight, 0},
      {"SLANT", true, fields.slant, 0},
      {"SETWIDTH_NAME", true, fields.setwidth, 0},
      {"ADD_STYLE_NAME", true, fields.addStyle, 0},
      {"PIXEL_SIZE", false, "", height},
      {"POINT_SIZE", false, "", height * 10},
      {"RESOLUTION_X", false, "", 72},
      {"RESOLUTION_Y", false, "", 72},
      {"SPACING", true, "C", 0},
      {"AVERAGE_WIDTH", false, "", width * 10},
      {"CHARSET_REGISTRY", true, registry, 0},
      {"CHARSET_ENCODING", true, encoding, 0},
      {"FONT_ASCENT", false, "", ascent},
      {"FONT_DESCENT", false, "", descent},
  };
  std::string strings;
  PcfTable properties(kFormat);
  properties.u32(static_cast<std::uint32_t>(props.size()));
  for (const Prop& p : props) {
    // Offsets are taken before the text is appended, so they point at its start. Names and string
    // values share one block, each closed by a zero.
    properties.u32(static_cast<std::uint32_t>(strings.size()));
    strings += p.name;
    strings += '\0';
    properties.u8(p.isString ? 1 : 0);
    if (p.isString) {
      properties.u32(static_cast<std::uint32_t>(strings.size()));
      strings += p.text;
      strings += '\0';
    } else {
      properties.u32(static_cast<std::uint32_t>(p.value));
    }
  }
  // Nine bytes per record leave the remainder of the count: 17 properties take 153 bytes and get
  // three zeros, which makes 156.
  if ((props.size() & 3) != 0)
    for (std::size_t i = props.size() & 3; i < 4; ++i) properties.u8(0);
  properties.u32(static_cast<std::uint32_t>(strings.size()));
  properties.bytes(reinterpret_cast<const std::uint8_t*>(strings.data()), strings.size());

  // Each glyph's box is the full cell, so this one record serves as the metrics of every glyph and
  // as both the minimum and maximum bounds.
  const PcfMetric cell{0, width, width, ascent, descent, 0};
  const auto accelerators = [&](std::uint32_t) {
    PcfTable a(kFormat);
    for (unsigned flag : {1u, 1u, 1u, 1u, 1u, 0u, 0u, 0u}) a.u8(flag);  // a terminal font
    a.u32(static_cast<std::uint32_t>(ascent));
    a.u32(static_cast<std::uint32_t>(descent));
    a.u32(0);  // no overlap
    a.metric(cell, false);
    a.metric(cell, false);
    return a.data();
  };

  const std::size_t glyphs = font.glyphCount();
  std::vector<PcfMetric> metrics(glyphs, cell);
  // The compressed form fits because a valid shape has sides of at most 32, well inside a signed
  // byte.
  PcfTable metricTable(kFormat | kPcfCompressedMetrics);
  metricTable.u16(static_cast<unsigned>(glyphs));
  for (const PcfMetric& m : metrics) metricTable.metric(m, true);

  constexpr std::uint32_t kBitsFormat = kFormat;  // rows padded to 4 bytes
  const BitFormat f(kBitsFormat);
  PcfTable bitmaps(kBitsFormat);
  bitmaps.u32(static_cast<std::uint32_t>(glyphs));
  // All glyphs take the same room, so an offset is a plain product: 8x16 with rows padded to 4
  // bytes is 64 bytes, and glyph 3 starts at 192.
  const std::size_t glyphSize = f.stride(width) * static_cast<std::size_t>(height);
  for (std::size_t g = 0; g < glyphs; ++g) bitmaps.u32(static_cast<std::uint32_t>(g * glyphSize));
  for (int p = 0; p < 4; ++p) bitmaps.u32(sizeAtPad(metrics, p));
  for (std::size_t g = 0; g < glyphs; ++g) {
    const std::vector<std::uint8_t> b = boxBits(font.glyph(g), shape, ascent, cell, f);
    bitmaps.bytes(b.data(), b.size());
  }

  PcfTable encodings(kFormat);
  // Started at the opposite ends, so that the first code sets both limits.
  unsigned minCol = 255, maxCol = 0, minRow = 255, maxRow = 0;
  for (const auto& [code, g] : enc.glyphOf) {
    minCol = std::min(minCol, code & 0xFF);
    maxCol = std::max(maxCol, code & 0xFF);
    minRow = std::min(minRow, code >> 8);
    maxRow = std::max(maxRow, code >> 8);
  }
  // Without codes the limits would stay crossed; zeros give a table with one cell that names no
  // glyph.
  if (enc.glyphOf.empty()) minCol = maxCol = minRow = maxRow = 0;
  encodings.u16(minCol);
  encodings.u16(maxCol);
  encodings.u16(minRow);
  encodings.u16(maxRow);
  // The default character is the space where it is encoded, else 0.
  encodings.u16(enc.glyphOf.count(0x20) ? 0x20 : 0);
  // A full rectangle is written, rows by the high byte and columns by the low one: U+2588 is in
  // row 0x25, column 0x88. 0xFFFF marks a cell without a glyph.
  for (unsigned row = minRow; row <= maxRow; ++row)
    for (unsigned col = minCol; col <= maxCol; ++col) {
      auto it = enc.glyphOf.find(row << 8 | col);
      encodings.u16(it == enc.glyphOf.end() ? 0xFFFF : static_cast<unsigned>(it->second));
    }

  PcfTable swidths(kFormat);
  swidths.u32(static_cast<std::uint32_t>(glyphs));
  // The width in thousandths of the height, rounded: 8x16 gives (8000 + 8) / 16 = 500.
  for (std::size_t g = 0; g < glyphs; ++g)
    swidths.u32(static_cast<std::uint32_t>((width * 1000 + height / 2) / height));

  PcfTable names(kFormat);
  names.u32(static_cast<std::uint32_t>(glyphs));
  std::string nameStrings;
  char glyphName[32];
  for (std::size_t g = 0; g < glyphs; ++g) {
    names.u32(static_cast<std::uint32_t>(nameStrings.size()));
    // Named after the first character: 0x41 becomes uni0041 and 0x1F600 becomes u1F600. A glyph
    // without characters is named by its code or, when that is negative, its index.
    if (!font.chars[g].empty())
      std::snprintf(glyphName, sizeof glyphName, font.chars[g][0] <= 0xFFFF ? "uni%04X" : "u%05X", font.chars[g][0]);
    else
      std::snprintf(glyphName, sizeof glyphName, "glyph%d", font.codes[g] >= 0 ? font.codes[g] : static_cast<int>(g));
    nameStrings += glyphName;
    nameStrings += '\0';
  }
  names.u32(static_cast<std::uint32_t>(nameStrings.size()));
  names.bytes(reinterpret_cast<const std::uint8_t*>(nameStrings.data()), nameStrings.size());

  // Each format given here repeats the one its table was constructed with; a reader finds the
  // layout through either.
  std::vector<PcfTableEntry> tables;
  tables.push_back({kPcfProperties, kFormat, properties.data()});
  tables.push_back({kPcfAccelerators, kFormat, accelerators(kPcfAccelerators)});
  tables.push_back({kPcfMetrics, kFormat | kPcfCompressedMetrics, metricTable.data()});
  tables.push_back({kPcfBitmaps, kBitsFormat, bitmaps.data()});
  tables.push_back({kPcfEncodings, kFormat, encodings.data()});
  tables.push_back({kPcfSwidths, kFormat, swidths.data()});
  tables.push_back({kPcfGlyphNames, kFormat, names.data()});
  tables.push_back({kPcfBdfAccelerators, kFormat, accelerators(kPcfBdfAccelerators)});
  return pcfFile(tables);
}
