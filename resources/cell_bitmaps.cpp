// Cell bitmaps 1010 to 1015 (placeholder until the glyph table fills them in).
#include "resources/resource_parts.h"

const PmBitmapDef cellBitmaps[] = {{0, nullptr}};
const ULONG cellBitmapCount = 0;
