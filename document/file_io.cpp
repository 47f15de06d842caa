#include "document/file_io.h"

#include "platform/pm.h"
#include "state/file_bytes.h"

int readWholeFile(const char* path, std::uint8_t** buffer, std::uint32_t* length) {
  PVOID memory = nullptr;
  ULONG count = 0;
  const APIRET rc = DosReadWholeFile(path, *length, kFileTailBytes, &memory, &count);
  *buffer = static_cast<std::uint8_t*>(memory);
  *length = count;
  return static_cast<int>(rc);
}

unsigned long readFailureReason(int result) {
  const APIRET rc = static_cast<APIRET>(result);
  // The layer's own results (an empty file, one that shrank, one whose
  // size is unknown) have no system text.
  return rc >= ERROR_FILE_EMPTY ? 0 : rc;
}

void releaseFileBuffer(std::uint8_t* buffer) {
  if (buffer != nullptr) DosFreeMem(buffer);
}

int writeWholeFile(const char* path, const std::uint8_t* bytes, std::uint32_t length,
                   std::string* keptBackup, unsigned flags) {
  return static_cast<int>(DosReplaceFileWith(path, bytes, length, flags, keptBackup));
}
