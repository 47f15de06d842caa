/*
 * Gives each test a fresh program: its own folder, a reset editor state, a message queue,
 * registered resources and window classes. TearDown takes this apart backwards, windows before the
 * queue and the queue before the anchor block. In between, a test can open the main window, put
 * files into the folder and load them. The free functions supply a VGA BIOS image and the expected
 * text of a file error.
 */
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
#include "state/resource_text.h"
#include "resources/ids.h"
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
  // Points the configuration directory into the test's folder, so that settings found through this
  // variable are not the user's own.
  setenv("XDG_CONFIG_HOME", (folder / "config").c_str(), 1);

  initEditorState();
  forgetFileChanges();  // the history outlives a test inside one process
  hab = WinInitialize(0);
  ASSERT_NE(hab, NULLHANDLE);
  hmq = WinCreateMsgQueue(hab, 0);
  ASSERT_NE(hmq, NULLHANDLE);
  editorState().windows.anchorBlock = hab;
  PmSetInterfaceLanguage(PMLANG_RUSSIAN);  // a test may switch to English
  PmRegisterResources(programResources());
  ProfileState& profile = editorState().profile;
  profile.appTitle = resourceText(IDS_APP_TITLE);
  profile.windowPosKey = resourceText(IDS_WINDOW_POS_KEY);
  profile.historyKeyFormat = resourceText(IDS_HISTORY_KEY_FORMAT);
  ASSERT_EQ(registerWindowClasses(hab), 0u);
}

void ProgramTest::TearDown() {
  // The hooks go first: they may refer to locals of the finished test, and destroying the windows
  // below must not call them.
  PmSetModalHook({});
  PmSetIdleHook({});
  EditorState& s = editorState();
  if (s.windows.nineFrame) WinDestroyWindow(s.windows.nineFrame);
  if (s.drag.window) WinDestroyWindow(s.drag.window);
  if (s.windows.mainFrame) WinDestroyWindow(s.windows.mainFrame);
  // Cleared before the pending messages run, so that code reached from them finds no handle of a
  // destroyed window.
  s.windows.nineFrame = s.windows.nineClient = s.windows.mainFrame = s.windows.mainClient =
      s.drag.window = NULLHANDLE;
  PmProcessPending();
  s.file.bytes.release();
  // googletest calls TearDown even after a fatal failure in SetUp, so the queue or the anchor
  // block may not exist.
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
    // Marks the test as failed without ending it; the caller gets an empty path.
    ADD_FAILURE() << source << ": console-setup-linux (scripts/lib/packages.sh) installs it";
    return {};
  }
  const std::filesystem::path copy = folder / file;
  std::filesystem::copy_file(source, copy);
  return copy.string();
}

void ProgramTest::loadFile(const std::string& path) {
  // loadWorkingFile() takes no path, so the name has to be in the state first.
  editorState().file.name = path;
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
  // Keeps the format up to its first "%s" and puts the wrapped path there; text after "%s" is
  // dropped. With error 0 no reason line follows.
  std::string text = format.substr(0, format.find("%s")) + wrapped;
  if (error != 0) text += std::string("\n") + std::strerror(error);
  return text;
}
