// The working file's bytes in memory, owned: size() bytes of content and
// kFileTailBytes zero bytes behind them, into which glyph painting near the
// end of the data and the VIOTBL chain test read. data() is null while no
// file is loaded. The memory is the layer's (DosAllocMem), as
// DosReadWholeFile gives it.
#pragma once

#include <cstdint>
#include <memory>

constexpr std::uint32_t kFileTailBytes = 17;

class FileBytes {
 public:
  FileBytes() = default;
  // A move hands the bytes over and leaves no file behind.
  FileBytes(FileBytes&& other) noexcept;
  FileBytes& operator=(FileBytes&& other) noexcept;

  // Reads the whole file (at most `limit` bytes, 0: all of it). 0 on
  // success; else the layer's error (see readWholeFile) and no bytes.
  int read(const char* path, std::uint32_t limit = 0);
  // A copy of `size` bytes with the zero tail; false, and no bytes, when
  // the memory cannot be had.
  bool assign(const std::uint8_t* bytes, std::uint32_t size);
  // Back to no file.
  void release();

  std::uint8_t* data() { return bytes_.get(); }
  const std::uint8_t* data() const { return bytes_.get(); }
  std::uint32_t size() const { return size_; }
  bool loaded() const { return bytes_ != nullptr; }

 private:
  struct LayerFree {
    void operator()(std::uint8_t* bytes) const;
  };
  std::unique_ptr<std::uint8_t, LayerFree> bytes_;
  std::uint32_t size_ = 0;
};
