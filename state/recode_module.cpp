/*
 * Loads and frees the recoding library, keeping its handle and its procedure as a pair in
 * editorState().tools: after a bind both are set or neither is, so recodeProc alone tells whether
 * recoding is available.
 */
#include "state/recode_module.h"

#include "resources/ids.h"
#include "state/editor_state.h"
#include "state/messages.h"

void bindRecodingLibrary() {
  EditorState& s = editorState();
  if (s.tools.recodeLibrary != NULLHANDLE) return;
  s.tools.recodeLibrary = WinLoadLibrary(s.windows.anchorBlock, "XLTKIT");
  if (s.tools.recodeLibrary != NULLHANDLE) {
    s.tools.recodeProc = WinLoadProcedure(s.windows.anchorBlock, s.tools.recodeLibrary, "reCode");
  }
  // Covers both failures, no library and a library without reCode; only the second has a handle to
  // give back.
  if (s.tools.recodeProc == nullptr) {
    if (s.tools.recodeLibrary != NULLHANDLE)
      WinDeleteLibrary(s.windows.anchorBlock, s.tools.recodeLibrary);
    s.tools.recodeLibrary = NULLHANDLE;
    showInfo(IDS_NO_RECODE_MODULE);
  }
}

void releaseRecodingLibrary() {
  EditorState& s = editorState();
  if (s.tools.recodeProc != nullptr) WinDeleteProcedure(s.windows.anchorBlock, s.tools.recodeProc);
  s.tools.recodeProc = nullptr;
  if (s.tools.recodeLibrary != NULLHANDLE)
    WinDeleteLibrary(s.windows.anchorBlock, s.tools.recodeLibrary);
  s.tools.recodeLibrary = NULLHANDLE;
}
