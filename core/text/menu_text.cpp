/*
 * Builds a menu item text: row 0 and "a~b" give "~1 a~~b", a null name "~1 ".
 */
#include "core/text/menu_text.h"

std::string historyItemText(int row, const char* fileName) {
  std::string text = "~";
  text += static_cast<char>('1' + row);
  text += ' ';
  for (const char* p = fileName; p != nullptr && *p != '\0'; ++p) {
    text += *p;
    if (*p == '~') text += '~';
  }
  return text;
}
