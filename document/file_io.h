// Whole-file reading and writing of raw bytes for the program.
#pragma once

#include <cstdint>
#include <string>

#include "core/text/file_mask.h"

// On entry *length is a limit (0: the whole file). On success *buffer is a
// new zero-filled buffer of (bytes read + kFileTailBytes) bytes owned by
// the caller (release with releaseFileBuffer) and *length the bytes read;
// returns 0. The working file itself is read by FileBytes::read.
// On failure *buffer is null, *length 0 and the result nonzero: the
// system's error number where the system gave one (missing, unreadable, a
// folder, too large, no memory), else the layer's ERROR_FILE_EMPTY or
// ERROR_SHORT_READ (DosReadWholeFile).
int readWholeFile(const char* path, std::uint8_t** buffer, std::uint32_t* length);
// The reason a failed read shows to the user: its error number, 0 for none.
unsigned long readFailureReason(int result);
void releaseFileBuffer(std::uint8_t* buffer);
// Creates or replaces the whole file with exactly `length` bytes; 0 on
// success, else the system's error number (the old file then stays whole,
// or, where a failed write could not put it back, *keptBackup names the
// whole copy of it that stays).
// flags: 0, or REPLACE_NO_BACKUP to let an in-place write go on without a
// backup where none fits (ERROR_NO_BACKUP without it).
int writeWholeFile(const char* path, const std::uint8_t* bytes, std::uint32_t length,
                   std::string* keptBackup = nullptr, unsigned flags = 0);
