// Builds small VIOTBL files for the tests: a header of a given length and
// entries with a length, a code page and a cell size, each filled with a
// byte of its own so that misplaced offsets show.
#pragma once

#include <cstdint>
#include <vector>

struct VioEntryDef {
  std::uint16_t length;  // entry length word
  std::uint16_t codePage;
  std::uint8_t width;
  std::uint8_t height;
};

struct VioBytes {
  std::vector<std::uint8_t> buffer;  // data and 17 zero bytes behind it
  std::vector<std::uint32_t> entryPos;  // position of every entry
  std::uint32_t size = 0;
  const std::uint8_t* data() const { return buffer.data(); }
};

inline void putLe16(std::vector<std::uint8_t>& bytes, std::uint32_t at, std::uint16_t value) {
  bytes[at] = static_cast<std::uint8_t>(value);
  bytes[at + 1] = static_cast<std::uint8_t>(value >> 8);
}

// Entries of length below 4 (or 12) only get the bytes that fit.
inline VioBytes vioFile(std::uint16_t headerLength, const std::vector<VioEntryDef>& entries,
                        std::uint32_t extraBytes = 0) {
  VioBytes file;
  std::uint32_t size = headerLength;
  for (const VioEntryDef& e : entries) size += e.length;
  size += extraBytes;
  file.size = size;
  file.buffer.assign(size + 17, 0);
  putLe16(file.buffer, 0, headerLength);                       // offset 0: first entry position
  for (std::uint32_t i = 2; i < headerLength; ++i) file.buffer[i] = 0xEE;  // unread header bytes
  std::uint32_t pos = headerLength;
  for (const VioEntryDef& e : entries) {
    file.entryPos.push_back(pos);
    for (std::uint32_t i = 0; i < e.length; ++i) file.buffer[pos + i] = 0xA5;  // unread/font bytes
    if (e.length >= 2) putLe16(file.buffer, pos, e.length);                    // +0 entry length
    if (e.length >= 6) putLe16(file.buffer, pos + 4, e.codePage);              // +4 code page
    if (e.length >= 12) {
      file.buffer[pos + 10] = e.width;                                         // +10 cell width
      file.buffer[pos + 11] = e.height;                                        // +11 cell height
    }
    pos += e.length;
  }
  return file;
}

// The six fonts of one code page, each entry 24 bytes of header and 8 of data.
inline std::vector<VioEntryDef> allSizes(std::uint16_t codePage) {
  return {{32, codePage, 8, 8},  {32, codePage, 9, 8},  {32, codePage, 8, 14},
          {32, codePage, 9, 14}, {32, codePage, 8, 16}, {32, codePage, 9, 16}};
}
