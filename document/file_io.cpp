#include "document/file_io.h"

#include "platform/pm.h"

namespace {
// Zero bytes kept behind the data: glyph painting near the end of the data
// and the VIOTBL chain test read into them.
constexpr std::uint32_t kZeroTail = 17;
}  // namespace

int readWholeFile(const char* path, std::uint8_t** buffer, std::uint32_t* length) {
  const std::uint32_t limit = *length;
  *buffer = nullptr;
  *length = 0;

  HFILE file = NULLHANDLE;
  if (DosOpenRead(path, &file) != 0) return 1;

  ULONG size = 0;
  APIRET rc = DosQueryFileSize(file, &size);
  if (rc != 0) {
    DosClose(file);
    return static_cast<int>(rc);
  }
  if (size == 0) {
    DosClose(file);
    return 1;
  }
  const std::uint32_t count = (limit != 0 && limit <= size) ? limit : size;
  // count + 17 must itself be a 32-bit size.
  if (count > UINT32_MAX - kZeroTail) {
    DosClose(file);
    return 1;
  }

  PVOID memory = nullptr;
  if (DosAllocMem(&memory, count + kZeroTail) != 0 || memory == nullptr) {
    DosClose(file);
    return 1;
  }
  ULONG actual = 0;
  // A short read (the file shrank after its size was taken) is a failure,
  // never a file padded with zeros.
  if (DosRead(file, memory, count, &actual) != 0 || actual != count) {
    DosClose(file);
    DosFreeMem(memory);
    return 1;
  }
  DosClose(file);
  *buffer = static_cast<std::uint8_t*>(memory);
  *length = count;
  return 0;
}

void releaseFileBuffer(std::uint8_t* buffer) {
  if (buffer != nullptr) DosFreeMem(buffer);
}

int writeWholeFile(const char* path, const std::uint8_t* bytes, std::uint32_t length) {
  return static_cast<int>(DosReplaceFile(path, bytes, length));
}
