#include "core/text/utf8_text.h"

#include <cstring>

namespace {

bool isContinuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// Appends `length` bytes of `piece` at out[*used], never past the last byte
// of the buffer; a piece that does not fit is cut at a character boundary
// and the result is false (nothing more belongs behind a cut).
bool appendBytes(char* out, std::size_t outSize, std::size_t* used, const char* piece,
                 std::size_t length) {
  std::size_t room = outSize - 1 - *used;  // *used <= outSize - 1 always holds
  bool whole = length <= room;
  if (!whole) {
    length = room;
    while (length > 0 && isContinuation(piece[length])) --length;
  }
  std::memcpy(out + *used, piece, length);
  *used += length;
  out[*used] = '\0';
  return whole;
}

}  // namespace

std::size_t utf8PrefixBytes(const char* text, std::size_t maxChars) {
  std::size_t bytes = 0;
  std::size_t chars = 0;
  while (text[bytes] != '\0') {
    if (!isContinuation(text[bytes])) {
      if (chars == maxChars) break;
      ++chars;
    }
    ++bytes;
  }
  return bytes;
}

std::size_t utf8FitBytes(const char* text, std::size_t maxBytes) {
  std::size_t length = strnlen(text, maxBytes);
  if (length < maxBytes) return length;
  // The byte behind the cut must begin a character (or end the text).
  while (length > 0 && isContinuation(text[length])) --length;
  return length;
}

void copyUtf8Cut(char* out, std::size_t outSize, const char* text, std::size_t maxChars) {
  out[0] = '\0';
  appendUtf8Cut(out, outSize, text, maxChars);
}

void appendUtf8Cut(char* out, std::size_t outSize, const char* text, std::size_t maxChars) {
  std::size_t used = strnlen(out, outSize - 1);
  appendBytes(out, outSize, &used, text, utf8PrefixBytes(text, maxChars));
}

void formatWithText(char* out, std::size_t outSize, const char* format, const char* text) {
  std::size_t used = 0;
  bool textPlaced = false;
  out[0] = '\0';
  const char* run = format;  // start of the literal run not yet copied
  const char* p = format;
  while (*p != '\0') {
    if (p[0] == '%' && p[1] == '%') {
      if (!appendBytes(out, outSize, &used, run, static_cast<std::size_t>(p - run) + 1)) return;
      p += 2;
      run = p;
    } else if (p[0] == '%' && p[1] == 's' && !textPlaced) {
      if (!appendBytes(out, outSize, &used, run, static_cast<std::size_t>(p - run))) return;
      if (!appendBytes(out, outSize, &used, text, std::strlen(text))) return;
      textPlaced = true;
      p += 2;
      run = p;
    } else {
      ++p;
    }
  }
  appendBytes(out, outSize, &used, run, static_cast<std::size_t>(p - run));
}

void wrapLongLines(char* out, std::size_t outSize, const char* text, std::size_t lineChars) {
  std::size_t used = 0;
  out[0] = '\0';
  const char* rest = text;
  while (lineChars > 0 && *rest != '\0') {
    const std::size_t lineBytes = utf8PrefixBytes(rest, lineChars);
    if (rest[lineBytes] == '\0') break;  // the rest fits on one line
    // Break after a "/" in the second half of the line where there is one.
    std::size_t cut = lineBytes;
    const std::size_t half = utf8PrefixBytes(rest, lineChars / 2);
    for (std::size_t i = lineBytes; i > half; --i) {
      if (rest[i - 1] == '/') {
        cut = i;
        break;
      }
    }
    if (!appendBytes(out, outSize, &used, rest, cut) || !appendBytes(out, outSize, &used, "\n", 1)) {
      return;
    }
    rest += cut;
  }
  appendBytes(out, outSize, &used, rest, std::strlen(rest));
}
