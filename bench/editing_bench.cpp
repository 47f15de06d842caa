// The editing tools' plain work: one "Знак" operation on all 256 glyphs of
// a font (what Ctrl+A and a key do), and the text preview's line of 256
// characters drawn at two pixels per font pixel (what every change redraws).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "core/glyph_ops/glyph_ops.h"
#include "core/preview/text_line.h"

namespace {

std::vector<std::uint8_t> patternFont(const GlyphShape& shape) {
  std::vector<std::uint8_t> font(static_cast<std::size_t>(shape.fontBytes()));
  for (std::size_t i = 0; i < font.size(); ++i) font[i] = static_cast<std::uint8_t>(i * 37 + 11);
  return font;
}

// state.range(0): width, range(1): height, range(2): the GlyphOp.
void BM_OpOnAllGlyphs(benchmark::State& state) {
  const GlyphShape shape{static_cast<int>(state.range(0)), static_cast<int>(state.range(1)), 256};
  const auto op = static_cast<GlyphOp>(state.range(2));
  std::vector<std::uint8_t> font = patternFont(shape);
  for (auto _ : state) {
    applyGlyphOpToGlyphs(op, shape, font.data(), 256);
    benchmark::DoNotOptimize(font.data());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                          static_cast<std::int64_t>(font.size()));
}
BENCHMARK(BM_OpOnAllGlyphs)
    ->ArgNames({"w", "h", "op"})
    ->Args({8, 16, static_cast<int>(GlyphOp::FlipLeftRight)})
    ->Args({8, 16, static_cast<int>(GlyphOp::ShiftDown)})
    ->Args({32, 32, static_cast<int>(GlyphOp::FlipLeftRight)})
    ->Args({32, 32, static_cast<int>(GlyphOp::Embolden)})
    ->Unit(benchmark::kMicrosecond);

void BM_PreviewLine(benchmark::State& state) {
  const GlyphShape shape{static_cast<int>(state.range(0)), static_cast<int>(state.range(1)), 256};
  const std::vector<std::uint8_t> font = patternFont(shape);
  std::vector<int> codes(256);
  for (int i = 0; i < 256; ++i) codes[static_cast<std::size_t>(i)] = i % 7 == 0 ? -1 : i;
  const FontView view{font.data(), static_cast<std::uint32_t>(font.size()), 0, shape};
  for (auto _ : state) {
    LineImage image = renderGlyphLine(view, codes, 2);
    benchmark::DoNotOptimize(image.bits.data());
  }
}
BENCHMARK(BM_PreviewLine)->ArgNames({"w", "h"})->Args({8, 16})->Args({32, 32})->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
