/*
 * Undo and redo are one swap between two stacks of whole-grid copies, with the stacks exchanged.
 * Each swap pops one stack and pushes the present grid onto the other, so their total stays the
 * same. A new record empties the redo stack.
 */
#include "core/editor/stroke_history.h"

#include <algorithm>

namespace {

GridSnapshot snapshotOf(const std::uint8_t* pixels, std::size_t count) {
  return GridSnapshot{std::vector<std::uint8_t>(pixels, pixels + count)};
}

// Moves the top of `from` into the pixels, their present state onto `to`.
bool swapStep(std::vector<GridSnapshot>& from, std::vector<GridSnapshot>& to, std::uint8_t* pixels,
              std::size_t count) {
  if (from.empty()) return false;
  to.push_back(snapshotOf(pixels, count));
  const GridSnapshot& step = from.back();
  // A snapshot shorter than `count` leaves the remaining pixels as they are.
  std::copy_n(step.pixels.begin(), std::min(count, step.pixels.size()), pixels);
  // `step` refers into `from`, so the pop waits until the copy is done.
  from.pop_back();
  return true;
}

}  // namespace

void recordStroke(StrokeSteps& steps, const std::uint8_t* pixels, std::size_t count) {
  steps.redo.clear();
  if (steps.undo.size() >= kMaxStrokeSteps) steps.undo.erase(steps.undo.begin());
  steps.undo.push_back(snapshotOf(pixels, count));
}

bool undoStroke(StrokeSteps& steps, std::uint8_t* pixels, std::size_t count) {
  return swapStep(steps.undo, steps.redo, pixels, count);
}

bool redoStroke(StrokeSteps& steps, std::uint8_t* pixels, std::size_t count) {
  return swapStep(steps.redo, steps.undo, pixels, count);
}

void clearStrokes(StrokeSteps& steps) {
  steps.undo.clear();
  steps.redo.clear();
}
