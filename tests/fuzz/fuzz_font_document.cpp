// The working file's reader on any bytes: gzip members (inflated through
// zlib), a PSF1 or PSF2 header, and for a font it accepts the round trip
// the program makes: every glyph unpacked into the editor's grid and
// packed back, the bytes compressed again and read back unchanged. The
// program's reading (any gzip content) and the tool's (only a font's) agree
// on everything but a gzip file of other bytes, whose content the program
// compresses back unchanged too.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/document/font_document.h"
#include "core/font/glyph_rows.h"
#include "core/gzip/gzip.h"

namespace {
// Far below the program's 1 GiB, so that a small stream that inflates hugely
// is refused within the fuzzer's memory limit; the limit's own path is the
// same code.
constexpr std::size_t kFuzzInflateLimit = 16u << 20;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FontDocument document;
  Reason reason;
  const DocumentRead read =
      readFontDocument(data, size, &document, &reason, kFuzzInflateLimit, GzipContent::Any);
  FontDocument fontOnly;
  Reason fontOnlyReason;
  const DocumentRead readFontOnly = readFontDocument(data, size, &fontOnly, &fontOnlyReason, kFuzzInflateLimit);
  if (read != readFontOnly || (read == DocumentRead::Raw && fontOnly.packed())) std::abort();
  if (read == DocumentRead::Raw && document.packed()) {
    std::vector<std::uint8_t> packed, back;
    if (document.inflated.empty() ||
        !gzipCompress(document.inflated.data(), document.inflated.size(), &packed))
      std::abort();
    if (!gunzipWhole(packed.data(), packed.size(), GzipMembers::One, &back, kFuzzInflateLimit).ok() ||
        back != document.inflated)
      std::abort();
  }
  if (read != DocumentRead::Font) return 0;
  std::vector<std::uint8_t> bytes =
      document.packed() ? document.inflated : std::vector<std::uint8_t>(data, data + size);
  const PsfHeader& layout = document.layout;
  if (!layout.shape.valid() || layout.glyphsEnd() > bytes.size()) std::abort();
  const std::vector<std::uint8_t> before = bytes;
  std::uint8_t pixels[kGridPixels];
  const auto total = static_cast<std::uint32_t>(bytes.size());
  const int glyphs = layout.shape.count < 1024 ? layout.shape.count : 1024;
  for (int g = 0; g < glyphs; ++g) {
    const std::uint32_t start = layout.headerSize + static_cast<std::uint32_t>(g * layout.shape.glyphBytes());
    unpackGlyphRows(bytes.data(), total, start, layout.shape, pixels);
    packGlyphRows(bytes.data(), total, start, layout.shape, pixels);
  }
  // Only the padding bits right of each row's last pixel may have changed.
  const int rowBytes = layout.shape.rowBytes();
  const int padding = rowBytes * 8 - layout.shape.width;
  const std::uint8_t kept = static_cast<std::uint8_t>(0xFFu << padding);
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    if (bytes[i] == before[i]) continue;
    const bool inGlyphs = i >= layout.headerSize && i < layout.glyphsEnd();
    const bool lastByte = (i - layout.headerSize) % rowBytes == static_cast<std::size_t>(rowBytes - 1);
    if (!inGlyphs || !lastByte || ((bytes[i] ^ before[i]) & kept) != 0) std::abort();
  }
  if (document.packed()) {
    std::vector<std::uint8_t> packed, back;
    if (!gzipCompress(before.data(), before.size(), &packed)) std::abort();
    if (!gunzipWhole(packed.data(), packed.size(), GzipMembers::One, &back, kFuzzInflateLimit).ok() ||
        back != before)
      std::abort();
  }
  return 0;
}
