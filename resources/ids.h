// Resource and control ids shared by the resource tables and the code.
#pragma once

// Strings.
constexpr unsigned IDS_APP_TITLE = 1020;
constexpr unsigned IDS_TITLE_PREFIX = 1021;
constexpr unsigned IDS_ERR_MAIN_CLASS = 1022;
constexpr unsigned IDS_ERR_DRAG_CLASS = 1023;
constexpr unsigned IDS_ERR_MAIN_WINDOW = 1024;
constexpr unsigned IDS_TOO_MANY_ARGS = 1025;
constexpr unsigned IDS_HELP = 1026;
constexpr unsigned IDS_BAD_ARGS = 1027;
constexpr unsigned IDS_FILE_NOT_ACCESSIBLE = 1028;
constexpr unsigned IDS_NO_FILE_NAME = 1029;
constexpr unsigned IDS_WINDOW_POS_KEY = 1030;
constexpr unsigned IDS_HISTORY_KEY_FORMAT = 1031;
constexpr unsigned IDS_ERR_NINE_CLASS = 1032;
constexpr unsigned IDS_NINE_TITLE = 1033;
constexpr unsigned IDS_ERR_EDITOR_CLASS = 1034;
constexpr unsigned IDS_LOAD_FONT_TITLE = 1035;
constexpr unsigned IDS_UNLOAD_FONT_TITLE = 1036;
constexpr unsigned IDS_NO_RECODE_MODULE = 1037;
constexpr unsigned IDS_FONT_PLACED = 1038;       // "%s": the number of glyphs
constexpr unsigned IDS_FONT_OTHER_HEIGHT = 1039;  // "%s": both heights
constexpr unsigned IDS_FONT_UNREADABLE = 1040;    // "%s": the path and what is wrong
constexpr unsigned IDS_CODE_PAGE_KEY = 1041;      // profile key of the chosen code page
constexpr unsigned IDS_ERR_FINDER_CLASS = 1042;  // the font finder's preview and bar
constexpr unsigned IDS_PREVIEW_CODE_PAGE_KEY = 1043;  // profile key: the text preview's code page
constexpr unsigned IDS_PREVIEW_SAMPLE = 1044;     // the text preview's first line
constexpr unsigned IDS_NINE_NO_RECORDS = 1045;    // 9xN status: no record list at the offset
constexpr unsigned IDS_ERR_PREVIEW_CLASS = 1046;  // the text and glyph preview controls
constexpr unsigned IDS_ERR_SCREEN_CLASS = 1160;   // the text-mode screen's controls
constexpr unsigned IDS_SNAPSHOT_TITLE = 1161;     // the snapshot's file dialog
constexpr unsigned IDS_GE_CODE = 1047;      // glyph editor: "%s" the code in hex and decimal
constexpr unsigned IDS_GE_NO_CHAR = 1048;   // glyph editor: the code page has no character there
constexpr unsigned IDS_FINDER_SHOWN_OF = 1049;    // "%u", "%u": fonts listed, fonts found
constexpr unsigned IDS_SHAPE_OUT_OF_RANGE = 1051;  // the size dialog's refusal
// Texts that code fills in; "%s", "%d", "%u", "%zu" as the comment says.
constexpr unsigned IDS_NO_DISPLAY = 1060;            // standard error: DISPLAY empty
constexpr unsigned IDS_DISPLAY_FAILED = 1061;        // "%s": the DISPLAY value
constexpr unsigned IDS_FONT_HEIGHTS = 1062;          // "%s", "%s": the file's, the current shape
constexpr unsigned IDS_FF_DIRECT = 1063;             // the finder's layouts
constexpr unsigned IDS_FF_INTERLEAVED = 1064;
constexpr unsigned IDS_FF_NINE = 1065;
constexpr unsigned IDS_FF_CODE_PAGE = 1066;
constexpr unsigned IDS_FF_NOT_VIEWABLE_MARK = 1067;  // after a row the program cannot show
constexpr unsigned IDS_FF_NONE_FOUND = 1068;
constexpr unsigned IDS_FF_FOUND = 1069;              // "%zu": the number of fonts
constexpr unsigned IDS_FF_PROGRESS = 1070;           // "%u": percent done
constexpr unsigned IDS_FF_CANCELLED = 1071;
constexpr unsigned IDS_FF_ASK_DIRECT = 1072;
constexpr unsigned IDS_FF_CAPTION = 1073;
constexpr unsigned IDS_FF_NOT_VIEWABLE = 1074;
constexpr unsigned IDS_FF_NO_MEMORY = 1075;
constexpr unsigned IDS_CP_NONE = 1076;              // the code page "none" in lists and labels
constexpr unsigned IDS_FF_PART = 1077;              // "%u", "%u": the first and last code of a part font
constexpr unsigned IDS_FF_PACKED = 1078;            // "%s", "%u": the compression, where its stream starts
constexpr unsigned IDS_NO_MEMORY_UNPACKED = 1079;   // a gzip file has no room once unpacked
constexpr unsigned IDS_FF_PACKED_WHY = 1099;        // "%s": why a font in a compressed stream cannot be chosen
constexpr unsigned IDS_ASK_CHANGED_ON_DISK = 1084;  // "%s": the file another program wrote since it was opened
constexpr unsigned IDS_ASK_NO_BACKUP = 1085;        // "%s": a file to be written in place without a backup
constexpr unsigned IDS_BACKUP_KEPT = 1090;       // "%s": the backup a failed save left
constexpr unsigned IDS_FONT_PLACED_LEFT_OUT = 1092;  // "%s": placed, left out and why
constexpr unsigned IDS_FONT_NOT_WRITTEN = 1093;      // "%s": the path and why the format cannot hold the font
constexpr unsigned IDS_PASTE_LEFT_OUT = 1096;        // "%s": glyphs pasted and left out (no room)
constexpr unsigned IDS_NINE_PASTE_LEFT_OUT = 1097;   // "%s": the same in the 9xN window (no record)
constexpr unsigned IDS_GO_TO_NOT_FOUND = 1098;       // "%s": what "Перейти к знаку..." did not find

