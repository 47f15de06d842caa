// Icon 1000 and the About picture 101 (placeholder until the app fills them in).
#include "resources/resource_parts.h"

const PmBitmapDef appBitmaps[] = {{0, nullptr}};
const ULONG appBitmapCount = 0;
