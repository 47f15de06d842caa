// The layer's rectangle of a grid rectangle from core/.
#pragma once

#include "core/table/grid_rect.h"
#include "platform/pm.h"

inline RECTL toRectl(const GridRect& r) { return RECTL{r.xLeft, r.yBottom, r.xRight, r.yTop}; }
