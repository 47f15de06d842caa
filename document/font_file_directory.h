// The fonts of a CPI or .cp document as a VIOTBL directory: its code pages
// in the code-page chooser, Insert and Delete stepping through them, F5, F6,
// F7 and the size dialog picking the font of that height, the status naming
// the code page, all as for a VIOTBL file.
#pragma once

#include <vector>

#include "core/viotbl/vio_chain.h"
#include "document/font_file_document.h"

// One row per code page of the document's 8-wide fonts of 8, 14 and 16
// rows that lie in the file as rows (fonts of other shapes are not listed);
// none for other documents.
std::vector<CodePageFonts> fontFileDirectory(const FontFileDocument& document);
// After loadVioDirectory found no VIOTBL chain: the directory of a CPI or
// .cp document, the font of the remembered code page and the size in view
// chosen from it. False when the working file is no such document.
bool loadFontFileDirectory();
