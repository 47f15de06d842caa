/*
 * Changes the working bytes in place and records each change as a step in one undo history.
 * beginFileChange copies the old bytes of a span into theChange, the caller edits the live bytes,
 * and endFileChange hands old and new to the history; exchanges and reorderings push their steps
 * themselves. While a change is open, further changes, undo and redo are refused, so no other step
 * can fall inside a half-made edit. followHistory then brings fileModified and the previews into
 * line with the bytes.
 */
#include "document/file_changes.h"

#include <cstring>
#include <vector>

#include "state/editor_state.h"
#include "state/text_screen_state.h"
#include "core/tools/rom_addressing_logic.h"
#include "core/undo/edit_history.h"

namespace {

EditHistory theHistory;

// The open change: its span and the span's bytes before it.
struct OpenChange {
  bool open = false;
  std::uint32_t offset = 0;
  std::vector<std::uint8_t> before;
};
OpenChange theChange;

// The range lies inside the file: offset + length <= file.bytes.size(), written so
// that the sum cannot wrap.
bool insideFile(std::uint32_t offset, std::uint32_t length) {
  const EditorState& s = editorState();
  // The first comparison keeps the subtraction from going below zero. In a file of 100 bytes,
  // offset 90 with length 20 fails because 20 exceeds 10; length 0 at offset 100 passes.
  return s.file.bytes.data() != nullptr && offset <= s.file.bytes.size() &&
         length <= s.file.bytes.size() - offset;
}

// The bytes changed: fileModified follows the history, and the text
// preview, which draws straight from file.bytes, shows them.
void followHistory() {
  EditorState& s = editorState();
  s.file.fileModified = atCleanMark(theHistory) ? 0 : 1;
  if (s.preview.area != NULLHANDLE) WinInvalidateRegion(s.preview.area, NULLHANDLE, FALSE);
  showTextScreenChanges();
}

}  // namespace

std::uint8_t* beginFileChange(std::uint32_t offset, std::uint32_t length) {
  if (theChange.open || !insideFile(offset, length)) return nullptr;
  std::uint8_t* span = editorState().file.bytes.data() + offset;
  theChange.open = true;
  theChange.offset = offset;
  theChange.before.assign(span, span + length);
  return span;
}

void endFileChange() {
  if (!theChange.open) return;
  EditorState& s = editorState();
  // The new bytes are read from the live buffer at the kept offset, so the file must not shrink
  // below the span while the change is open.
  const ByteChange change{theChange.offset, static_cast<std::uint32_t>(theChange.before.size()),
                          theChange.before.data(), s.file.bytes.data() + theChange.offset};
  const bool changed = pushByteStep(theHistory, &change, 1);
  theChange.open = false;
  // A whole font's span is the largest a command opens; give back more.
  if (theChange.before.capacity() > 64 * 1024) std::vector<std::uint8_t>().swap(theChange.before);
  if (changed) followHistory();
}

int writeFileBytes(std::uint32_t offset, const std::uint8_t* bytes, std::uint32_t length) {
  // memmove is needed because copyFileBytes passes a source inside the same file, which may
  // overlap the span.
  return changeFileSpan(offset, length,
                        [&](std::uint8_t* span) { std::memmove(span, bytes, length); });
}

int fillFileBytes(std::uint32_t offset, std::uint8_t value, std::uint32_t length) {
  return changeFileSpan(offset, length,
                        [&](std::uint8_t* span) { std::memset(span, value, length); });
}

int copyFileBytes(std::uint32_t from, std::uint32_t to, std::uint32_t length) {
  // Only the source is checked here; beginFileChange checks the target.
  if (!insideFile(from, length)) return 1;
  return writeFileBytes(to, editorState().file.bytes.data() + from, length);
}

int exchangeFileBytes(std::uint32_t a, std::uint32_t b, std::uint32_t length) {
  EditorState& s = editorState();
  if (theChange.open || !insideFile(a, length) || !insideFile(b, length)) return 1;
  // With length 8, starts 10 and 14 are refused, while 10 and 18 just touch and pass.
  if ((a < b ? b - a : a - b) < length) return 1;  // overlapping ranges have no exchange
  // The two ranges may lie far apart: each is kept on its own.
  const std::vector<std::uint8_t> oldA(s.file.bytes.data() + a, s.file.bytes.data() + a + length);
  const std::vector<std::uint8_t> oldB(s.file.bytes.data() + b, s.file.bytes.data() + b + length);
  std::memcpy(s.file.bytes.data() + a, oldB.data(), length);
  std::memcpy(s.file.bytes.data() + b, oldA.data(), length);
  // Both ranges go into one step, so a single undo puts both back.
  const ByteChange changes[2] = {{a, length, oldA.data(), s.file.bytes.data() + a},
                                 {b, length, oldB.data(), s.file.bytes.data() + b}};
  if (pushByteStep(theHistory, changes, 2)) followHistory();
  return 0;
}

int convertFileAddressing(bool toInterleaved) {
  EditorState& s = editorState();
  if (s.file.bytes.data() == nullptr || theChange.open) return 1;
  const int failed = toInterleaved
                         ? directToInterleavedInPlace(s.file.bytes.data(), s.file.bytes.size())
                         : interleavedToDirectInPlace(s.file.bytes.data(), s.file.bytes.size());
  if (failed != 0) return 1;
  // The step is pushed only after the reordering succeeded, since undo would otherwise reverse
  // something that never happened.
  pushReorderStep(theHistory,
                  toInterleaved ? StepKind::DirectToInterleaved : StepKind::InterleavedToDirect);
  followHistory();
  return 0;
}

bool canUndoFileChange() {
  return editorState().file.bytes.data() != nullptr && canUndo(theHistory);
}
bool canRedoFileChange() {
  return editorState().file.bytes.data() != nullptr && canRedo(theHistory);
}

int undoFileChange() {
  EditorState& s = editorState();
  // An undo during an open change would alter bytes whose earlier state is already kept in
  // theChange.
  if (theChange.open || !canUndoFileChange()) return 1;
  if (undoStep(theHistory, s.file.bytes.data(), s.file.bytes.size()) != 0) return 1;
  followHistory();
  return 0;
}

int redoFileChange() {
  EditorState& s = editorState();
  if (theChange.open || !canRedoFileChange()) return 1;
  if (redoStep(theHistory, s.file.bytes.data(), s.file.bytes.size()) != 0) return 1;
  followHistory();
  return 0;
}

void markFileSaved() {
  markClean(theHistory);
  editorState().file.fileModified = false;
}

// An open change is dropped as well, so a late endFileChange does nothing. Old steps must not
// outlive their file, because their offsets refer to its bytes. fileModified is not touched here.
void forgetFileChanges() {
  clearHistory(theHistory);
  theChange.open = false;
}