// The frames' menus, accelerator tables and icon go by their window ids.
constexpr unsigned ID_MAIN_WINDOW = 1000;
constexpr unsigned ID_NINE_WINDOW = 1003;
constexpr unsigned ID_MESSAGE_BOX = 1001;
constexpr unsigned ID_DRAG_WINDOW = 1002;

// Bitmaps.
constexpr unsigned IDB_ABOUT = 101;
constexpr unsigned IDB_KEY = 1010;          // raised key: glyph inside the data
constexpr unsigned IDB_KEY_PRESSED = 1011;  // marked cell
constexpr unsigned IDB_LABEL = 1012;        // label row, label column, corner
constexpr unsigned IDB_PAST_END = 1013;     // glyph at or behind the end of the data
constexpr unsigned IDB_KEY_CUT = 1014;      // glyph running past the end of the data
constexpr unsigned IDB_HATCH = 1015;        // 9xN codes that never show a glyph

// Items and commands of the main frame's menu.
constexpr unsigned IDM_HELP = 1100;
constexpr unsigned IDM_ABOUT = 1101;
constexpr unsigned IDM_FILE = 1102;
constexpr unsigned IDM_OPEN = 1103;
constexpr unsigned IDM_SAVE = 1104;
constexpr unsigned IDM_SAVE_AS = 1105;
constexpr unsigned IDM_LOAD_FONT = 1106;
constexpr unsigned IDM_UNLOAD_FONT = 1107;
constexpr unsigned IDM_OPTIONS = 1108;
constexpr unsigned IDM_VIEW = 1109;
constexpr unsigned IDM_STATUS_SIZE = 1110;
constexpr unsigned IDM_STATUS_OFFSET = 1111;
constexpr unsigned IDM_ROM_ADDRESSING = 1112;
constexpr unsigned IDM_CHECKSUM = 1113;
constexpr unsigned IDM_NINE_STATUS_SIZE = 1114;
constexpr unsigned IDM_NINE_STATUS_OFFSET = 1115;
constexpr unsigned IDM_RECODE = 1116;
constexpr unsigned IDM_VIOTBL = 1117;
constexpr unsigned IDM_STATUS_CODEPAGE = 1118;
constexpr unsigned IDM_EDIT = 1140;  // the "Правка" menu
constexpr unsigned IDM_UNDO = 1141;
constexpr unsigned IDM_REDO = 1142;
constexpr unsigned IDM_HISTORY_FIRST = 10000;  // 10000 to 10004
// The items of "Правка" on the glyph under the keyboard cursor, "Вид" (the size choices and
// the 9xN window, items 909 to 912) and the key list of "Справка".
constexpr unsigned IDM_EDIT_COPY = 1131;
constexpr unsigned IDM_EDIT_PASTE = 1132;
constexpr unsigned IDM_EDIT_CLEAR = 1133;
constexpr unsigned IDM_VIEW_MENU = 1134;
constexpr unsigned IDM_HELP_KEYS = 1135;
constexpr unsigned IDM_FIND_FONTS = 1136;  // "Опции": the font finder
constexpr unsigned IDM_SELECT_ALL = 1137;  // "Правка": all 256 glyphs
constexpr unsigned IDM_NINE_STATUS_NOTE = 1138;  // 9xN status: what the table lacks
// The "Знак" menu: operations on the glyph at the cell cursor, on the
// selected glyphs, or on the glyph the editor shows.
constexpr unsigned IDM_GLYPH_MENU = 1150;
constexpr unsigned IDM_FLIP_LEFT_RIGHT = 1151;
constexpr unsigned IDM_FLIP_TOP_BOTTOM = 1152;
constexpr unsigned IDM_INVERT = 1153;
constexpr unsigned IDM_EMBOLDEN = 1154;
constexpr unsigned IDM_SHIFT_LEFT = 1155;
constexpr unsigned IDM_SHIFT_RIGHT = 1156;
constexpr unsigned IDM_SHIFT_UP = 1157;
constexpr unsigned IDM_SHIFT_DOWN = 1158;
constexpr unsigned IDM_GLYPH_SHAPE = 1139;  // "Вид": the glyph size dialog
constexpr unsigned IDM_NEW_FONT = 1170;     // "Файл": a blank PSF2 font
constexpr unsigned IDM_FONT_RESIZE = 1171;  // "Файл": a font file's cell and count
constexpr unsigned IDM_GO_TO_GLYPH = 1159;  // "Вид": "Перейти к знаку..." (Ctrl+G)

