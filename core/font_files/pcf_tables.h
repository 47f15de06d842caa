// What the PCF writers share: tables in either byte order, the table of
// contents, and the metric record.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

constexpr std::uint32_t kPcfProperties = 1u << 0;
constexpr std::uint32_t kPcfAccelerators = 1u << 1;
constexpr std::uint32_t kPcfMetrics = 1u << 2;
constexpr std::uint32_t kPcfBitmaps = 1u << 3;
constexpr std::uint32_t kPcfInkMetrics = 1u << 4;
constexpr std::uint32_t kPcfEncodings = 1u << 5;
constexpr std::uint32_t kPcfSwidths = 1u << 6;
constexpr std::uint32_t kPcfGlyphNames = 1u << 7;
constexpr std::uint32_t kPcfBdfAccelerators = 1u << 8;
constexpr std::uint32_t kPcfCompressedMetrics = 0x100;
constexpr std::uint32_t kPcfMsbByte = 4;
constexpr std::uint32_t kPcfMsbBit = 8;

struct PcfMetric {
  int lsb = 0, rsb = 0, width = 0, ascent = 0, descent = 0;
  unsigned attributes = 0;
};

// A table's bytes in the byte order its format names.
class PcfTable {
 public:
  explicit PcfTable(std::uint32_t format) : format_(format) { u32le(format); }
  std::uint32_t format() const { return format_; }
  void u8(unsigned v) { bytes_.push_back(static_cast<std::uint8_t>(v)); }
  void u16(unsigned v);
  void u32(std::uint32_t v);
  void bytes(const std::uint8_t* p, std::size_t n) { bytes_.insert(bytes_.end(), p, p + n); }
  void pad4() {
    while (bytes_.size() % 4 != 0) bytes_.push_back(0);
  }
  void metric(const PcfMetric& m, bool compressed);
  std::vector<std::uint8_t>& data() { return bytes_; }

 private:
  void u32le(std::uint32_t v);
  std::uint32_t format_;
  std::vector<std::uint8_t> bytes_;
};

struct PcfTableEntry {
  std::uint32_t type = 0;
  std::uint32_t format = 0;
  std::vector<std::uint8_t> bytes;  // with the repeated format word
};

// The file of the tables in their order, each at a 4-byte boundary.
std::vector<std::uint8_t> pcfFile(const std::vector<PcfTableEntry>& tables);
