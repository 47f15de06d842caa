#include "core/text/main_title.h"

#include "core/text/utf8_text.h"

void composeMainTitle(char* out, std::size_t outSize, const char* prefix, const char* path) {
  copyUtf8Cut(out, outSize, prefix, kTitlePrefixChars);
  // Count what the prefix took in characters, so that the whole stays
  // within the title's limit.
  std::size_t prefixChars = 0;
  for (const char* p = out; *p != '\0'; ++p) {
    if ((static_cast<unsigned char>(*p) & 0xC0) != 0x80) ++prefixChars;
  }
  std::size_t pathChars = kTitleChars - prefixChars;
  if (pathChars > kTitlePathChars) pathChars = kTitlePathChars;
  appendUtf8Cut(out, outSize, path, pathChars);
}
