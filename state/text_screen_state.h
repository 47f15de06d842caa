// The text-mode screen window's record: its windows, the screen's cells
// and cursor, its cell width and how it is drawn. One for the process, as
// the window exists at most once; the window procedures change it.
#pragma once

#include "core/screen/screen_fit.h"
#include "core/screen/text_screen.h"
#include "platform/pm.h"

struct TextScreenState {
  HWND frame = NULLHANDLE;  // the window, NULLHANDLE while it is closed
  HWND area = NULLHANDLE;   // the screen's control
  TextScreen screen;
  bool eightDots = false;  // 8-pixel cells for an 8-wide font
  ScreenGeometry geometry;
  ScreenFit fit;
};

TextScreenState& textScreenState();

// The screen shows the bytes anew (an edit, an undo, another offset or
// file): a repaint when the window is open.
void showTextScreenChanges();
