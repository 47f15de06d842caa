// The font finder dialog ("Опции" > "Найти шрифты", Ctrl+F): the fonts that
// core/finder finds in the working file, best first, with the letters A to Z
// of the selected one drawn from the file. Choosing one (double click, Enter
// or "Перейти") shows it: fontOffset and the size, for a 9xN list nineOffset
// placed anywhere; the view goes into the history. A font of an interleaved
// ROM image is shown after the file is converted to direct addressing, which
// the user is asked first. A font the program cannot show (one inside a
// gzip member of a larger file) is listed; selecting it says why in the
// status line. A file larger than the background threshold is
// scanned on a worker thread, with a progress bar and "Отмена" to stop it.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>

#include "platform/pm.h"

MRESULT fontFinderProc(HWND dialog, ULONG msg, MPARAM mp1, MPARAM mp2);
// The window procedures of the preview area and of the progress bar.
MRESULT finderPreviewProc(HWND window, ULONG msg, MPARAM mp1, MPARAM mp2);
MRESULT finderBarProc(HWND window, ULONG msg, MPARAM mp1, MPARAM mp2);

// Files of more bytes than this are scanned on a worker thread.
constexpr std::uint32_t kFinderBackgroundBytes = 64u * 1024u * 1024u;
// For the tests: a smaller threshold (kFinderBackgroundBytes restores it).
void setFinderBackgroundThreshold(std::uint32_t bytes);
// For the tests: called on the worker before it scans, with the stop
// request the scan will see; empty for none.
void setFinderWorkerGate(std::function<void(const std::atomic<bool>& cancel)> gate);

// True while the finder's dialog scans on its worker thread.
bool finderScanRunning();
// Stops that scan and ends the dialog as "Отмена" does. The main window's
// close calls it first, then closes as it would without a scan.
void endFinderScan();

// Where the preview draws the top left pixel of letter i (0 = A) of a font
// whose glyphs take width x height window pixels, in an area of the given
// size: the letters in rows as they fit. False for a letter left out (the
// rows that fit the height hold fewer than 26).
bool finderLetterAt(const RECTL& area, unsigned width, unsigned height, unsigned letter, POINTL* at);
// Device pixels per font pixel in the preview: 1, or the screen's scale
// when it has several device pixels to a window pixel and the letters
// would not all fit at one window pixel each.
unsigned finderPreviewScale(const RECTL& area, unsigned width, unsigned height, unsigned deviceScale);