constexpr unsigned CMD_EXIT = 900;
constexpr unsigned CMD_LEFT = 901;
constexpr unsigned CMD_RIGHT = 902;
constexpr unsigned CMD_UP = 903;
constexpr unsigned CMD_DOWN = 904;
constexpr unsigned CMD_PAGE_UP = 905;
constexpr unsigned CMD_PAGE_DOWN = 906;
constexpr unsigned CMD_HOME = 907;
constexpr unsigned CMD_END = 908;
constexpr unsigned CMD_SIZE_8X8 = 909;
constexpr unsigned CMD_SIZE_8X14 = 910;
constexpr unsigned CMD_SIZE_8X16 = 911;
constexpr unsigned CMD_NINE_WINDOW = 912;
constexpr unsigned CMD_PREV_CODEPAGE = 913;
constexpr unsigned CMD_NEXT_CODEPAGE = 914;
// The keyboard cursor of a glyph table (Ctrl+arrows) and Enter on it.
constexpr unsigned CMD_CURSOR_LEFT = 915;
constexpr unsigned CMD_CURSOR_RIGHT = 916;
constexpr unsigned CMD_CURSOR_UP = 917;
constexpr unsigned CMD_CURSOR_DOWN = 918;
constexpr unsigned CMD_CURSOR_EDIT = 919;
// Shift+Ctrl+arrows: the selection grows with the cursor; Escape clears it.
constexpr unsigned CMD_SELECT_LEFT = 920;
constexpr unsigned CMD_SELECT_RIGHT = 921;
constexpr unsigned CMD_SELECT_UP = 922;
constexpr unsigned CMD_SELECT_DOWN = 923;
constexpr unsigned CMD_CLEAR_SELECTION = 924;
constexpr unsigned CMD_TEXT_PREVIEW = 925;  // "Вид": the text preview window
// The glyph editor: keep the edit and go to the glyph before or after.
constexpr unsigned CMD_EDIT_PREVIOUS = 926;
constexpr unsigned CMD_EDIT_NEXT = 927;
// "Вид": the text-mode screen window; in it, Alt+8 (8-dot cells) and F2
// (typing at the cursor).
constexpr unsigned CMD_TEXT_SCREEN = 940;
constexpr unsigned CMD_SCREEN_EIGHT = 941;
constexpr unsigned CMD_SCREEN_TYPE = 942;
// The glyph editor: its own undo and redo, the main table's clipboard, the
// tools by key (P, L, R, Shift+R, F).
constexpr unsigned CMD_GE_UNDO = 943;
constexpr unsigned CMD_GE_REDO = 944;
constexpr unsigned CMD_GE_COPY = 945;
constexpr unsigned CMD_GE_PASTE = 946;
constexpr unsigned CMD_TOOL_PEN = 947;
constexpr unsigned CMD_TOOL_LINE = 948;
constexpr unsigned CMD_TOOL_RECTANGLE = 949;
constexpr unsigned CMD_TOOL_FILLED = 950;
constexpr unsigned CMD_TOOL_FILL = 951;

