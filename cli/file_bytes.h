// A whole file read into memory for the commands of pmvexa-tool, through the
// layer's display-free file calls. Files are opened read-only.
#pragma once

#include <cstdint>

namespace tool {

class FileBytes {
 public:
  FileBytes() = default;
  FileBytes(const FileBytes&) = delete;
  FileBytes& operator=(const FileBytes&) = delete;
  ~FileBytes();

  // 0 when the whole file is in memory; nonzero when it cannot be opened or
  // read (missing, a folder, unreadable, 4 GiB or more).
  int read(const char* path);
  const std::uint8_t* data() const { return data_; }
  std::uint32_t size() const { return size_; }

 private:
  std::uint8_t* data_ = nullptr;
  std::uint32_t size_ = 0;
};

}  // namespace tool
