/*
 * Finds where the deflate data of a gzip member begins and rations the inflating done while one
 * file is searched. The offset gzipDataStart yields is the `stream` that admit takes, which is how
 * headers leading to the same data are recognised. admit only hands out a limit; the budget
 * shrinks when spend is told what came out, so each admitted inflate must be followed by a spend.
 */
#include "core/gzip/inflate_budget.h"

#include <algorithm>
#include <cstring>
#include <limits>

namespace {

constexpr std::uint8_t kFlagHeaderCrc = 0x02;
constexpr std::uint8_t kFlagExtra = 0x04;
constexpr std::uint8_t kFlagName = 0x08;
constexpr std::uint8_t kFlagComment = 0x10;

// Past a zero-terminated field starting at *at; false when it has no end.
bool skipText(const std::uint8_t* data, std::size_t size, std::size_t* at, ZeroCursor* zeros) {
  // The remembered zero serves any start from searchedFrom to found, as no zero lies between. An
  // earlier start is searched afresh, since a nearer zero may exist there.
  if (zeros != nullptr && zeros->found > zeros->searchedFrom && *at >= zeros->searchedFrom &&
      *at <= zeros->found) {
    *at = zeros->found + 1;
    return true;
  }
  const void* zero = std::memchr(data + *at, 0, size - *at);
  if (zero == nullptr) return false;
  const std::size_t found = static_cast<std::size_t>(static_cast<const std::uint8_t*>(zero) - data);
  if (zeros != nullptr) *zeros = ZeroCursor{*at, found};
  *at = found + 1;
  return true;
}

}  // namespace

bool gzipDataStart(const std::uint8_t* data, std::size_t size, std::size_t offset,
                   std::size_t* start, ZeroCursor* zeros) {
  if (data == nullptr || offset >= size || size - offset < 10) return false;
  const std::uint8_t flags = data[offset + 3];
  std::size_t at = offset + 10;
  if ((flags & kFlagExtra) != 0) {
    if (size - at < 2) return false;
    // Low byte first: 05 01 gives 5 + 256 = 261.
    const std::size_t length = data[at] | (static_cast<std::size_t>(data[at + 1]) << 8);
    at += 2;
    if (size - at < length) return false;
    at += length;
  }
  if ((flags & kFlagName) != 0 && !skipText(data, size, &at, zeros)) return false;
  if ((flags & kFlagComment) != 0 && !skipText(data, size, &at, zeros)) return false;
  if ((flags & kFlagHeaderCrc) != 0) {
    if (size - at < 2) return false;
    at += 2;
  }
  *start = at;
  return true;
}

InflateBudget::InflateBudget(std::size_t fileSize) {
  const std::size_t most = std::numeric_limits<std::size_t>::max();
  // Dividing before multiplying keeps both the product and the sum below from wrapping round.
  const std::size_t scaled = fileSize > (most - kAllowance) / kPerFileByte ? most - kAllowance
                                                                           : fileSize * kPerFileByte;
  total_ = kAllowance + scaled;
  left_ = total_;
}

InflateBudget::Verdict InflateBudget::admit(std::size_t header, std::size_t stream, std::size_t wanted,
                                            std::size_t* limit, std::size_t* first) {
  // Looked up before the budget test, so a known stream gives its first header even when nothing
  // is left.
  if (const auto seen = streams_.find(stream); seen != streams_.end()) {
    *first = seen->second;
    return Verdict::SameStream;
  }
  if (left_ == 0) return Verdict::Spent;
  streams_.emplace(stream, header);
  *limit = std::min(wanted, left_);
  return Verdict::Inflate;
}

void InflateBudget::spend(std::size_t produced) { left_ -= std::min(produced, left_); }
