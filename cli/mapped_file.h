// A whole file mapped read-only into memory for the commands of
// pmvexa-tool that only read (find), through the layer's display-free
// file calls: nothing is copied, and the memory the command uses beyond
// the mapping stays its own.
#pragma once

#include <cstdint>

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
  int map(const char* path);
  const std::uint8_t* data() const { return data_; }
  std::uint32_t size() const { return size_; }

 private:
  const std::uint8_t* data_ = nullptr;
  std::uint32_t size_ = 0;
};

}  // namespace tool
