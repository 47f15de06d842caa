// Placeholder until its subsystem is built.
#include "views/glyph_table.h"

void paintGlyphTable(HPS, const RECTL*) {}
void repaintCell(int, int) {}
