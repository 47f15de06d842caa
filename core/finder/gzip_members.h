// gzip members inside a byte buffer (a whole .psf.gz, or a member inside a
// firmware image), for the font finder to search their contents too.
//
// A member starts with the header 1F 8B 08 FLG MTIME[4] XFL OS (RFC 1952);
// a header is taken when FLG has no reserved bit, XFL is 0, 2 or 4 and OS
// is at most 13 or 255. Its data is inflated with zlib up to
// kGzipMemberLimit bytes: the contents come from outside and may be a bomb.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace finder {

constexpr std::size_t kGzipMemberLimit = std::size_t{32} << 20;

// The offsets in [begin, end) where a gzip member header starts (its ten
// bytes inside size).
void findGzipHeaders(const std::uint8_t* data, std::uint32_t size, std::uint32_t begin,
                     std::uint32_t end, std::vector<std::uint32_t>& out);

// The contents of the member at offset, at most limit bytes (a member that
// is longer, or damaged after some output, gives what came before). Empty
// when nothing inflates.
std::vector<std::uint8_t> inflateMember(const std::uint8_t* data, std::uint32_t size,
                                        std::uint32_t offset,
                                        std::size_t limit = kGzipMemberLimit);

}  // namespace finder
