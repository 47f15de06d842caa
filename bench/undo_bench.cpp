// The edit history's cost: the memory of 10,000 single-glyph edits, and the
// undo of a ROM addressing conversion of a 256 MiB file (memory above the
// file and time against the conversion itself). Everything runs through
// document/file_changes.h, as the program's commands do. Memory counters are
// in MiB above the state before the measured work: the peak resident set
// (read from /proc/self/status; the kernel counts it in steps of up to a
// few hundred KiB), the peak of live heap bytes (counted exactly by this
// program's operator new), and for the glyph edits also the bytes of the
// history's records and pool.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <new>
#include <string>

#include "state/editor_state.h"
#include "bench/process_memory.h"
#include "core/tools/rom_addressing_logic.h"
#include "core/undo/edit_history.h"
#include "document/file_changes.h"
#include "platform/pm.h"

namespace {

constexpr double kMiB = 1048576.0;

using bench_memory::peakMiB;
using bench_memory::residentMiB;
using bench_memory::resetPeak;

// The heap bytes that operator new has handed out and not yet got back,
// and their peak since the last resetHeapPeak: exact where the resident
// set moves in steps of the kernel's counters. Every block carries its size
// in a header in front of it.
std::size_t heapLive = 0;
std::size_t heapPeak = 0;
constexpr std::size_t kHeader = alignof(std::max_align_t);

void resetHeapPeak() { heapPeak = heapLive; }
double heapPeakMiB(std::size_t base) { return (heapPeak - base) / kMiB; }

// A working file of `size` bytes (and the 17 zero bytes behind it), every
// page written, installed as loading a file would.
bool installFile(std::uint32_t size) {
  EditorState& s = editorState();
  std::vector<std::uint8_t> data(size);
  for (std::uint32_t i = 0; i < size; ++i) data[i] = static_cast<std::uint8_t>(i * 31 + (i >> 11));
  if (!s.file.bytes.assign(data.data(), size)) return false;
  s.view.glyphHeight = 16;
  s.file.fileModified = false;
  forgetFileChanges();
  return true;
}

void releaseFile() {
  EditorState& s = editorState();
  forgetFileChanges();
  s.file.bytes.release();
}

// 10,000 edits of one 16-byte glyph each, every byte of it changed, spread
// over the 256 glyphs of an 8x16 font in a 64 KiB file: as many pixel-editor
// saves, copies or clears. The first iteration runs in a fresh heap, so its
// resident growth is the history's; later ones reuse the freed memory.
void BM_TenThousandGlyphEdits(benchmark::State& state) {
  constexpr int kEdits = 10000;
  constexpr std::uint32_t kFontOffset = 4096;
  double firstGrowth = -1;
  double heapGrowth = 0;
  for (auto _ : state) {
    state.PauseTiming();
    if (!installFile(64u << 10)) {
      state.SkipWithError("no memory for the file");
      break;
    }
    resetPeak();
    const double base = residentMiB();
    resetHeapPeak();
    const std::size_t heapBase = heapLive;
    state.ResumeTiming();
    for (int k = 0; k < kEdits; ++k) {
      const std::uint32_t glyph = static_cast<std::uint32_t>(k * 37) % 256;
      const std::uint32_t at = kFontOffset + glyph * 16;
      const std::uint8_t* old = editorState().file.bytes.data() + at;
      std::uint8_t rows[16];
      for (int r = 0; r < 16; ++r) rows[r] = static_cast<std::uint8_t>(~old[r]);
      writeFileBytes(at, rows, 16);
    }
    state.PauseTiming();
    if (firstGrowth < 0) firstGrowth = peakMiB() - base;
    heapGrowth = heapPeakMiB(heapBase);
    releaseFile();
    state.ResumeTiming();
  }
  state.counters["rss_growth_MiB"] = firstGrowth;
  state.counters["heap_peak_MiB"] = heapGrowth;
  state.counters["edits"] = kEdits;
}
BENCHMARK(BM_TenThousandGlyphEdits)->Unit(benchmark::kMillisecond)->Iterations(5);

// The bytes the history's arrays hold after the same 10,000 edits, measured
// on the history itself (independent of the allocator's habits).
void BM_TenThousandGlyphEditsHistoryBytes(benchmark::State& state) {
  std::uint8_t data[8192];
  for (std::size_t i = 0; i < sizeof data; ++i) data[i] = static_cast<std::uint8_t>(i * 7);
  std::size_t bytes = 0;
  for (auto _ : state) {
    EditHistory history;
    for (int k = 0; k < 10000; ++k) {
      const std::uint32_t at = 4096 + (static_cast<std::uint32_t>(k * 37) % 256) * 16;
      std::uint8_t before[16];
      std::memcpy(before, data + at, 16);
      for (int r = 0; r < 16; ++r) data[at + r] = static_cast<std::uint8_t>(~data[at + r]);
      const ByteChange change{at, 16, before, data + at};
      pushByteStep(history, &change, 1);
    }
    bytes = historyBytes(history);
    benchmark::DoNotOptimize(bytes);
  }
  state.counters["history_MiB"] = bytes / kMiB;
}
BENCHMARK(BM_TenThousandGlyphEditsHistoryBytes)->Unit(benchmark::kMillisecond);

constexpr std::uint32_t kRomBytes = 256u << 20;

// One conversion of the 256 MiB image as the ROM addressing dialog runs it
// (in place, one history step), alternating the direction.
void BM_RomConversion(benchmark::State& state) {
  if (!installFile(kRomBytes)) {
    state.SkipWithError("no memory for the file");
    return;
  }
  bool toInterleaved = true;
  double worst = 0;
  double worstHeap = 0;
  for (auto _ : state) {
    state.PauseTiming();
    resetPeak();
    const double base = residentMiB();
    resetHeapPeak();
    const std::size_t heapBase = heapLive;
    state.ResumeTiming();
    if (convertFileAddressing(toInterleaved) != 0) {
      state.SkipWithError("conversion failed");
      break;
    }
    state.PauseTiming();
    if (peakMiB() - base > worst) worst = peakMiB() - base;
    if (heapPeakMiB(heapBase) > worstHeap) worstHeap = heapPeakMiB(heapBase);
    toInterleaved = !toInterleaved;
    state.ResumeTiming();
  }
  state.counters["peak_over_file_MiB"] = worst;
  state.counters["heap_peak_MiB"] = worstHeap;
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * kRomBytes);
  releaseFile();
}
BENCHMARK(BM_RomConversion)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);

