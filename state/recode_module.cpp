/*
 * Binds and frees the recoding procedure, with both handles held in editorState().
 */
#include "state/recode_module.h"

#include "resources/ids.h"
#include "state/editor_state.h"
#include "state/messages.h"

void bindRecodingLibrary() {
  EditorState& s = editorState();
  // A bound library is kept; after a failed attempt the handle is null, so another call tries
  // again.
  if (s.recodeLibrary != NULLHANDLE) return;
  s.recodeLibrary = WinLoadLibrary(s.anchorBlock, "XLTKIT");
  if (s.recodeLibrary != NULLHANDLE) {
    s.recodeProc = WinLoadProcedure(s.anchorBlock, s.recodeLibrary, "reCode");
  }
  if (s.recodeProc == nullptr) {
    // A library without the procedure is unloaded, so a kept handle comes with a procedure.
    if (s.recodeLibrary != NULLHANDLE) WinDeleteLibrary(s.anchorBlock, s.recodeLibrary);
    s.recodeLibrary = NULLHANDLE;
    showInfo(IDS_NO_RECODE_MODULE);
  }
}

void releaseRecodingLibrary() {
  EditorState& s = editorState();
  // The procedure goes before the library it came from.
  if (s.recodeProc != nullptr) WinDeleteProcedure(s.anchorBlock, s.recodeProc);
  s.recodeProc = nullptr;
  if (s.recodeLibrary != NULLHANDLE) WinDeleteLibrary(s.anchorBlock, s.recodeLibrary);
  s.recodeLibrary = NULLHANDLE;
}
