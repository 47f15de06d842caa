/*
 * Assembles separately defined dialogs, bitmaps, menus, strings and English texts into one
 * PmResourceSet kept in function-local statics. The first call copies the dialog and bitmap parts
 * into contiguous arrays; a non-null strings pointer then marks the set as filled. Later calls
 * return the same address, so callers may keep the pointer.
 */
#include "resources/resources.h"

#include "resources/resource_parts.h"

const PmResourceSet* programResources() {
  static const PmDialogDef* const dialogParts[] = {
      &aboutDialog,      &viewSettingsDialog,  &glyphEditorDialog,
      &promptExitDialog, &promptOpenDialog,    &checksumDialog,
      &romAddressingDialog, &recodingDialog,   &viotblDialog,
      &codePageDialog, &keysHelpDialog, &fontFinderDialog, &textPreviewDialog,
      &glyphShapeDialog, &textScreenDialog, &newFontDialog, &fontResizeDialog, &goToGlyphDialog};
  // Sized from dialogParts, so a dialog added to that list gets its slot here without a second
  // edit.
  static PmDialogDef dialogs[sizeof dialogParts / sizeof dialogParts[0]];
  static PmBitmapDef bitmaps[32];
  static const PmLanguageDef english{PMLANG_ENGLISH,
                                     englishStrings,
                                     englishStringCount,
                                     englishMenuTexts,
                                     englishMenuTextCount,
                                     englishDialogTexts,
                                     englishDialogTextCount,
                                     englishDialogPlaces,
                                     englishDialogPlaceCount};
  static PmResourceSet set{};
  if (set.strings == nullptr) {
    ULONG dialogCount = 0;
    for (const PmDialogDef* part : dialogParts) dialogs[dialogCount++] = *part;
    ULONG bitmapCount = 0;
    // The shared counter puts appBitmaps behind cellBitmaps, and the bound stops either loop at
    // the array's 32 slots.
    for (ULONG i = 0; i < cellBitmapCount && bitmapCount < 32; ++i) bitmaps[bitmapCount++] = cellBitmaps[i];
    for (ULONG i = 0; i < appBitmapCount && bitmapCount < 32; ++i) bitmaps[bitmapCount++] = appBitmaps[i];
    set = PmResourceSet{programMenus, programMenuCount, programAccelTables, programAccelTableCount,
                        programStrings, programStringCount, dialogs, dialogCount,
                        bitmaps, bitmapCount, &english, 1};
  }
  return &set;
}
