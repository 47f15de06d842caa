#include "cli/mapped_file.h"

#include "platform/system/pm_system.h"

namespace tool {

MappedFile::~MappedFile() {
  if (data_ != nullptr) DosUnmapFile(data_, size_);
}

int MappedFile::map(const char* path) {
  HFILE file = NULLHANDLE;
  const APIRET opened = DosOpenRead(path, &file);
  if (opened != 0) return static_cast<int>(opened);
  ULONG size = 0;
  APIRET result = DosQueryFileSize(file, &size);
  const void* view = nullptr;
  if (result == 0 && size == 0) {
    DosClose(file);
    return kEmpty;
  }
  if (result == 0) result = DosMapFileRead(file, size, &view);
  DosClose(file);
  if (result != 0) return static_cast<int>(result);
  data_ = static_cast<const std::uint8_t*>(view);
  size_ = size;
  return 0;
}

}  // namespace tool
