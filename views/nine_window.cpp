// The 9xN font window: client procedure of class "nineWindow". It shows the
// 9xN record list at nineOffset in the 17 by 17 cell table of the main
// window and talks to the main window only through posted messages.
#include "views/nine_window.h"

#include <cstdio>

#include "state/editor_state.h"
#include "state/user_messages.h"
#include "core/font/font_size.h"
#include "resources/ids.h"
#include "core/table/navigation.h"
#include "core/nine/nine_rules.h"
#include "state/nine_index.h"
#include "views/nine_window_parts.h"
#include "views/table_ids.h"

namespace {

// Whether the status field says "no records" now; -1 before the first paint
// of a window.
int shownNoRecords = -1;

// The window opens only where at least one whole record fits, and only
// beside an 8xN view: its records hold 8-wide rows of the view's height.
MRESULT creationCheck() {
  EditorState& s = editorState();
  s.drag.shownNineOffset = 0;
  s.drag.shownNineSize = IDC_SIZE_8X8;
  shownNoRecords = -1;
  const bool fits =
      s.view.glyphWidth == 8 &&
      nineListFits(s.file.bytes.size(), static_cast<std::uint32_t>(s.view.glyphHeight),
                   s.view.fontOffset, s.view.nineChoice, s.view.nineOffset);
  return MRFROMLONG(fits ? 0 : 1);
}

// Keeps the two frames together: a dialog that runs takes the activation
// back; otherwise the main frame comes up right behind this one.
void activate(HWND client) {
  const EditorState& s = editorState();
  if (s.windows.activeDialog != NULLHANDLE) {
    WinPostMsg(s.windows.mainClient, UM_ACTIVATE_DIALOG, MPVOID(), MPVOID());
  } else {
    WinSetWindowPos(s.windows.mainFrame, HWND_TOP, 0, 0, 0, 0, SWP_ZORDER);
  }
  WinSetWindowPos(nineFrameOf(client), HWND_TOP, 0, 0, 0, 0, SWP_ZORDER);
}

void updateStatusTexts(HWND client) {
  EditorState& s = editorState();
  const HWND menu = WinWindowFromID(nineFrameOf(client), FID_MENU);
  if (s.view.nineOffset != s.drag.shownNineOffset) {
    char text[16];
    std::snprintf(text, sizeof text, "%lu", static_cast<unsigned long>(s.view.nineOffset));
    WinSendMsg(menu, MM_SETITEMTEXT, MPFROMSHORT(IDM_NINE_STATUS_OFFSET), MPFROMP(text));
    s.drag.shownNineOffset = s.view.nineOffset;
  }
  if (s.view.sizeChoice != s.drag.shownNineSize) {
    const std::int32_t height = glyphHeightOfSize(s.view.sizeChoice);
    s.view.sizeChoice = sizeOfGlyphHeight(height);
    char text[16];
    std::snprintf(text, sizeof text, "9x%d", static_cast<int>(height));
    WinSendMsg(menu, MM_SETITEMTEXT, MPFROMSHORT(IDM_NINE_STATUS_SIZE), MPFROMP(text));
    s.drag.shownNineSize = s.view.sizeChoice;
  }
}

// An empty table says why: no record list begins at the offset.
void updateStatusNote(HWND client) {
  NineIndex index;
  buildNineIndex(index);
  bool any = false;
  for (const std::uint8_t* glyph : index.glyph) any = any || glyph != nullptr;
  if (shownNoRecords == (any ? 0 : 1)) return;
  shownNoRecords = any ? 0 : 1;
  char text[64] = "";
  if (!any)
    WinLoadString(editorState().windows.anchorBlock, NULLHANDLE, IDS_NINE_NO_RECORDS, sizeof text,
                  text);
  const HWND menu = WinWindowFromID(nineFrameOf(client), FID_MENU);
  WinSendMsg(menu, MM_SETITEMTEXT, MPFROMSHORT(IDM_NINE_STATUS_NOTE), MPFROMP(text));
}

void paint(HWND client) {
  updateStatusTexts(client);
  updateStatusNote(client);
  RECTL update{};
  HPS hps = WinBeginPaint(client, NULLHANDLE, &update);
  paintNineTable(hps, &update);
  WinEndPaint(hps);
}

MRESULT command(HWND client, ULONG msg, MPARAM mp1, MPARAM mp2) {
  EditorState& s = editorState();
  const USHORT id = SHORT1FROMMP(mp1);
  if (id == CMD_EXIT) {
    WinPostMsg(client, WM_CLOSE, MPVOID(), MPVOID());
    return MRFROMLONG(0);
  }
  if (id == IDM_UNDO || id == IDM_REDO) {
    // The history belongs to the main window, which repaints both.
    WinPostMsg(s.windows.mainClient, WM_COMMAND, mp1, mp2);
    return MRFROMLONG(0);
  }
  if (nineKeyCommand(client, id)) return MRFROMLONG(0);
  OffsetStep step{};
  if (!offsetStepOfCommand(id, &step)) return WinDefWindowProc(client, msg, mp1, mp2);
  std::uint32_t offset = s.view.nineOffset;
  if (moveOffset(step, s.file.bytes.size(), static_cast<std::uint32_t>(s.view.glyphHeight),
                 offset)) {
    s.view.nineOffset = offset;
    WinInvalidateRegion(client, NULLHANDLE, FALSE);
  }
  return MRFROMLONG(0);
}

}  // namespace

