#include "app/window_classes.h"

#include "state/editor_state.h"
#include "controls/glyph_images.h"
#include "controls/pixel_editor.h"
#include "controls/screen_colours.h"
#include "controls/text_screen_area.h"
#include "resources/ids.h"
#include "views/drag_window.h"
#include "dialogs/font_finder_dialog.h"
#include "views/main_window.h"
#include "views/nine_window.h"

ULONG registerWindowClasses(HAB hab) {
  struct ClassDef {
    PCSZ name;
    PFNWP proc;
    ULONG style;
    ULONG failureMessage;
  };
  static const ClassDef classes[] = {
      {"vexaWindow", mainWindowProc, 0, IDS_ERR_MAIN_CLASS},
      {"nineWindow", nineWindowProc, 0, IDS_ERR_NINE_CLASS},
      {"vexaEditor", pixelEditorProc, 0, IDS_ERR_EDITOR_CLASS},
      {"vexaDrag", dragWindowProc, CS_SAVEBITS | CS_SYNCPAINT, IDS_ERR_DRAG_CLASS},
      {"vexaFinderPreview", finderPreviewProc, 0, IDS_ERR_FINDER_CLASS},
      {"vexaFinderBar", finderBarProc, 0, IDS_ERR_FINDER_CLASS},
      {"vexaTextPreview", textPreviewProc, 0, IDS_ERR_PREVIEW_CLASS},
      {"vexaGlyphPreview", glyphPreviewProc, 0, IDS_ERR_PREVIEW_CLASS},
      {"vexaTextScreen", textScreenAreaProc, 0, IDS_ERR_SCREEN_CLASS},
      {"vexaScreenColours", screenColoursProc, 0, IDS_ERR_SCREEN_CLASS},
  };
  for (const ClassDef& c : classes) {
    if (!WinRegisterClass(hab, c.name, c.proc, c.style, 0)) return c.failureMessage;
  }
  return 0;
}

HWND createMainFrame(PCSZ title) {
  EditorState& s = editorState();
  ULONG flags = FCF_TITLEBAR | FCF_SYSMENU | FCF_MENU | FCF_MINBUTTON | FCF_MAXBUTTON |
                FCF_DLGBORDER | FCF_TASKLIST | FCF_ICON | FCF_ACCELTABLE;
  static_assert((FCF_TITLEBAR | FCF_SYSMENU | FCF_MENU | FCF_MINBUTTON | FCF_MAXBUTTON |
                 FCF_DLGBORDER | FCF_TASKLIST | FCF_ICON | FCF_ACCELTABLE) == 0xC937);
  HWND client = NULLHANDLE;
  HWND frame = WinCreateStdWindow(HWND_DESKTOP, WS_VISIBLE, &flags, "vexaWindow", title, 0,
                                  NULLHANDLE, ID_MAIN_WINDOW, &client);
  s.windows.mainFrame = frame;
  s.windows.mainClient = frame ? client : NULLHANDLE;
  return frame;
}

BOOL placeMainFrame() {
  EditorState& s = editorState();
  // What the frame adds around the client as far as it is known before the
  // frame is shown (its menu bar; a window manager's decoration comes once
  // it frames the window): the frame then appears at once around a client
  // of the wanted size, and the first paint, which measures the overhead
  // again, usually has nothing left to change.
  RECTL frame = {0, 0, s.windows.clientWidth, s.windows.clientHeight};
  if (s.windows.fitPending && WinCalcFrameRect(s.windows.mainFrame, &frame, FALSE)) {
    s.windows.frameExtraWidth = frame.xRight - frame.xLeft - s.windows.clientWidth;
    s.windows.frameExtraHeight = frame.yTop - frame.yBottom - s.windows.clientHeight;
  }
  static_assert((SWP_SIZE | SWP_MOVE | SWP_SHOW | SWP_ACTIVATE) == 0x8B);
  return WinSetWindowPos(s.windows.mainFrame, HWND_TOP, s.profile.windowX, s.profile.windowY,
                         s.windows.clientWidth + s.windows.frameExtraWidth,
                         s.windows.clientHeight + s.windows.frameExtraHeight,
                         SWP_SIZE | SWP_MOVE | SWP_SHOW | SWP_ACTIVATE);
}
