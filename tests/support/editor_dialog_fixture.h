// Runs the real glyph editor dialog modally on the offscreen platform and
// acts inside it through the layer's modal hook.
#pragma once

#include <gtest/gtest.h>

#include <functional>

#include "state/editor_state.h"
#include "dialogs/glyph_editor.h"
#include "platform/pm.h"
#include "tests/support/program_fixture.h"

class EditorDialogTest : public ProgramTest {
 protected:
  // Loads the glyph editor dialog with `proc`, places and shows it as the main window
  // does, and calls `act` with the dialog once its opening messages (the
  // load and the fit) have been handled. `act` ends the dialog, e.g. with
  // PmPressButton; the dialog is then destroyed and activeDialog cleared.
  void runEditor(PFNWP proc, const std::function<void(HWND dialog)>& act);

  // Position and size of control 202 as the template creates it, before
  // any fitting (measured with a dialog that has no procedure of its own).
  SWP templateGridPos();

  // Pointer messages to the pixel grid, at the centre of a pixel.
  static MPARAM atPixel(LONG s, int height, int column, int row);
  static void sendToGrid(HWND dialog, ULONG msg, MPARAM mp1);
  static HWND grid(HWND dialog);
  static LONG cellSize(HWND dialog);
};
