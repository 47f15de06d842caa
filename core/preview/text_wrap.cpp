#include "core/preview/text_wrap.h"

namespace {

bool isSpace(std::uint32_t u) { return u == 0x20; }

}  // namespace

std::vector<TextLineSpan> wrapAtSpaces(const std::vector<std::uint32_t>& text, int perLine) {
  const std::size_t width = perLine < 1 ? 1 : static_cast<std::size_t>(perLine);
  const std::size_t end = text.size();
  std::vector<TextLineSpan> lines;
  std::size_t at = 0;
  while (at < end) {
    const std::size_t limit = at + width;
    if (end <= limit) {
      lines.push_back({at, end - at});  // the rest fits, as typed
      break;
    }
    // The line breaks after its last space; when it is full up to a space,
    // or one word fills it and goes on, it breaks where it is full.
    std::size_t next = limit;
    if (!isSpace(text[limit])) {
      std::size_t space = limit;
      while (space > at && !isSpace(text[space - 1])) --space;
      if (space > at) next = space;
    }
    // The spaces before the break hang unseen at the line's end, unless the
    // line holds nothing else (spaces typed at the very start).
    std::size_t shown = next;
    while (shown > at && isSpace(text[shown - 1])) --shown;
    lines.push_back({at, (shown > at ? shown : next) - at});
    // Nor do the spaces after the break start the next line.
    while (next < end && isSpace(text[next])) ++next;
    at = next;
  }
  return lines;
}
