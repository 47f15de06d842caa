// The process: start-up in its fixed order, the message loop and shutdown.
#include "app/startup.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "core/font/font_size.h"
#include "core/font/shape_text.h"
#include "core/text/command_line.h"
#include "state/editor_state.h"
#include "state/messages.h"
#include "state/profile.h"
#include "state/recode_module.h"
#include "state/resource_text.h"
#include "state/user_messages.h"
#include "core/text/utf8_text.h"
#include "app/language_choice.h"
#include "app/window_classes.h"
#include "document/file_io.h"
#include "document/font_document.h"
#include "core/text/main_title.h"
#include "document/working_file.h"
#include "resources/ids.h"
#include "resources/resources.h"
#include "state/vio_directory.h"

namespace {

constexpr int kExitNormal = 0;
constexpr int kExitFailure = 1;
constexpr std::size_t kLeftoversBytes = 1024;

// What the options took from the command line (null: not given).
struct Options {
  const char* fontSize;
  const char* glyphShape;
  const char* fontOffset;
  const char* windowX;
  const char* windowY;
  const char* help;
  const char* file;
};

const char* takeEither(ArgumentSlots& slots, const char* lower, const char* upper) {
  const char* value = takeOption(slots, lower);
  return value != nullptr ? value : takeOption(slots, upper);
}

Options takeOptions(ArgumentSlots& slots) {
  Options o{};
  o.fontSize = takeEither(slots, "-f:", "-F:");
  o.glyphShape = takeEither(slots, "-s:", "-S:");
  o.fontOffset = takeEither(slots, "-o:", "-O:");
  o.windowX = takeEither(slots, "-x:", "-X:");
  o.windowY = takeEither(slots, "-y:", "-Y:");
  o.help = takeOption(slots, "-h");
  if (o.help == nullptr) o.help = takeOption(slots, "-H");
  if (o.help == nullptr) o.help = takeOption(slots, "-?");
  o.file = takeArgument(slots, 1);
  return o;
}

// Names the file argument by its full path and loads it. Paths of any
// length the system takes are loaded; a longer one fails in the read with
// the system's reason (ENAMETOOLONG).
void loadCommandLineFile(const char* name) {
  EditorState& s = editorState();
  std::vector<char> full(1u << 16);
  if (DosQueryFullPath(name, full.data(), static_cast<ULONG>(full.size())) != 0) {
    showFileError(name, ENAMETOOLONG);
    return;
  }
  s.file.name = full.data();
  loadWorkingFile();
}

void readSettingsProfile() {
  EditorState& s = editorState();
  HINI profile = PrfOpenProfile(s.windows.anchorBlock, "pmVexa.ini");
  if (profile == NULLHANDLE) return;
  readProfile(profile);
  PrfCloseProfile(profile);
  recallViewSettings();
  // A font file's header has the last word on the shape.
  settleDocumentView();
  // The code page of the text preview, also the glyph editor's.
  if (const int page = rememberedPreviewCodePage(); page >= 0)
    editorState().preview.codePage = page;
  // The recalled size comes with its own glyph height, so that a size
  // option without digits keeps it.
  if (s.file.bytes.data() != nullptr) normaliseGlyphSize(s);
}

void applyWindowPosition(const Options& o) {
  EditorState& s = editorState();
  std::int64_t value = 0;
  if (o.windowX != nullptr && parseDecimal(o.windowX, &value))
    s.profile.windowX = clampToInt32(value);
  if (s.profile.windowX < 0) s.profile.windowX = 0;
  if (o.windowY != nullptr && parseDecimal(o.windowY, &value))
    s.profile.windowY = clampToInt32(value);
  if (s.profile.windowY < 0) s.profile.windowY = 0;
}

void applyFontOptions(const Options& o) {
  EditorState& s = editorState();
  if (s.file.bytes.data() == nullptr) return;
  std::int64_t value = 0;
  if (o.fontOffset != nullptr && parseDecimal(o.fontOffset, &value)) {
    s.view.fontOffset = toByteOffset(value);
  }
  if (s.view.fontOffset > s.file.bytes.size() - 1)
    s.view.fontOffset = s.file.bytes.size() - 1;  // file.bytes.size() >= 1 here
  if (o.fontSize != nullptr) {
    if (parseDecimal(o.fontSize, &value)) s.view.glyphHeight = clampToInt32(value);
    s.view.sizeChoice = sizeOfGlyphHeight(s.view.glyphHeight);
    s.view.glyphHeight = glyphHeightOfSize(s.view.sizeChoice);
  }
  // -s:<W>x<H> names any shape; a value that is none is ignored.
  int width = 0;
  int height = 0;
  if (o.glyphShape != nullptr && parseShapeText(o.glyphShape, &width, &height)) {
    s.view.sizeChoice = sizeChoiceOfShape(width, height);
  }
  normaliseGlyphSize(s);
}

// Frees what the editor holds: the file data, the VIOTBL rows, the library.
void releaseHoldings() {
  EditorState& s = editorState();
  s.file.bytes.release();
  releaseVioDirectory();
}

// Start-up when no display can be opened: what would have been a message
// box goes to standard error, with the same exit codes.
int startWithoutDisplay(int argc, char** argv) {
  char text[kTitleBytes * 8];
  if (argc > kArgumentSlotCount) {
    WinLoadString(NULLHANDLE, NULLHANDLE, IDS_TOO_MANY_ARGS, sizeof text, text);
    std::fprintf(stderr, "%s\n", text);
    return kExitFailure;
  }
  ArgumentSlots slots = fillArgumentSlots(argc, argv);
  if (takeOptions(slots).help != nullptr) {
    WinLoadString(NULLHANDLE, NULLHANDLE, IDS_HELP, sizeof text, text);
    std::fprintf(stderr, "%s\n", text);
    return kExitNormal;
  }
  const char* display = std::getenv("DISPLAY");
  if (display == nullptr || *display == '\0') {
    WinLoadString(NULLHANDLE, NULLHANDLE, IDS_NO_DISPLAY, sizeof text, text);
    std::fprintf(stderr, "%s\n", text);
  } else {
    char shown[kTitleBytes * 8];
    WinLoadString(NULLHANDLE, NULLHANDLE, IDS_DISPLAY_FAILED, sizeof text, text);
    formatWithText(shown, sizeof shown, text, display);
    std::fprintf(stderr, "%s\n", shown);
  }
  return kExitFailure;
}

int endEarly(HMQ queue, int exitCode) {
  EditorState& s = editorState();
  releaseHoldings();
  releaseRecodingLibrary();
  WinDestroyMsgQueue(queue);
  WinTerminate(s.windows.anchorBlock);
  return exitCode;
}

}  // namespace

