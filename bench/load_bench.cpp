// Loading a 256 MiB working file: readWholeFile against the plainest load
// the layer allows (one open, one size query, one allocation, one read).
// Peak resident memory per run shows that no second copy of the data is
// made; the counters are in MiB.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "bench/process_memory.h"
#include "document/file_io.h"
#include "platform/pm.h"

namespace {

// Exactly 256 blocks of 1 MiB, and small enough for the 32-bit lengths that both loaders report.
constexpr std::uint32_t kFileBytes = 256u << 20;

// The static initialiser runs once per process. Both benchmarks call this ahead of their loops, so
// writing the file is never timed.
const std::string& bigFile() {
  static const std::string path = [] {
    std::filesystem::path p = std::filesystem::temp_directory_path() / "pmvexa-load-bench.bin";
    // A file left by an earlier run is reused on its size alone; a partly written one has another
    // size and is written afresh.
    if (!std::filesystem::exists(p) || std::filesystem::file_size(p) != kFileBytes) {
      std::ofstream out(p, std::ios::binary | std::ios::trunc);
      std::vector<char> block(1u << 20);
      for (std::size_t i = 0; i < block.size(); ++i) block[i] = static_cast<char>(i * 31 + 7);
      // Only whole blocks are written, so kFileBytes must stay a multiple of the block size or the
      // length checks below would fail.
      for (std::uint32_t i = 0; i < kFileBytes / block.size(); ++i) out.write(block.data(), block.size());
    }
    return p.string();
  }();
  return path;
}

using bench_memory::peakMiB;
using bench_memory::residentMiB;
using bench_memory::resetPeak;

void reportPeak(benchmark::State& state, double before, double peak) {
  state.counters["peak_over_base_MiB"] = peak - before;
  state.counters["file_MiB"] = kFileBytes / 1048576.0;
  // Widened before multiplying: 16 iterations of 256 MiB already reach 2^32.
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * kFileBytes);
}

void BM_ReadWholeFile(benchmark::State& state) {
  const std::string& path = bigFile();
  double worst = 0;
  double base = 0;
  for (auto _ : state) {
    // The reset comes before the base is read, so the peak of the previous iteration is not
    // charged to this one.
    resetPeak();
    base = residentMiB();
    std::uint8_t* buffer = nullptr;
    std::uint32_t length = 0;
    if (readWholeFile(path.c_str(), &buffer, &length) != 0 || length != kFileBytes) {
      state.SkipWithError("read failed");
      break;
    }
    benchmark::DoNotOptimize(buffer[length - 1]);
    double peak = peakMiB();
    if (peak - base > worst) worst = peak - base;
    releaseFileBuffer(buffer);
  }
  // worst is already a difference from each iteration's own base, hence the 0 for before.
  reportPeak(state, 0, worst);
}
BENCHMARK(BM_ReadWholeFile)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

void BM_PlainLayerRead(benchmark::State& state) {
  const std::string& path = bigFile();
  double worst = 0;
  double base = 0;
  for (auto _ : state) {
    resetPeak();
    base = residentMiB();
    HFILE file = NULLHANDLE;
    ULONG size = 0;
    PVOID memory = nullptr;
    ULONG actual = 0;
    // The order matters: the size query feeds the allocation and the read, and the last test turns
    // a short read into an error.
    if (DosOpenRead(path.c_str(), &file) != 0 || DosQueryFileSize(file, &size) != 0 ||
        DosAllocMem(&memory, size) != 0 || DosRead(file, memory, size, &actual) != 0 ||
        actual != size) {
      state.SkipWithError("plain read failed");
      break;
    }
    DosClose(file);
    benchmark::DoNotOptimize(static_cast<std::uint8_t*>(memory)[size - 1]);
    double peak = peakMiB();
    if (peak - base > worst) worst = peak - base;
    DosFreeMem(memory);
  }
  reportPeak(state, 0, worst);
}
BENCHMARK(BM_PlainLayerRead)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

}  // namespace

BENCHMARK_MAIN();
