// The profile's records (the main window's position, the File menu's five
// remembered files) and the rules of that file history, as plain data. The
// edit history of undo and redo is core/undo/.
//
// Window position record, 8 bytes:
//   offset 0  int32  windowX  screen x of the main frame's lower-left corner
//   offset 4  int32  windowY  screen y
//
// History record (HistoryEntry), 280 bytes for a name below 260 bytes:
//   offset 0   int32   sizeChoice   kSize8x8, kSize8x14, kSize8x16
//   offset 4   uint32  fontOffset   offset of the 8xN font in the file
//   offset 8   int32   nineChoice   kNineAnywhere: 9xN font anywhere,
//                                   kNineAfterFont: after the 8xN font
//   offset 12  uint32  nineOffset   offset of the 9xN font
//   offset 16  int32   vioCodePage  VIOTBL code page in use, 0 = none
//   offset 20  260     fileName     full path, zero-terminated; bytes behind
//                                   the zero carry no meaning; empty = free entry
// A longer name makes the record longer: 20 bytes of numbers, the name and
// its zero, so that paths of any length the system takes are remembered.
//
// All numbers are little-endian. The records are kept in the profile as raw
// bytes; these helpers are the only code that reads or stores them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/font/view_codes.h"

// One remembered file with its view settings.
struct HistoryEntry {
  std::int32_t sizeChoice;    // kSize8x8, kSize8x14, kSize8x16
  std::uint32_t fontOffset;
  std::int32_t nineChoice;    // kNineAnywhere, kNineAfterFont
  std::uint32_t nineOffset;
  std::int32_t vioCodePage;   // 0 = none
  std::string fileName;       // empty marks a free entry
};

constexpr int kHistorySize = 5;

constexpr unsigned kPositionRecordSize = 8;
constexpr unsigned kHistoryRecordSize = 280;  // the record of a name below 260 bytes
constexpr unsigned kHistoryNumbersSize = 20;
// The longest record read back: a name of up to 4095 bytes (the longest
// path Linux takes) and its zero.
constexpr unsigned kHistoryRecordMaxSize = kHistoryNumbersSize + 4096;

// The default history entry: kSize8x8, offset 0, kNineAfterFont, 9xN
// offset 0, no code page, no name.
HistoryEntry defaultHistoryEntry();

void storeWindowPosition(std::int32_t x, std::int32_t y, std::uint8_t record[kPositionRecordSize]);
void loadWindowPosition(const std::uint8_t record[kPositionRecordSize], std::int32_t* x,
                        std::int32_t* y);

std::vector<std::uint8_t> storeHistoryEntry(const HistoryEntry& entry);
// `length` bytes of a record (at least kHistoryRecordSize). The name ends at
// its zero; a 280-byte record without one ends it at its last byte, a
// longer record at its end.
HistoryEntry loadHistoryEntry(const std::uint8_t* record, std::size_t length);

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
int findHistoryEntry(const HistoryEntry history[kHistorySize], const std::string& fileName);

// Puts fileName with its settings at the top: a matching entry is taken out
// of its place, otherwise the oldest entry (4) is dropped; the others move
// down one place.
void moveToFront(HistoryEntry history[kHistorySize], const std::string& fileName,
                 const ViewSettings& settings);

// Copies the settings of every entry named fileName into *settings; returns
// whether one matched.
bool recallSettings(const HistoryEntry history[kHistorySize], const std::string& fileName,
                    ViewSettings* settings);
