// The character table of a code page, from the system's iconv.
#pragma once

#include "core/interchange/code_pages.h"

// The table of `page`; empty (as for CodePage::None) when the system cannot
// decode the page. False then, true otherwise.
bool loadCodePageTable(CodePage page, CodePageTable* table);
