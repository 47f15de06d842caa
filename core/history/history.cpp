/*
 * Turns the window position and the history entries into fixed little-endian byte records and
 * back, and keeps the list of remembered files with the newest first. Each store function has a
 * load function that uses the same offsets, so a record survives the round trip. Updating the list
 * and recalling settings both rest on one name comparison, and the caller owns the array that they
 * work on.
 */
#include "core/history/history.h"

#include <cstring>

#include "core/bytes/little_endian.h"

namespace {

// The cast to unsigned keeps the bit pattern, so a negative coordinate such as -1 is stored as FF
// FF FF FF and comes back as -1.
void storeI32(std::uint8_t* at, std::int32_t value) { writeLe32(at, static_cast<std::uint32_t>(value)); }
std::int32_t loadI32(const std::uint8_t* at) { return static_cast<std::int32_t>(readLe32(at)); }

constexpr unsigned kNameOffset = 20;

// The length test refuses names of 260 bytes or more: they could otherwise match an unterminated
// entry on its first 260 bytes alone.
bool sameName(const char* entryName, const char* fileName) {
  return std::strncmp(entryName, fileName, sizeof(HistoryEntry::fileName)) == 0 &&
         std::strlen(fileName) < sizeof(HistoryEntry::fileName);
}

}  // namespace

HistoryEntry defaultHistoryEntry() {
  HistoryEntry entry{};
  entry.sizeChoice = kSize8x8;
  entry.fontOffset = 0;
  entry.nineChoice = kNineAfterFont;
  entry.nineOffset = 0;
  entry.vioCodePage = 0;
  entry.fileName[0] = '\0';
  return entry;
}

void storeWindowPosition(std::int32_t x, std::int32_t y, std::uint8_t record[kPositionRecordSize]) {
  storeI32(record + 0, x);
  storeI32(record + 4, y);
}

void loadWindowPosition(const std::uint8_t record[kPositionRecordSize], std::int32_t* x,
                        std::int32_t* y) {
  *x = loadI32(record + 0);
  *y = loadI32(record + 4);
}

void storeHistoryEntry(const HistoryEntry& entry, std::uint8_t record[kHistoryRecordSize]) {
  storeI32(record + 0, entry.sizeChoice);
  writeLe32(record + 4, entry.fontOffset);
  storeI32(record + 8, entry.nineChoice);
  writeLe32(record + 12, entry.nineOffset);
  storeI32(record + 16, entry.vioCodePage);
  std::memcpy(record + kNameOffset, entry.fileName, sizeof entry.fileName);
}

HistoryEntry loadHistoryEntry(const std::uint8_t record[kHistoryRecordSize]) {
  HistoryEntry entry{};
  entry.sizeChoice = loadI32(record + 0);
  entry.fontOffset = readLe32(record + 4);
  entry.nineChoice = loadI32(record + 8);
  entry.nineOffset = readLe32(record + 12);
  entry.vioCodePage = loadI32(record + 16);
  std::memcpy(entry.fileName, record + kNameOffset, sizeof entry.fileName);
  // A hand-made record may fill all 260 name bytes; the name ends at the last.
  entry.fileName[sizeof entry.fileName - 1] = '\0';
  return entry;
}

int findHistoryEntry(const HistoryEntry history[kHistorySize], const char* fileName) {
  for (int i = 0; i < kHistorySize; ++i) {
    if (sameName(history[i].fileName, fileName)) return i;
  }
  return kHistorySize;
}

void moveToFront(HistoryEntry history[kHistorySize], const char* fileName,
                 const ViewSettings& settings) {
  int i = findHistoryEntry(history, fileName);
  // A match leaves its own place free; without one the oldest entry goes.
  int last = i < kHistorySize ? i : kHistorySize - 1;
  // Runs from the back so that each entry is copied before it is overwritten. With a match at 2,
  // entries 1 and 0 move to 2 and 1, while 3 and 4 stay.
  for (int j = last; j >= 1; --j) history[j] = history[j - 1];
  HistoryEntry& top = history[0];
  top.sizeChoice = settings.sizeChoice;
  top.fontOffset = settings.fontOffset;
  top.nineChoice = settings.nineChoice;
  top.nineOffset = settings.nineOffset;
  top.vioCodePage = settings.vioCodePage;
  // Clearing the whole field and copying at most 259 bytes leaves the name terminated and zeros
  // behind it. fileName must not point into history, whose entries have just moved.
  std::memset(top.fileName, 0, sizeof top.fileName);
  std::strncpy(top.fileName, fileName, sizeof top.fileName - 1);
}

bool recallSettings(const HistoryEntry history[kHistorySize], const char* fileName,
                    ViewSettings* settings) {
  bool found = false;
  // Does not stop at a match, so of several entries with one name the last wins. Without a match
  // *settings keeps its old values.
  for (int i = 0; i < kHistorySize; ++i) {
    if (!sameName(history[i].fileName, fileName)) continue;
    const HistoryEntry& entry = history[i];
    *settings = ViewSettings{entry.sizeChoice, entry.fontOffset, entry.nineChoice,
                             entry.nineOffset, entry.vioCodePage};
    found = true;
  }
  return found;
}
