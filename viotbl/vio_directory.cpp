// Placeholder until its subsystem is built.
#include "viotbl/vio_directory.h"

// Stubs with fixed answers: no data counts as a chain, the page count is 0, and the other calls
// change nothing.
int isVioChain(const std::uint8_t*, std::uint32_t) { return 0; }
unsigned countCodePages(const std::uint8_t*, std::uint32_t) { return 0; }
void buildCodePageFonts(const std::uint8_t*, std::uint32_t, CodePageFonts*, std::uint16_t) {}
void selectCodePageFont(const CodePageFonts*, std::uint16_t) {}
void loadVioDirectory() {}
void releaseVioDirectory() {}