// The About dialog.
constexpr unsigned IDD_ABOUT = 100;
constexpr unsigned IDC_ABOUT_BITMAP = 101;
constexpr unsigned IDC_ABOUT_LINE1 = 102;
constexpr unsigned IDC_ABOUT_LINE4 = 103;
constexpr unsigned IDC_ABOUT_LINE2 = 104;
constexpr unsigned IDC_ABOUT_LINE3 = 105;

// The view settings dialog.
constexpr unsigned IDD_VIEW = 150;
constexpr unsigned IDC_VIEW_SIZE_GROUP = 151;
constexpr unsigned IDC_SIZE_8X8 = 152;   // also the sizeChoice values
constexpr unsigned IDC_SIZE_8X14 = 153;
constexpr unsigned IDC_SIZE_8X16 = 154;
constexpr unsigned IDC_VIEW_OFFSET_LABEL = 155;
constexpr unsigned IDC_VIEW_OFFSET = 156;
constexpr unsigned IDC_VIEW_NINE_GROUP = 157;
constexpr unsigned IDC_VIEW_NINE_LABEL = 158;
constexpr unsigned IDC_NINE_ANYWHERE = 159;  // also the nineChoice values
constexpr unsigned IDC_NINE_AFTER = 160;
constexpr unsigned IDC_VIEW_NINE_OFFSET_LABEL = 161;
constexpr unsigned IDC_VIEW_NINE_OFFSET = 162;

// The glyph editor dialog.
constexpr unsigned IDD_GLYPH_EDITOR = 200;
constexpr unsigned IDC_PIXEL_GRID = 202;
constexpr unsigned IDC_GE_CODE = 203;       // "Код: 0x41 = 65"
constexpr unsigned IDC_GE_CHAR = 204;       // "A  U+0041" in the code page of IDC_GE_PAGE
constexpr unsigned IDC_GE_PREVIEW = 205;    // the glyph at one and two pixels per pixel
constexpr unsigned IDC_GE_PAGE = 206;       // "866:", the text preview's code page
// The drawing tools, radio buttons in this order (PixelTool's order).
constexpr unsigned IDC_GE_PEN = 207;
constexpr unsigned IDC_GE_LINE = 208;
constexpr unsigned IDC_GE_RECTANGLE = 209;
constexpr unsigned IDC_GE_FILLED = 210;
constexpr unsigned IDC_GE_FILL = 211;

// The file-changed prompts.
constexpr unsigned IDD_PROMPT_EXIT = 250;
constexpr unsigned IDC_PROMPT_EXIT_TEXT = 251;
constexpr unsigned IDC_SAVE_AND_EXIT = 252;
constexpr unsigned IDC_EXIT_NO_SAVE = 253;
constexpr unsigned IDC_EXIT_CANCEL = 254;
constexpr unsigned IDD_PROMPT_OPEN = 300;
constexpr unsigned IDC_PROMPT_OPEN_TEXT = 301;
constexpr unsigned IDC_SAVE = 302;
constexpr unsigned IDC_NO_SAVE = 303;
constexpr unsigned IDC_OPEN_CANCEL = 304;

