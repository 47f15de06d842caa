/*
 * Routes the messages of the main client to their handlers and passes the rest to the default
 * procedure. Mouse input goes to one handler, which marks a glyph and posts a message back here to
 * open its editor, so the editor starts only after the click has been handled. The table status is
 * reset at creation and the profile written at destruction.
 */
#include "views/main_window.h"

#include "state/editor_state.h"
#include "state/profile.h"
#include "state/recode_module.h"
#include "resources/ids.h"
#include "state/user_messages.h"
#include "views/glyph_table.h"
#include "views/main_window_parts.h"

MRESULT mainWindowProc(HWND window, ULONG msg, MPARAM mp1, MPARAM mp2) {
  switch (msg) {
    case WM_CREATE:
      resetTableStatus();
      return 0;
    case WM_PAINT:
      return paintMainClient(window);
    case WM_SIZE:
      return sizeMainClient(window, mp1, mp2);
    case WM_COMMAND:
      return mainCommand(window, mp1, mp2);
    case WM_INITMENU:
      return initMainMenu(window, mp1, mp2);
    case WM_VSCROLL:
      // A notch of the wheel moves the offset as Up and Down do.
      return mainCommand(window, MPFROMSHORT(SHORT2FROMMP(mp2) == SB_LINEUP ? CMD_UP : CMD_DOWN),
                         MPFROM2SHORT(CMDSRC_OTHER, FALSE));
    // The default procedure would post WM_QUIT here; returning 0 leaves the decision to
    // closeMainWindow.
    case WM_CLOSE:
      closeMainWindow(window);
      return 0;
    case WM_DESTROY:
      writeProfile();
      return 0;
    case WM_ACTIVATE:
      keepFramesTogether();
      return 0;
    case WM_BUTTON1CLICK:
    case WM_BUTTON1DBLCLK:
    case WM_BUTTON2DBLCLK:
    case WM_BUTTON1MOTIONSTART:
    case WM_BUTTON2MOTIONSTART:
    case WM_MOUSEMOVE:
    case WM_BUTTON1MOTIONEND:
    case WM_BUTTON2MOTIONEND:
      return mainMouse(window, msg, mp1, mp2);
    // mp1 carries the cell, column in the low half and row in the high.
    case UM_EDIT_GLYPH:
      editGlyph(mp1);
      return 0;
    case UM_CLOSE_NINE:
      closeNineWindow();
      return 0;
    case UM_OPEN_NINE:
      openNineWindow();
      return 0;
    case UM_ACTIVATE_DIALOG:
      activateActiveDialog();
      return 0;
    case UM_MAIN_SHOWN:
      bindRecodingLibrary();
      return 0;
    case UM_EDIT_NINE_GLYPH:
      editNineGlyph();
      return 0;
    default:
      return WinDefWindowProc(window, msg, mp1, mp2);
  }
}
