#include "document/file_io.h"

#include "platform/pm.h"

namespace {
// Zero bytes kept behind the data: glyph painting near the end of the data
// and the VIOTBL chain test read into them.
constexpr std::uint32_t kZeroTail = 17;
}  // namespace

int readWholeFile(const char* path, std::uint8_t** buffer, std::uint32_t* length) {
  PVOID memory = nullptr;
  ULONG count = 0;
  const APIRET rc = DosReadWholeFile(path, *length, kZeroTail, &memory, &count);
  *buffer = static_cast<std::uint8_t*>(memory);
  *length = count;
  return static_cast<int>(rc);
}

unsigned long readFailureReason(int result) {
  const APIRET rc = static_cast<APIRET>(result);
  return rc == ERROR_FILE_EMPTY || rc == ERROR_SHORT_READ ? 0 : rc;
}

void releaseFileBuffer(std::uint8_t* buffer) {
  if (buffer != nullptr) DosFreeMem(buffer);
}

int writeWholeFile(const char* path, const std::uint8_t* bytes, std::uint32_t length,
                   std::string* keptBackup) {
  return static_cast<int>(DosReplaceFileKeepingBackup(path, bytes, length, keptBackup));
}
