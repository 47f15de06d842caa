// The edit history of one working file: a stack of steps, each of which
// either changed some byte ranges or reordered the whole file between the
// two ROM addressing layouts, with a cursor between the steps that are done
// and those that can be redone, and a clean mark at the state last loaded
// or saved.
//
// Memory: a byte step keeps only the runs of bytes that it changed, each
// with its bytes before and after; a reordering keeps only its direction
// (it is a permutation, undone by applying the inverse one). The steps'
// bytes lie back to back in one pool, each run takes 8 bytes and each step
// 4 more, all in double-ended queues: they grow block by block and never
// copy themselves into a larger array, so that a long history of small
// edits costs little more than its changed bytes, also while it grows.
// There is no limit on the number of steps.
//
// The history does not own the data: undo and redo rewrite the buffer they
// are given, which must be the one (and of the size) the steps were
// recorded on.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>

enum class StepKind : std::uint8_t {
  Bytes,                // changed runs of bytes
  DirectToInterleaved,  // the whole file was reordered this way
  InterleavedToDirect,
  Replace,              // the whole content was replaced, its size may differ
};

// One changed range given to pushByteStep: `length` bytes at `offset`,
// before and after the change.
struct ByteChange {
  std::uint32_t offset;
  std::uint32_t length;
  const std::uint8_t* before;
  const std::uint8_t* after;
};

// A run of changed bytes inside a step. Its bytes before the change, then
// those after it, lie in the pool right behind those of the run before.
struct ChangedRun {
  std::uint32_t offset;
  std::uint32_t length;
};

// One step: its kind in the top two bits, the number of its runs (0 for a
// reordering) in the others. A step's runs are fewer than 2^30: its span
// lies in a file below 4 GiB, and runs are at least 6 bytes apart.
using StepRecord = std::uint32_t;

constexpr std::size_t kNoCleanMark = static_cast<std::size_t>(-1);

struct EditHistory {
  std::deque<StepRecord> steps;
  std::deque<ChangedRun> runs;
  std::deque<std::uint8_t> pool;
  std::size_t done = 0;      // steps[0 .. done) are applied
  std::size_t runAt = 0;     // the first run of steps[done]
  std::size_t poolAt = 0;    // the first pool byte of steps[done]
  // The value of `done` at the clean state; kNoCleanMark once that state
  // can no longer be reached (it lay among redo steps that a new change
  // discarded).
  std::size_t cleanAt = 0;
};

// Empties the history; the current state is the clean one.
void clearHistory(EditHistory& history);

// Records one step of byte changes that the caller has already made. Only
// the bytes that differ are kept, as runs (runs closer than a few bytes are
// joined). When no byte differs nothing is recorded and the redo steps
// stay; otherwise the redo steps are discarded first (and the clean mark
// with them, when it lay there). Returns true when a step was recorded.
bool pushByteStep(EditHistory& history, const ByteChange* changes, std::size_t count);

// Records a whole-file reordering that the caller has made (`kind` is not
// Bytes). Discards the redo steps.
void pushReorderStep(EditHistory& history, StepKind kind);

// Records that the caller replaced the whole data, `before` of beforeSize
// bytes by `after` of afterSize (a font of another cell or count). Both are
// kept whole. Discards the redo steps; nothing is recorded when the two are
// equal. Returns true when a step was recorded.
bool pushReplaceStep(EditHistory& history, const std::uint8_t* before, std::uint32_t beforeSize,
                     const std::uint8_t* after, std::uint32_t afterSize);

// The size of the data once the last done step is undone (the first undone
// step redone): `size` unless that step is a replacement. The caller gives
// undoStep and redoStep data of that size.
std::uint32_t sizeAfterUndo(const EditHistory& history, std::uint32_t size);
std::uint32_t sizeAfterRedo(const EditHistory& history, std::uint32_t size);
// Whether that step is a replacement (the data's buffer changes with it).
bool undoIsReplacement(const EditHistory& history);
bool redoIsReplacement(const EditHistory& history);

bool canUndo(const EditHistory& history);
bool canRedo(const EditHistory& history);
// Undoes the last done step, or redoes the first undone one, on data of
// `size` bytes (for a replacement: the size it leaves, sizeAfterUndo or
// sizeAfterRedo, which it fills whole). Returns 0; nonzero, changing neither the data nor the
// history, when there is no such step, a run does not lie inside the data,
// or a reordering's scratch memory cannot be had.
int undoStep(EditHistory& history, std::uint8_t* data, std::uint32_t size);
int redoStep(EditHistory& history, std::uint8_t* data, std::uint32_t size);

// The clean mark: at the current state (after a save), and whether the
// current state is the clean one.
void markClean(EditHistory& history);
bool atCleanMark(const EditHistory& history);

// Bytes of the history's records and pool (without the queues' own
// bookkeeping).
std::size_t historyBytes(const EditHistory& history);
