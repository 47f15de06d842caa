// Byte fixtures for the 9xN window and the glyph editors: an 8x16 font
// followed by a 9x16 record list, laid out as VGA BIOSes store them.
#pragma once

#include <cstdint>
#include <cstring>
#include <vector>

#include "state/editor_state.h"
#include "platform/pm.h"

namespace ninetest {

constexpr std::uint32_t kHeight = 16;
constexpr std::uint32_t kRecordSize = kHeight + 1;
constexpr std::uint32_t kFontBytes = 256 * kHeight;  // the 8x16 font at offset 0

// One record of the list: its code and the byte every glyph row holds, so a
// glyph is recognised by one value wherever it moves.
struct Record {
  std::uint8_t code;
  std::uint8_t fill;
};

// The 8x16 font (glyph c: every row holds c) at offset 0, then the records
// at kFontBytes, then the 0 end mark and `tail` more zero bytes.
inline std::vector<std::uint8_t> fontAndRecords(const std::vector<Record>& records,
                                                std::uint32_t tail = 0) {
  std::vector<std::uint8_t> bytes;
  for (int c = 0; c < 256; ++c) bytes.insert(bytes.end(), kHeight, static_cast<std::uint8_t>(c));
  for (const Record& r : records) {
    bytes.push_back(r.code);
    bytes.insert(bytes.end(), kHeight, r.fill);
  }
  bytes.push_back(0);
  bytes.insert(bytes.end(), tail, 0);
  return bytes;
}

// Puts bytes into fileData as loading a file would (17 zero bytes behind)
// and selects the 8x16 view with the list right behind the font.
inline void installFile(const std::vector<std::uint8_t>& bytes) {
  EditorState& s = editorState();
  if (s.fileData) DosFreeMem(s.fileData);
  PVOID memory = nullptr;
  DosAllocMem(&memory, static_cast<ULONG>(bytes.size() + 17));
  std::memcpy(memory, bytes.data(), bytes.size());
  s.fileData = static_cast<std::uint8_t*>(memory);
  s.fileSize = static_cast<std::uint32_t>(bytes.size());
  s.sizeChoice = 154;
  s.glyphHeight = 16;
  s.glyphWidth = 8;
  s.fontOffset = 0;
  s.nineChoice = 160;
  s.nineOffset = 0;
  s.fileModified = 0;
}

inline std::vector<std::uint8_t> fileBytes() {
  const EditorState& s = editorState();
  return std::vector<std::uint8_t>(s.fileData, s.fileData + s.fileSize);
}

// The record list now in fileData at nineOffset as (code, fill of row 0).
inline std::vector<std::pair<int, int>> listedRecords() {
  const EditorState& s = editorState();
  std::vector<std::pair<int, int>> out;
  for (std::uint32_t p = s.nineOffset; p < s.fileSize && s.fileData[p] != 0; p += kRecordSize) {
    out.emplace_back(s.fileData[p], s.fileData[p + 1]);
  }
  return out;
}

}  // namespace ninetest
