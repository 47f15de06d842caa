// Hooks through which tests see and answer modal dialogs and message boxes,
// and act from inside the main message loop, without timers. A library of
// its own (pm_testing) that only the tests and benchmarks link; the program
// keeps only the empty places where the hooks are called.
#pragma once

#include <functional>
#include <string>

#include "platform/pm.h"
#include "platform/window/pm_modal_info.h"

// Called once for every modal dialog, message box and file dialog, from
// inside its modal loop, as soon as the posted messages that its opening
// produced have been handled. The handler may inspect and change the windows
// and answer through the functions below; if it leaves the modal window
// open, the loop goes on as usual. An empty function removes the hook; with
// no hook the modal windows wait for the real user.
void PmSetModalHook(std::function<void(const PmModalInfo&)> hook);

// Called by WinGetMsg of the outermost loop each time the queue is empty,
// before it waits. An empty function removes the hook.
void PmSetIdleHook(std::function<void()> hook);

// Handles every posted message now queued (and those they post), without
// waiting; returns when the queue is empty.
void PmProcessPending();

// Answers for modal windows.
void PmPressButton(HWND dialog, ULONG buttonId);  // as a user's click on the button
void PmPressEnter(HWND dialog);                   // the default button
void PmPressEscape(HWND dialog);                  // command DID_CANCEL
// File dialog: choose `path` (DID_OK) or cancel (path null).
void PmAnswerFileDialog(HWND fileDialog, PCSZ path);

// Inspection of any window.
std::string PmWindowText(HWND hwnd);
ULONG PmBackingPixel(HWND hwnd, LONG x, LONG y);  // 0xRRGGBB at window coordinates (y up)
// The size at which a bitmap control shows its picture (0 x 0 for none).
SIZEL PmShownBitmapSize(HWND bitmapControl);
