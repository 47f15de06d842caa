// The one way program code changes the working file's bytes, and its edit
// history.
//
// Every change of file.bytes goes through changeFileSpan (or one of the
// helpers built on it, or convertFileAddressing): it keeps the span's bytes
// before the change, lets the caller change them in place, records the
// bytes that differ as one undoable step and, when a byte differs, sets
// fileModified (it means: the bytes differ from the clean mark). Undo and
// redo rewrite file.bytes from that history; a save moves its clean mark,
// loading a file empties it. fileModified follows the history after an
// undo or redo: 0 at the clean mark, 1 anywhere else.
#pragma once

#include <cstdint>

// The span file.bytes[offset, offset + length) lies wholly inside the file:
// beginFileChange keeps its bytes and returns their first byte in
// file.bytes; null, keeping nothing, when it does not, no file is loaded or a
// change is already open. endFileChange records what changed since as one
// step and sets fileModified; when no byte changed there is no step and
// fileModified stays as it was.
std::uint8_t* beginFileChange(std::uint32_t offset, std::uint32_t length);
void endFileChange();

// Calls edit(file.bytes + offset) between the two; `edit` changes nothing
// outside the span. Returns 0; nonzero when beginFileChange refused (edit
// was not called then).
template <typename Edit>
int changeFileSpan(std::uint32_t offset, std::uint32_t length, Edit&& edit);

// The changes that the mouse and keyboard commands make, each one step; 0,
// or nonzero (nothing changed) when a range does not lie inside the file.
int writeFileBytes(std::uint32_t offset, const std::uint8_t* bytes, std::uint32_t length);
int fillFileBytes(std::uint32_t offset, std::uint8_t value, std::uint32_t length);
// Copies `length` bytes from `from` to `to` (the ranges may overlap).
int copyFileBytes(std::uint32_t from, std::uint32_t to, std::uint32_t length);
// Exchanges two ranges of `length` bytes that do not overlap.
int exchangeFileBytes(std::uint32_t a, std::uint32_t b, std::uint32_t length);

// Reorders the whole file in place from direct to interleaved addressing
// (or back) as one step that keeps only its direction. Nonzero, changing
// nothing, when the scratch memory of the reordering cannot be had.
int convertFileAddressing(bool toInterleaved);

bool canUndoFileChange();
bool canRedoFileChange();
// 0 after an undo or redo; nonzero when there was nothing to do.
int undoFileChange();
int redoFileChange();

// After a save (or when the user lets the changes go): fileModified 0 and
// the clean mark at the current state.
void markFileSaved();
// A file is loaded or none is: the history starts empty and clean.
void forgetFileChanges();

template <typename Edit>
int changeFileSpan(std::uint32_t offset, std::uint32_t length, Edit&& edit) {
  std::uint8_t* span = beginFileChange(offset, length);
  if (span == nullptr) return 1;
  edit(span);
  endFileChange();
  return 0;
}
