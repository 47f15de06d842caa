// Opening the file dialog on a folder of many files: the listing, its
// sorted order and the filled lists, from WinFileDlg until the dialog is
// shown (then cancelled). Folders of 10,000 and 100,000 empty files with
// names of mixed case and digits are made in the temporary folder once.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/pm.h"
#include "platform/testing/pm_testing.h"

namespace fs = std::filesystem;

namespace {

bool layerReady() {
  static bool ready = false;
  if (ready) return true;
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  const HAB hab = WinInitialize(0);
  WinCreateMsgQueue(hab, 0);
  // Every file dialog is cancelled as soon as it runs.
  PmSetModalHook([](const PmModalInfo& m) {
    if (m.kind == PmModalInfo::FileDialog) PmAnswerFileDialog(m.hwnd, nullptr);
  });
  ready = true;
  return true;
}

fs::path folderOf(long count) {
  const fs::path folder = fs::temp_directory_path() / ("pmvexa-dialog-bench-" + std::to_string(count));
  if (fs::exists(folder / "done")) return folder;
  fs::remove_all(folder);
  fs::create_directories(folder);
  for (long i = 0; i < count; ++i) {
    char name[64];
    // Upper and lower case and numbers, so that the case-blind order and
    // the byte order differ.
    std::snprintf(name, sizeof name, "%s%06ld.%s", (i % 3 == 0) ? "Rom" : (i % 3 == 1) ? "font" : "VGA",
                  (i * 7919) % count, (i % 2) ? "bin" : "PSF");
    std::ofstream(folder / name).close();
  }
  std::ofstream(folder / "done").close();
  return folder;
}

void openFileDialog(benchmark::State& state) {
  if (!layerReady()) {
    state.SkipWithError("no layer");
    return;
  }
  const fs::path folder = folderOf(state.range(0));
  const std::string mask = folder.string() + "/*.*";
  for (auto _ : state) {
    FILEDLG dialog;
    std::memset(&dialog, 0, sizeof dialog);
    dialog.cbSize = sizeof dialog;
    dialog.fl = FDS_OPEN_DIALOG | FDS_CENTER;
    std::snprintf(dialog.szFullFile, sizeof dialog.szFullFile, "%s", mask.c_str());
    const HWND shown = WinFileDlg(HWND_DESKTOP, HWND_DESKTOP, &dialog);
    benchmark::DoNotOptimize(shown);
    if (shown == NULLHANDLE) {
      state.SkipWithError("the dialog did not open");
      return;
    }
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

BENCHMARK(openFileDialog)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
