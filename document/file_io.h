// Whole-file reading and writing of raw bytes.
#pragma once

#include <cstdint>

#include "core/text/file_mask.h"

// On entry *length is a limit (0: the whole file). On success *buffer is a
// new zero-filled buffer of (bytes read + 17) bytes owned by the caller
// (release with releaseFileBuffer) and *length the bytes read; returns 0.
// On failure (missing, unreadable, empty, short read, no memory) *buffer is
// null, *length 0 and the result nonzero.
int readWholeFile(const char* path, std::uint8_t** buffer, std::uint32_t* length);
void releaseFileBuffer(std::uint8_t* buffer);
// Creates or replaces the whole file with exactly `length` bytes; 0 on
// success, else the system's error number (the old file then stays whole).
int writeWholeFile(const char* path, const std::uint8_t* bytes, std::uint32_t length);
