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
  bool save;          // IDM_SAVE and IDM_SAVE_AS
  bool fontTransfer;  // IDM_LOAD_FONT and IDM_UNLOAD_FONT
};

struct OptionsMenuEnabling {
  bool view;    // IDM_VIEW, view settings: a plain file
  bool viotbl;  // IDM_VIOTBL, the chooser: a VIOTBL file
  bool recode;  // IDM_RECODE: the library is there
  bool rom;     // IDM_ROM_ADDRESSING and IDM_CHECKSUM: a ROM image
};

// A whole font of 256 glyphs lies at fontOffset: fontOffset + 256 *
// glyphHeight <= fileSize.
bool wholeFontFits(std::uint32_t fontOffset, std::uint32_t glyphHeight, std::uint32_t fileSize);
// The ROM signature: byte 0 is 0x55 and byte 1 or the byte at fileSize / 2
// is 0xAA.
bool looksLikeRomImage(const std::uint8_t* data, std::uint32_t size);

FileMenuEnabling fileMenuEnabling(const MenuFacts& facts);
OptionsMenuEnabling optionsMenuEnabling(const MenuFacts& facts);
