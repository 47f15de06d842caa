// A PSF font's characters inside its content bytes (the decompressed file,
// as the working document and pmvexa-tool hold it): read from its table,
// and written back as a new table, the header's table bit set.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/charmap/glyph_characters.h"
#include "core/interchange/psf_header.h"
#include "core/reason/reason.h"

// Where the table lies: [start, start + length); length 0 without one.
struct PsfTableSpan {
  std::size_t start = 0;
  std::size_t length = 0;
};

// The characters of the font `header` describes at the start of data: one
// empty list per glyph when the header announces no table. False with the
// reason for a damaged table.
bool readPsfCharacters(const std::uint8_t* data, std::size_t size, const PsfHeader& header,
                       GlyphCharacters* characters, PsfTableSpan* span, Reason* error);

// The content with its table replaced by `characters` (one list per glyph
// of the header; a PSF1 with sequences gets mode bit 0x04 too) and the
// header marked as having one; bytes after the old table stay after the
// new one. False with the reason for a damaged table or a character PSF1
// cannot hold; *content is then as it was.
bool replacePsfCharacters(std::vector<std::uint8_t>* content, const PsfHeader& header,
                          const GlyphCharacters& characters, Reason* error);
