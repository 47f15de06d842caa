// When the items of the File and Options menus of the main window are
// enabled, from the state of the working file.
#pragma once

#include <cstdint>

struct MenuFacts {
  const std::uint8_t* fileData;  // null: no file
  std::uint32_t fileSize;
  std::uint32_t fontOffset;
  std::uint32_t glyphHeight;
  bool vioDetected;
  bool recodeAvailable;  // the recoding library's entry is bound
};

struct FileMenuEnabling {
  bool save;          // 1104 Save and 1105 Save As
  bool fontTransfer;  // 1106 Load font and 1107 Unload font
};

struct OptionsMenuEnabling {
  bool view;    // 1109 view settings: a plain file
  bool viotbl;  // 1117 VIOTBL chooser: a VIOTBL file
  bool recode;  // 1116 recoding: the library is there
  bool rom;     // 1112 ROM addressing and 1113 checksum: a ROM image
};

// A whole font of 256 glyphs lies at fontOffset: fontOffset + 256 *
// glyphHeight <= fileSize.
bool wholeFontFits(std::uint32_t fontOffset, std::uint32_t glyphHeight, std::uint32_t fileSize);
// The ROM signature: byte 0 is 0x55 and byte 1 or the byte at fileSize / 2
// is 0xAA.
bool looksLikeRomImage(const std::uint8_t* data, std::uint32_t size);

FileMenuEnabling fileMenuEnabling(const MenuFacts& facts);
OptionsMenuEnabling optionsMenuEnabling(const MenuFacts& facts);
