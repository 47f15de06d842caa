// A code page's name as the dialogs show it: the number or name of the page
// ("866", "KOI8-R"), and for no table the string table's words, so that it
// follows the interface language.
#pragma once

#include <string>

#include "core/interchange/code_pages.h"

std::string shownCodePageName(CodePage page);
