// Export and import of the working font, shared by the program and the
// command-line tool: the format by the file's extension on the way out and
// by its content on the way in.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/interchange/font_formats.h"

enum class ExportFormat { Raw, Psf2, Bdf, Png };

// ".psf" PSF2, ".bdf" BDF, ".png" the glyph sheet (any case), raw otherwise.
ExportFormat exportFormatForName(const char* path);
const char* exportFormatName(ExportFormat format);
// PSF2 and BDF carry characters, so they need a code page.
bool exportUsesCodePage(ExportFormat format);

// The 256 glyphs at `offset`: the bytes inside the data, zeros past its end.
std::vector<std::uint8_t> fontBlock(const std::uint8_t* data, std::uint32_t size,
                                    std::uint32_t offset, int height);

// The file for a format other than Raw; `name` gives the BDF its family.
std::vector<std::uint8_t> exportFontFile(ExportFormat format, const std::uint8_t* block,
                                         int height, const CodePageTable& table,
                                         const char* name);

struct ImportOutcome {
  enum Status { Placed, Unreadable, WrongHeight } status = Unreadable;
  FontFormat format = FontFormat::Raw;
  std::string error;     // Unreadable: what is wrong
  int fileHeight = 0;    // WrongHeight: the glyph height of the file
  unsigned placed = 0;   // Placed: glyphs (raw: bytes / height, a part counted whole)
};

// Reads a font file and places it into `block` (256 * height bytes) by the
// rules of placeFontGlyphs; a raw file is copied from its start, at most
// one block. On any status but Placed the block is unchanged.
ImportOutcome importFontFile(const std::uint8_t* file, std::size_t fileSize,
                             const CodePageTable& table, std::uint8_t* block, int height);
// True when a font file would be placed by character (so that the code
// page matters); false for raw bytes and fonts without characters.
bool fontFilePlacedByCharacter(const std::uint8_t* file, std::size_t fileSize);
