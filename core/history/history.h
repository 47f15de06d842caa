// The profile's records and the history rules, as plain data.
//
// Window position record, 8 bytes:
//   offset 0  int32  windowX  screen x of the main frame's lower-left corner
//   offset 4  int32  windowY  screen y
//
// History record (HistoryEntry), 280 bytes:
//   offset 0   int32   sizeChoice   kSize8x8, kSize8x14, kSize8x16
//   offset 4   uint32  fontOffset   offset of the 8xN font in the file
//   offset 8   int32   nineChoice   kNineAnywhere: 9xN font anywhere,
//                                   kNineAfterFont: after the 8xN font
//   offset 12  uint32  nineOffset   offset of the 9xN font
//   offset 16  int32   vioCodePage  VIOTBL code page in use, 0 = none
//   offset 20  260     fileName     full path, zero-terminated; bytes behind
//                                   the zero carry no meaning; empty = free entry
//
// All numbers are little-endian. The records are kept in the profile as raw
// bytes; these helpers are the only code that reads or stores them.
#pragma once

#include <cstdint>

#include "core/font/view_codes.h"

// One remembered file with its view settings; the same 280 bytes in memory
// and in the profile (little-endian numbers, see below).
struct HistoryEntry {
  std::int32_t sizeChoice;    // kSize8x8, kSize8x14, kSize8x16
  std::uint32_t fontOffset;
  std::int32_t nineChoice;    // kNineAnywhere, kNineAfterFont
  std::uint32_t nineOffset;
  std::int32_t vioCodePage;   // 0 = none
  char fileName[260];         // empty marks a free entry
};
static_assert(sizeof(HistoryEntry) == 280, "HistoryEntry is a 280-byte profile record");

constexpr int kHistorySize = 5;

constexpr unsigned kPositionRecordSize = 8;
constexpr unsigned kHistoryRecordSize = 280;
static_assert(kHistoryRecordSize == 5 * 4 + sizeof(HistoryEntry::fileName));
static_assert(sizeof(HistoryEntry) == kHistoryRecordSize);

// The default history entry: kSize8x8, offset 0, kNineAfterFont, 9xN
// offset 0, no code page, no name.
HistoryEntry defaultHistoryEntry();

void storeWindowPosition(std::int32_t x, std::int32_t y, std::uint8_t record[kPositionRecordSize]);
void loadWindowPosition(const std::uint8_t record[kPositionRecordSize], std::int32_t* x,
                        std::int32_t* y);

void storeHistoryEntry(const HistoryEntry& entry, std::uint8_t record[kHistoryRecordSize]);
// The name is always zero-terminated afterwards, even when the record's 260
// name bytes hold none.
HistoryEntry loadHistoryEntry(const std::uint8_t record[kHistoryRecordSize]);

// The view settings that a history entry remembers for its file.
struct ViewSettings {
  std::int32_t sizeChoice;
  std::uint32_t fontOffset;
  std::int32_t nineChoice;
  std::uint32_t nineOffset;
  std::int32_t vioCodePage;
};

// Index (0..4) of the first entry whose name equals fileName byte for byte,
// or kHistorySize when none does.
int findHistoryEntry(const HistoryEntry history[kHistorySize], const char* fileName);

// Puts fileName with its settings at the top: a matching entry is taken out
// of its place, otherwise the oldest entry (4) is dropped; the others move
// down one place.
void moveToFront(HistoryEntry history[kHistorySize], const char* fileName,
                 const ViewSettings& settings);

// Copies the settings of every entry named fileName into *settings; returns
// whether one matched.
bool recallSettings(const HistoryEntry history[kHistorySize], const char* fileName,
                    ViewSettings* settings);
