#include "state/messages.h"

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
  WinLoadString(editorState().anchorBlock, NULLHANDLE, id, sizeof loaded, loaded);
  copyUtf8Cut(out, outSize, loaded, maxChars);
}

void showBox(const char* text, ULONG style) {
  char caption[kCaptionChars * kBytesPerChar + 1];
  loadCut(IDS_APP_TITLE, caption, sizeof caption, kCaptionChars);  // loaded afresh each time
  // Owned by the window the user works in, so that the box stays above it
  // and is centred on it.
  const EditorState& s = editorState();
  const HWND owner = s.activeDialog != NULLHANDLE ? s.activeDialog : s.mainFrame;
  WinMessageBox(HWND_DESKTOP, owner != NULLHANDLE ? owner : HWND_DESKTOP, text, caption,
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

void showFormatted(ULONG stringId, const char* text, ULONG style) {
  char format[kTextChars * kBytesPerChar + 1];
  loadCut(stringId, format, sizeof format, kTextChars);
  char message[kFormattedBytes];
  formatWithText(message, sizeof message, format, text);
  showBox(message, style);
}

}  // namespace

void showErrorFor(ULONG stringId, const char* text) { showFormatted(stringId, text, kStyleError); }

void showInfoFor(ULONG stringId, const char* text) { showFormatted(stringId, text, kStyleInfo); }

namespace {

void showFileMessage(const char* path, const char* reason) {
  char format[kTextChars * kBytesPerChar + 1];
  loadCut(IDS_FILE_NOT_ACCESSIBLE, format, sizeof format, kTextChars);
  char wrapped[1024];
  wrapLongLines(wrapped, sizeof wrapped, path, kPathLineChars);
  char message[kFormattedBytes];
  formatWithText(message, sizeof message, format, wrapped);
  if (reason != nullptr && reason[0] != '\0') {
    // The reason goes on a line of its own, cut if the message is full.
    appendUtf8Cut(message, sizeof message, "\n", 1);
    appendUtf8Cut(message, sizeof message, reason, kReasonBytes);
  }
  showBox(message, kStyleError);
}

}  // namespace

void showFileErrorReason(const char* path, const char* reason) { showFileMessage(path, reason); }

void showFileError(const char* path, unsigned long error) {
  char format[kTextChars * kBytesPerChar + 1];
  loadCut(IDS_FILE_NOT_ACCESSIBLE, format, sizeof format, kTextChars);
  char wrapped[1024];
  wrapLongLines(wrapped, sizeof wrapped, path, kPathLineChars);
  char message[kFormattedBytes];
  formatWithText(message, sizeof message, format, wrapped);
  char reason[kReasonBytes];
  if (error != 0 && DosQueryErrorText(error, reason, sizeof reason) == 0 && reason[0] != '\0') {
    // The reason goes on a line of its own, cut if the message is full.
    appendUtf8Cut(message, sizeof message, "\n", 1);
    appendUtf8Cut(message, sizeof message, reason, sizeof reason);
  }
  showBox(message, kStyleError);
}
