// Export and import of the working font, shared by the program and the
// command-line tool: the format by the file's name on the way out and by
// its content on the way in.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/interchange/equivalents.h"
#include "core/interchange/font_formats.h"

enum class ExportFormat { Raw, Psf2, Psf1, Bdf, Png, CArray, Pcf, Hex, Fnt, Yaff, Draw };

// By the name, in any case: ".psf" PSF2 (PSF1 with `psf1`), ".bdf" BDF,
// ".pcf" PCF, ".hex" Unifont hex, ".fnt" a Windows font, ".yaff" and
// ".draw" monobit's and hexdraw's text, ".png" the glyph sheet, ".c"/".h" C
// source, raw otherwise; ".psf.gz", ".bdf.gz" and ".pcf.gz" the same
// compressed.
ExportFormat exportFormatForName(const char* path, bool psf1 = false);
bool exportNameIsGzip(const char* path);
const char* exportFormatName(ExportFormat format);
// PSF, BDF and C carry characters, so they need a code page.
bool exportUsesCodePage(ExportFormat format);

// The glyphs of `shape` at `offset`: the bytes inside the data, zeros past
// its end.
std::vector<std::uint8_t> fontBlock(const std::uint8_t* data, std::uint32_t size,
                                    std::uint32_t offset, const GlyphShape& shape);

struct GlyphCharacters;
struct ExportOptions {
  bool psf1 = false;
  const Equivalents* equivalents = nullptr;  // added to a PSF's Unicode table
  // The font's own characters (a PSF's table), written instead of the code
  // page's; one list per glyph of the block.
  const GlyphCharacters* characters = nullptr;
};

// The file for a format other than Raw; `name` gives the BDF and PCF their
// family (where the font has no name of its own; its whole file name) and
// the C array its name, and a ".gz" name compresses. False with a
// reason when the format cannot hold the font (PSF1 of a wide font).
bool exportFontFile(ExportFormat format, const std::uint8_t* block, const GlyphShape& shape,
                    const CodePageTable& table, const char* name, const ExportOptions& options,
                    std::vector<std::uint8_t>* file, Reason* error);
// A read font written again (pmvexa-tool convert): PSF keeps a PSF font's
// header kind (PSF1 only with `psf1` for others), flags, table and trailing
// bytes.
bool writeFontAs(ExportFormat format, const FontGlyphs& font, const char* name, bool psf1,
                 std::vector<std::uint8_t>* file, Reason* error);
// The format writeFontAs writes: a PSF1 font, or one asked for as PSF1,
// stays PSF1 under a .psf name.
ExportFormat writtenFormat(ExportFormat format, const FontGlyphs& font, bool psf1);

// Gives the characters of a legacy X11 charset: the table of a code page;
// false when it cannot be had.
using CodePageLoader = std::function<bool(CodePage, CodePageTable*)>;

// Reads any font file (gzip-compressed too) at the cell width of `shape`
// (C arrays at its whole shape, or its first 256 glyphs), and gives a legacy charset's bytes their
// characters through `loader` (may be empty). False with the reason.
bool readFontForShape(const std::uint8_t* file, std::size_t fileSize, const GlyphShape& shape,
                      const CodePageLoader& loader, FontGlyphs* font, Reason* error);

struct ImportOutcome {
  enum Status { Placed, Unreadable, WrongShape } status = Unreadable;
  FontFormat format = FontFormat::Raw;
  bool compressed = false;
  Reason error;            // Unreadable: what the file is or what is wrong
  GlyphShape fileShape{};  // WrongShape: the glyphs of the file
  unsigned placed = 0;     // Placed: glyphs
  std::vector<bool> placedGlyphs;  // Placed: for each glyph of the target, whether it came from the file
  unsigned leftOut = 0;    // Placed: glyphs of the file that did not fit the cell
  Reason leftOutReason;
};

// Places a font file into `block` (shape.fontBytes() bytes, all
// shape.count glyphs) by the rules of placeFontGlyphs. A file of exactly
// shape.count glyphs of the shape that is no font is raw bytes, copied
// whole; so is one of 256 glyphs into a larger font (its first page); any
// other file must be a font. A C array must have the same size. On any
// status but Placed the block is unchanged.
ImportOutcome importFontFile(const std::uint8_t* file, std::size_t fileSize,
                             const CodePageTable& table, std::uint8_t* block,
                             const GlyphShape& shape, const CodePageLoader& loader = {});
// True when a font file would be placed by character (so that the code
// page matters); false for raw bytes and fonts without characters.
bool fontFilePlacedByCharacter(const std::uint8_t* file, std::size_t fileSize,
                               const GlyphShape& shape);
