/*
 * Passes the editor's current bytes, glyph height and 9xN offset to buildNineIndexFrom.
 */
#include "state/nine_index.h"

#include <cstdint>

#include "state/editor_state.h"

void buildNineIndex(NineIndex& index) {
  const EditorState& s = editorState();
  buildNineIndexFrom(s.fileData, s.fileSize, static_cast<std::uint32_t>(s.glyphHeight),
                     s.nineOffset, index);
}
