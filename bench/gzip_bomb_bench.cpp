// The font finder over files made of gzip headers to cost inflate work:
// thousands of headers leading into one 32 MiB deflate stream (a 52 KB
// file that took minutes when each header inflated the stream again), and
// a file of 1 MiB of separate members inflating to 1032 times their size.
// No file under 1 MiB may take more than a second.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "core/finder/font_finder.h"
#include "tests/core/finder/gzip_bomb.h"

namespace {

void BM_SharedStreamHeaders(benchmark::State& state) {
  const gzip_bomb::Bytes file =
      gzip_bomb::sharedStream(static_cast<std::size_t>(state.range(0)), finder::kGzipMemberLimit);
  for (auto _ : state) {
    const finder::ScanResult result = finder::findFonts(file.data(), static_cast<std::uint32_t>(file.size()));
    benchmark::DoNotOptimize(result.candidates.data());
  }
  state.counters["file_bytes"] = static_cast<double>(file.size());
}
BENCHMARK(BM_SharedStreamHeaders)->Arg(100)->Arg(5000)->Arg(50000)->Unit(benchmark::kMillisecond);

void BM_SeparateStreamsOfOneMiB(benchmark::State& state) {
  // Members of 32 MiB of zeros, about 32 KB each: some 30 in 1 MiB.
  gzip_bomb::Bytes file = gzip_bomb::separateStreams(1, finder::kGzipMemberLimit);
  const std::size_t members = (std::size_t{1} << 20) / file.size();
  file = gzip_bomb::separateStreams(members, finder::kGzipMemberLimit);
  for (auto _ : state) {
    const finder::ScanResult result = finder::findFonts(file.data(), static_cast<std::uint32_t>(file.size()));
    benchmark::DoNotOptimize(result.candidates.data());
  }
  state.counters["file_bytes"] = static_cast<double>(file.size());
}
BENCHMARK(BM_SeparateStreamsOfOneMiB)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
