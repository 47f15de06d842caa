// Painting the main glyph table into the client's backing image: the whole
// table (289 cells) and one cell, as after a click or a drop. The SeaBIOS
// VGA BIOS image shows its 8x16 font at offset 29632.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <cstring>
#include <vector>

#include "state/editor_state.h"
#include "app/window_classes.h"
#include "document/working_file.h"
#include "platform/window/pm_resources.h"
#include "platform/testing/pm_testing.h"
#include "resources/resources.h"
#include "core/font/font_size.h"
#include "core/table/glyph_grid.h"
#include "views/glyph_table.h"
#include "dialogs/text_screen_window.h"
#include "state/text_screen_state.h"

namespace {

struct Window {
  HAB hab = NULLHANDLE;
  bool ready = false;
};

// One main window for the whole run, with the ROM loaded at its 8x16 font.
Window& mainWindow() {
  static Window window;
  if (window.ready) return window;
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  setenv("XDG_CONFIG_HOME", "/tmp/pmvexa-paint-bench", 1);
  initEditorState();
  EditorState& s = editorState();
  window.hab = WinInitialize(0);
  WinCreateMsgQueue(window.hab, 0);
  s.windows.anchorBlock = window.hab;
  PmRegisterResources(programResources());
  registerWindowClasses(window.hab);
  s.file.name = "/usr/share/seabios/vgabios-stdvga.bin";
  loadWorkingFile();
  s.view.sizeChoice = 154;
  normaliseGlyphSize(s);
  s.view.fontOffset = 29632;
  createMainFrame("pmVexa bench");
  placeMainFrame();
  PmProcessPending();
  window.ready = s.file.bytes.data() != nullptr && s.windows.mainClient != NULLHANDLE;
  return window;
}

void paintWholeTable(benchmark::State& state) {
  if (!mainWindow().ready) {
    state.SkipWithError("no main window or no SeaBIOS image");
    return;
  }
  const HPS hps = WinGetPS(editorState().windows.mainClient);
  const RECTL all = {0, 0, 442, 442};
  for (auto _ : state) {
    paintGlyphTable(hps, &all);
    benchmark::ClobberMemory();
  }
  WinReleasePS(hps);
  state.counters["cells"] = 289;
}
BENCHMARK(paintWholeTable)->Unit(benchmark::kMillisecond);

void repaintOneCell(benchmark::State& state) {
  if (!mainWindow().ready) {
    state.SkipWithError("no main window or no SeaBIOS image");
    return;
  }
  for (auto _ : state) {
    repaintCell(4, 1);  // glyph 0x41, with its own drawing surface as after a click
    benchmark::ClobberMemory();
  }
}
BENCHMARK(repaintOneCell)->Unit(benchmark::kMicrosecond);

// A font of another shape in the same window: the frame takes the table's
// size for it (the paint handler fits it) before the paint is measured.
// Both shapes show 256 glyphs of a fixed pattern with about half the pixels
// set.
void paintShapeTable(benchmark::State& state, int width, int height) {
  if (!mainWindow().ready) {
    state.SkipWithError("no main window or no SeaBIOS image");
    return;
  }
  EditorState& s = editorState();
  FileBytes rom = std::move(s.file.bytes);
  const std::uint32_t romOffset = s.view.fontOffset;
  const std::int32_t romChoice = s.view.sizeChoice;
  const GlyphShape shape{width, height, 256};
  std::vector<std::uint8_t> font(static_cast<std::size_t>(shape.fontBytes()), 0);
  for (std::size_t i = 0; i < font.size(); ++i)
    font[i] = static_cast<std::uint8_t>(i * 37 + (i >> 7));
  if (!s.file.bytes.assign(font.data(), static_cast<std::uint32_t>(font.size()))) {
    s.file.bytes = std::move(rom);
    state.SkipWithError("no memory for the font");
    return;
  }
  s.view.fontOffset = 0;
  s.view.sizeChoice = sizeChoiceOfShape(width, height);
  normaliseGlyphSize(s);
  WinInvalidateRegion(s.windows.mainClient, NULLHANDLE, FALSE);
  PmProcessPending();
  const LONG side = 17 * mainCellSize();
  const HPS hps = WinGetPS(s.windows.mainClient);
  const RECTL all = {0, 0, side, side};
  for (auto _ : state) {
    paintGlyphTable(hps, &all);
    benchmark::ClobberMemory();
  }
  WinReleasePS(hps);
  state.counters["cell"] = mainCellSize();
  state.counters["client"] = s.windows.clientWidth;
  s.file.bytes = std::move(rom);
  s.view.fontOffset = romOffset;
  s.view.sizeChoice = romChoice;
  normaliseGlyphSize(s);
  WinInvalidateRegion(s.windows.mainClient, NULLHANDLE, FALSE);
  PmProcessPending();
}

void paintWholeTable16x32(benchmark::State& state) { paintShapeTable(state, 16, 32); }
BENCHMARK(paintWholeTable16x32)->Unit(benchmark::kMillisecond);

void paintWholeTable32x32(benchmark::State& state) { paintShapeTable(state, 32, 32); }
BENCHMARK(paintWholeTable32x32)->Unit(benchmark::kMillisecond);

// The text-mode screen window's whole screen (720x400 for the 8x16 font,
// 80x25 cells), painted as an edit or a key makes it: invalidated, then
// its paint handler renders the cells and draws the image.
void paintTextScreen(benchmark::State& state) {
  if (!mainWindow().ready) {
    state.SkipWithError("no main window or no SeaBIOS image");
    return;
  }
  openTextScreen();
  PmProcessPending();
  const HWND area = textScreenState().area;
  if (area == NULLHANDLE) {
    state.SkipWithError("no text-mode screen window");
    return;
  }
  for (auto _ : state) {
    WinInvalidateRegion(area, NULLHANDLE, FALSE);
    WinUpdateWindow(area);
    benchmark::ClobberMemory();
  }
  SWP box{};
  WinQueryWindowPos(area, &box);
  state.counters["width"] = box.cx;
  state.counters["height"] = box.cy;
  closeTextScreen();
  PmProcessPending();
}
BENCHMARK(paintTextScreen)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
