// The facts pmvexa-tool info finds about a file, printed as lines of
// name<TAB>value or, with --json, as one JSON object.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "core/packed/packing.h"

namespace tool {

struct InfoFont {
  std::uint32_t offset = 0;
  unsigned width = 0;
  unsigned height = 0;
  unsigned codePage = 0;  // 0: the container names none
  bool viewable = true;
};

struct InfoFacts {
  std::uint32_t size = 0;
  const char* rom = "none";        // direct, interleaved or none
  bool hasRomLength = false;       // a direct ROM's header declares one
  unsigned romLength = 0;
  bool hasChecksum = false;        // not for an empty file
  unsigned checksum = 0;           // the sum of all bytes modulo 256
  // A PSF font, plain or compressed.
  bool psf = false;
  const char* format = "";         // psf1 or psf2
  Packing packing = Packing::None;  // its compression
  int width = 0, height = 0, glyphs = 0;
  bool unicode = false;
  std::uint32_t content = 0;       // the decompressed size, when compressed
  // Another font file (BDF, PCF, hex, CPI, .cp, .fnt, .fon, yaff, draw):
  // format, packing, the shape and glyphs of its first font, content as for
  // PSF, and its charset ("none" without one).
  bool fontFile = false;
  std::string fileFormat;
  std::string charset;
  const char* container = nullptr;  // psf1, psf2, viotbl, cpi, cp or none
  std::vector<InfoFont> fonts;
};

// One JSON object: "fonts" is always there, empty when the file lists none.
void printInfoJson(std::FILE* out, const std::string& path, const InfoFacts& facts);

}  // namespace tool