// The ROM checksum dialog.
constexpr unsigned IDD_CHECKSUM = 350;
constexpr unsigned IDC_CK_SIZE_LABEL = 351;
constexpr unsigned IDC_CK_SIZE = 352;
constexpr unsigned IDC_CK_STORED_LABEL = 353;
constexpr unsigned IDC_CK_STORED = 354;
constexpr unsigned IDC_CK_DIRECT_LABEL = 355;
constexpr unsigned IDC_CK_DIRECT = 356;
constexpr unsigned IDC_CK_INVERSE_LABEL = 357;
constexpr unsigned IDC_CK_INVERSE = 358;
constexpr unsigned IDC_CK_GROUP = 359;
constexpr unsigned IDC_CK_WRITE_DIRECT = 360;
constexpr unsigned IDC_CK_WRITE_INVERSE = 361;
constexpr unsigned IDC_CK_EXIT = 362;

// The ROM addressing dialog.
constexpr unsigned IDD_ROM_ADDRESSING = 400;
constexpr unsigned IDC_RA_FRAME = 401;
constexpr unsigned IDC_RA_SOURCE_GROUP = 402;
constexpr unsigned IDC_RA_SOURCE_DIRECT = 403;
constexpr unsigned IDC_RA_SOURCE_INTERLEAVED = 404;
constexpr unsigned IDC_RA_RESULT_GROUP = 405;
constexpr unsigned IDC_RA_RESULT_DIRECT = 406;
constexpr unsigned IDC_RA_RESULT_INTERLEAVED = 407;
constexpr unsigned IDC_RA_CONVERT = 408;
constexpr unsigned IDC_RA_EXIT = 409;

// The recoding dialog.
constexpr unsigned IDD_RECODE = 450;
constexpr unsigned IDC_RC_FRAME = 451;
constexpr unsigned IDC_RC_SOURCE_GROUP = 452;
constexpr unsigned IDC_RC_SOURCE_FIRST = 453;  // 453 to 458
constexpr unsigned IDC_RC_RESULT_GROUP = 459;
constexpr unsigned IDC_RC_RESULT_FIRST = 460;  // 460 to 465
constexpr unsigned IDC_RC_CONVERT = 466;
constexpr unsigned IDC_RC_EXIT = 467;

// The keys and mouse help dialog.
constexpr unsigned IDD_KEYS_HELP = 600;
constexpr unsigned IDC_KEYS_LIST = 601;

// The VIOTBL chooser dialog.
constexpr unsigned IDD_VIOTBL = 500;
constexpr unsigned IDC_VT_GROUP = 501;
constexpr unsigned IDC_VT_LIST_LABEL = 502;
constexpr unsigned IDC_VT_LIST = 503;
constexpr unsigned IDC_VT_SIZE_GROUP = 504;
constexpr unsigned IDC_VT_8X8 = 505;
constexpr unsigned IDC_VT_8X14 = 506;
constexpr unsigned IDC_VT_8X16 = 507;
constexpr unsigned IDC_VT_OFFSET_GROUP = 508;
constexpr unsigned IDC_VT_8_LABEL = 509;
constexpr unsigned IDC_VT_9_LABEL = 510;
constexpr unsigned IDC_VT_8_OFFSET = 511;
constexpr unsigned IDC_VT_9_OFFSET = 512;
constexpr unsigned IDC_VT_OK = 513;

// Dialog 550: the code page of a PSF or BDF font.
constexpr unsigned IDD_CODE_PAGE = 550;
constexpr unsigned IDC_CP_GROUP = 551;
constexpr unsigned IDC_CP_FIRST = 552;  // 552 to 560: 437 ... Macintosh Cyrillic, none
constexpr unsigned IDC_CP_OK = 561;
constexpr unsigned IDC_CP_CANCEL = 562;
constexpr unsigned IDC_CP_EQUIVALENTS = 563;  // check box: the console tools' equivalents
constexpr unsigned IDC_CP_PSF1 = 564;         // check box: a .psf written as PSF1
constexpr unsigned IDC_CP_OWN = 565;          // radio button: the font's own characters

// The text preview window.
constexpr unsigned IDD_TEXT_PREVIEW = 700;
constexpr unsigned IDC_TP_TEXT_LABEL = 701;
constexpr unsigned IDC_TP_TEXT = 702;        // the line, typed
constexpr unsigned IDC_TP_PAGE_LABEL = 703;
constexpr unsigned IDC_TP_PAGES = 704;       // the code pages, in codePageIndex order
constexpr unsigned IDC_TP_AREA = 705;        // the line drawn at one and two pixels per pixel
constexpr unsigned IDC_TP_CLOSE = 706;

