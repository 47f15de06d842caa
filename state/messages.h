// The program's message boxes: desktop as parent and owner, window id
// ID_MESSAGE_BOX, the caption IDS_APP_TITLE, one OK button. They wait until the box is closed.
#pragma once

#include "platform/pm.h"

void showInfo(ULONG stringId);                      // MB_OK | MB_INFORMATION | MB_MOVEABLE
void showError(ULONG stringId);                     // MB_OK | MB_ERROR | MB_MOVEABLE
void showErrorFor(ULONG stringId, const char* text);  // string as format, its "%s" takes text
// Message 1028 for `path` (of any length: wrapped into lines that fit the
// screen, its middle left out when it would take more than six), with the
// system's text for `error` on a line of its own when error is nonzero, and
// a fourth line naming the backup copy when a failed write left one.
void showFileError(const char* path, unsigned long error, const char* keptBackup = nullptr);
// Message 1028 for `path` with `reason` (a text of the program's own) on a
// line of its own.
void showFileErrorReason(const char* path, const char* reason);
// A question about `path`: string stringId with the path (wrapped as in
// message 1028) in its "%s", the buttons "Да" and "Нет", "Нет" the default
// (Escape and closing the box answer it too). True only for "Да".
bool askAboutFile(ULONG stringId, const char* path);
void showInfoFor(ULONG stringId, const char* text);   // the same as information
// The same, owned by and centred on `frame` (a window other than the main
// one that the user works in, such as the 9xN window).
void showInfoOver(HWND frame, ULONG stringId, const char* text);
