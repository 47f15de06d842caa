// Opening and saving font files of their own kind as the program does, in
// process: GNU Unifont's unifont.hex (the unifont package: 57,086 glyphs of
// 8 and 16 by 16) and Terminus's 16-row BDF (1,325 glyphs, made by pcf2bdf
// of xfonts-terminus's ter-u16n_unicode.pcf.gz). Open: loadWorkingFile
// (read, parse, glyphs into the working rows); save: saveWorkingFile (the
// glyphs written over the original in its kind, the atomic replace). And
// the memory an open Unifont takes beyond the program's base, against its
// glyph bytes.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "bench/process_memory.h"
#include "document/font_document.h"
#include "document/working_file.h"
#include "platform/window/pm_resources.h"
#include "resources/resources.h"
#include "state/editor_state.h"

namespace {

namespace fs = std::filesystem;

const char* const kUnifont = "/usr/share/unifont/unifont.hex";
const char* const kTerminus = "/usr/share/fonts/X11/misc/ter-u16n_unicode.pcf.gz";

fs::path folder() { return fs::temp_directory_path() / "pmvexa-font-file-bench"; }

bool startProgram() {
  static bool started = false;
  if (started) return true;
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  setenv("XDG_CONFIG_HOME", (folder() / "config").c_str(), 1);
  fs::create_directories(folder());
  initEditorState();
  const HAB hab = WinInitialize(0);
  WinCreateMsgQueue(hab, 0);
  editorState().windows.anchorBlock = hab;
  PmRegisterResources(programResources());
  started = true;
  return true;
}

// A copy of the hex, or the BDF made of the PCF; its path, empty when the
// packages are missing.
std::string prepare(bool hex) {
  if (!startProgram()) return {};
  const fs::path path = folder() / (hex ? "unifont.hex" : "terminus.bdf");
  if (hex) {
    if (!fs::exists(kUnifont)) return {};
    fs::copy_file(kUnifont, path, fs::copy_options::overwrite_existing);
  } else {
    if (!fs::exists(kTerminus)) return {};
    const std::string command = std::string("pcf2bdf -o '") + path.string() + "' " + kTerminus;
    if (std::system(command.c_str()) != 0) return {};
  }
  return path.string();
}

void openAndSave(benchmark::State& state, bool hex, int glyphs) {
  const std::string path = prepare(hex);
  if (path.empty()) {
    state.SkipWithError("no unifont / xfonts-terminus and pcf2bdf");
    return;
  }
  editorState().file.name = path;
  for (auto _ : state) {
    loadWorkingFile();
    if (editorState().file.bytes.data() == nullptr || saveWorkingFile() != 0) {
      state.SkipWithError("the open or the save failed");
      break;
    }
  }
  const EditorState& s = editorState();
  if (s.view.glyphCount < glyphs) state.SkipWithError("fewer glyphs than the font has");
  state.counters["glyphs"] = s.view.glyphCount;
  state.counters["kind"] = documentKindText() == (hex ? "hex" : "BDF") ? 1 : 0;
}

void openAndSaveUnifontHex(benchmark::State& state) { openAndSave(state, true, 57000); }
void openAndSaveTerminusBdf(benchmark::State& state) { openAndSave(state, false, 1300); }
BENCHMARK(openAndSaveUnifontHex)->Unit(benchmark::kMillisecond);
BENCHMARK(openAndSaveTerminusBdf)->Unit(benchmark::kMillisecond);

// Resident memory with Unifont open, beyond the resident memory before any
// file was (the program started, nothing loaded), as a multiple of its
// glyph bytes; the peak of the open the same. Run on its own (the filter
// unifontOpenMemory), before anything else has been loaded.
void unifontOpenMemory(benchmark::State& state) {
  const std::string path = prepare(true);
  if (path.empty()) {
    state.SkipWithError("no unifont");
    return;
  }
  const double base = bench_memory::residentMiB();
  bench_memory::resetPeak();
  editorState().file.name = path;
  for (auto _ : state) loadWorkingFile();
  const double resident = bench_memory::residentMiB() - base;
  const double peak = bench_memory::peakMiB() - base;
  const double glyphBytes = editorState().file.bytes.size() / 1048576.0;
  state.counters["glyph_MiB"] = glyphBytes;
  state.counters["resident_x_glyphs"] = resident / glyphBytes;
  state.counters["peak_x_glyphs"] = peak / glyphBytes;
}
BENCHMARK(unifontOpenMemory)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
