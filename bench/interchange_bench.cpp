// Reading and writing font files of the field: Unifont's PCF (57,086
// glyphs, gzip) placed into an 8x16 font, and a 512-glyph 16x32 console
// font read from and written to gzip-compressed PSF.
#include <benchmark/benchmark.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/interchange/font_exchange.h"
#include "core/gzip/gzip.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// A file that cannot be opened gives an empty vector, which the benchmarks take as the font not
// being installed.
Bytes fileBytes(const char* path) {
  std::ifstream in(path, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(in), {});
}

// Maps each byte to the code point of the same value, so 0x41 is U+0041 and 0xE9 is U+00E9,
// although the table is labelled Cp437.
CodePageTable asciiTable() {
  std::uint32_t chars[256];
  for (int b = 0; b < 256; ++b) chars[b] = static_cast<std::uint32_t>(b);
  CodePageTable table;
  finishCodePageTable(CodePage::Cp437, chars, &table);
  return table;
}

void BM_ImportUnifontPcf(benchmark::State& state) {
  const Bytes file = fileBytes("/usr/share/fonts/X11/misc/unifont.pcf.gz");
  if (file.empty()) {
    state.SkipWithError("install unifont");
    return;
  }
  const CodePageTable table = asciiTable();
  const GlyphShape shape{8, 16, 256};
  // 256 glyphs of 16 rows, one byte per 8-pixel row: 256 * 16 = 4096. The block is reused, so
  // later passes write over glyphs already placed.
  Bytes block(4096);
  for (auto _ : state) {
    // The input is still the gzip file held in memory, so unpacking is timed but reading the disk
    // is not.
    const ImportOutcome outcome =
        importFontFile(file.data(), file.size(), table, block.data(), shape);
    benchmark::DoNotOptimize(outcome.placed);
  }
}
BENCHMARK(BM_ImportUnifontPcf)->Unit(benchmark::kMillisecond);

const char kTerminus[] = "/usr/share/consolefonts/Uni2-Terminus32x16.psf.gz";

void BM_ReadConsolePsfGz(benchmark::State& state) {
  const Bytes file = fileBytes(kTerminus);
  if (file.empty()) {
    state.SkipWithError("install console-setup-linux");
    return;
  }
  for (auto _ : state) {
    // A new font for each pass keeps one read's result out of the next and counts its set-up in
    // the time.
    FontGlyphs font;
    Reason error;
    benchmark::DoNotOptimize(readFontFile(file.data(), file.size(), {}, &font, &error));
  }
}
BENCHMARK(BM_ReadConsolePsfGz)->Unit(benchmark::kMillisecond);

void BM_WriteConsolePsfGz(benchmark::State& state) {
  const Bytes file = fileBytes(kTerminus);
  FontGlyphs font;
  Reason error;
  // The font is decoded once before the loop, so the timing covers writing alone.
  if (file.empty() || !readFontFile(file.data(), file.size(), {}, &font, &error)) {
    state.SkipWithError("install console-setup-linux");
    return;
  }
  for (auto _ : state) {
    Bytes out;
    writeFontAs(ExportFormat::Psf2, font, "out.psf.gz", false, &out, &error);
    benchmark::DoNotOptimize(out.data());
  }
}
BENCHMARK(BM_WriteConsolePsfGz)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