HWND nineFrameOf(HWND client) {
  const HWND frame = editorState().windows.nineFrame;
  return frame != NULLHANDLE ? frame : WinQueryWindow(client, QW_PARENT);
}

MRESULT nineWindowProc(HWND window, ULONG msg, MPARAM mp1, MPARAM mp2) {
  // While a modal dialog runs the window takes no commands and no mouse
  // input; it still paints, closes, goes away and hands the activation on.
  if (editorState().windows.activeDialog != NULLHANDLE && msg != WM_CREATE && msg != WM_ACTIVATE &&
      msg != WM_PAINT && msg != WM_CLOSE && msg != WM_DESTROY) {
    return WinDefWindowProc(window, msg, mp1, mp2);
  }
  switch (msg) {
    case WM_CREATE:
      return creationCheck();
    case WM_ACTIVATE:
      activate(window);
      return MRFROMLONG(0);
    case WM_PAINT:
      paint(window);
      return MRFROMLONG(0);
    case WM_CLOSE:
      WinPostMsg(editorState().windows.mainClient, UM_CLOSE_NINE, MPVOID(), MPVOID());
      return MRFROMLONG(0);
    case WM_DESTROY:
      // No drag outlives the window it started in: its drag window would
      // stay on the screen and the drag state would stay set.
      nineAbandonDrag(window);
      return WinDefWindowProc(window, msg, mp1, mp2);
    case WM_COMMAND:
      return command(window, msg, mp1, mp2);
    case WM_VSCROLL:
      // A notch of the wheel does what Up and Down do here.
      return command(window, WM_COMMAND, MPFROMSHORT(SHORT2FROMMP(mp2) == SB_LINEUP ? CMD_UP : CMD_DOWN),
                     MPFROM2SHORT(CMDSRC_OTHER, FALSE));
    case WM_MOUSEMOVE:
      return nineTrackDrag(window, msg, mp1, mp2);
    case WM_BUTTON1CLICK:
    case WM_BUTTON1DBLCLK:
      return nineOpenEditor(window, mp1);
    case WM_BUTTON2DBLCLK:
      return nineClearGlyph(window, mp1);
    case WM_BUTTON1MOTIONSTART:
      return nineStartDrag(window, mp1, true);
    case WM_BUTTON2MOTIONSTART:
      return nineStartDrag(window, mp1, false);
    case WM_BUTTON1MOTIONEND:
      return nineDropExchangeOrMove(window, mp1);
    case WM_BUTTON2MOTIONEND:
      return nineDropCopy(window, mp1);
    case UM_DROP_ON_NINE:
      return nineDropFromMain(window, mp1, mp2);
    default:
      return WinDefWindowProc(window, msg, mp1, mp2);
  }
}
