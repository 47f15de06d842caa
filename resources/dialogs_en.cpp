// The English texts of the dialog templates (dialog_*.cpp), by dialog and
// control id; the dialog's own id names its title. Texts that read the
// same in both languages (OK, 8x16, code page numbers) are not repeated.
// englishDialogPlaces moves the few controls whose English text needs more
// room than the Russian layout gives.
#include "resources/ids.h"
#include "resources/resource_parts.h"

// Maps a pair of ids, dialog and control, to an English text, as one flat table covering many
// dialogs. Both ids are needed because DID_OK and DID_CANCEL are shared: DID_OK reads "Save" in
// the glyph editor but "Go to" in the font finder. A row with the same id twice is a title, so the
// exit prompt, whose title is empty, has no such row. Each pair occurs once. An id built from a
// base must match its template: IDC_CP_FIRST + 8 is 560, the choice without a table, while the
// named code pages before it need no row.
const PmItemTextDef englishDialogTexts[] = {
    {IDD_ABOUT, IDD_ABOUT, "About pmVexa"},
    {IDD_ABOUT, IDC_ABOUT_LINE2, "Version " PMVEXA_VERSION},
    {IDD_ABOUT, IDC_ABOUT_LINE3, "Font editor"},
    {IDD_ABOUT, IDC_ABOUT_LINE4, "MIT License, 2026"},

    {IDD_VIEW, IDD_VIEW, "View"},
    {IDD_VIEW, IDC_VIEW_SIZE_GROUP, "Font size"},
    {IDD_VIEW, IDC_VIEW_OFFSET_LABEL, "Offset:"},
    {IDD_VIEW, DID_CANCEL, "Cancel"},
    {IDD_VIEW, IDC_VIEW_NINE_GROUP, "9xN font"},
    {IDD_VIEW, IDC_VIEW_NINE_LABEL, "is placed"},
    {IDD_VIEW, IDC_NINE_ANYWHERE, "anywhere"},
    {IDD_VIEW, IDC_NINE_AFTER, "after 8xN"},
    {IDD_VIEW, IDC_VIEW_NINE_OFFSET_LABEL, "Offset:"},

    {IDD_GLYPH_EDITOR, IDD_GLYPH_EDITOR, "Glyph editor"},
    {IDD_GLYPH_EDITOR, DID_OK, "Save"},
    {IDD_GLYPH_EDITOR, DID_CANCEL, "Cancel"},
    {IDD_GLYPH_EDITOR, IDC_GE_PEN, "Pen  P"},
    {IDD_GLYPH_EDITOR, IDC_GE_LINE, "Line  L"},
    {IDD_GLYPH_EDITOR, IDC_GE_RECTANGLE, "Frame  R"},
    {IDD_GLYPH_EDITOR, IDC_GE_FILLED, "Block  Shift+R"},
    {IDD_GLYPH_EDITOR, IDC_GE_FILL, "Fill  F"},

    {IDD_PROMPT_EXIT, IDC_PROMPT_EXIT_TEXT, "File changed!"},
    {IDD_PROMPT_EXIT, IDC_SAVE_AND_EXIT, "Save and exit"},
    {IDD_PROMPT_EXIT, IDC_EXIT_NO_SAVE, "Exit without saving"},
    {IDD_PROMPT_EXIT, IDC_EXIT_CANCEL, "Cancel"},

    {IDD_PROMPT_OPEN, IDC_PROMPT_OPEN_TEXT, "File changed!"},
    {IDD_PROMPT_OPEN, IDC_SAVE, "Save"},
    {IDD_PROMPT_OPEN, IDC_NO_SAVE, "Don't save"},
    {IDD_PROMPT_OPEN, IDC_OPEN_CANCEL, "Cancel"},

    {IDD_CHECKSUM, IDD_CHECKSUM, "Checksum"},
    {IDD_CHECKSUM, IDC_CK_SIZE_LABEL, "ROM size:"},
    {IDD_CHECKSUM, IDC_CK_STORED_LABEL, "Current checksum:"},
    {IDD_CHECKSUM, IDC_CK_GROUP, "Computed checksums"},
    {IDD_CHECKSUM, IDC_CK_DIRECT_LABEL, "Direct:"},
    {IDD_CHECKSUM, IDC_CK_INVERSE_LABEL, "Inverse:"},
    {IDD_CHECKSUM, IDC_CK_WRITE_DIRECT, "Write"},
    {IDD_CHECKSUM, IDC_CK_WRITE_INVERSE, "Write"},
    {IDD_CHECKSUM, IDC_CK_EXIT, "Exit"},

    {IDD_ROM_ADDRESSING, IDD_ROM_ADDRESSING, "ROM addressing"},
    {IDD_ROM_ADDRESSING, IDC_RA_SOURCE_GROUP, "Source"},
    {IDD_ROM_ADDRESSING, IDC_RA_SOURCE_DIRECT, "direct"},
    {IDD_ROM_ADDRESSING, IDC_RA_SOURCE_INTERLEAVED, "interleaved"},
    {IDD_ROM_ADDRESSING, IDC_RA_RESULT_GROUP, "Result"},
    {IDD_ROM_ADDRESSING, IDC_RA_RESULT_DIRECT, "direct"},
    {IDD_ROM_ADDRESSING, IDC_RA_RESULT_INTERLEAVED, "interleaved"},
    {IDD_ROM_ADDRESSING, IDC_RA_CONVERT, "Convert"},
    {IDD_ROM_ADDRESSING, IDC_RA_EXIT, "Exit"},

    {IDD_RECODE, IDD_RECODE, "Recoding"},
    {IDD_RECODE, IDC_RC_SOURCE_GROUP, "Source"},
    {IDD_RECODE, IDC_RC_RESULT_GROUP, "Result"},
    {IDD_RECODE, IDC_RC_CONVERT, "Convert"},
    {IDD_RECODE, IDC_RC_EXIT, "Exit"},

    {IDD_VIOTBL, IDC_VT_GROUP, "Choose a font"},
    {IDD_VIOTBL, IDC_VT_LIST_LABEL, "code page"},
    {IDD_VIOTBL, IDC_VT_SIZE_GROUP, "font size"},
    {IDD_VIOTBL, IDC_VT_OFFSET_GROUP, "offsets"},

    {IDD_CODE_PAGE, IDD_CODE_PAGE, "Code page"},
    {IDD_CODE_PAGE, IDC_CP_GROUP, "Font characters"},
    {IDD_CODE_PAGE, IDC_CP_FIRST + 8, "no table"},
    {IDD_CODE_PAGE, IDC_CP_OWN, "The font's own characters"},
    {IDD_CODE_PAGE, IDC_CP_EQUIVALENTS, "Console equivalents"},
    {IDD_CODE_PAGE, IDC_CP_PSF1, "PSF1 format"},
    {IDD_CODE_PAGE, IDC_CP_CANCEL, "Cancel"},

    {IDD_KEYS_HELP, IDD_KEYS_HELP, "Keys and mouse"},

    {IDD_TEXT_PREVIEW, IDD_TEXT_PREVIEW, "Text preview"},
    {IDD_TEXT_PREVIEW, IDC_TP_TEXT_LABEL, "Text:"},
    {IDD_TEXT_PREVIEW, IDC_TP_PAGE_LABEL, "Code page:"},
    {IDD_TEXT_PREVIEW, IDC_TP_CLOSE, "Close"},

    {IDD_TEXT_SCREEN, IDD_TEXT_SCREEN, "Text-mode screen"},
    {IDD_TEXT_SCREEN, IDC_TS_EIGHT, "8 dots"},
    {IDD_TEXT_SCREEN, IDC_TS_FORE_LABEL, "Text:"},
    {IDD_TEXT_SCREEN, IDC_TS_BACK_LABEL, "Back:"},
    {IDD_TEXT_SCREEN, IDC_TS_CLEAR, "Clear"},
    {IDD_TEXT_SCREEN, IDC_TS_SNAPSHOT, "Save snapshot..."},
    {IDD_TEXT_SCREEN, IDC_TS_CLOSE, "Close"},

    {IDD_GLYPH_SHAPE, IDD_GLYPH_SHAPE, "Glyph size"},
    {IDD_GLYPH_SHAPE, IDC_SHAPE_WIDTH_LABEL, "Width (1-32):"},
    {IDD_GLYPH_SHAPE, IDC_SHAPE_HEIGHT_LABEL, "Height (1-32):"},
    {IDD_GLYPH_SHAPE, DID_CANCEL, "Cancel"},

    {IDD_NEW_FONT, IDD_NEW_FONT, "New font"},
    {IDD_NEW_FONT, IDC_NF_WIDTH_LABEL, "Width (1-32):"},
    {IDD_NEW_FONT, IDC_NF_HEIGHT_LABEL, "Height (1-32):"},
    {IDD_NEW_FONT, IDC_NF_COUNT_GROUP, "Glyphs"},
    {IDD_NEW_FONT, IDC_NF_PAGE_LABEL, "Characters:"},
    {IDD_NEW_FONT, DID_CANCEL, "Cancel"},

    {IDD_FONT_RESIZE, IDD_FONT_RESIZE, "Font size"},
    {IDD_FONT_RESIZE, IDC_FR_WIDTH_LABEL, "Width (1-32):"},
    {IDD_FONT_RESIZE, IDC_FR_HEIGHT_LABEL, "Height (1-32):"},
    {IDD_FONT_RESIZE, IDC_FR_ROWS_GROUP, "Rows added or removed"},
    {IDD_FONT_RESIZE, IDC_FR_ROWS_BOTTOM, "at the bottom"},
    {IDD_FONT_RESIZE, IDC_FR_ROWS_TOP, "at the top"},
    {IDD_FONT_RESIZE, IDC_FR_ROWS_BOTH, "at both ends"},
    {IDD_FONT_RESIZE, IDC_FR_COLUMNS_GROUP, "Columns"},
    {IDD_FONT_RESIZE, IDC_FR_COLUMNS_RIGHT, "at the right"},
    {IDD_FONT_RESIZE, IDC_FR_COLUMNS_LEFT, "at the left"},
    {IDD_FONT_RESIZE, IDC_FR_COUNT_GROUP, "Glyphs"},
    {IDD_FONT_RESIZE, DID_CANCEL, "Cancel"},
    {IDD_GO_TO_GLYPH, IDD_GO_TO_GLYPH, "Go to glyph"},
    {IDD_GO_TO_GLYPH, IDC_GO_TO_LABEL, "Character, U+0416, glyph or offset:"},
    {IDD_GO_TO_GLYPH, DID_CANCEL, "Cancel"},

    {IDD_FONT_FINDER, IDD_FONT_FINDER, "Find fonts"},
    {IDD_FONT_FINDER, IDC_FF_LIST_LABEL, "Offset, size, layout, score:"},
    {IDD_FONT_FINDER, IDC_FF_PREVIEW_LABEL, "Letters A-Z from the file:"},
    {IDD_FONT_FINDER, DID_OK, "Go to"},
    {IDD_FONT_FINDER, DID_CANCEL, "Cancel"},
};
// Gives the number of rows to code that cannot see the array's full definition, where sizeof would
// not work on it. Dividing the size of the table by the size of one row keeps the count right when
// texts are added or removed, so no end marker is needed. The blank lines between dialogs are only
// for reading and add nothing to the count.
const ULONG englishDialogTextCount = sizeof englishDialogTexts / sizeof englishDialogTexts[0];

const PmItemPlaceDef englishDialogPlaces[] = {
    {0, 0, 0, 0, 0, 0},  // none yet: every English text fits the Russian layout
};
// Written by hand as 0 and not worked out with sizeof as the text count is, because sizeof would
// give 1 and count the placeholder as a real move. The two definitions have to change together:
// once a real row replaces the zeros, this must become the number of rows, or code that goes by
// the count will pass over them.
const ULONG englishDialogPlaceCount = 0;
