// The main window's title while a file is loaded: a prefix and the start of
// the file's path, counted in characters and cut at character boundaries.
#pragma once

#include <cstddef>

constexpr std::size_t kTitleChars = 60;        // the whole title
constexpr std::size_t kTitlePrefixChars = 59;  // the prefix as loaded
constexpr std::size_t kTitlePathChars = 50;    // the path's part
// A title buffer that holds kTitleChars characters of up to 4 UTF-8 bytes.
constexpr std::size_t kTitleBytes = kTitleChars * 4 + 1;

// out = the first 59 characters of prefix, then the first 50 characters of
// path, the whole at most 60 characters and at most outSize - 1 bytes.
void composeMainTitle(char* out, std::size_t outSize, const char* prefix, const char* path);
