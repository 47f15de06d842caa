/*
 * Maps a file for reading and can later tell whether it changed. map opens the file, checks its
 * size, records its state and maps it; changed compares that record with the present state, and
 * the destructor unmaps.
 */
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
    // A file of /proc says 0 and still gives bytes.
    char probe = 0;
    ULONG got = 0;
    const bool sizeUnknown = DosRead(file, &probe, 1, &got) == 0 && got > 0;
    DosClose(file);
    return sizeUnknown ? kSizeUnknown : kEmpty;
  }
  // Taken before mapping, so a write between the two steps still shows up in changed.
  if (result == 0) DosQueryFileState(path, &atMapping_);
  if (result == 0) result = DosMapFileRead(file, size, &view);
  DosClose(file);
  if (result != 0) return static_cast<int>(result);
  data_ = static_cast<const std::uint8_t*>(view);
  size_ = size;
  path_ = path;
  return 0;
}

// False when nothing is mapped; a path whose state cannot be read counts as changed.
bool MappedFile::changed() const {
  if (data_ == nullptr) return false;
  if (DosQueryMapShrank(data_)) return true;
  FILESTATE now{};
  return DosQueryFileState(path_.c_str(), &now) != 0 || !(now == atMapping_);
}

}  // namespace tool
