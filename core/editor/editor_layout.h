// The glyph editor's layout for a glyph of any shape, in window pixels with
// the origin at the dialog's lower left (y upward): the pixel grid on the
// left, its top at the top margin; right of it a column with, from the top,
// the code, the code page and the character, the preview of the glyph at
// one and two pixels per pixel, the drawing tools one under the other, and
// at the bottom the Cancel and Save buttons. The grid's pixels shrink where
// the room is too small for them, never the column, so that the texts and
// the preview always show.
#pragma once


constexpr int kEditorTools = 5;  // pen, line, rectangle, filled rectangle, fill

// Sizes the template gives its items, in window pixels.
struct EditorParts {
  int margin;        // around the dialog's contents
  int gap;           // between the grid and the column, and between items
  int textHeight;    // one line of the code, the page, the character
  int columnWidth;   // the column's least width
  int toolHeight;    // one tool's radio button
  int buttonHeight;  // Save and Cancel
  int buttonWidth;
  int preferredCell;  // the grid's pixel size where the room allows
};

// An item's lower-left corner and size.
struct Place {
  int x = 0, y = 0, cx = 0, cy = 0;
  friend bool operator==(const Place&, const Place&) = default;
};

struct EditorLayout {
  int cell = 1;  // window pixels a glyph pixel, its grid line included
  int width = 0, height = 0;  // the dialog's contents
  Place grid;
  Place code, page, character, preview;
  Place tools[kEditorTools];
  Place cancel, save;
};

// The preview's size for a glyph of width x height pixels: the glyph at
// one and at two pixels per pixel side by side, 4 pixels around them and
// 8 between (controls/glyph_images.cpp draws it so).
int editorPreviewWidth(int width);
int editorPreviewHeight(int height);

// The layout for a glyph of width x height pixels within room of
// roomWidth x roomHeight window pixels (0: no limit).
EditorLayout layOutEditor(int width, int height, const EditorParts& parts, int roomWidth, int roomHeight);
