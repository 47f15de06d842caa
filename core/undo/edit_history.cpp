/*
 * Keeps undo and redo as three parallel queues (steps, their runs, the runs' bytes) with one
 * cursor into each, done, runAt and poolAt, which must move together. Recording drops whatever
 * lies past the cursors, appends runs and bytes, then closes the step and sets the cursors to the
 * ends. Undo and redo locate a step's runs and bytes from the cursors, rewrite the caller's
 * buffer, and move the cursors only once that has succeeded. A step stores no start positions, so
 * it can be found only from a neighbouring cursor.
 */
#include "core/undo/edit_history.h"

#include <algorithm>
#include <cstring>

#include "core/tools/rom_addressing_logic.h"

namespace {

// Two runs of changes with at most this many equal bytes between them are
// kept as one: storing the gap twice costs no more than another run record.
constexpr std::uint32_t kJoinGap = sizeof(ChangedRun) / 2;

// The two bits above the shift hold the four StepKind values 0 to 3; a fifth kind would not fit.
constexpr int kKindShift = 30;
constexpr StepRecord kCountMask = (StepRecord{1} << kKindShift) - 1;

// A replacement with its two runs packs to (3 << 30) | 2 = 0xC0000002. A count of 2^30 or more
// would spill into the kind bits.
StepRecord makeStep(StepKind kind, std::size_t runCount) {
  return (static_cast<StepRecord>(kind) << kKindShift) | static_cast<StepRecord>(runCount);
}
StepKind kindOf(StepRecord step) { return static_cast<StepKind>(step >> kKindShift); }
std::size_t runCountOf(StepRecord step) { return step & kCountMask; }

// Drops the steps after the cursor with their runs and bytes.
void discardRedo(EditHistory& history) {
  // Must run before a new step's runs are appended: they go to the queue ends, and pushStep counts
  // them from runAt.
  if (history.done == history.steps.size()) return;
  history.runs.resize(history.runAt);
  history.pool.resize(history.poolAt);
  history.steps.resize(history.done);
  // A mark equal to done survives, since that state is still the current one. With done = 2, a
  // mark at 3 is lost and a mark at 2 stays.
  if (history.cleanAt != kNoCleanMark && history.cleanAt > history.done) {
    history.cleanAt = kNoCleanMark;
  }
}

// from and to are indexes within the change, to exclusive. The run takes 2 * (to - from) pool
// bytes, the layout that poolBytesOf and writeRuns count on.
void appendRun(EditHistory& history, const ByteChange& change, std::uint32_t from,
               std::uint32_t to) {
  history.runs.push_back({change.offset + from, to - from});
  history.pool.insert(history.pool.end(), change.before + from, change.before + to);
  history.pool.insert(history.pool.end(), change.after + from, change.after + to);
}

void appendRuns(EditHistory& history, const ByteChange& change) {
  std::uint32_t i = 0;
  while (i < change.length) {
    if (change.before[i] == change.after[i]) {
      ++i;
      continue;
    }
    const std::uint32_t from = i;
    std::uint32_t to = i + 1;  // one past the last differing byte so far
    // j - to is the number of equal bytes since the last difference. With kJoinGap = 4,
    // differences at 10 and 15 join into one run of 6 bytes (gap 4), while 10 and 16 give two
    // runs. Equal bytes after the last difference are never included, because to moves only on a
    // difference.
    for (std::uint32_t j = to; j < change.length && j - to <= kJoinGap; ++j) {
      if (change.before[j] != change.after[j]) to = j + 1;
    }
    appendRun(history, change, from, to);
    i = to;
  }
}

bool anyDifference(const ByteChange& change) {
  // An empty change may come with no bytes at all (memcmp takes no null).
  return change.length != 0 && std::memcmp(change.before, change.after, change.length) != 0;
}

// The runs of one byte step: runs[first, first + count), their bytes from
// pool[poolStart].
struct StepRuns {
  std::size_t first;
  std::size_t count;
  std::size_t poolStart;
  std::size_t poolBytes;
};

// A byte run keeps its bytes before and after; a replacement's two runs
// (the whole data before, then after) keep theirs once.
std::size_t poolBytesOf(const EditHistory& history, StepRecord step, std::size_t first,
                        std::size_t count) {
  const std::size_t copies = kindOf(step) == StepKind::Replace ? 1 : 2;
  std::size_t bytes = 0;
  for (std::size_t r = first; r < first + count; ++r) bytes += copies * history.runs[r].length;
  return bytes;
}

// Needs done > 0. Works back from the cursors: with runAt = 5, poolAt = 20 and a byte step of two
// runs of lengths 3 and 1, first is 3, the bytes are 2 * (3 + 1) = 8 and poolStart is 12.
StepRuns lastDone(const EditHistory& history) {
  const StepRecord step = history.steps[history.done - 1];
  const std::size_t count = runCountOf(step);
  const std::size_t first = history.runAt - count;
  const std::size_t bytes = poolBytesOf(history, step, first, count);
  return {first, count, history.poolAt - bytes, bytes};
}

// Needs done < steps.size(). The cursors already stand at this step's first run and first pool
// byte, so only its extent has to be computed.
StepRuns firstUndone(const EditHistory& history) {
  const StepRecord step = history.steps[history.done];
  const std::size_t count = runCountOf(step);
  return {history.runAt, count, history.poolAt, poolBytesOf(history, step, history.runAt, count)};
}

// A replacement writes the whole data of one side: run 0 before, run 1
// after, their bytes back to back.
int writeReplacement(const EditHistory& history, const StepRuns& step, std::uint8_t* data,
                     std::uint32_t size, bool after) {
  const ChangedRun& before = history.runs[step.first];
  const ChangedRun& side = history.runs[step.first + (after ? 1 : 0)];
  // Tested before the copy, so a buffer of the wrong size is left untouched.
  if (side.length != size) return 1;
  const auto from = history.pool.begin() +
                    static_cast<std::ptrdiff_t>(step.poolStart + (after ? before.length : 0));
  std::copy(from, from + side.length, data);
  return 0;
}

// A run fits the data when offset + length <= size, written so that the sum
// cannot wrap.
bool runsFit(const EditHistory& history, const StepRuns& step, std::uint32_t size) {
  for (std::size_t r = step.first; r < step.first + step.count; ++r) {
    const ChangedRun& run = history.runs[r];
    if (run.offset > size || run.length > size - run.offset) return false;
  }
  return true;
}

// Writes each run's bytes after the change (redo, in order) or before it
// (undo, backwards, so that overlapping runs of one step leave the oldest
// bytes).
void writeRuns(const EditHistory& history, const StepRuns& step, std::uint8_t* data, bool after) {
  if (after) {
    std::size_t at = step.poolStart;
    for (std::size_t r = step.first; r < step.first + step.count; ++r) {
      const ChangedRun& run = history.runs[r];
      // Skips the run's before bytes to reach its after bytes; at then advances over both copies.
      const auto from = history.pool.begin() + static_cast<std::ptrdiff_t>(at + run.length);
      std::copy(from, from + run.length, data + run.offset);
      at += 2 * std::size_t{run.length};
    }
    return;
  }
  std::size_t end = step.poolStart + step.poolBytes;
  // The test compares r before decrementing it, so the body sees the last run down to step.first
  // and the unsigned index never wraps. If one step changed a byte 1 to 2 and then 2 to 3, undo
  // writes 2 first and 1 last.
  for (std::size_t r = step.first + step.count; r-- > step.first;) {
    const ChangedRun& run = history.runs[r];
    end -= 2 * std::size_t{run.length};
    const auto from = history.pool.begin() + static_cast<std::ptrdiff_t>(end);
    std::copy(from, from + run.length, data + run.offset);
  }
}

int reorder(StepKind kind, std::uint8_t* data, std::uint32_t size) {
  return kind == StepKind::DirectToInterleaved ? directToInterleavedInPlace(data, size)
                                               : interleavedToDirectInPlace(data, size);
}

StepKind inverse(StepKind kind) {
  return kind == StepKind::DirectToInterleaved ? StepKind::InterleavedToDirect
                                               : StepKind::DirectToInterleaved;
}

// Applies a step forwards (redo) or backwards (undo).
int applyStep(const EditHistory& history, StepRecord step, const StepRuns& runs,
              std::uint8_t* data, std::uint32_t size, bool forwards) {
  if (data == nullptr) return 1;
  if (kindOf(step) == StepKind::Replace) return writeReplacement(history, runs, data, size, forwards);
  if (kindOf(step) != StepKind::Bytes) {
    return reorder(forwards ? kindOf(step) : inverse(kindOf(step)), data, size);
  }
  // All runs are checked before the first is written; checking run by run could leave the data
  // half changed on failure.
  if (!runsFit(history, runs, size)) return 1;
  writeRuns(history, runs, data, forwards);
  return 0;
}

// The step owns every run from runAt to the end of the queue, so the cursors must have been at the
// end before those runs were appended. A reordering appends none and gets count 0.
void pushStep(EditHistory& history, StepKind kind) {
  history.steps.push_back(makeStep(kind, history.runs.size() - history.runAt));
  history.done = history.steps.size();
  history.runAt = history.runs.size();
  history.poolAt = history.pool.size();
}

}  // namespace

