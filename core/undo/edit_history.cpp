#include "core/undo/edit_history.h"

#include <cstring>

#include "core/tools/rom_addressing_logic.h"

namespace {

// Two runs of changes with at most this many equal bytes between them are
// kept as one: storing the gap twice costs no more than another run record.
constexpr std::uint32_t kJoinGap = sizeof(ChangedRun) / 2;

// The runs of step `index`: [first, end) in history.runs.
struct RunSpan {
  std::size_t first;
  std::size_t end;
};

RunSpan runsOf(const EditHistory& history, std::size_t index) {
  const std::size_t first = history.steps[index].firstRun;
  const std::size_t end =
      index + 1 < history.steps.size() ? history.steps[index + 1].firstRun : history.runs.size();
  return {first, end};
}

// Drops the steps after the cursor with their runs and bytes.
void discardRedo(EditHistory& history) {
  if (history.done == history.steps.size()) return;
  const StepRecord& first = history.steps[history.done];
  history.runs.resize(first.firstRun);
  history.pool.resize(first.poolAt);
  history.steps.resize(history.done);
  if (history.cleanAt != kNoCleanMark && history.cleanAt > history.done) {
    history.cleanAt = kNoCleanMark;
  }
}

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
    for (std::uint32_t j = to; j < change.length && j - to <= kJoinGap; ++j) {
      if (change.before[j] != change.after[j]) to = j + 1;
    }
    appendRun(history, change, from, to);
    i = to;
  }
}

bool anyDifference(const ByteChange& change) {
  return std::memcmp(change.before, change.after, change.length) != 0;
}

// A run fits the data when offset + length <= size, written so that the sum
// cannot wrap.
bool runsFit(const EditHistory& history, RunSpan span, std::uint32_t size) {
  for (std::size_t r = span.first; r < span.end; ++r) {
    const ChangedRun& run = history.runs[r];
    if (run.offset > size || run.length > size - run.offset) return false;
  }
  return true;
}

// Writes each run's bytes before (undo) or after (redo) the change. Undo
// goes backwards so that overlapping runs of one step leave the oldest
// bytes.
void writeRuns(const EditHistory& history, std::size_t index, std::uint8_t* data, bool after) {
  const RunSpan span = runsOf(history, index);
  std::uint64_t at = history.steps[index].poolAt;
  std::vector<std::uint64_t> starts;
  starts.reserve(span.end - span.first);
  for (std::size_t r = span.first; r < span.end; ++r) {
    starts.push_back(at);
    at += 2 * static_cast<std::uint64_t>(history.runs[r].length);
  }
  for (std::size_t k = 0; k < starts.size(); ++k) {
    const std::size_t r = after ? span.first + k : span.end - 1 - k;
    const ChangedRun& run = history.runs[r];
    const std::uint64_t from = starts[r - span.first] + (after ? run.length : 0);
    std::memcpy(data + run.offset, history.pool.data() + from, run.length);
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

// Applies step `index` forwards (redo) or backwards (undo).
int applyStep(const EditHistory& history, std::size_t index, std::uint8_t* data,
              std::uint32_t size, bool forwards) {
  const StepRecord& step = history.steps[index];
  if (data == nullptr) return 1;
  if (step.kind != StepKind::Bytes) {
    return reorder(forwards ? step.kind : inverse(step.kind), data, size);
  }
  if (!runsFit(history, runsOf(history, index), size)) return 1;
  writeRuns(history, index, data, forwards);
  return 0;
}

}  // namespace

void clearHistory(EditHistory& history) {
  // Swapping with empty arrays gives their memory back.
  std::vector<StepRecord>().swap(history.steps);
  std::vector<ChangedRun>().swap(history.runs);
  std::vector<std::uint8_t>().swap(history.pool);
  history.done = 0;
  history.cleanAt = 0;
}

bool pushByteStep(EditHistory& history, const ByteChange* changes, std::size_t count) {
  bool changed = false;
  for (std::size_t c = 0; c < count && !changed; ++c) changed = anyDifference(changes[c]);
  if (!changed) return false;
  discardRedo(history);
  history.steps.push_back(
      {history.pool.size(), static_cast<std::uint32_t>(history.runs.size()), StepKind::Bytes});
  for (std::size_t c = 0; c < count; ++c) appendRuns(history, changes[c]);
  history.done = history.steps.size();
  return true;
}

void pushReorderStep(EditHistory& history, StepKind kind) {
  discardRedo(history);
  history.steps.push_back({history.pool.size(), static_cast<std::uint32_t>(history.runs.size()), kind});
  history.done = history.steps.size();
}

bool canUndo(const EditHistory& history) { return history.done > 0; }
bool canRedo(const EditHistory& history) { return history.done < history.steps.size(); }

int undoStep(EditHistory& history, std::uint8_t* data, std::uint32_t size) {
  if (!canUndo(history)) return 1;
  if (applyStep(history, history.done - 1, data, size, false) != 0) return 1;
  --history.done;
  return 0;
}

int redoStep(EditHistory& history, std::uint8_t* data, std::uint32_t size) {
  if (!canRedo(history)) return 1;
  if (applyStep(history, history.done, data, size, true) != 0) return 1;
  ++history.done;
  return 0;
}

void markClean(EditHistory& history) { history.cleanAt = history.done; }
bool atCleanMark(const EditHistory& history) { return history.cleanAt == history.done; }

std::size_t historyBytes(const EditHistory& history) {
  return history.steps.capacity() * sizeof(StepRecord) +
         history.runs.capacity() * sizeof(ChangedRun) + history.pool.capacity();
}
