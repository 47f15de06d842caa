// Working-file buffers made from bytes in memory, in the form readWholeFile
// gives (the bytes, then a zero tail), and the document's facts taken again
// from a content that replaced the old one.
#pragma once

#include <cstdint>
#include <vector>

// A new buffer of `size` bytes from `bytes` (null: zeros) and the zero
// tail; release with releaseFileBuffer. Null when there is no memory.
std::uint8_t* bufferWithTail(const std::uint8_t* bytes, std::uint32_t size);

// After fileData took another content (another cell or count, a new font,
// its undo): psfKind, psfGlyphStart and glyphCount follow its header, and a
// PSF font's view shows its glyphs in the header's shape.
void followDocumentContent();
