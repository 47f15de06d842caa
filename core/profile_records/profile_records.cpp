/*
 * Turns the window position and the history entries into little-endian byte records and back, and
 * keeps the history array with the latest file first. A history record is five 4-byte numbers at
 * offsets 0 to 16, then the file name ended by a zero byte; storing and loading must agree on
 * these offsets. moveToFront uses findHistoryEntry to choose the place that is given up, while
 * recallSettings searches the array itself and changes only the caller's settings. The arrays and
 * records belong to the caller.
 */
#include "core/profile_records/profile_records.h"

#include <algorithm>
#include <cstring>

#include "core/bytes/little_endian.h"

namespace {

// The cast keeps the bits, so negative values survive the round trip: -1 is stored as FF FF FF FF
// and loadI32 gives -1 again.
void storeI32(std::uint8_t* at, std::int32_t value) { writeLe32(at, static_cast<std::uint32_t>(value)); }
std::int32_t loadI32(const std::uint8_t* at) { return static_cast<std::int32_t>(readLe32(at)); }

constexpr unsigned kNameOffset = kHistoryNumbersSize;

}  // namespace

HistoryEntry defaultHistoryEntry() {
  HistoryEntry entry{};
  entry.sizeChoice = kSize8x8;
  entry.fontOffset = 0;
  entry.nineChoice = kNineAfterFont;
  entry.nineOffset = 0;
  entry.vioCodePage = 0;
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

// The record has the fixed size unless the name needs more: with 20 bytes of numbers and 260 for
// the name, a 10-byte name gives 280 bytes and a 300-byte name 20 + 301 = 321. The zero fill
// supplies both the padding and the name's end.
std::vector<std::uint8_t> storeHistoryEntry(const HistoryEntry& entry) {
  const std::size_t nameBytes = std::max<std::size_t>(entry.fileName.size() + 1,
                                                      kHistoryRecordSize - kNameOffset);
  std::vector<std::uint8_t> record(kNameOffset + nameBytes, 0);
  storeI32(record.data() + 0, entry.sizeChoice);
  writeLe32(record.data() + 4, entry.fontOffset);
  storeI32(record.data() + 8, entry.nineChoice);
  writeLe32(record.data() + 12, entry.nineOffset);
  storeI32(record.data() + 16, entry.vioCodePage);
  std::memcpy(record.data() + kNameOffset, entry.fileName.data(), entry.fileName.size());
  return record;
}

// The record must hold at least kHistoryRecordSize bytes: a smaller length is not refused but read
// as if it were that size.
HistoryEntry loadHistoryEntry(const std::uint8_t* record, std::size_t length) {
  HistoryEntry entry{};
  entry.sizeChoice = loadI32(record + 0);
  entry.fontOffset = readLe32(record + 4);
  entry.nineChoice = loadI32(record + 8);
  entry.nineOffset = readLe32(record + 12);
  entry.vioCodePage = loadI32(record + 16);
  // A hand-made 280-byte record may fill all 260 name bytes; the name then
  // ends at the last.
  const std::size_t room = length > kHistoryRecordSize ? length - kNameOffset : kHistoryRecordSize - kNameOffset - 1;
  const char* name = reinterpret_cast<const char*>(record + kNameOffset);
  // The name ends at the first zero byte, or after room bytes when there is none.
  entry.fileName.assign(name, strnlen(name, room));
  return entry;
}

// Names are compared byte for byte, so case matters. kHistorySize, one past the last index, means
// not found.
int findHistoryEntry(const HistoryEntry history[kHistorySize], const std::string& fileName) {
  for (int i = 0; i < kHistorySize; ++i) {
    if (history[i].fileName == fileName) return i;
  }
  return kHistorySize;
}

void moveToFront(HistoryEntry history[kHistorySize], const std::string& fileName,
                 const ViewSettings& settings) {
  const std::string name = fileName;  // it may be one of the entries that move
  int i = findHistoryEntry(history, name);
  // A match leaves its own place free; without one the oldest entry goes.
  int last = i < kHistorySize ? i : kHistorySize - 1;
  // Runs from the back so that each entry is copied on before it is overwritten. With A B C D and
  // a match on C, this gives A A B D, and filling the top makes it C A B D. A match at 0 moves
  // nothing.
  for (int j = last; j >= 1; --j) history[j] = history[j - 1];
  // The top still holds the former first entry, so every field has to be assigned; one left out
  // would carry that file's value over.
  HistoryEntry& top = history[0];
  top.sizeChoice = settings.sizeChoice;
  top.fontOffset = settings.fontOffset;
  top.nineChoice = settings.nineChoice;
  top.nineOffset = settings.nineOffset;
  top.vioCodePage = settings.vioCodePage;
  top.fileName = name;
}

// *settings is left alone when no entry matches, so the caller's values stay in force.
bool recallSettings(const HistoryEntry history[kHistorySize], const std::string& fileName,
                    ViewSettings* settings) {
  bool found = false;
  // The search goes on after a match: if several entries had the same name, the one furthest back
  // would supply the settings.
  for (int i = 0; i < kHistorySize; ++i) {
    if (history[i].fileName != fileName) continue;
    const HistoryEntry& entry = history[i];
    *settings = ViewSettings{entry.sizeChoice, entry.fontOffset, entry.nineChoice,
                             entry.nineOffset, entry.vioCodePage};
    found = true;
  }
  return found;
}
