// How a BDF (and the PCF bdftopcf makes of it) carries a font whose glyphs
// each stand for several characters, so that it reads back as the same
// glyphs. BDF gives a glyph one encoding, so the writer puts down one copy
// of a glyph per character; readers that know nothing more see an ordinary
// Unicode font. Three things, all of which bdftopcf, pcf2bdf and FontForge
// keep, let our reader join the copies again:
//   - every copy's name ends in ".g<glyph>" and, for the glyph's second,
//     third... character, ".<rank>" after it ("uni0391.g65.1"): the
//     glyph it belongs to and its place in the glyph's list, whatever
//     order a tool writes the copies in;
//   - a glyph without a single character gets one copy at U+F000 + glyph
//     named "glyph<glyph>.g<glyph>": a place holder, no character;
//   - the property PMVEXA_GLYPHS gives the glyph count, and one property
//     PMVEXA_SEQUENCES_<glyph> per glyph with sequences lists them
//     ("U+0041,U+0301 U+0045,U+0301").
#pragma once

#include <cstddef>
#include <string>

#include "core/interchange/font_formats.h"

constexpr const char* kGlyphCountProperty = "PMVEXA_GLYPHS";
constexpr const char* kSequencesProperty = "PMVEXA_SEQUENCES_";

// The name of a copy: `base` ("uni0041") for `glyph`'s character of `rank`.
std::string glyphCopyName(const std::string& base, std::size_t glyph, std::size_t rank);
// The name of a glyph's place holder.
std::string glyphPlaceHolderName(std::size_t glyph);
// The property value of a glyph's sequences.
std::string sequencesPropertyValue(const std::vector<std::vector<std::uint32_t>>& sequences);

// A font read from a BDF or PCF that carries the count property and whose
// every glyph has a copy name becomes the font of that many glyphs: glyph
// n its copies' drawing and characters in rank order, its sequences from
// the property, code n. Other fonts are left as they are. True when it
// joined.
bool joinGlyphCopies(FontGlyphs* font);
