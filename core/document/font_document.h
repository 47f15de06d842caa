// What a working file is, by its content: raw bytes, or a PSF1/PSF2 font,
// plain or inside a compressed stream (gzip, xz, LZMA, Zstandard, bzip2,
// LZ4: core/packed/packing.h).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "core/gzip/gzip.h"
#include "core/interchange/psf_header.h"
#include "core/packed/packing.h"
#include "core/reason/reason.h"

// A compressed file that would decompress to more than this is refused.
constexpr std::size_t kMaxInflatedBytes = kGzipMaxOutput;

struct FontDocument {
  Packing packing = Packing::None;     // the file is a stream of `inflated` in this format
  PsfHeader layout;                    // kind None: raw bytes
  std::vector<std::uint8_t> inflated;  // the content when packed
  bool packed() const { return packing != Packing::None; }
};

enum class DocumentRead {
  Raw,      // any other file: edited as the bytes it is (the content, when packed)
  Font,     // a PSF font: *document filled in
  Refused,  // a damaged PSF header or compressed stream: *reason says what
};

// Which whole-file compressed streams are read as their content.
enum class GzipContent {
  FontOnly,  // only a PSF font's; any other is its compressed bytes
  Any,       // whatever it holds (the program edits any content)
};

// A file that begins with a compressed stream (wholeFilePacking: gzip, xz,
// LZMA alone, Zstandard, bzip2, LZ4) is read stream after stream of that
// format (as `cat a.xz b.xz` makes them), at most `limit` bytes in all; a
// stream that cannot be decompressed refuses the file. When the streams
// fill the file, their content is the document: a PSF font, or with
// GzipContent::Any any other bytes but none (Raw with document->packing
// set). When other bytes follow them, the file is no compressed file but
// one that begins with a stream (an image with a packed part): raw, as the
// bytes it is; a PSF font in such a stream is refused as damaged.
DocumentRead readFontDocument(const std::uint8_t* data, std::size_t size, FontDocument* document,
                              Reason* reason, std::size_t limit = kMaxInflatedBytes,
                              GzipContent content = GzipContent::FontOnly);

// The PSF header of a working file by the document's rules; kind None for
// any other file or a damaged header.
PsfHeader documentLayout(const std::uint8_t* data, std::size_t size);

// The status text of a document's format: "PSF2", "PSF1 gzip", "PSF2 xz",
// "gzip" or "zstd" for a compressed file of other bytes, "" for raw.
std::string documentFormatName(const FontDocument& document);
