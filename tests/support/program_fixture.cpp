#include "tests/support/program_fixture.h"

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <random>
#include <string>

#include "state/editor_state.h"
#include "core/text/utf8_text.h"
#include "resources/resource_parts.h"
#include "app/window_classes.h"
#include "document/file_changes.h"
#include "document/working_file.h"
#include "platform/window/pm_resources.h"
#include "platform/testing/pm_testing.h"
#include "resources/resources.h"

void ProgramTest::SetUp() {
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  // A random part keeps two runs of the suite (two checkouts on one
  // machine) out of each other's folders.
  folder = std::filesystem::temp_directory_path() /
           ("pmvexa-" + std::string(info->test_suite_name()) + "-" + info->name() + "-" +
            std::to_string(std::random_device{}()));
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder / "config");
  setenv("XDG_CONFIG_HOME", (folder / "config").c_str(), 1);

  initEditorState();
  forgetFileChanges();  // the history outlives a test inside one process
  hab = WinInitialize(0);
  ASSERT_NE(hab, NULLHANDLE);
  hmq = WinCreateMsgQueue(hab, 0);
  ASSERT_NE(hmq, NULLHANDLE);
  editorState().anchorBlock = hab;
  PmSetInterfaceLanguage(PMLANG_RUSSIAN);  // a test may switch to English
  PmRegisterResources(programResources());
  WinLoadString(hab, NULLHANDLE, 1020, sizeof editorState().appTitle, editorState().appTitle);
  WinLoadString(hab, NULLHANDLE, 1030, sizeof editorState().windowPosKey,
                editorState().windowPosKey);
  WinLoadString(hab, NULLHANDLE, 1031, sizeof editorState().historyKeyFormat,
                editorState().historyKeyFormat);
  ASSERT_EQ(registerWindowClasses(hab), 0u);
}

void ProgramTest::TearDown() {
  PmSetModalHook({});
  PmSetIdleHook({});
  EditorState& s = editorState();
  if (s.nineFrame) WinDestroyWindow(s.nineFrame);
  if (s.dragWindow) WinDestroyWindow(s.dragWindow);
  if (s.mainFrame) WinDestroyWindow(s.mainFrame);
  s.nineFrame = s.nineClient = s.mainFrame = s.mainClient = s.dragWindow = NULLHANDLE;
  PmProcessPending();
  if (s.fileData) DosFreeMem(s.fileData);
  s.fileData = nullptr;
  s.fileSize = 0;
  if (hmq) WinDestroyMsgQueue(hmq);
  if (hab) WinTerminate(hab);
  std::filesystem::remove_all(folder);
}

void ProgramTest::openMainWindow() {
  char title[256];
  buildMainTitle(title, sizeof title);
  ASSERT_NE(createMainFrame(title), NULLHANDLE);
  ASSERT_TRUE(placeMainFrame());
  pump();
}

std::string ProgramTest::writeFile(const std::string& name, const std::vector<std::uint8_t>& bytes) {
  std::filesystem::path path = folder / name;
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  return path.string();
}

std::string ProgramTest::copyConsoleFont(const std::string& file) {
  const std::filesystem::path source = std::filesystem::path("/usr/share/consolefonts") / file;
  if (!std::filesystem::exists(source)) {
    ADD_FAILURE() << source << ": console-setup-linux (scripts/lib/packages.sh) installs it";
    return {};
  }
  const std::filesystem::path copy = folder / file;
  std::filesystem::copy_file(source, copy);
  return copy.string();
}

void ProgramTest::loadFile(const std::string& path) {
  editorState().fileName = path;
  loadWorkingFile();
}

void ProgramTest::pump() { PmProcessPending(); }

std::vector<std::uint8_t> seabiosVgaImage() {
  std::ifstream in("/usr/share/seabios/vgabios-stdvga.bin", std::ios::binary);
  return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), {});
}

std::string fileErrorText(const std::string& path, int error) {
  std::string format;
  for (ULONG i = 0; i < programStringCount; ++i) {
    if (programStrings[i].id == 1028) format = programStrings[i].text;
  }
  char wrapped[1024];
  wrapLongLines(wrapped, sizeof wrapped, path.c_str(), 64);
  std::string text = format.substr(0, format.find("%s")) + wrapped;
  if (error != 0) text += std::string("\n") + std::strerror(error);
  return text;
}
