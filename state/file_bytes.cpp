/*
 * Loads, copies, moves and frees the one memory block that holds a file's content. Reading and
 * assigning drop the old block first and take over the new one only after success, so a failure
 * leaves the object empty.
 */
#include "state/file_bytes.h"

#include <cstring>
#include <utility>

#include "platform/pm.h"

void FileBytes::LayerFree::operator()(std::uint8_t* bytes) const { DosFreeMem(bytes); }

FileBytes::FileBytes(FileBytes&& other) noexcept
    : bytes_(std::move(other.bytes_)), size_(other.size_) {
  // Moving empties the pointer but not the integer; without this the source would report a size
  // with null data.
  other.size_ = 0;
}

FileBytes& FileBytes::operator=(FileBytes&& other) noexcept {
  if (this != &other) {
    bytes_ = std::move(other.bytes_);
    size_ = other.size_;
    other.size_ = 0;
  }
  return *this;
}

int FileBytes::read(const char* path, std::uint32_t limit) {
  release();
  PVOID memory = nullptr;
  ULONG count = 0;
  const APIRET rc = DosReadWholeFile(path, limit, kFileTailBytes, &memory, &count);
  if (rc != 0) {
    // A block handed back with an error has no owner yet.
    if (memory != nullptr) DosFreeMem(memory);
    return static_cast<int>(rc);
  }
  bytes_.reset(static_cast<std::uint8_t*>(memory));
  size_ = count;
  return 0;
}

bool FileBytes::assign(const std::uint8_t* bytes, std::uint32_t size) {
  // The old block goes before the copy, so `bytes` must not point into it.
  release();
  PVOID memory = nullptr;
  if (DosAllocMem(&memory, size + kFileTailBytes) != 0 || memory == nullptr) return false;
  auto* buffer = static_cast<std::uint8_t*>(memory);
  if (size > 0) std::memcpy(buffer, bytes, size);
  std::memset(buffer + size, 0, kFileTailBytes);
  bytes_.reset(buffer);
  size_ = size;
  return true;
}

void FileBytes::release() {
  bytes_.reset();
  size_ = 0;
}
