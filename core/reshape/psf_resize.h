// A PSF font's content (the decompressed file) made over in another cell
// and glyph count: every glyph moved by the anchor, new glyphs blank and
// without characters, cut glyphs gone with theirs. A PSF1 stays PSF1 while
// it can (8 wide, 256 or 512 glyphs); otherwise the result is a PSF2. The
// header's other fields, the table's presence and any bytes after the
// table are kept.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/font/glyph_shape.h"
#include "core/interchange/psf_header.h"
#include "core/reason/reason.h"
#include "core/reshape/anchored_reshape.h"

// `to` is the new width, height and count (to.valid()). False with the
// reason for a damaged table or a character a PSF1 cannot hold; *out is
// then untouched.
bool resizePsfContent(const std::vector<std::uint8_t>& content, const PsfHeader& header,
                      const GlyphShape& to, CellAnchor anchor, std::vector<std::uint8_t>* out,
                      Reason* error);

// Whether a glyph from `first` on has a set pixel or a character: what
// cutting the font to `first` glyphs would lose. A damaged table counts as
// characters.
bool glyphsFromHaveContent(const std::vector<std::uint8_t>& content, const PsfHeader& header,
                           std::size_t first);
