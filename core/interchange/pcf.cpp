// PCF, X11's compiled bitmap fonts (what bdftopcf writes). The reader takes
// the properties (charset, ascent, descent), the metrics, the bitmaps and
// the encodings; every count and offset is checked against the file before
// it is used.
//
//   0  4  "\1fcp"   4  4  table count n (LSB first)   8  16 * n  tables:
//         type, format, size, offset (each u32 LSB first)
// Each table starts with its format again (LSB first); the numbers inside
// follow the format's byte order (bit 2: most significant byte first).
//   properties  n; n * {name u32, isString u8, value u32}; pad to 4;
//               string size u32; strings (names and string values)
//   accelerators 8 flag bytes, fontAscent, fontDescent, ... (ascent and
//               descent used when the properties lack them)
//   metrics     format bit 0x100: compressed, n u16 then 5 bytes each
//               (lsb, rsb, width, ascent, descent, each + 0x80); else n u32
//               then 12 bytes each (five i16 and u16 attributes)
//   bitmaps     n u32; n offsets u32; 4 sizes u32 (one per row padding);
//               the data. Rows pad to 1 << (format & 3) bytes; bit 3: bits
//               most significant first; bits 4-5: the scan unit.
//   encodings   min byte2, max byte2, min byte1, max byte1, default (i16),
//               then one u16 glyph index per code (0xFFFF: none)
//   glyph names n u32; n offsets u32; string size u32; strings (optional)
#include <algorithm>
#include <cstring>

#include "core/interchange/font_formats.h"
#include "core/interchange/glyph_copies.h"
#include "core/interchange/x11_fonts.h"

namespace {

// Tables by the bit number of their type.
constexpr int kProperties = 0;
constexpr int kAccelerators = 1;
constexpr int kMetrics = 2;
constexpr int kBitmaps = 3;
constexpr int kEncodings = 5;
constexpr int kGlyphNames = 7;
constexpr int kBdfAccelerators = 8;
constexpr std::uint32_t kCompressedMetrics = 0x100;
constexpr std::uint32_t kMaxTables = 64;

struct Table {
  std::uint32_t format = 0;
  std::uint32_t size = 0;
  std::uint32_t offset = 0;
  bool present = false;
};

// A bounded reader over one table.
class Cursor {
 public:
  Cursor(const std::uint8_t* data, std::size_t size, std::uint32_t format)
      : p_(data), size_(size), msb_((format & 4) != 0) {}
  bool ok() const { return ok_; }
  std::size_t at() const { return at_; }
  void seek(std::size_t at) {
    if (at > size_) ok_ = false;
    else at_ = at;
  }
  std::uint32_t u8() { return take(1) ? p_[at_ - 1] : 0; }
  std::uint32_t u16() {
    if (!take(2)) return 0;
    const std::uint8_t* q = p_ + at_ - 2;
    return msb_ ? (q[0] << 8 | q[1]) : (q[1] << 8 | q[0]);
  }
  std::int32_t i16() { return static_cast<std::int16_t>(u16()); }
  std::uint32_t u32() {
    if (!take(4)) return 0;
    const std::uint8_t* q = p_ + at_ - 4;
    return msb_ ? (std::uint32_t{q[0]} << 24 | q[1] << 16 | q[2] << 8 | q[3])
                : (std::uint32_t{q[3]} << 24 | q[2] << 16 | q[1] << 8 | q[0]);
  }
  const std::uint8_t* bytes(std::size_t n) { return take(n) ? p_ + at_ - n : nullptr; }
  std::size_t left() const { return size_ - at_; }

 private:
  bool take(std::size_t n) {
    if (!ok_ || size_ - at_ < n) {
      ok_ = false;
      return false;
    }
    at_ += n;
    return true;
  }
  const std::uint8_t* p_;
  std::size_t size_;
  std::size_t at_ = 0;
  bool msb_;
  bool ok_ = true;
};

struct Metric {
  int lsb = 0, rsb = 0, width = 0, ascent = 0, descent = 0;
};

class PcfReader {
 public:
  PcfReader(const std::uint8_t* data, std::size_t size, int cellWidth, FontGlyphs* font,
            Reason* error)
      : data_(data), size_(size), cellWidth_(cellWidth), font_(font), error_(error) {}
  bool run();

 private:
  bool fail(ReasonCode code, std::initializer_list<std::string> values = {}) {
    *error_ = Reason(code, values);
    return false;
  }
  // A cursor over a table, after its repeated format word.
  bool open(int type, const char* name, Cursor* cursor, std::uint32_t* format) {
    const Table& t = tables_[type];
    if (!t.present) return fail(ReasonCode::PcfNoTable, {name});
    Cursor c(data_ + t.offset, t.size, 0);
    *format = c.u32();
    if (!c.ok()) return fail(ReasonCode::PcfTableTruncated, {name});
    *cursor = Cursor(data_ + t.offset, t.size, *format);
    cursor->seek(4);
    return true;
  }
  bool tableOfContents();
  bool properties();
  bool accelerators();
  bool metrics();
  bool bitmaps();
  bool encodings();
  void glyphNames();