// One undo of that conversion: the conversion runs outside the timing, the
// undo (the inverse reordering, in place) inside it.
void BM_RomConversionUndo(benchmark::State& state) {
  if (!installFile(kRomBytes)) {
    state.SkipWithError("no memory for the file");
    return;
  }
  double worst = 0;
  double worstHeap = 0;
  for (auto _ : state) {
    state.PauseTiming();
    if (convertFileAddressing(true) != 0) {
      state.SkipWithError("conversion failed");
      break;
    }
    resetPeak();
    const double base = residentMiB();
    resetHeapPeak();
    const std::size_t heapBase = heapLive;
    state.ResumeTiming();
    if (undoFileChange() != 0) {
      state.SkipWithError("undo failed");
      break;
    }
    state.PauseTiming();
    if (peakMiB() - base > worst) worst = peakMiB() - base;
    if (heapPeakMiB(heapBase) > worstHeap) worstHeap = heapPeakMiB(heapBase);
    state.ResumeTiming();
  }
  state.counters["peak_over_file_MiB"] = worst;
  state.counters["heap_peak_MiB"] = worstHeap;
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * kRomBytes);
  releaseFile();
}
BENCHMARK(BM_RomConversionUndo)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);

// For comparison, the conversion as the dialog ran it before it worked in
// place: into a second buffer of the file's size, copied back.
void BM_RomCopyingConversion(benchmark::State& state) {
  if (!installFile(kRomBytes)) {
    state.SkipWithError("no memory for the file");
    return;
  }
  EditorState& s = editorState();
  double worst = 0;
  for (auto _ : state) {
    state.PauseTiming();
    resetPeak();
    const double base = residentMiB();
    state.ResumeTiming();
    PVOID memory = nullptr;
    if (DosAllocMem(&memory, s.file.bytes.size()) != 0 || memory == nullptr) {
      state.SkipWithError("no memory for the copy");
      break;
    }
    auto* reordered = static_cast<std::uint8_t*>(memory);
    directToInterleaved(s.file.bytes.data(), reordered, s.file.bytes.size());
    std::memcpy(s.file.bytes.data(), reordered, s.file.bytes.size());
    DosFreeMem(memory);
    state.PauseTiming();
    if (peakMiB() - base > worst) worst = peakMiB() - base;
    state.ResumeTiming();
  }
  state.counters["peak_over_file_MiB"] = worst;
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * kRomBytes);
  releaseFile();
}
BENCHMARK(BM_RomCopyingConversion)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);

}  // namespace

void* operator new(std::size_t size) {
  auto* block = static_cast<unsigned char*>(std::malloc(size + kHeader));
  if (block == nullptr) throw std::bad_alloc();
  std::memcpy(block, &size, sizeof size);
  heapLive += size;
  if (heapLive > heapPeak) heapPeak = heapLive;
  return block + kHeader;
}
void* operator new[](std::size_t size) { return operator new(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  try {
    return operator new(size);
  } catch (...) {
    return nullptr;
  }
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
  return operator new(size, std::nothrow);
}
void operator delete(void* p) noexcept {
  if (p == nullptr) return;
  auto* block = static_cast<unsigned char*>(p) - kHeader;
  std::size_t size = 0;
  std::memcpy(&size, block, sizeof size);
  heapLive -= size;
  std::free(block);
}
void operator delete[](void* p) noexcept { operator delete(p); }
void operator delete(void* p, std::size_t) noexcept { operator delete(p); }
void operator delete[](void* p, std::size_t) noexcept { operator delete(p); }

BENCHMARK_MAIN();