int pmVexaMain(int argc, char** argv) {
  initEditorState();
  EditorState& s = editorState();
  chooseInterfaceLanguageFromEnvironment();
  PmRegisterResources(programResources());

  PmStartupMark("main");
  s.windows.anchorBlock = WinInitialize(0);
  PmStartupMark("display");
  if (s.windows.anchorBlock == NULLHANDLE && PmNoDisplay()) return startWithoutDisplay(argc, argv);
  if (s.windows.anchorBlock == NULLHANDLE) {
    WinAlarm(HWND_DESKTOP, WA_ERROR);
    return kExitFailure;
  }
  HMQ queue = WinCreateMsgQueue(s.windows.anchorBlock, 0);
  if (queue == NULLHANDLE) {
    WinAlarm(HWND_DESKTOP, WA_NOTE);
    WinAlarm(HWND_DESKTOP, WA_ERROR);
    WinTerminate(s.windows.anchorBlock);
    return kExitFailure;
  }

  s.profile.appTitle = resourceText(IDS_APP_TITLE);
  char title[kTitleBytes];
  copyUtf8Cut(title, sizeof title, s.profile.appTitle.c_str(), kTitleChars);

  if (argc > kArgumentSlotCount) {
    showError(IDS_TOO_MANY_ARGS);
    return endEarly(queue, kExitFailure);
  }
  ArgumentSlots slots = fillArgumentSlots(argc, argv);
  const Options options = takeOptions(slots);

  if (options.help != nullptr) {
    showInfo(IDS_HELP);
    return endEarly(queue, kExitNormal);
  }

  char leftovers[kLeftoversBytes];
  joinLeftovers(slots, leftovers, sizeof leftovers);
  if (leftovers[0] != '\0') showErrorFor(IDS_BAD_ARGS, leftovers);

  if (options.file == nullptr && (options.fontOffset != nullptr || options.fontSize != nullptr ||
                                  options.glyphShape != nullptr)) {
    showError(IDS_NO_FILE_NAME);
  }
  if (options.file != nullptr) {
    loadCommandLineFile(options.file);
    buildMainTitle(title, sizeof title);
    PmStartupMark("file");
  }

  s.profile.windowPosKey = resourceText(IDS_WINDOW_POS_KEY);
  s.profile.historyKeyFormat = resourceText(IDS_HISTORY_KEY_FORMAT);
  readSettingsProfile();
  PmStartupMark("profile");
  applyWindowPosition(options);
  applyFontOptions(options);

  const ULONG classFailure = registerWindowClasses(s.windows.anchorBlock);
  if (classFailure != 0) {
    showError(classFailure);
    return endEarly(queue, kExitFailure);
  }
  if (createMainFrame(title) == NULLHANDLE) {
    showError(IDS_ERR_MAIN_WINDOW);
    return endEarly(queue, kExitFailure);
  }
  if (!placeMainFrame()) {
    showError(IDS_ERR_MAIN_WINDOW);
    WinDestroyWindow(s.windows.mainFrame);
    s.windows.mainFrame = s.windows.mainClient = NULLHANDLE;
    return endEarly(queue, kExitFailure);
  }
  // The recoding library is not needed for the first paint.
  PmPostWhenShown(s.windows.mainClient, UM_MAIN_SHOWN);
  PmStartupMark("window");

  QMSG message;
  while (WinGetMsg(s.windows.anchorBlock, &message, NULLHANDLE, 0, 0)) {
    WinDispatchMsg(s.windows.anchorBlock, &message);
  }

  releaseHoldings();
  if (s.windows.nineFrame != NULLHANDLE) WinDestroyWindow(s.windows.nineFrame);
  s.windows.nineFrame = s.windows.nineClient = NULLHANDLE;
  // The main client writes the profile while it is destroyed.
  WinDestroyWindow(s.windows.mainFrame);
  s.windows.mainFrame = s.windows.mainClient = NULLHANDLE;
  releaseRecodingLibrary();
  WinDestroyMsgQueue(queue);
  WinTerminate(s.windows.anchorBlock);
  return kExitNormal;
}
