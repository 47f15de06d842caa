// Speed of the VIOTBL chain test and directory build on a 16 MiB chain of
// 24-byte entries (the shortest usable ones, so the most entries per byte).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "state/vio_directory.h"

namespace {

constexpr std::uint32_t kEntry = 24;
constexpr std::uint32_t kHeader = 16;

// A header of 16 bytes, then 24-byte entries cycling through `codePages`
// code pages and the six cell sizes, filling `mebibytes` MiB as far as whole
// entries go.
std::vector<std::uint8_t> syntheticChain(std::uint32_t mebibytes, unsigned codePages) {
  const std::uint32_t size = kHeader + (mebibytes * 1024 * 1024 - kHeader) / kEntry * kEntry;
  std::vector<std::uint8_t> data(size + 17, 0);
  data[0] = kHeader;
  static const std::uint8_t sizes[6][2] = {{8, 8}, {9, 8}, {8, 14}, {9, 14}, {8, 16}, {9, 16}};
  unsigned n = 0;
  for (std::uint32_t pos = kHeader; pos < size; pos += kEntry, ++n) {
    data[pos] = kEntry;
    const std::uint16_t codePage = static_cast<std::uint16_t>(437 + (n / 6) % codePages);
    data[pos + 4] = static_cast<std::uint8_t>(codePage);
    data[pos + 5] = static_cast<std::uint8_t>(codePage >> 8);
    data[pos + 10] = sizes[n % 6][0];
    data[pos + 11] = sizes[n % 6][1];
  }
  return data;
}

std::uint32_t dataSize(const std::vector<std::uint8_t>& buffer) {
  return static_cast<std::uint32_t>(buffer.size() - 17);
}

// The argument is the file size in MiB: the time should grow linearly.
void BM_ChainTest(benchmark::State& state) {
  const std::vector<std::uint8_t> file = syntheticChain(static_cast<std::uint32_t>(state.range(0)), 3);
  for (auto _ : state) benchmark::DoNotOptimize(isVioChain(file.data(), dataSize(file)));
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * dataSize(file));
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_ChainTest)->Arg(1)->Arg(4)->Arg(16)->Complexity(benchmark::oN)->Unit(benchmark::kMillisecond);

// Count and build together, as the rebuild of a loaded file runs them; the
// arguments are the size in MiB and the number of distinct code pages.
void BM_DirectoryBuild(benchmark::State& state) {
  const std::vector<std::uint8_t> file = syntheticChain(static_cast<std::uint32_t>(state.range(0)),
                                                        static_cast<unsigned>(state.range(1)));
  std::vector<CodePageFonts> rows(256);
  for (auto _ : state) {
    const unsigned count = countCodePages(file.data(), dataSize(file));
    buildCodePageFonts(file.data(), dataSize(file), rows.data(), static_cast<std::uint16_t>(count));
    benchmark::DoNotOptimize(rows.data());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * dataSize(file));
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_DirectoryBuild)
    ->Args({1, 3})->Args({4, 3})->Args({16, 3})->Args({16, 256})
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
