/*
 * Computes the rectangles of the glyph editor dialog. The column's width comes first, because the
 * grid gets only the width left beside it; the cell size that fits then fixes the dialog's size,
 * and the items are placed from the top down, the two buttons from the bottom up.
 */
#include "core/editor/editor_layout.h"

#include <algorithm>

#include "core/editor/pixel_grid.h"

// A width of 8 gives 4 + 8 + 8 + 16 + 4 = 40.
int editorPreviewWidth(int width) { return 4 + width + 8 + 2 * width + 4; }
int editorPreviewHeight(int height) { return 4 + 2 * height + 4; }

EditorLayout layOutEditor(int width, int height, const EditorParts& parts, int roomWidth, int roomHeight) {
  EditorLayout l;
  const int m = parts.margin, g = parts.gap;
  const int column = std::max({parts.columnWidth, editorPreviewWidth(width), parts.buttonWidth});
  const int previewHeight = editorPreviewHeight(height);
  // The column's height: three lines, the preview, the tools, two buttons.
  const int columnHeight = 3 * parts.textHeight + g + previewHeight + g +
                           kEditorTools * parts.toolHeight + g + 2 * parts.buttonHeight + g;
  // Without a limit the room is just what the preferred cell needs; the extra 1 is the closing
  // grid line, so 8 columns of 20 take 161 pixels.
  const int gridRoomWidth = roomWidth > 0 ? roomWidth - (m + g + column + m) : width * parts.preferredCell + 1;
  // Only the grid is fitted to the height: a column taller than the room still sets the dialog's
  // height below.
  const int gridRoomHeight = roomHeight > 0 ? roomHeight - 2 * m : height * parts.preferredCell + 1;
  l.cell = static_cast<int>(fittingPixelSize(parts.preferredCell, width, height, gridRoomWidth, gridRoomHeight));
  const int gridWidth = width * l.cell + 1, gridHeight = height * l.cell + 1;
  l.width = m + gridWidth + g + column + m;
  l.height = m + std::max(gridHeight, columnHeight) + m;
  const int top = l.height - m;
  l.grid = Place{m, top - gridHeight, gridWidth, gridHeight};
  const int x = m + gridWidth + g;
  int y = top;
  const auto next = [&](int cx, int cy) {
    // y drops before it is used because a Place holds its lower corner.
    y -= cy;
    return Place{x, y, cx, cy};
  };
  l.code = next(column, parts.textHeight);
  l.page = next(column, parts.textHeight);
  l.character = next(column, parts.textHeight);
  y -= g;
  l.preview = next(column, previewHeight);
  y -= g;
  for (Place& tool : l.tools) tool = next(column, parts.toolHeight);
  // The buttons from the bottom: Save at the margin, Cancel above it.
  l.save = Place{x, m, parts.buttonWidth, parts.buttonHeight};
  l.cancel = Place{x, m + parts.buttonHeight + g, parts.buttonWidth, parts.buttonHeight};
  return l;
}
