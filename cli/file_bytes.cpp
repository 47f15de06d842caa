#include "cli/file_bytes.h"

#include "platform/pm.h"

namespace tool {

FileBytes::~FileBytes() {
  if (data_ != nullptr) DosFreeMem(data_);
}

int FileBytes::read(const char* path) {
  HFILE file = NULLHANDLE;
  if (DosOpenRead(path, &file) != 0) return 1;
  ULONG size = 0;
  int result = 1;
  PVOID memory = nullptr;
  // One byte more than the file, so that an empty file has a block too.
  if (DosQueryFileSize(file, &size) == 0 && size < 0xFFFFFFFFu &&
      DosAllocMem(&memory, size + 1) == 0) {
    ULONG actual = 0;
    if (DosRead(file, memory, size, &actual) == 0 && actual == size) {
      data_ = static_cast<std::uint8_t*>(memory);
      size_ = size;
      memory = nullptr;
      result = 0;
    }
  }
  if (memory != nullptr) DosFreeMem(memory);
  DosClose(file);
  return result;
}

}  // namespace tool
