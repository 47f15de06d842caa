// Opening and saving a gzip-compressed console font as the program does:
// Uni2-Terminus32x16.psf.gz (console-setup-linux), 512 glyphs of 16x32
// with a Unicode table. Open: the whole-file read, the gzip inflate and the
// PSF header (loadWorkingFile). Save: the deflate and the atomic replace of
// a copy in the temporary folder (saveWorkingFile).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "document/working_file.h"
#include "platform/pm_resources.h"
#include "resources/resources.h"
#include "state/editor_state.h"

namespace {

namespace fs = std::filesystem;

const char* const kFont = "/usr/share/consolefonts/Uni2-Terminus32x16.psf.gz";

// The copy that is opened and saved, in a folder of its own.
bool prepare(HAB* hab) {
  static bool ready = false;
  static bool ok = false;
  if (ready) return ok;
  ready = true;
  if (!fs::exists(kFont)) return false;
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  setenv("XDG_CONFIG_HOME", "/tmp/pmvexa-document-bench", 1);
  const fs::path folder = fs::temp_directory_path() / "pmvexa-document-bench";
  fs::create_directories(folder);
  const fs::path copy = folder / "font.psf.gz";
  fs::copy_file(kFont, copy, fs::copy_options::overwrite_existing);
  initEditorState();
  *hab = WinInitialize(0);
  WinCreateMsgQueue(*hab, 0);
  editorState().anchorBlock = *hab;
  PmRegisterResources(programResources());
  std::strcpy(editorState().fileName, copy.c_str());
  ok = true;
  return ok;
}

void openGzipFont(benchmark::State& state) {
  HAB hab = NULLHANDLE;
  if (!prepare(&hab)) {
    state.SkipWithError("no Uni2-Terminus32x16.psf.gz");
    return;
  }
  for (auto _ : state) {
    loadWorkingFile();
    benchmark::DoNotOptimize(editorState().fileData);
  }
  const EditorState& s = editorState();
  if (s.fileData == nullptr || s.glyphCount != 512 || s.glyphWidth != 16 || !s.documentGzip) {
    state.SkipWithError("the font did not open as a 512-glyph 16x32 gzip PSF");
  }
  state.counters["bytes"] = s.fileSize;
}
BENCHMARK(openGzipFont)->Unit(benchmark::kMillisecond);

void saveGzipFont(benchmark::State& state) {
  HAB hab = NULLHANDLE;
  if (!prepare(&hab)) {
    state.SkipWithError("no Uni2-Terminus32x16.psf.gz");
    return;
  }
  loadWorkingFile();
  for (auto _ : state) {
    if (saveWorkingFile() != 0) {
      state.SkipWithError("the save failed");
      break;
    }
  }
  state.counters["written"] = static_cast<double>(fs::file_size(editorState().fileName));
}
BENCHMARK(saveGzipFont)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
