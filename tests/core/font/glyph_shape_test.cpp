// Every glyph shape the program edits: row layout, the table's navigation
// and cells, and the pixel editor's grid.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "core/editor/pixel_grid.h"
#include "core/font/font_size.h"
#include "core/font/glyph_rows.h"
#include "core/font/shape_text.h"
#include "core/table/glyph_grid.h"
#include "core/table/navigation.h"
#include "core/text/shape_status.h"

namespace {

// One table of shapes drives every parameterized test, so a row added to it is checked in packing,
// offset moves, table cells, the pixel grid and size choices alike. Most tests work as round
// trips: a value goes through one function and must come back through its counterpart. The tests
// share only the constant table and the pattern helper, and can run in any order. The last test
// stands outside the table and feeds the text parsers and the size lookups input they must turn
// down.
struct ShapeCase {
  const char* name;
  GlyphShape shape;
  int rowBytes;
  int cellSize;
};

void PrintTo(const ShapeCase& c, std::ostream* os) { *os << c.name; }

// The third value is the width rounded up to whole bytes, so 10 pixels take 2. The cell sizes
// listed equal the longer side, taken as at least 16, plus 10: 8x6 gives 26 and 10x20 gives 30.
const ShapeCase kShapes[] = {
    {"8x6", {8, 6, 256}, 1, 26},       {"8x16_512", {8, 16, 512}, 1, 26},
    {"6x12", {6, 12, 256}, 1, 26},     {"10x20", {10, 20, 256}, 2, 30},
    {"12x24", {12, 24, 512}, 2, 34},   {"16x32", {16, 32, 512}, 2, 42},
    {"32x32", {32, 32, 256}, 4, 42},
};

class Shapes : public ::testing::TestWithParam<ShapeCase> {};

// A diagonal plus the last column: every row has its own pixels, and the
// rightmost pixel tells where the padding begins.
std::vector<std::uint8_t> pattern(const GlyphShape& shape) {
  std::vector<std::uint8_t> pixels(kGridPixels, 0);
  for (int r = 0; r < shape.height; ++r) {
    // Pixels lie row after row with the glyph's own width as the stride, not a fixed 32. Row 9 of
    // an 8 wide glyph starts at 72 and sets columns 1 and 7, which are entries 73 and 79.
    pixels[r * shape.width + r % shape.width] = 1;
    pixels[r * shape.width + shape.width - 1] = 1;
  }
  return pixels;
}

TEST_P(Shapes, RowsArePackedMostSignificantBitLeftPaddedRight) {
  const ShapeCase& c = GetParam();
  const GlyphShape& shape = c.shape;
  ASSERT_EQ(shape.rowBytes(), c.rowBytes);
  const std::vector<std::uint8_t> pixels = pattern(shape);
  // Two glyphs' room, filled with 0xEE: the second glyph must stay as it is.
  std::vector<std::uint8_t> data(2 * shape.glyphBytes(), 0xEE);
  packGlyphRows(data.data(), static_cast<std::uint32_t>(data.size()), 0, shape, pixels.data());
  for (int r = 0; r < shape.height; ++r) {
    for (int c2 = 0; c2 < shape.rowBytes() * 8; ++c2) {
      // Column 9 of a 10 wide glyph is in the row's second byte, at bit 6.
      const int bit = (data[r * shape.rowBytes() + c2 / 8] >> (7 - c2 % 8)) & 1;
      // Padding columns must read 0 although the buffer held 0xEE, so packing has to clear them
      // and not just set pixels.
      const int expected = c2 < shape.width ? pixels[r * shape.width + c2] : 0;
      ASSERT_EQ(bit, expected) << "row " << r << " column " << c2;
    }
  }
  for (std::size_t i = shape.glyphBytes(); i < data.size(); ++i) ASSERT_EQ(data[i], 0xEE) << i;
  std::vector<std::uint8_t> back(kGridPixels, 0);
  unpackGlyphRows(data.data(), static_cast<std::uint32_t>(data.size()), 0, shape, back.data());
  EXPECT_EQ(back, pixels);
  // A glyph cut by the end: only its whole rows inside are read or written.
  const std::uint32_t cut = static_cast<std::uint32_t>(shape.glyphBytes() - 1);
  // One byte short, a 10x20 glyph has 39 of its 40 bytes; 39 % 2 is 1, so 38 bytes or 19 rows
  // count. With one-byte rows nothing more is cut off.
  EXPECT_EQ(glyphBytesInside(cut, 0, shape), cut - (cut % shape.rowBytes()));
}

TEST_P(Shapes, UpDownMoveOneGlyphHomeEndAPageOf256) {
  const GlyphShape& shape = GetParam().shape;
  const auto glyph = static_cast<std::uint32_t>(shape.glyphBytes());
  // A PSF2 file: 32-byte header, the glyphs, a 100-byte table.
  const std::uint32_t size = 32 + static_cast<std::uint32_t>(shape.fontBytes()) + 100;
  std::uint32_t offset = 32;
  ASSERT_TRUE(moveOffset(OffsetStep::kGlyphOn, size, glyph, offset));
  EXPECT_EQ(offset, 32 + glyph);
  ASSERT_TRUE(moveOffset(OffsetStep::kGlyphBack, size, glyph, offset));
  EXPECT_EQ(offset, 32u);
  ASSERT_TRUE(moveOffset(OffsetStep::kFontOn, size, glyph, offset));
  EXPECT_EQ(offset, 32 + 256 * glyph);
  // A page on, a 256-glyph font is past its last glyph and the offset points into the trailing
  // table, hence -1; a 512-glyph font is at glyph 256.
  EXPECT_EQ(firstGlyphInView(offset, 32, glyph, shape.count), shape.count > 256 ? 256 : -1);
  const std::string status = shapeStatusText(shape, firstGlyphInView(offset, 32, glyph, shape.count));
  const std::string name = std::to_string(shape.width) + "x" + std::to_string(shape.height);
  EXPECT_EQ(status, shape.count > 256 ? name + " 512: 256-511" : name);
  ASSERT_TRUE(moveOffset(OffsetStep::kFontBack, size, glyph, offset));
  EXPECT_EQ(offset, 32u);
  // The last glyph of the font is the last whole glyph cell in view.
  const std::uint32_t lastPage = 32 + static_cast<std::uint32_t>(shape.count - 256) * glyph;
  // Cell 15,15 is the 256th in view. For 8x16 with 512 glyphs the last page starts at 4128, so
  // that cell spans 8208 up to 8224, exactly where the glyphs end. One byte further on it would
  // reach into the table, which size - 100 leaves out.
  EXPECT_TRUE(isGlyphCell(Cell{15, 15}, lastPage, glyph, size - 100));
  EXPECT_FALSE(isGlyphCell(Cell{15, 15}, lastPage + 1, glyph, size - 100));
}

TEST_P(Shapes, CellsGrowWithTheGlyphAndMapBack) {
  const ShapeCase& c = GetParam();
  const std::int32_t cell = tableCellSize(c.shape.width, c.shape.height);
  EXPECT_EQ(cell, c.cellSize);
  // Every cell's centre maps back to the cell.
  for (Cell at : {Cell{0, 0}, Cell{15, 15}, Cell{7, 3}}) {
    // The copy keeps the original for the comparison below, whatever cellRect does with its
    // argument.
    Cell clamped = at;
    const GridRect r = cellRect(clamped, cell);
    const Cell back = cellFromPoint((r.xLeft + r.xRight) / 2, (r.yBottom + r.yTop) / 2, cell);
    EXPECT_EQ(back.column, at.column);
    EXPECT_EQ(back.row, at.row);
    // Both edges belong to the cell, so a 26 wide cell has edges 25 apart.
    EXPECT_EQ(r.xRight - r.xLeft + 1, cell);
  }
}

TEST_P(Shapes, PixelGridFitsAndEveryPixelMapsBack) {
  const GlyphShape& shape = GetParam().shape;
  // A 32 x 32 glyph on a 640 x 512 screen (1280 x 1024 at scale 2), less
  // the dialog's frame and buttons.
  const std::int32_t s = fittingPixelSize(17, shape.width, shape.height, 640 - 120, 512 - 40);
  EXPECT_LE(shape.width * s + 1, 640 - 120);
  EXPECT_LE(shape.height * s + 1, 512 - 40);
  EXPECT_GE(s, 1);
  if (shape.height <= 16) {
    EXPECT_EQ(s, 17) << "small glyphs keep the template's cells";
  }
  // The cell size must also be recoverable from the grid's total width alone, extra unit included.
  EXPECT_EQ(pixelCellSize(shape.width * s + 1, shape.width), s);
  for (int row = 0; row < shape.height; ++row) {
    for (int column = 0; column < shape.width; ++column) {
      const GridRect r = pixelRect(column, row, s, shape.width, shape.height);
      // A corner is used, not the centre, because an error of one at the edge would land in the
      // neighbouring pixel.
      const Pixel p = pointToPixel(r.xLeft, r.yBottom, s, shape.width, shape.height);
      ASSERT_EQ(p.column, column);
      ASSERT_EQ(p.row, row);
    }
  }
}

TEST_P(Shapes, SizeChoiceNamesTheShapeAndTheTextReadsBack) {
  const GlyphShape& shape = GetParam().shape;
  const std::int32_t choice = sizeChoiceOfShape(shape.width, shape.height);
  EXPECT_EQ(glyphWidthOfSize(choice), shape.width);
  EXPECT_EQ(glyphHeightOfSize(choice), shape.height);
  if (shape.width == 8 && shape.height == 16) {
    // The general encoding must agree with the button's own constant for this shape, or one size
    // would have two choices.
    EXPECT_EQ(choice, kSize8x16);
  }
  int w = 0, h = 0;
  const std::string text = std::to_string(shape.width) + "x" + std::to_string(shape.height);
  ASSERT_TRUE(parseShapeText(text.c_str(), &w, &h));
  EXPECT_EQ(w, shape.width);
  EXPECT_EQ(h, shape.height);
}

INSTANTIATE_TEST_SUITE_P(Table, Shapes, ::testing::ValuesIn(kShapes),
                         [](const auto& info) { return std::string(info.param.name); });

// The outputs start at values no accepted text here would leave, so the checks after each loop
// prove that a refusal writes nothing, not even a valid first side as in 8x33. Spaces are refused
// in the shape text, yet a single side may have them around it.
TEST(ShapeText, RefusesWhatIsNoSideOf1To32) {
  int w = 5, h = 6;
  for (const char* text : {"", "x", "0x8", "8x0", "33x8", "8x33", "8x", "x8", "8x8x", "8 x 8", "-8x8", "8x16 "}) {
    EXPECT_FALSE(parseShapeText(text, &w, &h)) << text;
  }
  EXPECT_EQ(w, 5);
  EXPECT_EQ(h, 6);
  int side = 7;
  for (const char* text : {"", "0", "33", "8px", "-4", "1e1", " ", "100"}) {
    EXPECT_FALSE(parseGlyphSide(text, &side)) << text;
  }
  EXPECT_EQ(side, 7);
  EXPECT_TRUE(parseGlyphSide(" 32 ", &side));
  EXPECT_EQ(side, 32);
  // Choices that name no shape count as 8x8.
  for (std::int32_t choice : {kShapeChoiceBase, kShapeChoiceBase + 33 * 256 + 8, kShapeChoiceBase + 8 * 256 + 40}) {
    // The choices hold the width in steps of 256 and the height in the remainder: 33 * 256 + 8 is
    // too wide, 8 * 256 + 40 too high, and the bare base has both sides zero.
    EXPECT_EQ(glyphWidthOfSize(choice), 8) << choice;
    EXPECT_EQ(glyphHeightOfSize(choice), 8) << choice;
  }
}

}  // namespace
