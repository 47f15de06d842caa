// Cell bitmaps IDB_KEY to IDB_HATCH of the glyph tables, 26 by 26 pixels. The XPM
// files are drawn by scripts/make_cell_bitmaps.py; XPM text is C, so they
// are compiled in as they stand.
#include "resources/ids.h"
#include "resources/resource_parts.h"

#include "resources/bitmaps/cell_hatch.xpm"
#include "resources/bitmaps/cell_key.xpm"
#include "resources/bitmaps/cell_key_cut.xpm"
#include "resources/bitmaps/cell_key_pressed.xpm"
#include "resources/bitmaps/cell_label.xpm"
#include "resources/bitmaps/cell_past_end.xpm"

const PmBitmapDef cellBitmaps[] = {
    {IDB_KEY, cell_key},
    {IDB_KEY_PRESSED, cell_key_pressed},
    {IDB_LABEL, cell_label},
    {IDB_PAST_END, cell_past_end},
    {IDB_KEY_CUT, cell_key_cut},
    {IDB_HATCH, cell_hatch},
};
const ULONG cellBitmapCount = sizeof cellBitmaps / sizeof cellBitmaps[0];