  const std::uint8_t* data_;
  std::size_t size_;
  int cellWidth_;
  FontGlyphs* font_;
  Reason* error_;
  Table tables_[9];  // by the bit number of the type
  std::string registry_, encoding_, fontName_, family_;
  long ascent_ = -1, descent_ = -1;
  std::vector<Metric> metrics_;
  std::vector<std::vector<std::uint8_t>> cells_;  // per glyph, empty when it does not fit
  std::vector<std::string> names_;                // per glyph, empty without the table
  GlyphShape shape_;
};

int bitOf(std::uint32_t type) {
  for (int b = 0; b < 9; ++b)
    if (type == (1u << b)) return b;
  return -1;
}

bool PcfReader::tableOfContents() {
  Cursor c(data_, size_, 0);
  c.seek(4);
  const std::uint32_t count = c.u32();
  if (!c.ok() || count == 0 || count > kMaxTables) return fail(ReasonCode::PcfBadContents);
  for (std::uint32_t i = 0; i < count; ++i) {
    const std::uint32_t type = c.u32(), format = c.u32(), size = c.u32(), offset = c.u32();
    if (!c.ok()) return fail(ReasonCode::PcfContentsTruncated);
    if (offset > size_) return fail(ReasonCode::PcfTablePastEnd);
    // bdftopcf gives its last table a size a little past the end of the
    // file (X reads it all the same): the table ends where the file ends.
    const std::uint32_t inside =
        size > size_ - offset ? static_cast<std::uint32_t>(size_ - offset) : size;
    const int b = bitOf(type);
    if (b < 0) continue;
    tables_[b] = Table{format, inside, offset, true};
  }
  return true;
}

bool PcfReader::properties() {
  Cursor c(nullptr, 0, 0);
  std::uint32_t format = 0;
  if (!open(kProperties, "properties", &c, &format)) return false;
  const std::uint32_t count = c.u32();
  if (!c.ok() || count > c.left() / 9) return fail(ReasonCode::PcfBadPropertyCount);
  struct Property {
    std::uint32_t name, value;
    bool isString;
  };
  std::vector<Property> list(count);
  for (Property& p : list) {
    p.name = c.u32();
    p.isString = c.u8() != 0;
    p.value = c.u32();
  }
  if ((count & 3) != 0) c.seek(c.at() + 4 - (count & 3));
  const std::uint32_t stringSize = c.u32();
  const std::uint8_t* strings = c.bytes(stringSize);
  if (!c.ok() || strings == nullptr) return fail(ReasonCode::PcfPropertiesTruncated);
  auto text = [&](std::uint32_t at) {
    if (at >= stringSize) return std::string();
    const void* zero = std::memchr(strings + at, 0, stringSize - at);
    const std::size_t n = zero != nullptr ? static_cast<const std::uint8_t*>(zero) - (strings + at)
                                          : stringSize - at;
    return std::string(reinterpret_cast<const char*>(strings + at), n);
  };
  for (const Property& p : list) {
    const std::string name = text(p.name);
    font_->properties.emplace_back(
        name, p.isString ? text(p.value) : std::to_string(static_cast<std::int32_t>(p.value)));
    if (name == "CHARSET_REGISTRY" && p.isString) registry_ = text(p.value);
    if (name == "FONT" && p.isString) fontName_ = text(p.value);
    if (name == "FAMILY_NAME" && p.isString) family_ = text(p.value);
    if (name == "CHARSET_ENCODING" && p.isString) encoding_ = text(p.value);
    if (name == "FONT_ASCENT" && !p.isString) ascent_ = static_cast<std::int32_t>(p.value);
    if (name == "FONT_DESCENT" && !p.isString) descent_ = static_cast<std::int32_t>(p.value);
  }
  return true;
}

bool PcfReader::accelerators() {
  if (ascent_ >= 0 && descent_ >= 0) return true;
  const int type = tables_[kBdfAccelerators].present ? kBdfAccelerators : kAccelerators;
  Cursor c(nullptr, 0, 0);
  std::uint32_t format = 0;
  if (!open(type, "accelerators", &c, &format)) return fail(ReasonCode::PcfNoAscent);
  c.seek(c.at() + 8);
  ascent_ = static_cast<std::int32_t>(c.u32());
  descent_ = static_cast<std::int32_t>(c.u32());
  if (!c.ok()) return fail(ReasonCode::PcfAcceleratorsTruncated);
  return true;
}

bool PcfReader::metrics() {
  Cursor c(nullptr, 0, 0);
  std::uint32_t format = 0;
  if (!open(kMetrics, "metrics", &c, &format)) return false;
  const bool compressed = (format & 0xFFFFFF00) == kCompressedMetrics;
  const std::uint32_t count = compressed ? c.u16() : c.u32();
  if (!c.ok() || count > kMaxGlyphs || count > c.left() / (compressed ? 5 : 12))
    return fail(ReasonCode::PcfBadMetricsCount);
  metrics_.resize(count);
  for (Metric& m : metrics_) {
    if (compressed) {
      m.lsb = static_cast<int>(c.u8()) - 0x80;
      m.rsb = static_cast<int>(c.u8()) - 0x80;
      m.width = static_cast<int>(c.u8()) - 0x80;
      m.ascent = static_cast<int>(c.u8()) - 0x80;
      m.descent = static_cast<int>(c.u8()) - 0x80;
    } else {
      m.lsb = c.i16();
      m.rsb = c.i16();
      m.width = c.i16();
      m.ascent = c.i16();
      m.descent = c.i16();
      c.u16();
    }
  }
  return c.ok();
}

bool PcfReader::bitmaps() {
  Cursor c(nullptr, 0, 0);
  std::uint32_t format = 0;
  if (!open(kBitmaps, "bitmaps", &c, &format)) return false;
  const std::uint32_t count = c.u32();
  if (!c.ok() || count != metrics_.size()) return fail(ReasonCode::PcfBitmapsDisagree);
  if (count > c.left() / 4) return fail(ReasonCode::PcfOffsetsTruncated);
  std::vector<std::uint32_t> offsets(count);
  for (std::uint32_t& o : offsets) o = c.u32();
  std::uint32_t sizes[4];
  for (std::uint32_t& s : sizes) s = c.u32();
  if (!c.ok()) return fail(ReasonCode::PcfSizesTruncated);
  const std::uint32_t pad = 1u << (format & 3);
  const std::uint32_t unit = 1u << ((format >> 4) & 3);
  const bool msbBits = (format & 8) != 0;
  const bool msbBytes = (format & 4) != 0;
  if (msbBytes != msbBits && unit > pad) return fail(ReasonCode::PcfScanUnit);
  const std::uint32_t dataSize = sizes[format & 3];
  const std::uint8_t* bits = c.bytes(dataSize);
  if (bits == nullptr) return fail(ReasonCode::PcfBitmapTruncated);
  unsigned wider = 0, outside = 0;
  cells_.resize(count);
  for (std::uint32_t g = 0; g < count; ++g) {
    const Metric& m = metrics_[g];
    const long boxWidth = m.rsb - m.lsb, boxHeight = m.ascent + m.descent;
    if (boxWidth < 0 || boxHeight < 0) return fail(ReasonCode::PcfNegativeSize, {std::to_string(g)});
    if (m.width > shape_.width) {
      ++wider;
      continue;
    }
    // Many glyphs may share one large bitmap: a box far larger than any cell
    // is left out unread, so the work stays in proportion to the glyphs.
    if (boxWidth > 2 * kMaxGlyphWidth || boxHeight > 2 * kMaxGlyphHeight) {
      ++outside;
      continue;
    }
    const std::uint64_t stride = (static_cast<std::uint64_t>(boxWidth) + pad * 8 - 1) / (pad * 8) * pad;
    if (offsets[g] > dataSize || stride * static_cast<std::uint64_t>(boxHeight) > dataSize - offsets[g])
      return fail(ReasonCode::PcfGlyphPastData, {std::to_string(g)});
    std::vector<std::uint8_t> cell(static_cast<std::size_t>(shape_.glyphBytes()), 0);
    bool fits = true;
    for (long r = 0; r < boxHeight && fits; ++r) {
      const std::uint8_t* row = bits + offsets[g] + static_cast<std::size_t>(stride) * r;
      const long cellRow = ascent_ - m.ascent + r;
      for (long x = 0; x < boxWidth; ++x) {
        std::size_t byteAt = static_cast<std::size_t>(x / 8);
        // Bytes inside a scan unit come in the other order when the byte
        // order differs from the bit order.
        if (msbBytes != msbBits) byteAt = byteAt / unit * unit + (unit - 1 - byteAt % unit);
        const std::uint8_t byte = row[byteAt];
        const int bit = msbBits ? 7 - static_cast<int>(x % 8) : static_cast<int>(x % 8);
        if (((byte >> bit) & 1) == 0) continue;
        const long column = m.lsb + x;
        if (cellRow < 0 || cellRow >= shape_.height || column < 0 || column >= shape_.width) {
          fits = false;
          ++outside;
          break;
        }
        cell[static_cast<std::size_t>(cellRow * shape_.rowBytes() + column / 8)] |=
            static_cast<std::uint8_t>(0x80 >> (column % 8));
      }
    }
    if (fits) cells_[g] = std::move(cell);
  }
  font_->leftOut = wider + outside;
  font_->leftOutReason = leftOutReason(wider, outside, shape_);
  return true;
}

bool PcfReader::encodings() {
  Cursor c(nullptr, 0, 0);
  std::uint32_t format = 0;
  if (!open(kEncodings, "encodings", &c, &format)) return false;
  const std::int32_t min2 = c.i16(), max2 = c.i16(), min1 = c.i16(), max1 = c.i16();
  c.i16();  // the default character
  if (!c.ok() || min2 < 0 || max2 < min2 || max2 > 255 || min1 < 0 || max1 < min1 || max1 > 255)
    return fail(ReasonCode::PcfBadRanges);
  const std::size_t per = static_cast<std::size_t>(max2 - min2 + 1);
  const std::size_t total = per * static_cast<std::size_t>(max1 - min1 + 1);
  if (total > c.left() / 2) return fail(ReasonCode::PcfEncodingsTruncated);
  for (std::size_t i = 0; i < total; ++i) {
    const std::uint32_t g = c.u16();
    if (g == 0xFFFF) continue;
    if (g >= cells_.size()) return fail(ReasonCode::PcfEncodingPastGlyphs,
                                        {std::to_string(g), std::to_string(cells_.size())});
    if (cells_[g].empty()) continue;
    const long byte1 = min1 + static_cast<long>(i / per), byte2 = min2 + static_cast<long>(i % per);
    addEncodedGlyph(font_, cells_[g].data(), byte1 * 256 + byte2, -1,
                    g < names_.size() ? names_[g] : std::string());
    font_->sources.push_back(g);
  }
  return c.ok();
}

bool PcfReader::run() {
  *font_ = FontGlyphs{};
  if (!tableOfContents() || !properties() || !accelerators()) return false;
  const long height = ascent_ + descent_;
  if (ascent_ < 0 || descent_ < 0 || height < 1 || height > kMaxGlyphHeight)
    return fail(ReasonCode::PcfCellHeight, {std::to_string(height)});
  if (!metrics()) return false;
  int width = cellWidth_;
  if (width <= 0) {
    for (const Metric& m : metrics_) width = std::max(width, m.width);
    if (width <= 0) width = 8;
    if (width > kMaxGlyphWidth) width = kMaxGlyphWidth;
  }
  shape_ = GlyphShape{width, static_cast<int>(height), 0};
  font_->format = FontFormat::Pcf;
  font_->shape = shape_;
  font_->charset = registry_ + "-" + encoding_;
  font_->fontName = fontName_;
  font_->family = family_;
  font_->byCharacter = charsetGivesCharacters(registry_, encoding_);
  if (!bitmaps()) return false;
  glyphNames();
  return encodings();
}

// The names are optional: a damaged or missing table leaves the glyphs
// without names.
void PcfReader::glyphNames() {
  if (!tables_[kGlyphNames].present) return;
  Cursor c(nullptr, 0, 0);
  std::uint32_t format = 0;
  const Reason before = *error_;
  if (!open(kGlyphNames, "glyph names", &c, &format)) {
    *error_ = before;
    return;
  }
  const std::uint32_t count = c.u32();
  if (!c.ok() || count != cells_.size() || count > c.left() / 4) return;
  std::vector<std::uint32_t> offsets(count);
  for (std::uint32_t& o : offsets) o = c.u32();
  const std::uint32_t stringSize = c.u32();
  const std::uint8_t* strings = c.bytes(stringSize);
  if (!c.ok() || strings == nullptr) return;
  names_.resize(count);
  for (std::uint32_t g = 0; g < count; ++g) {
    if (offsets[g] >= stringSize) continue;
    const std::uint8_t* at = strings + offsets[g];
    const void* zero = std::memchr(at, 0, stringSize - offsets[g]);
    const std::size_t n = zero != nullptr ? static_cast<std::size_t>(static_cast<const std::uint8_t*>(zero) - at)
                                          : stringSize - offsets[g];
    names_[g].assign(reinterpret_cast<const char*>(at), n);
  }
}

}  // namespace

bool readPcf(const std::uint8_t* data, std::size_t size, int cellWidth, FontGlyphs* font,
             Reason* error) {
  if (size < 8 || std::memcmp(data, "\1fcp", 4) != 0) {
    *error = Reason(ReasonCode::PcfNoHeader);
    return false;
  }
  PcfReader reader(data, size, cellWidth, font, error);
  if (!reader.run()) return false;
  joinGlyphCopies(font);
  return true;
}
