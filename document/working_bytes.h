// The one way a font import changes the working file's bytes, so that
// every such change is one undoable step (through document/file_changes.h).
#pragma once

#include <cstdint>

// Replaces file.bytes[offset .. offset + count) with bytes, as far as it lies
// inside the data. Sets fileModified and returns true only when a byte
// changed.
bool replaceWorkingBytes(std::uint32_t offset, const std::uint8_t* bytes, std::uint32_t count);
