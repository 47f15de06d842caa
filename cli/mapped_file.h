// A whole file mapped read-only into memory for the commands of
// pmvexa-tool that only read (find), through the layer's display-free
// file calls: nothing is copied, and the memory the command uses beyond
// the mapping stays its own.
#pragma once

#include <cstdint>
#include <string>

#include "platform/system/pm_system.h"

namespace tool {

class MappedFile {
 public:
  MappedFile() = default;
  MappedFile(const MappedFile&) = delete;
  MappedFile& operator=(const MappedFile&) = delete;
  ~MappedFile();

  // 0 when the file is mapped; kEmpty for an empty file; else the
  // system's error number (ENOENT, EISDIR, EFBIG for 4 GiB or more, EINVAL
  // for one that is not a regular file, ...).
  static constexpr int kEmpty = -1;
  static constexpr int kSizeUnknown = -2;  // a file of /proc: size 0, yet bytes
  int map(const char* path);
  // Whether the file was cut shorter under the mapping (those pages then
  // read as zeros), replaced or written since it was mapped: what was read
  // of it is then no whole picture of any one state of the file.
  bool changed() const;
  const std::uint8_t* data() const { return data_; }
  std::uint32_t size() const { return size_; }

 private:
  const std::uint8_t* data_ = nullptr;
  std::uint32_t size_ = 0;
  std::string path_;
  FILESTATE atMapping_{};
};

}  // namespace tool
