/*
 * Derives the enabled state of the File and Options menu items from one MenuFacts snapshot,
 * keeping no state of its own. Without file data every item is off, and the size and offset are
 * then not looked at.
 */
#include "core/menus/menu_rules.h"

namespace {
constexpr std::uint32_t kGlyphsPerFont = 256;
constexpr std::uint8_t kRomSignatureFirst = 0x55;
constexpr std::uint8_t kRomSignatureSecond = 0xAA;
}  // namespace

bool wholeFontFits(std::uint32_t fontOffset, std::uint32_t glyphHeight, std::uint32_t fileSize) {
  // Must come before the subtraction below, which would wrap for an offset past the end.
  if (fontOffset > fileSize) return false;
  // Keeps the division below from dividing by zero.
  if (glyphHeight == 0) return true;
  // 256 * glyphHeight <= fileSize - fontOffset, divided through: the sum
  // fontOffset + 256 * glyphHeight may exceed 32 bits.
  return kGlyphsPerFont <= (fileSize - fontOffset) / glyphHeight;
}

bool looksLikeRomImage(const std::uint8_t* data, std::uint32_t size) {
  if (data == nullptr || size == 0) return false;
  if (data[0] != kRomSignatureFirst) return false;
  // A one-byte file has no byte 1; its middle byte is byte 0.
  if (size > 1 && data[1] == kRomSignatureSecond) return true;
  return data[size / 2] == kRomSignatureSecond;
}

FileMenuEnabling fileMenuEnabling(const MenuFacts& facts) {
  const bool file = facts.fileData != nullptr;
  FileMenuEnabling result;
  result.save = file;
  // With offset 100 and height 16 a file of 4196 bytes just passes (4096 / 16 = 256); one byte
  // less gives 255 and fails.
  result.fontTransfer = file && wholeFontFits(facts.fontOffset, facts.glyphHeight, facts.fileSize);
  return result;
}

OptionsMenuEnabling optionsMenuEnabling(const MenuFacts& facts) {
  const bool file = facts.fileData != nullptr;
  OptionsMenuEnabling result;
  result.view = file && !facts.vioDetected;
  result.viotbl = file && facts.vioDetected;
  result.recode = file && facts.recodeAvailable;
  result.rom = file && looksLikeRomImage(facts.fileData, facts.fileSize);
  return result;
}
