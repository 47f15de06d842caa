// Where the windows' ids meet the table logic of core/: the bitmap that
// paints each look of a cell, and the offset step of each navigation
// command.
#pragma once

#include "core/table/glyph_grid.h"
#include "core/table/navigation.h"

// IDB_KEY .. IDB_HATCH.
unsigned bitmapOfLook(CellLook look);

// CMD_LEFT .. CMD_END; false for any other command.
bool offsetStepOfCommand(unsigned command, OffsetStep* step);
