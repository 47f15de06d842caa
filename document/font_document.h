// The working file as a font document: a PSF1 or PSF2 font, plain or
// compressed (gzip, xz, LZMA, Zstandard, bzip2, LZ4), is edited as its
// decompressed bytes and written back as the same kind of file; so is a
// compressed file of any other content. Any other file is its raw bytes.
#pragma once

#include <cstdint>
#include <string>

#include "core/font/glyph_shape.h"

// After readWholeFile: looks at file.bytes's content and sets psfKind,
// file.packing, psfGlyphStart and glyphCount. A compressed file (its
// streams filling it) replaces file.bytes with its decompressed bytes (with
// the zero tail), whatever they are. False, with the reason, for a damaged
// PSF header or compressed stream; file.bytes is then
// as it was, for the caller to release.
bool decodeWorkingDocument(std::string* reason);

// "PSF1", "PSF2", "PSF2 gzip", "PSF1 xz"...; "gzip", "zstd"... for a
// compressed file of other bytes;
// "" for raw bytes.
std::string documentKindText();

// The shape and count of the working file's PSF header; 0 x 0 with 256
// glyphs for raw bytes.
GlyphShape documentShape();

// Forgets the kind: raw bytes, 256 glyphs.
void forgetWorkingDocument();

// A PSF font's view starts at its glyphs with the header's shape, unless
// the view (recalled from the history) already has that shape and starts
// at or behind the glyphs.
void settleDocumentView();

// Writes file.bytes to `path` as the document's kind (compressed again in
// the file's format) through writeWholeFile; 0 or the system's error number, and
// the backup a failed write left in *keptBackup (writeWholeFile).
int writeWorkingDocument(const char* path, std::string* keptBackup = nullptr, unsigned flags = 0);