void clearHistory(EditHistory& history) {
  // Swapping with empty queues gives their memory back.
  std::deque<StepRecord>().swap(history.steps);
  std::deque<ChangedRun>().swap(history.runs);
  std::deque<std::uint8_t>().swap(history.pool);
  history.done = 0;
  history.runAt = 0;
  history.poolAt = 0;
  // Equal to done, which makes the emptied history count as clean.
  history.cleanAt = 0;
}

bool pushByteStep(EditHistory& history, const ByteChange* changes, std::size_t count) {
  bool changed = false;
  // Looks for a difference before anything is discarded, so a change without effect keeps the redo
  // steps.
  for (std::size_t c = 0; c < count && !changed; ++c) changed = anyDifference(changes[c]);
  if (!changed) return false;
  discardRedo(history);
  // Changes that overlap must come in the order they were made, as redo replays the runs forwards
  // and undo backwards.
  for (std::size_t c = 0; c < count; ++c) appendRuns(history, changes[c]);
  pushStep(history, StepKind::Bytes);
  return true;
}

void pushReorderStep(EditHistory& history, StepKind kind) {
  discardRedo(history);
  pushStep(history, kind);
}

bool pushReplaceStep(EditHistory& history, const std::uint8_t* before, std::uint32_t beforeSize,
                     const std::uint8_t* after, std::uint32_t afterSize) {
  if (beforeSize == afterSize && (beforeSize == 0 || std::memcmp(before, after, beforeSize) == 0))
    return false;
  discardRedo(history);
  // Both runs are recorded even when one size is 0, because the readers expect exactly two: the
  // old size first, the new one second.
  history.runs.push_back({0, beforeSize});
  history.runs.push_back({0, afterSize});
  history.pool.insert(history.pool.end(), before, before + beforeSize);
  history.pool.insert(history.pool.end(), after, after + afterSize);
  pushStep(history, StepKind::Replace);
  return true;
}

