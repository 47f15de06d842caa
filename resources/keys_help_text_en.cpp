// The English lines of the key and mouse list, line for line as the
// Russian ones in keys_help_text.cpp.
#include "platform/pm.h"
#include "resources/keys_help_text.h"

// Supplies the English key and mouse help as a flat array of ready-made display lines, and chooses
// between it and the Russian list by the interface language. The layout lives in the strings:
// section headings start at the left edge, entries are indented by two spaces and continuation
// lines by six. The keys named here are bound in the accelerator tables of menus.cpp, and nothing
// ties the two together, so a changed key has to be changed in both places.
const char* const englishKeysHelpLines[] = {
    "MAIN WINDOW — keys",
    "  ←  → — move the font by 1 byte",
    "  ↑  ↓ — move the font by one glyph",
    "  PgUp  PgDn — move by a table column (16 glyphs)",
    "  Home  End — move by the whole font (256 glyphs)",
    "  Insert  Delete — previous, next code page of the VIOTBL file",
    "  F5  F6  F7 — glyph size 8x8, 8x14, 8x16 (the \"View\" menu)",
    "  F9 — open the 9xN window (the \"View\" menu)",
    "  Ctrl+arrows — keyboard cursor: a red frame around the cell",
    "  Enter — edit the glyph under the cursor",
    "  Ctrl+C — copy the glyph under the cursor",
    "  Ctrl+V — paste the copied glyph into the cell under the cursor",
    "  Ctrl+Delete — clear the glyph under the cursor",
    "  Ctrl+Z — undo the last change of the file",
    "  Ctrl+Y, Ctrl+Shift+Z — redo the undone change",
    "  Ctrl+O — open a file",
    "  Ctrl+S — save the file",
    "  Ctrl+Shift+S — save the file under another name",
    "  Ctrl+F — find fonts in the file (the \"Options\" menu)",
    "  F3 — exit",
    "  F1 — this list",
    "  F10, Alt — the menu; arrows, Enter and Esc in the menu",
    "  Alt+letter — the menu with the underlined letter; in an open menu, the letter",
    "MAIN WINDOW — mouse",
    "  Click with button 1 (or double-click) — mark the glyph and open the editor",
    "  Double-click with button 2 — clear the glyph",
    "  Drag with button 1 — swap two glyphs (within the window)",
    "  Drag with button 2 — copy the glyph to another cell;",
    "      outside the table — to the 9xN window's glyph under the pointer",
    "9xN WINDOW — keys",
    "  Esc — close the window",
    "  ←  → — move the list by 1 byte",
    "  ↑  ↓ — move the list by a glyph height",
    "  PgUp  PgDn — move by 16 glyph heights",
    "  Home  End — move by 256 glyph heights",
    "  Ctrl+arrows — keyboard cursor",
    "  Enter — edit the glyph under the cursor",
    "  Ctrl+C  Ctrl+V — copy and paste a glyph, also between the windows",
    "  Ctrl+Delete — clear the glyph under the cursor",
    "  Ctrl+Z  Ctrl+Y  Ctrl+Shift+Z — undo, redo (as in the main window)",
    "9xN WINDOW — mouse",
    "  Click with button 1 (or double-click) — open the glyph editor",
    "  Double-click with button 2 — clear the glyph",
    "  Drag with button 1 — swap two glyphs; onto a code without a record —",
    "      move the record to that code",
    "  Drag with button 2 — copy the glyph into a cell with a record",
    "GLYPH EDITOR",
    "  Button 1 — press and drag: the dots get the colour opposite to the first dot",
    "  Arrows — dot cursor: a red frame",
    "  Space — toggle the dot under the cursor",
    "  Enter — save the glyph (or press the button with the focus frame)",
    "  Esc — cancel",
    "DIALOGS",
    "  Tab — next button or field (the focus frame)",
    "  Space, Enter — press the button with the focus frame",
    "  Esc — cancel",
};
// Taken here because the header declares the array without a bound, so sizeof works only where the
// initializer is visible. The result is 56, headings included. A comma missing between two strings
// would join them into one line and lower the count by one without an error.
const unsigned englishKeysHelpLineCount = sizeof englishKeysHelpLines / sizeof englishKeysHelpLines[0];

// Pairs each array with its own count, so the two languages may differ in length without reading
// past an end. The pointer refers to static storage: the caller frees nothing and may keep it.
KeysHelpList keysHelpList() {
  // The language is asked for on each call and not stored. Every answer other than English falls
  // through to the Russian lines.
  if (PmQueryInterfaceLanguage() == PMLANG_ENGLISH) return {englishKeysHelpLines, englishKeysHelpLineCount};
  return {keysHelpLines, keysHelpLineCount};
}
