#include "state/messages.h"

#include <string>
#include <vector>

#include "state/editor_state.h"
#include "core/text/utf8_text.h"
#include "resources/ids.h"

namespace {

// Limits in characters; the byte buffers hold that many characters of up
// to four UTF-8 bytes each.
constexpr unsigned kCaptionChars = 59;
constexpr unsigned kTextChars = 249;
constexpr unsigned kBytesPerChar = 4;
// The formatted text: a 249-character format with a path or an argument
// list of up to 1024 bytes in it (a path of 259 bytes with its breaks, and
// a line of the system's reason).
constexpr unsigned kFormattedBytes = kTextChars * kBytesPerChar + 1024 + 1;
// A path in a message box breaks after this many characters, so that a path
// of 259 bytes leaves the box well inside a 640-pixel screen.
constexpr unsigned kPathLineChars = 64;
constexpr unsigned kReasonBytes = 256;

constexpr ULONG kStyleInfo = MB_OK | MB_INFORMATION | MB_MOVEABLE;
constexpr ULONG kStyleError = MB_OK | MB_ERROR | MB_MOVEABLE;
static_assert(kStyleInfo == 0x4030 && kStyleError == 0x4040);

// Loads string `id` and keeps at most maxChars characters of it.
void loadCut(ULONG id, char* out, unsigned outSize, unsigned maxChars) {
  char loaded[kTextChars * kBytesPerChar + 1];
  loaded[0] = '\0';
  WinLoadString(editorState().windows.anchorBlock, NULLHANDLE, id, sizeof loaded, loaded);
  copyUtf8Cut(out, outSize, loaded, maxChars);
}

ULONG showBox(const char* text, ULONG style, HWND over = NULLHANDLE) {
  char caption[kCaptionChars * kBytesPerChar + 1];
  loadCut(IDS_APP_TITLE, caption, sizeof caption, kCaptionChars);  // loaded afresh each time
  // Owned by the window the user works in, so that the box stays above it
  // and is centred on it.
  const EditorState& s = editorState();
  const HWND owner = over != NULLHANDLE        ? over
                     : s.windows.activeDialog != NULLHANDLE ? s.windows.activeDialog
                                                    : s.windows.mainFrame;
  return WinMessageBox(HWND_DESKTOP, owner != NULLHANDLE ? owner : HWND_DESKTOP, text, caption,
                       ID_MESSAGE_BOX, style);
}

void showString(ULONG stringId, ULONG style) {
  char text[kTextChars * kBytesPerChar + 1];
  loadCut(stringId, text, sizeof text, kTextChars);
  showBox(text, style);
}

}  // namespace

void showInfo(ULONG stringId) { showString(stringId, kStyleInfo); }

void showError(ULONG stringId) { showString(stringId, kStyleError); }

namespace {

void showFormatted(ULONG stringId, const char* text, ULONG style, HWND over = NULLHANDLE) {
  char format[kTextChars * kBytesPerChar + 1];
  loadCut(stringId, format, sizeof format, kTextChars);
  char message[kFormattedBytes];
  formatWithText(message, sizeof message, format, text);
  showBox(message, style, over);
}

}  // namespace

void showErrorFor(ULONG stringId, const char* text) { showFormatted(stringId, text, kStyleError); }

void showInfoFor(ULONG stringId, const char* text) { showFormatted(stringId, text, kStyleInfo); }

void showInfoOver(HWND frame, ULONG stringId, const char* text) {
  showFormatted(stringId, text, kStyleInfo, frame);
}

namespace {

// A path for a message box: whole up to six lines; a longer one keeps its
// start and its end (where the name is) around "…", wrapped into lines
// that fit the screen.
std::string pathForMessage(const char* path) {
  constexpr std::size_t kMostChars = 6 * kPathLineChars;
  std::string text = path;
  std::size_t chars = 0;
  for (unsigned char c : text) chars += (c & 0xC0) != 0x80;
  if (chars > kMostChars) {
    const std::size_t head = utf8PrefixBytes(path, kMostChars / 2);
    // The tail starts after the first (chars - kMostChars / 2 + 1) characters.
    const std::size_t tail = utf8PrefixBytes(path, chars - kMostChars / 2 + 1);
    text = text.substr(0, head) + "\xE2\x80\xA6" + text.substr(tail);
  }
  std::vector<char> wrapped(text.size() * 2 + 16);
  wrapLongLines(wrapped.data(), wrapped.size(), text.c_str(), kPathLineChars);
  return wrapped.data();
}

}  // namespace

bool askAboutFile(ULONG stringId, const char* path) {
  char format[kTextChars * kBytesPerChar + 1];
  loadCut(stringId, format, sizeof format, kTextChars);
  char message[kFormattedBytes];
  formatWithText(message, sizeof message, format, pathForMessage(path).c_str());
  return showBox(message, MB_YESNO | MB_QUERY | MB_DEFBUTTON2 | MB_MOVEABLE) == MBID_YES;
}

namespace {

// Message 1028: the path, the reason on a line of its own (never cut), and
// the backup a failed write left on a fourth.
void showFileMessage(const char* path, const char* reason, const char* keptBackup) {
  char format[kTextChars * kBytesPerChar + 1];
  loadCut(IDS_FILE_NOT_ACCESSIBLE, format, sizeof format, kTextChars);
  const std::string shownPath = pathForMessage(path);
  std::vector<char> message(sizeof format + shownPath.size() + 1);
  formatWithText(message.data(), message.size(), format, shownPath.c_str());
  std::string text = message.data();
  if (reason != nullptr && reason[0] != '\0') text += std::string("\n") + reason;
  if (keptBackup != nullptr && keptBackup[0] != '\0') {
    // Where the old bytes are now: the file could not get them back.
    char backupFormat[kTextChars * kBytesPerChar + 1];
    loadCut(IDS_BACKUP_KEPT, backupFormat, sizeof backupFormat, kTextChars);
    const std::string shownBackup = pathForMessage(keptBackup);
    std::vector<char> line(sizeof backupFormat + shownBackup.size() + 1);
    formatWithText(line.data(), line.size(), backupFormat, shownBackup.c_str());
    text += std::string("\n") + line.data();
  }
  showBox(text.c_str(), kStyleError);
}

}  // namespace

void showFileErrorReason(const char* path, const char* reason) { showFileMessage(path, reason, nullptr); }

void showFileError(const char* path, unsigned long error, const char* keptBackup) {
  char reason[kReasonBytes];
  if (error == 0 || DosQueryErrorText(error, reason, sizeof reason) != 0) reason[0] = '\0';
  showFileMessage(path, reason, keptBackup);
}
