// What a working file is, by its content: raw bytes, or a PSF1/PSF2 font,
// plain or inside a gzip stream.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "core/gzip/gzip.h"
#include "core/interchange/psf_header.h"
#include "core/reason/reason.h"

// A gzip stream that would decompress to more than this is refused.
constexpr std::size_t kMaxInflatedBytes = kGzipMaxOutput;

struct FontDocument {
  bool gzip = false;                   // the file is a gzip stream of `inflated`
  PsfHeader layout;                    // kind None: raw bytes
  std::vector<std::uint8_t> inflated;  // the content when gzip
};

enum class DocumentRead {
  Raw,      // any other file: edited as the bytes it is (the content, when gzip)
  Font,     // a PSF font: *document filled in
  Refused,  // a damaged PSF header or gzip stream: *reason says what
};

// Which whole-file gzip streams are read as their content.
enum class GzipContent {
  FontOnly,  // only a PSF font's; any other is its compressed bytes
  Any,       // whatever it holds (the program edits any content)
};

// A file that begins with a gzip header (isGzipStream) is read member after
// member (as `cat a.gz b.gz` makes them), at most `limit` bytes in all; a
// member that cannot be decompressed refuses the file. When the members
// fill the file, their content is the document: a PSF font, or with
// GzipContent::Any any other bytes but none (Raw with document->gzip set).
// When other bytes follow them, the file is no gzip file but one that
// begins with a gzip member (an image with a packed part): raw, as the
// bytes it is; a PSF font in such a stream is refused as damaged.
DocumentRead readFontDocument(const std::uint8_t* data, std::size_t size, FontDocument* document,
                              Reason* reason, std::size_t limit = kMaxInflatedBytes,
                              GzipContent content = GzipContent::FontOnly);

// The PSF header of a working file by the document's rules; kind None for
// any other file or a damaged header.
PsfHeader documentLayout(const std::uint8_t* data, std::size_t size);

// The status text of a document's format: "PSF2", "PSF1 gzip", "gzip" for
// a gzip file of other bytes, "" for raw.
std::string documentFormatName(const FontDocument& document);
