/*
 * Rebuilds a 9xN index from the shared state as it stands at the call.
 */
#include "state/nine_index.h"

#include <cstdint>

#include "state/editor_state.h"

void buildNineIndex(NineIndex& index) {
  EditorState& s = editorState();
  buildNineIndexFrom(s.file.bytes.data(), s.file.bytes.size(),
                     static_cast<std::uint32_t>(s.view.glyphHeight), s.view.nineOffset, index);
}
