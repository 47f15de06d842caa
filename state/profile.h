// The settings profile "pmVexa.ini": window position and five-file history.
#pragma once

#include "platform/pm.h"

void readProfile(HINI profile);
void resetProfile(HINI profile);
void writeProfile();
void rememberWorkingFile();
void recallViewSettings();
void fillHistoryMenu();
// The code page last chosen for a PSF or BDF font (its codePageIndex) in the
// profile; -1 when none is remembered or the record is damaged.
int rememberedFontCodePage();
void rememberFontCodePage(int index);
// The same for the code page of the text preview and the glyph editor's
// character line.
int rememberedPreviewCodePage();
void rememberPreviewCodePage(int index);
