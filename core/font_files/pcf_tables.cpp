/*
 * Serialises PCF tables in the byte order of their format word and joins them into a file behind a
 * table of contents, whose own numbers are little-endian whatever the tables use.
 */
#include "core/font_files/pcf_tables.h"

#include "core/bytes/little_endian.h"

void PcfTable::u32le(std::uint32_t v) { appendLe32(bytes_, v); }

void PcfTable::u16(unsigned v) {
  if (format_ & kPcfMsbByte) {
    u8(v >> 8);
    u8(v);
  } else {
    u8(v);
    u8(v >> 8);
  }
}

void PcfTable::u32(std::uint32_t v) {
  if (format_ & kPcfMsbByte) {
    u16(v >> 16);
    u16(v & 0xFFFF);
  } else {
    u16(v & 0xFFFF);
    u16(v >> 16);
  }
}

void PcfTable::metric(const PcfMetric& m, bool compressed) {
  if (compressed) {
    // Stored with 0x80 added, so -3 becomes 0x7D. Values must lie in -128 to 127, and the
    // attributes are not kept.
    for (int v : {m.lsb, m.rsb, m.width, m.ascent, m.descent}) u8(static_cast<unsigned>(v + 0x80));
    return;
  }
  for (int v : {m.lsb, m.rsb, m.width, m.ascent, m.descent}) u16(static_cast<unsigned>(v) & 0xFFFF);
  u16(m.attributes);
}

std::vector<std::uint8_t> pcfFile(const std::vector<PcfTableEntry>& tables) {
  std::vector<std::uint8_t> out = {1, 'f', 'c', 'p'};
  appendLe32(out, static_cast<std::uint32_t>(tables.size()));
  std::size_t at = 8 + 16 * tables.size();
  for (const PcfTableEntry& t : tables) {
    appendLe32(out, t.type);
    appendLe32(out, t.format);
    appendLe32(out, static_cast<std::uint32_t>(t.bytes.size()));
    appendLe32(out, static_cast<std::uint32_t>(at));
    // The entry records the unpadded size, while the offset moves by the padded one, matching the
    // zeros added below.
    at += (t.bytes.size() + 3) / 4 * 4;
  }
  for (const PcfTableEntry& t : tables) {
    out.insert(out.end(), t.bytes.begin(), t.bytes.end());
    while (out.size() % 4 != 0) out.push_back(0);
  }
  return out;
}
