/*
 * Holds the one text-screen record and asks for a repaint of its open control.
 */
#include "state/text_screen_state.h"

namespace {
TextScreenState theScreen;
}  // namespace

TextScreenState& textScreenState() { return theScreen; }

void showTextScreenChanges() {
  if (theScreen.area != NULLHANDLE) WinInvalidateRegion(theScreen.area, NULLHANDLE, FALSE);
}