bool undoIsReplacement(const EditHistory& history) {
  return canUndo(history) && kindOf(history.steps[history.done - 1]) == StepKind::Replace;
}

bool redoIsReplacement(const EditHistory& history) {
  return canRedo(history) && kindOf(history.steps[history.done]) == StepKind::Replace;
}

std::uint32_t sizeAfterUndo(const EditHistory& history, std::uint32_t size) {
  if (!undoIsReplacement(history)) return size;
  // The last done step's two runs end just before runAt, so runAt - 2 is its before side.
  return history.runs[history.runAt - 2].length;
}

std::uint32_t sizeAfterRedo(const EditHistory& history, std::uint32_t size) {
  if (!redoIsReplacement(history)) return size;
  // runAt is the undone step's before side, so the next run holds the size after it.
  return history.runs[history.runAt + 1].length;
}

bool canUndo(const EditHistory& history) { return history.done > 0; }
bool canRedo(const EditHistory& history) { return history.done < history.steps.size(); }

int undoStep(EditHistory& history, std::uint8_t* data, std::uint32_t size) {
  if (!canUndo(history)) return 1;
  const StepRuns runs = lastDone(history);
  if (applyStep(history, history.steps[history.done - 1], runs, data, size, false) != 0) return 1;
  // Reached only after the data was rewritten; a failed undo leaves all three cursors in place and
  // can be tried again.
  --history.done;
  history.runAt = runs.first;
  history.poolAt = runs.poolStart;
  return 0;
}

int redoStep(EditHistory& history, std::uint8_t* data, std::uint32_t size) {
  if (!canRedo(history)) return 1;
  const StepRuns runs = firstUndone(history);
  if (applyStep(history, history.steps[history.done], runs, data, size, true) != 0) return 1;
  ++history.done;
  history.runAt = runs.first + runs.count;
  history.poolAt = runs.poolStart + runs.poolBytes;
  return 0;
}

void markClean(EditHistory& history) { history.cleanAt = history.done; }
// kNoCleanMark is the largest size_t, which done does not reach, so a lost mark compares unequal
// in every state until markClean or clearHistory sets a new one.
bool atCleanMark(const EditHistory& history) { return history.cleanAt == history.done; }

// Steps that can still be redone are counted too, since undo only moves the cursors and frees
// nothing.
std::size_t historyBytes(const EditHistory& history) {
  return history.steps.size() * sizeof(StepRecord) + history.runs.size() * sizeof(ChangedRun) +
         history.pool.size();
}
