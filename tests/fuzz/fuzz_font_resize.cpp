// A PSF font made over in another cell and count, on any bytes: the first
// byte picks the new width, the second the height, the third the count and
// the anchors; the rest is the font. What is accepted reads back as a PSF of
// the shape asked for, and a round trip to the old shape keeps the count.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "core/document/font_document.h"
#include "core/reshape/psf_resize.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 3) return 0;
  const GlyphShape asked{1 + data[0] % 32, 1 + data[1] % 32, (data[2] & 1) != 0 ? 512 : 256};
  const CellAnchor anchor{static_cast<RowAnchor>((data[2] >> 1) % 3),
                          (data[2] & 8) != 0 ? ColumnAnchor::Right : ColumnAnchor::Left};
  const std::vector<std::uint8_t> content(data + 3, data + size);
  PsfHeader header;
  Reason why;
  if (!parsePsfHeader(content.data(), content.size(), PsfStrictness::Document, &header, &why)) return 0;
  glyphsFromHaveContent(content, header, 256);
  std::vector<std::uint8_t> out;
  if (!resizePsfContent(content, header, asked, anchor, &out, &why)) return 0;
  PsfHeader written;
  if (!parsePsfHeader(out.data(), out.size(), PsfStrictness::Document, &written, &why)) std::abort();
  if (!(written.shape == asked)) std::abort();
  std::vector<std::uint8_t> back;
  if (!resizePsfContent(out, written, header.shape, anchor, &back, &why)) return 0;
  PsfHeader again;
  if (!parsePsfHeader(back.data(), back.size(), PsfStrictness::Document, &again, &why) ||
      again.shape.count != header.shape.count)
    std::abort();
  return 0;
}
