// The glyph editor's own history over a grid of four pixels.
#include "core/editor/stroke_history.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Pixels = std::vector<std::uint8_t>;

// Records the grid, then changes pixel `at`.
void stroke(StrokeSteps& steps, Pixels& grid, std::size_t at) {
  // The grid is recorded before the pixel changes, since undo brings back the recorded state; the
  // other way round, the first undo would leave the new pixel set.
  recordStroke(steps, grid.data(), grid.size());
  grid[at] = 1;
}

TEST(StrokeHistory, UndoesAndRedoesStrokesInOrder) {
  StrokeSteps steps;
  Pixels grid = {0, 0, 0, 0};
  stroke(steps, grid, 0);
  stroke(steps, grid, 3);
  ASSERT_TRUE(undoStroke(steps, grid.data(), grid.size()));
  EXPECT_EQ(grid, (Pixels{1, 0, 0, 0}));
  ASSERT_TRUE(undoStroke(steps, grid.data(), grid.size()));
  EXPECT_EQ(grid, (Pixels{0, 0, 0, 0}));
  // With both strokes taken back, a further undo returns false and must leave the grid as it is.
  EXPECT_FALSE(undoStroke(steps, grid.data(), grid.size()));
  EXPECT_EQ(grid, (Pixels{0, 0, 0, 0}));
  ASSERT_TRUE(redoStroke(steps, grid.data(), grid.size()));
  ASSERT_TRUE(redoStroke(steps, grid.data(), grid.size()));
  EXPECT_EQ(grid, (Pixels{1, 0, 0, 1}));
  EXPECT_FALSE(redoStroke(steps, grid.data(), grid.size()));
}

TEST(StrokeHistory, ANewStrokeAfterAnUndoDropsTheRedo) {
  StrokeSteps steps;
  Pixels grid = {0, 0, 0, 0};
  stroke(steps, grid, 0);
  undoStroke(steps, grid.data(), grid.size());
  stroke(steps, grid, 1);
  // The undo cleared pixel 0, so a redo step that survived the new stroke would show here as a
  // true result and a changed grid.
  EXPECT_FALSE(redoStroke(steps, grid.data(), grid.size()));
  EXPECT_EQ(grid, (Pixels{0, 1, 0, 0}));
}

TEST(StrokeHistory, KeepsTheNewestStepsBeyondItsLimit) {
  StrokeSteps steps;
  Pixels grid = {0, 0, 0, 0};
  // Round i records grid[0] as i, so three rounds beyond the limit push out the records of 0, 1
  // and 2, and the one holding 3 becomes the oldest.
  for (std::size_t i = 0; i < kMaxStrokeSteps + 3; ++i) {
    recordStroke(steps, grid.data(), grid.size());
    grid[0] = static_cast<std::uint8_t>(i + 1);
  }
  std::size_t undone = 0;
  while (undoStroke(steps, grid.data(), grid.size())) ++undone;
  EXPECT_EQ(undone, kMaxStrokeSteps);
  EXPECT_EQ(grid[0], 3);  // the state before the oldest step kept
}

}  // namespace
