// How much inflating a search of one file may do. Members come from
// outside: thousands of gzip headers can lead into one deflate stream, and
// each would cost a whole inflate. The budget inflates each compressed
// stream once however many headers point into it, and stops at a total
// tied to the file's size, so that the work stays in proportion to the
// file. Shared by every decoder the finder uses on members inside data.
#pragma once

#include <cstddef>
#include <cstdint>
#include <unordered_map>

// Where the compressed data of the gzip member at `offset` begins: past
// the ten header bytes and the optional extra field, name, comment and
// header CRC. False when the header runs past the end.
// Headers met in rising order share `zeros`, the last zero byte found:
// the name fields of thousands of headers running to one zero byte are
// then gone through once, not once for each.
struct ZeroCursor {
  std::size_t searchedFrom = 0;  // no zero byte in [searchedFrom, found)
  std::size_t found = 0;         // 0 with searchedFrom 0: nothing searched yet
};
bool gzipDataStart(const std::uint8_t* data, std::size_t size, std::size_t offset,
                   std::size_t* start, ZeroCursor* zeros = nullptr);

class InflateBudget {
 public:
  // The total: a fixed allowance, enough for any real font or archive of
  // fonts, plus a few times the file's size.
  static constexpr std::size_t kAllowance = std::size_t{24} << 20;
  static constexpr std::size_t kPerFileByte = 4;

  explicit InflateBudget(std::size_t fileSize);

  enum class Verdict {
    Inflate,     // go ahead, producing at most *limit bytes
    SameStream,  // its stream was inflated for another header: *first
    Spent,       // nothing of the budget is left
  };
  // Before a member whose compressed data starts at `stream` (an offset
  // in the file) is inflated for the header at `header`.
  Verdict admit(std::size_t header, std::size_t stream, std::size_t wanted, std::size_t* limit,
                std::size_t* first);
  // What an admitted inflate produced.
  void spend(std::size_t produced);

  std::size_t total() const { return total_; }
  std::size_t left() const { return left_; }

 private:
  std::size_t total_;
  std::size_t left_;
  std::unordered_map<std::size_t, std::size_t> streams_;  // stream start -> first header
};
