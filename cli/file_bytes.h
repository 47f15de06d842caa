// A whole file read into memory for the commands of pmvexa-tool, through the
// layer's one whole-file reader (the program's too). Files are opened
// read-only.
#pragma once

#include <cstdint>
#include <string>

namespace tool {

class FileBytes {
 public:
  FileBytes() = default;
  FileBytes(const FileBytes&) = delete;
  FileBytes& operator=(const FileBytes&) = delete;
  ~FileBytes();

  // 0 when the whole file is in memory; else the reader's result: the
  // system's error number (missing, a folder, unreadable, 4 GiB or more) or
  // the layer's ERROR_FILE_EMPTY or ERROR_SHORT_READ.
  unsigned read(const char* path);
  const std::uint8_t* data() const { return data_; }
  std::uint8_t* data() { return data_; }
  std::uint32_t size() const { return size_; }

 private:
  std::uint8_t* data_ = nullptr;
  std::uint32_t size_ = 0;
};

// What a failed read says: "'PATH' is empty", "'PATH' is 4 GiB or more",
// or "cannot read 'PATH': <the system's reason>".
std::string readFailureText(const std::string& path, unsigned result);

}  // namespace tool
