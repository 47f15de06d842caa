// The font finder over a 1 GiB file of mixed data: pieces of real programs
// from /usr/bin, zero and 0xFF regions, random bytes, and console fonts
// placed at odd offsets. Once on one core, once on all of them; and at a
// quarter and half the size to show that the time grows linearly.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <random>
#include <vector>

#include "core/finder/font_finder.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes readFile(const char* path) {
  std::ifstream in(path, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Built once: the sizes share one buffer (the smaller ones its start).
const Bytes& mixedData() {
  static const Bytes data = [] {
    constexpr std::size_t kSize = std::size_t{1} << 30;
    Bytes d;
    d.reserve(kSize);
    std::vector<Bytes> programs;
    for (const char* p : {"/usr/bin/ls", "/usr/bin/bash", "/usr/bin/cmake", "/usr/bin/tar"}) {
      Bytes b = readFile(p);
      if (!b.empty()) programs.push_back(std::move(b));
    }
    Bytes font = readFile("/usr/share/console-cyrillic/866_8x16.psf");
    if (font.size() > 4) font.erase(font.begin(), font.begin() + 4);
    std::mt19937_64 random(42);
    std::size_t piece = 0;
    while (d.size() < kSize) {
      switch (piece++ % 5) {
        case 0:
          for (const Bytes& p : programs) d.insert(d.end(), p.begin(), p.end());
          break;
        case 1: d.resize(d.size() + (3u << 20) + 1, 0); break;
        case 2: d.resize(d.size() + (2u << 20) + 3, 0xFF); break;
        case 3:
          for (int i = 0; i < (8 << 20) / 8; ++i) {
            const std::uint64_t r = random();
            for (int k = 0; k < 8; ++k) d.push_back(static_cast<std::uint8_t>(r >> (8 * k)));
          }
          break;
        default:
          d.insert(d.end(), font.begin(), font.end());  // odd offsets: the pieces have odd sizes
          d.push_back(0x5A);
          break;
      }
    }
    d.resize(kSize);
    return d;
  }();
  return data;
}

void scan(benchmark::State& state, unsigned threads) {
  const Bytes& data = mixedData();
  const auto size = static_cast<std::uint32_t>(data.size() >> state.range(0));
  finder::ScanOptions options;
  options.threads = threads;
  std::size_t found = 0;
  for (auto _ : state) {
    const finder::ScanResult result = finder::findFonts(data.data(), size, options);
    found = result.candidates.size();
    benchmark::DoNotOptimize(found);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * size);
  state.counters["candidates"] = static_cast<double>(found);
}

void BM_FindFontsOneCore(benchmark::State& state) { scan(state, 1); }
void BM_FindFontsAllCores(benchmark::State& state) { scan(state, 0); }

// Argument: the size as 1 GiB >> n.
BENCHMARK(BM_FindFontsOneCore)->Arg(2)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_FindFontsAllCores)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
