// The 9xN record list of the working file, read from the editor's state.
#pragma once

#include "core/nine/nine_records.h"

// From the current file.bytes, file.bytes.size(), glyphHeight and nineOffset.
void buildNineIndex(NineIndex& index);
