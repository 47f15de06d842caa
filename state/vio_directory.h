// The VIOTBL directory of the working file.
#pragma once

#include <cstdint>

#include "core/viotbl/vio_chain.h"

// Picks the row of vioCodePage (the last match, else row 0) and the size of
// sizeChoice; sets vioCodePage, nineChoice IDC_NINE_ANYWHERE, sizeChoice, glyphHeight,
// fontOffset and nineOffset of editorState(). count >= 1.
void selectCodePageFont(const CodePageFonts* table, std::uint16_t count);
void loadVioDirectory();
void releaseVioDirectory();
