// gzip streams (RFC 1952) through zlib, for everything that reads or writes
// them: compressed font files, the program's gzip documents, the members
// the font finder searches inside other data.
//
// A member starts with the header 1F 8B 08 FLG MTIME[4] XFL OS. The
// contents come from outside and may be a bomb: every inflater stops at a
// limit.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/reason/reason.h"

// A decompressed stream never grows past this: a small file cannot make
// the reader allocate without bound.
constexpr std::size_t kGzipMaxOutput = std::size_t{1} << 30;  // 1 GiB

// True when the data begins with the gzip magic 0x1F 0x8B.
bool looksLikeGzip(const std::uint8_t* data, std::size_t size);

// Whether the bytes begin as a gzip stream does: 0x1F 0x8B, the deflate
// method 8, no reserved flag bits, and room for the 10-byte header. A file
// that merely begins with 0x1F 0x8B is no gzip file.
bool isGzipStream(const std::uint8_t* data, std::size_t size);

// True when a member header that a real compressor writes starts at h (ten
// bytes): the deflate method, no reserved flag bit, XFL 0, 2 or 4, OS at
// most 13 or 255.
bool plausibleGzipHeader(const std::uint8_t* h);

// The offsets in [begin, end) where a plausible member header starts (its
// ten bytes inside size).
void findGzipHeaders(const std::uint8_t* data, std::uint32_t size, std::uint32_t begin,
                     std::uint32_t end, std::vector<std::uint32_t>& out);

// The gzip member at the start of the bytes, whatever follows it: *used is
// its length. Refused (reason GzipNotGzip, GzipTruncated, GzipDamaged,
// GzipBadChecksum, GzipTooLarge past `limit`, GzipNoMemory) with *out
// empty.
Reason gunzipFirst(const std::uint8_t* data, std::size_t size, std::size_t limit,
                   std::vector<std::uint8_t>* out, std::size_t* used);

enum class GzipMembers {
  One,  // exactly one member: any byte after it is GzipTrailingBytes
  All,  // members one after another, as `cat a.gz b.gz` makes them
};

// A whole gzip file: its content, at most `limit` bytes in all.
Reason gunzipWhole(const std::uint8_t* data, std::size_t size, GzipMembers members,
                   std::vector<std::uint8_t>* out, std::size_t limit = kGzipMaxOutput);

// The contents of the member at offset as far as they go: at most limit
// bytes, and for a member damaged after some output, what came before. Empty
// when nothing inflates. For searching, where part of a member is worth
// having.
std::vector<std::uint8_t> inflateAsFarAsItGoes(const std::uint8_t* data, std::size_t size,
                                               std::size_t offset, std::size_t limit);

// A gzip stream holding the bytes: at the best compression up to
// kGzipBestUpTo bytes (every font), at zlib's default level beyond, where
// the best level costs seconds for a few bytes less. No name and no time in
// the header, so the same data always gives the same bytes. False only when
// zlib cannot have its memory.
constexpr std::size_t kGzipBestUpTo = std::size_t{1} << 20;
bool gzipCompress(const std::uint8_t* data, std::size_t size, std::vector<std::uint8_t>* out);
