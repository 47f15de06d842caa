/*
 * Translates menu command ids into glyph operations, so that a caller can try a command here and
 * handle it elsewhere on false.
 */
#include "controls/glyph_op_commands.h"

#include "resources/ids.h"

bool glyphOpOfCommand(unsigned command, GlyphOp* op) {
  switch (command) {
    case IDM_FLIP_LEFT_RIGHT: *op = GlyphOp::FlipLeftRight; return true;
    case IDM_FLIP_TOP_BOTTOM: *op = GlyphOp::FlipTopBottom; return true;
    case IDM_INVERT: *op = GlyphOp::Invert; return true;
    case IDM_EMBOLDEN: *op = GlyphOp::Embolden; return true;
    case IDM_SHIFT_LEFT: *op = GlyphOp::ShiftLeft; return true;
    case IDM_SHIFT_RIGHT: *op = GlyphOp::ShiftRight; return true;
    case IDM_SHIFT_UP: *op = GlyphOp::ShiftUp; return true;
    case IDM_SHIFT_DOWN: *op = GlyphOp::ShiftDown; return true;
    // *op is not written here; read it only after true.
    default: return false;
  }
}
