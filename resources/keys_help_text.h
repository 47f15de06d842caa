// The lines of the key and mouse list (dialog 600), one string each: the
// Russian ones (keys_help_text.cpp) and the English ones (keys_help_text_en.cpp).
#pragma once

extern const char* const keysHelpLines[];
extern const unsigned keysHelpLineCount;
extern const char* const englishKeysHelpLines[];
extern const unsigned englishKeysHelpLineCount;

// The lines in the interface language.
struct KeysHelpList {
  const char* const* lines;
  unsigned count;
};
KeysHelpList keysHelpList();
