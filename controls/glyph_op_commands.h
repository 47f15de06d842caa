// The commands of the "Знак" menu and their glyph operations.
#pragma once

#include "core/glyph_ops/glyph_ops.h"

// False for a command that is no glyph operation.
bool glyphOpOfCommand(unsigned command, GlyphOp* op);
