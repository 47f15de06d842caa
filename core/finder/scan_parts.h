// Internal parts of the font finder shared by its source files.
#pragma once

#include <vector>

#include "core/finder/font_finder.h"

namespace finder {

// The scan of one image; candidates get `layout`; 9xN lists only when nine.
// With members, the headers of compressed streams are collected too (in
// no particular order).
std::vector<Candidate> scanDirect(const std::uint8_t* data, std::uint32_t size,
                                  const ScanOptions& options, Layout layout, bool nine,
                                  std::vector<PackedMember>* members = nullptr);

}  // namespace finder