// The text-mode screen window.
constexpr unsigned IDD_TEXT_SCREEN = 800;
constexpr unsigned IDC_TS_EIGHT = 801;       // check box: 8-dot cells for an 8-wide font
constexpr unsigned IDC_TS_FORE_LABEL = 802;
constexpr unsigned IDC_TS_BACK_LABEL = 803;
constexpr unsigned IDC_TS_COLOURS = 804;     // the 16 colours: foreground above, background below
constexpr unsigned IDC_TS_CLEAR = 805;       // back to the first screen
constexpr unsigned IDC_TS_SNAPSHOT = 806;    // the screen as a PNG
constexpr unsigned IDC_TS_CLOSE = 807;
constexpr unsigned IDC_TS_AREA = 808;        // the screen itself

// The font finder dialog.
constexpr unsigned IDD_FONT_FINDER = 650;
constexpr unsigned IDC_FF_LIST_LABEL = 651;
constexpr unsigned IDC_FF_LIST = 652;        // the candidates, best first
constexpr unsigned IDC_FF_PREVIEW_LABEL = 653;
constexpr unsigned IDC_FF_PREVIEW = 654;     // the letters A to Z of the selected candidate
constexpr unsigned IDC_FF_STATUS = 655;      // what the scan found, or how far it is
constexpr unsigned IDC_FF_PROGRESS = 656;    // the progress bar of a long scan

// Dialog 750: the glyph size, width and height 1 to 32.
constexpr unsigned IDD_GLYPH_SHAPE = 750;
constexpr unsigned IDC_SHAPE_WIDTH_LABEL = 751;
constexpr unsigned IDC_SHAPE_WIDTH = 752;
constexpr unsigned IDC_SHAPE_HEIGHT_LABEL = 753;
constexpr unsigned IDC_SHAPE_HEIGHT = 754;

// Dialog 860: a new font's cell, count and code page.
constexpr unsigned IDD_NEW_FONT = 860;
constexpr unsigned IDC_NF_WIDTH_LABEL = 861;
constexpr unsigned IDC_NF_WIDTH = 862;
constexpr unsigned IDC_NF_HEIGHT_LABEL = 863;
constexpr unsigned IDC_NF_HEIGHT = 864;
constexpr unsigned IDC_NF_COUNT_GROUP = 865;
constexpr unsigned IDC_NF_256 = 866;
constexpr unsigned IDC_NF_512 = 867;
constexpr unsigned IDC_NF_PAGE_LABEL = 868;
constexpr unsigned IDC_NF_PAGES = 869;       // no table, then the code pages

// Dialog 870: a font file's cell (with where rows and columns go) and count.
constexpr unsigned IDD_FONT_RESIZE = 870;
constexpr unsigned IDC_FR_WIDTH_LABEL = 871;
constexpr unsigned IDC_FR_WIDTH = 872;
constexpr unsigned IDC_FR_HEIGHT_LABEL = 873;
constexpr unsigned IDC_FR_HEIGHT = 874;
constexpr unsigned IDC_FR_ROWS_GROUP = 875;
constexpr unsigned IDC_FR_ROWS_BOTTOM = 876;  // rows added or cut at the bottom
constexpr unsigned IDC_FR_ROWS_TOP = 877;     // at the top
constexpr unsigned IDC_FR_ROWS_BOTH = 878;    // half at each end
constexpr unsigned IDC_FR_COLUMNS_GROUP = 879;
constexpr unsigned IDC_FR_COLUMNS_RIGHT = 880;  // columns added or cut at the right
constexpr unsigned IDC_FR_COLUMNS_LEFT = 881;   // at the left
constexpr unsigned IDC_FR_COUNT_GROUP = 882;
constexpr unsigned IDC_FR_256 = 883;
constexpr unsigned IDC_FR_512 = 884;

constexpr unsigned IDS_RESIZE_ASK_DROP = 1172;  // glyphs with ink or characters would go
constexpr unsigned IDS_RESIZE_FAILED = 1173;    // "%s": the reason
constexpr unsigned IDS_NEW_FONT_NO_MEMORY = 1174;
// Dialog 760: "Перейти к знаку...", a character, a glyph number or a byte offset.
constexpr unsigned IDD_GO_TO_GLYPH = 760;
constexpr unsigned IDC_GO_TO_LABEL = 761;
constexpr unsigned IDC_GO_TO_TEXT = 762;
