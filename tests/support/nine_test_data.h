// Byte fixtures for the 9xN window and the glyph editors: an 8x16 font
// followed by a 9x16 record list, laid out as VGA BIOSes store them.
#pragma once

#include <cstdint>
#include <cstring>
#include <vector>

#include "state/editor_state.h"
#include "platform/pm.h"
#include "core/font/view_codes.h"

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

// Puts bytes into the working file as loading a file would (the zero tail
// behind them) and selects the 8x16 view with the list right behind the font.
inline void installFile(const std::vector<std::uint8_t>& bytes) {
  EditorState& s = editorState();
  ASSERT_TRUE(s.file.bytes.assign(bytes.data(), static_cast<std::uint32_t>(bytes.size())));
  s.view.sizeChoice = kSize8x16;
  s.view.glyphHeight = 16;
  s.view.glyphWidth = 8;
  s.view.fontOffset = 0;
  s.view.nineChoice = kNineAfterFont;
  s.view.nineOffset = 0;
  s.file.fileModified = false;
}

inline std::vector<std::uint8_t> fileBytes() {
  const EditorState& s = editorState();
  return std::vector<std::uint8_t>(s.file.bytes.data(), s.file.bytes.data() + s.file.bytes.size());
}

// The record list now in file.bytes at nineOffset as (code, fill of row 0).
inline std::vector<std::pair<int, int>> listedRecords() {
  const EditorState& s = editorState();
  std::vector<std::pair<int, int>> out;
  for (std::uint32_t p = s.view.nineOffset; p < s.file.bytes.size() && s.file.bytes.data()[p] != 0;
       p += kRecordSize) {
    out.emplace_back(s.file.bytes.data()[p], s.file.bytes.data()[p + 1]);
  }
  return out;
}

}  // namespace ninetest
