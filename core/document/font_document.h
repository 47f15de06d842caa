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
  bool gzip = false;                   // the file is a gzip stream of the font
  PsfHeader layout;                    // kind None: raw bytes
  std::vector<std::uint8_t> inflated;  // the font's bytes when gzip
};

enum class DocumentRead {
  Raw,      // any other file: edited as the bytes it is
  Font,     // a PSF font: *document filled in
  Refused,  // a damaged PSF header or gzip stream: *reason says what
};

// A gzip stream whose content is no PSF font is raw bytes like any other
// file (the compressed bytes, and whatever follows the stream); one that
// cannot be decompressed (to at most `limit` bytes) is refused, and so is a
// PSF font in a gzip stream that other bytes follow.
DocumentRead readFontDocument(const std::uint8_t* data, std::size_t size, FontDocument* document,
                              Reason* reason, std::size_t limit = kMaxInflatedBytes);

// The PSF header of a working file by the document's rules; kind None for
// any other file or a damaged header.
PsfHeader documentLayout(const std::uint8_t* data, std::size_t size);

// The status text of a document's format: "PSF2", "PSF1 gzip", "" for raw.
std::string documentFormatName(const FontDocument& document);
