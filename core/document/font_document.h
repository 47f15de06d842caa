// What a working file is, by its content: raw bytes, or a PSF1/PSF2 font,
// plain or inside a gzip stream. The gzip inflater comes from the caller
// (the window layer's display-free part has it), so that this stays plain
// logic.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "core/document/psf_layout.h"

// A gzip stream that would decompress to more than this is refused.
constexpr std::size_t kMaxInflatedBytes = std::size_t{1} << 30;

// Decompresses the gzip stream at the start of the bytes, at most `limit`
// bytes of content; *used its length (bytes may follow it). False with the
// reason in *reason.
using InflateFunction = bool (*)(const std::uint8_t* data, std::size_t size, std::size_t limit,
                                 std::vector<std::uint8_t>* out, std::string* reason,
                                 std::size_t* used);

// Whether the bytes begin as a gzip stream does: 0x1F 0x8B, the deflate
// method 8, no reserved flag bits, and room for the 10-byte header. Any
// other file, also one that merely begins with 0x1F 0x8B, is no gzip file.
bool isGzipStream(const std::uint8_t* data, std::size_t size);

struct FontDocument {
  bool gzip = false;                  // the file is a gzip stream of `inflated`
  PsfLayout layout;                   // kind None: raw bytes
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

// A file that begins with a gzip header is read member after member (as
// `cat a.gz b.gz` makes them); a member that cannot be decompressed is
// refused. When the members fill the file, their content is the document:
// a PSF font, or with GzipContent::Any any other bytes but none (Raw with
// document->gzip set). When other bytes follow them, the file is no gzip
// file but one that begins with a gzip member (an image with a packed
// part): raw, as the bytes it is; a PSF font in such a stream is refused
// as damaged.
DocumentRead readFontDocument(const std::uint8_t* data, std::size_t size, InflateFunction inflate,
                              FontDocument* document, std::string* reason,
                              GzipContent content = GzipContent::FontOnly);

// The status text of a document's format: "PSF2", "PSF1 gzip", "gzip" for
// a gzip file of other bytes, "" for raw.
std::string documentFormatName(const FontDocument& document);
