// Placeholder until its subsystem is built.
#include "document/file_io.h"

int readWholeFile(const char*, std::uint8_t** buffer, std::uint32_t* length) { *buffer = nullptr; *length = 0; return 1; }
void releaseFileBuffer(std::uint8_t*) {}
int writeWholeFile(const char*, const std::uint8_t*, std::uint32_t) { return 1; }
void setMaskFromPath(char* mask, const char*) { mask[0] = 0; }
