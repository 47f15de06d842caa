// Opening and saving a gzip-compressed console font as the program does:
// Uni2-Terminus32x16.psf.gz (console-setup-linux), 512 glyphs of 16x32
// with a Unicode table. Open: the whole-file read, the gzip inflate and the
// PSF header (loadWorkingFile). Save: the deflate and the atomic replace of
// a copy in the temporary folder (saveWorkingFile). The same for gzip files
// of other content, opened as that content: the SeaBIOS VGA BIOS image and
// a 16 MiB image of a program's bytes with the SeaBIOS image inside.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "document/working_file.h"
#include "core/gzip/gzip.h"
#include "platform/window/pm_resources.h"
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
  editorState().windows.anchorBlock = *hab;
  PmRegisterResources(programResources());
  editorState().file.name = copy;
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
    benchmark::DoNotOptimize(editorState().file.bytes.data());
  }
  const EditorState& s = editorState();
  if (s.file.bytes.data() == nullptr || s.view.glyphCount != 512 || s.view.glyphWidth != 16 || s.file.packing == Packing::None) {
    state.SkipWithError("the font did not open as a 512-glyph 16x32 gzip PSF");
  }
  state.counters["bytes"] = s.file.bytes.size();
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
  state.counters["written"] = static_cast<double>(fs::file_size(editorState().file.name));
}
BENCHMARK(saveGzipFont)->Unit(benchmark::kMillisecond);

const char* const kRom = "/usr/share/seabios/vgabios-stdvga.bin";
const char* const kProgram = "/usr/bin/python3.11";

std::vector<std::uint8_t> fileBytes(const char* path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A gzip file of `image` in the bench's folder, named in fileName; false
// when the bytes are missing.
bool prepareImage(HAB* hab, const std::vector<std::uint8_t>& image, const char* name) {
  if (image.empty() || !prepare(hab)) return false;
  std::vector<std::uint8_t> packed;
  if (!gzipCompress(image.data(), image.size(), &packed)) return false;
  const fs::path path = fs::temp_directory_path() / "pmvexa-document-bench" / name;
  std::ofstream(path, std::ios::binary)
      .write(reinterpret_cast<const char*>(packed.data()), static_cast<std::streamsize>(packed.size()));
  editorState().file.name = path;
  return true;
}

std::vector<std::uint8_t> seabios() { return fileBytes(kRom); }

// 16 MiB: the program's bytes again and again, the SeaBIOS image at 1 MiB.
std::vector<std::uint8_t> bigImage() {
  const std::vector<std::uint8_t> program = fileBytes(kProgram), rom = fileBytes(kRom);
  if (program.empty() || rom.empty()) return {};
  std::vector<std::uint8_t> image;
  while (image.size() < (std::size_t{16} << 20)) image.insert(image.end(), program.begin(), program.end());
  image.resize(std::size_t{16} << 20);
  std::copy(rom.begin(), rom.end(), image.begin() + (1 << 20));
  return image;
}

void openGzipImage(benchmark::State& state, std::vector<std::uint8_t> (*image)(), const char* name) {
  HAB hab = NULLHANDLE;
  const std::vector<std::uint8_t> bytes = image();
  if (!prepareImage(&hab, bytes, name)) {
    state.SkipWithError("no SeaBIOS image or program to pack");
    return;
  }
  for (auto _ : state) {
    loadWorkingFile();
    benchmark::DoNotOptimize(editorState().file.bytes.data());
  }
  const EditorState& s = editorState();
  if (s.file.bytes.data() == nullptr || s.file.packing == Packing::None || s.file.bytes.size() != bytes.size()) {
    state.SkipWithError("the image did not open as its content");
  }
  state.counters["bytes"] = s.file.bytes.size();
  state.counters["packed"] = static_cast<double>(fs::file_size(s.file.name));
}

void saveGzipImage(benchmark::State& state, std::vector<std::uint8_t> (*image)(), const char* name) {
  HAB hab = NULLHANDLE;
  if (!prepareImage(&hab, image(), name)) {
    state.SkipWithError("no SeaBIOS image or program to pack");
    return;
  }
  loadWorkingFile();
  for (auto _ : state) {
    if (saveWorkingFile() != 0) {
      state.SkipWithError("the save failed");
      break;
    }
  }
  state.counters["written"] = static_cast<double>(fs::file_size(editorState().file.name));
}

BENCHMARK_CAPTURE(openGzipImage, seabios, seabios, "vgabios.bin.gz")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(saveGzipImage, seabios, seabios, "vgabios.bin.gz")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(openGzipImage, image16MiB, bigImage, "image.bin.gz")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(saveGzipImage, image16MiB, bigImage, "image.bin.gz")->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
