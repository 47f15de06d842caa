#include "state/file_io.h"

#include <cerrno>

#include "platform/pm.h"

namespace {
// Zero bytes kept behind the data: glyph painting near the end of the data
// and the VIOTBL chain test read into them.
constexpr std::uint32_t kZeroTail = 17;

// Reads `count` bytes (0: the file's size) of an open file into a new
// buffer. On failure *memory may still hold a buffer for the caller to free.
int readOpenFile(HFILE file, std::uint32_t limit, PVOID* memory, std::uint32_t* length) {
  ULONG size = 0;
  if (APIRET rc = DosQueryFileSize(file, &size); rc != 0) return static_cast<int>(rc);
  if (size == 0) return kReadNoReason;
  const std::uint32_t count = (limit != 0 && limit <= size) ? limit : size;
  // count + 17 must itself be a 32-bit size.
  if (count > UINT32_MAX - kZeroTail) return EFBIG;
  if (DosAllocMem(memory, count + kZeroTail) != 0 || *memory == nullptr) return ENOMEM;
  ULONG actual = 0;
  if (APIRET rc = DosRead(file, *memory, count, &actual); rc != 0) return static_cast<int>(rc);
  // A short read (the file shrank after its size was taken) is a failure,
  // never a file padded with zeros.
  if (actual != count) return kReadNoReason;
  *length = count;
  return 0;
}

}  // namespace

int readWholeFile(const char* path, std::uint8_t** buffer, std::uint32_t* length) {
  const std::uint32_t limit = *length;
  *buffer = nullptr;
  *length = 0;

  HFILE file = NULLHANDLE;
  if (APIRET rc = DosOpenRead(path, &file); rc != 0) return static_cast<int>(rc);
  PVOID memory = nullptr;
  std::uint32_t count = 0;
  const int result = readOpenFile(file, limit, &memory, &count);
  DosClose(file);
  if (result != 0) {
    if (memory != nullptr) DosFreeMem(memory);
    return result;
  }
  *buffer = static_cast<std::uint8_t*>(memory);
  *length = count;
  return 0;
}

unsigned long readFailureReason(int result) { return result > 0 ? static_cast<unsigned long>(result) : 0; }

void releaseFileBuffer(std::uint8_t* buffer) {
  if (buffer != nullptr) DosFreeMem(buffer);
}

int writeWholeFile(const char* path, const std::uint8_t* bytes, std::uint32_t length) {
  return static_cast<int>(DosReplaceFile(path, bytes, length));
}
