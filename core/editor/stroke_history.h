// The glyph editor's own history: the grid as it was before each stroke
// (a pen stroke, a line, a rectangle, a fill, a pasted glyph, an operation
// on the glyph). Undo brings the grid back to the state before the last
// stroke, redo forward again; a new stroke after an undo drops what could
// be redone. It lives as long as one glyph is edited; the file sees only
// the saved result.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>


struct GridSnapshot {
  std::vector<std::uint8_t> pixels;
};

struct StrokeSteps {
  std::vector<GridSnapshot> undo;  // the oldest first
  std::vector<GridSnapshot> redo;  // the next to redo last
};

// Steps kept; the oldest goes first beyond that.
constexpr std::size_t kMaxStrokeSteps = 256;

// Before a stroke changes `pixels` (`count` bytes): remembers them and
// forgets the redo steps.
void recordStroke(StrokeSteps& steps, const std::uint8_t* pixels, std::size_t count);

// Undo: `pixels` become the state before the last stroke, the present state
// goes to the redo steps. False (nothing changed) when there is none.
bool undoStroke(StrokeSteps& steps, std::uint8_t* pixels, std::size_t count);
// Redo: the reverse of the last undo. False when there is none.
bool redoStroke(StrokeSteps& steps, std::uint8_t* pixels, std::size_t count);

void clearStrokes(StrokeSteps& steps);
