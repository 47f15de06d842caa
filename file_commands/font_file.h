// Loading the shown font from a font file of its own (PSF, BDF, PCF, C, or
// raw bytes of exactly its size) and writing it to one.
#pragma once

#include "platform/pm.h"

void importFont(HWND owner);
void exportFont(HWND owner);
