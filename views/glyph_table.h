// The main window's glyph table.
#pragma once

#include "platform/pm.h"

void paintGlyphTable(HPS hps, const RECTL* rect);
void repaintCell(int column, int row);
