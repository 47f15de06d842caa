#include "cli/file_bytes.h"

#include <cerrno>

#include "cli/tool_io.h"
#include "platform/system/pm_system.h"

namespace tool {

FileBytes::~FileBytes() {
  if (data_ != nullptr) DosFreeMem(data_);
}

unsigned FileBytes::read(const char* path) {
  PVOID memory = nullptr;
  ULONG size = 0;
  // No zero tail: the commands read only the file's own bytes, so that a
  // file of up to 4 GiB less one byte is read.
  const APIRET rc = DosReadWholeFile(path, 0, 0, &memory, &size);
  if (rc != 0) return rc;
  if (data_ != nullptr) DosFreeMem(data_);
  data_ = static_cast<std::uint8_t*>(memory);
  size_ = size;
  return 0;
}

std::string readFailureText(const std::string& path, unsigned result) {
  if (result == ERROR_FILE_EMPTY) return "'" + path + "' is empty";
  if (result == EFBIG) return "'" + path + "' is 4 GiB or more, too large to read";
  if (result == EINVAL) return "'" + path + "' is not a regular file";
  if (result == ERROR_SIZE_UNKNOWN)
    return "'" + path + "' has no known size (its size is not its content, as in /proc); it cannot be read whole";
  if (result == ERROR_SHORT_READ) return "'" + path + "' shrank while it was read";
  return "cannot read '" + path + "': " + systemReason(result);
}

}  // namespace tool
