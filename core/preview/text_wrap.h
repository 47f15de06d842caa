// Lines of a text laid out as a text view lays them out: a line breaks at a
// space, the spaces where it breaks are not drawn at either line's edge, and
// only a word longer than a whole line is broken inside, where the line is
// full.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// Characters [first, first + length) of the text, drawn as one line.
struct TextLineSpan {
  std::size_t first;
  std::size_t length;
  friend bool operator==(const TextLineSpan&, const TextLineSpan&) = default;
};

// The lines of `text` (code points) at `perLine` characters a line (below
// 1: 1). No text gives no lines. The run of spaces where a line breaks is
// not shown; any other space is, as typed.
std::vector<TextLineSpan> wrapAtSpaces(const std::vector<std::uint32_t>& text, int perLine);
