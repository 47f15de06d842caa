// Placeholder until its subsystem is built.
#include "document/font_file.h"

void importFont(HWND) {}
void exportFont(HWND) {}
