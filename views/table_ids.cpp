/*
 * Two stateless switches: one gives the painter the bitmap id for a cell's look, the other turns a
 * navigation command into the step that moves the list's offset.
 */
#include "views/table_ids.h"

#include "resources/ids.h"

unsigned bitmapOfLook(CellLook look) {
  switch (look) {
    case CellLook::kKey: return IDB_KEY;
    case CellLook::kKeyPressed: return IDB_KEY_PRESSED;
    case CellLook::kLabel: return IDB_LABEL;
    case CellLook::kPastEnd: return IDB_PAST_END;
    case CellLook::kKeyCut: return IDB_KEY_CUT;
    case CellLook::kHatch: return IDB_HATCH;
  }
  // Reached only by a value that is none of the cases above.
  return IDB_LABEL;
}

// Writes *step only when it returns true; on false the caller's value stays as it was.
bool offsetStepOfCommand(unsigned command, OffsetStep* step) {
  switch (command) {
    case CMD_LEFT: *step = OffsetStep::kByteBack; return true;
    case CMD_RIGHT: *step = OffsetStep::kByteOn; return true;
    case CMD_UP: *step = OffsetStep::kGlyphBack; return true;
    case CMD_DOWN: *step = OffsetStep::kGlyphOn; return true;
    case CMD_PAGE_UP: *step = OffsetStep::kColumnBack; return true;
    case CMD_PAGE_DOWN: *step = OffsetStep::kColumnOn; return true;
    case CMD_HOME: *step = OffsetStep::kFontBack; return true;
    case CMD_END: *step = OffsetStep::kFontOn; return true;
    default: return false;
  }
}
