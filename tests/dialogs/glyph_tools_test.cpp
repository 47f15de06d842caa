// The glyph editor's drawing tools and its own history inside the real
// dialog: a line and rectangles dragged with their live outline, a fill on
// a glyph with a hole, button 2 clearing, the tools chosen by key and by
// button, undo and redo inside the editor, copy and paste through the main
// table's clipboard, and the whole edit as one step of the file's history.
#include <gtest/gtest.h>

#include <cstring>
#include <ostream>
#include <string>
#include <vector>

#include "platform/testing/pm_testing.h"
#include "resources/ids.h"
#include "document/file_changes.h"
#include "state/glyph_tools.h"
#include "tests/support/editor_dialog_fixture.h"
#include "tests/support/nine_test_data.h"

namespace {

constexpr ULONG kSetOutline = 0x0000FF;    // CLR_BLUE: where a dragged shape sets
constexpr ULONG kClearOutline = 0xFFFFFF;  // CLR_WHITE: where it clears
constexpr ULONG kClear = 0xCCCCCC;

// Glyph rows as text, '#' set; 8 columns, 16 rows (missing rows blank).
using Rows = std::vector<std::string>;

class EditorTools : public EditorDialogTest {
 protected:
  void SetUp() override {
    EditorDialogTest::SetUp();
    glyphTools() = GlyphTools{};
  }
  void useGlyph(const Rows& rows) {
    std::vector<std::uint8_t> bytes = ninetest::fontAndRecords({});
    std::memset(bytes.data() + 0x41 * 16, 0, 16);
    for (std::size_t r = 0; r < rows.size(); ++r)
      for (int c = 0; c < 8; ++c)
        if (rows[r][static_cast<std::size_t>(c)] == '#') bytes[0x41 * 16 + r] |= static_cast<std::uint8_t>(0x80 >> c);
    ninetest::installFile(bytes);
    forgetFileChanges();
    editorState().view.markedCell = 0x41;
  }
  // The grid's pixels as text, the first `count` rows.
  static Rows grid(std::size_t count) {
    Rows rows;
    for (std::size_t r = 0; r < count; ++r) {
      std::string row;
      for (int c = 0; c < 8; ++c) row += editorState().glyphEditor.pixels[r * 8 + static_cast<std::size_t>(c)] ? '#' : '.';
      rows.push_back(row);
    }
    return rows;
  }
  static void command(HWND dialog, USHORT id) {
    WinSendMsg(dialog, WM_COMMAND, MPFROMSHORT(id), MPFROM2SHORT(CMDSRC_ACCELERATOR, FALSE));
  }
  static ULONG shown(HWND dialog, int column, int row) {
    const LONG s = cellSize(dialog);
    WinUpdateWindow(EditorDialogTest::grid(dialog));
    return PmBackingPixel(EditorDialogTest::grid(dialog), column * s + s / 2, (15 - row) * s + s / 2);
  }
  // A drag with button 1 or 2 from one pixel to another, through `via`.
  static void drag(HWND dialog, int button, Pixel from, Pixel via, Pixel to) {
    const LONG s = cellSize(dialog);
    sendToGrid(dialog, button == 1 ? WM_BUTTON1DOWN : WM_BUTTON2DOWN, atPixel(s, 16, from.column, from.row));
    sendToGrid(dialog, WM_MOUSEMOVE, atPixel(s, 16, via.column, via.row));
    sendToGrid(dialog, WM_MOUSEMOVE, atPixel(s, 16, to.column, to.row));
    sendToGrid(dialog, button == 1 ? WM_BUTTON1UP : WM_BUTTON2UP, atPixel(s, 16, to.column, to.row));
  }
};

TEST_F(EditorTools, ALineShowsItsOutlineWhileDraggedAndIsUndoneInside) {
  useGlyph({});
  runEditor(glyphEditorProc, [](HWND dialog) {
    command(dialog, CMD_TOOL_LINE);
    const LONG s = cellSize(dialog);
    sendToGrid(dialog, WM_BUTTON1DOWN, atPixel(s, 16, 0, 0));
    sendToGrid(dialog, WM_MOUSEMOVE, atPixel(s, 16, 7, 7));
    // The outline of the line to (7, 7), the grid not yet written.
    EXPECT_EQ(shown(dialog, 3, 3), kSetOutline);
    EXPECT_EQ(editorState().glyphEditor.pixels[3 * 8 + 3], 0);
    sendToGrid(dialog, WM_MOUSEMOVE, atPixel(s, 16, 7, 3));
    EXPECT_EQ(shown(dialog, 3, 3), kClear) << "the old outline is gone";
    EXPECT_EQ(shown(dialog, 4, 2), kSetOutline);
    sendToGrid(dialog, WM_BUTTON1UP, atPixel(s, 16, 7, 3));
    // Bresenham from (0, 0) to (7, 3).
    const Rows line = {"##......", "..##....", "....##..", "......##"};
    EXPECT_EQ(grid(4), line);
    command(dialog, CMD_GE_UNDO);
    EXPECT_EQ(grid(4), Rows(4, "........"));
    command(dialog, CMD_GE_UNDO);  // nothing more to undo
    EXPECT_EQ(grid(4), Rows(4, "........"));
    command(dialog, CMD_GE_REDO);
    EXPECT_EQ(grid(4), line);
    PmPressButton(dialog, DID_OK);
  });
  const EditorState& s = editorState();
  EXPECT_EQ(s.file.bytes.data()[0x41 * 16 + 0], 0xC0);
  EXPECT_EQ(s.file.bytes.data()[0x41 * 16 + 3], 0x03);
}

struct ShapeCase {
  const char* name;
  USHORT tool;
  int button;
  Rows glyph;
  Pixel from, to;
  Rows expected;  // the first five rows after the drag
};

void PrintTo(const ShapeCase& c, std::ostream* os) { *os << c.name; }

class DraggedShape : public EditorTools, public testing::WithParamInterface<ShapeCase> {};

TEST_P(DraggedShape, WritesItsPixelsOnRelease) {
  const ShapeCase& c = GetParam();
  useGlyph(c.glyph);
  runEditor(glyphEditorProc, [&](HWND dialog) {
    command(dialog, c.tool);
    drag(dialog, c.button, c.from, Pixel{0, 0}, c.to);
    EXPECT_EQ(grid(5), c.expected);
    command(dialog, CMD_GE_UNDO);
    Rows before = c.glyph;
    before.resize(5, "........");
    EXPECT_EQ(grid(5), before);
    PmPressEscape(dialog);
  });
}

const Rows kFull = Rows(16, "########");

const ShapeCase kShapes[] = {
    {"RectangleOutline", CMD_TOOL_RECTANGLE, 1, {}, {1, 1}, {5, 4},
     {"........", ".#####..", ".#...#..", ".#...#..", ".#####.."}},
    // Dragged from the bottom-right corner to the top-left one.
    {"FilledRectangle", CMD_TOOL_FILLED, 1, {}, {4, 3}, {2, 1},
     {"........", "..###...", "..###...", "..###...", "........"}},
    {"FilledRectangleButton2Clears", CMD_TOOL_FILLED, 2, kFull, {0, 0}, {2, 1},
     {"...#####", "...#####", "########", "########", "########"}},
    {"LineButton2Clears", CMD_TOOL_LINE, 2, kFull, {0, 4}, {7, 4},
     {"########", "########", "########", "########", "........"}},
};
INSTANTIATE_TEST_SUITE_P(Tools, DraggedShape, testing::ValuesIn(kShapes),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(EditorTools, TheOutlineOfButton2ShowsWhereItClears) {
  useGlyph(kFull);
  runEditor(glyphEditorProc, [](HWND dialog) {
    command(dialog, CMD_TOOL_RECTANGLE);
    const LONG s = cellSize(dialog);
    sendToGrid(dialog, WM_BUTTON2DOWN, atPixel(s, 16, 1, 1));
    sendToGrid(dialog, WM_MOUSEMOVE, atPixel(s, 16, 4, 4));
    EXPECT_EQ(shown(dialog, 1, 3), kClearOutline);
    EXPECT_EQ(shown(dialog, 2, 2), 0x000000u) << "inside an outline the pixel shows as it is";
    sendToGrid(dialog, WM_BUTTON2UP, atPixel(s, 16, 4, 4));
    EXPECT_EQ(editorState().glyphEditor.pixels[3 * 8 + 1], 0);
    PmPressEscape(dialog);
  });
}

// A ring with a hole in rows 1 to 5.
const Rows kRing = {"........", ".#####..", ".#...#..", ".#...#..", ".#####.."};

TEST_F(EditorTools, AFillStopsAtTheRingAndLeavesItsHole) {
  useGlyph(kRing);
  runEditor(glyphEditorProc, [](HWND dialog) {
    command(dialog, CMD_TOOL_FILL);
    const LONG s = cellSize(dialog);
    sendToGrid(dialog, WM_BUTTON1DOWN, atPixel(s, 16, 7, 15));
    sendToGrid(dialog, WM_BUTTON1UP, atPixel(s, 16, 7, 15));
    const Rows outside = {"########", "########", "##...###", "##...###", "########", "########"};
    EXPECT_EQ(grid(6), outside);
    EXPECT_EQ(grid(16)[15], "########");
    // Into the hole: it alone fills.
    sendToGrid(dialog, WM_BUTTON1DOWN, atPixel(s, 16, 3, 2));
    sendToGrid(dialog, WM_BUTTON1UP, atPixel(s, 16, 3, 2));
    EXPECT_EQ(grid(6), Rows(6, "########"));
    // Button 2 clears all of the joined set pixels, the ring with them.
    sendToGrid(dialog, WM_BUTTON2DOWN, atPixel(s, 16, 0, 0));
    sendToGrid(dialog, WM_BUTTON2UP, atPixel(s, 16, 0, 0));
    EXPECT_EQ(grid(6), Rows(6, "........"));
    // Three fills, three steps back to the ring.
    command(dialog, CMD_GE_UNDO);
    command(dialog, CMD_GE_UNDO);
    EXPECT_EQ(grid(6), outside);
    command(dialog, CMD_GE_UNDO);
    Rows ring = kRing;
    ring.push_back("........");
    EXPECT_EQ(grid(6), ring);
    PmPressEscape(dialog);
  });
}

TEST_F(EditorTools, KeysAndButtonsChooseTheTool) {
  useGlyph({});
  runEditor(glyphEditorProc, [](HWND dialog) {
    const auto checked = [dialog](ULONG id) {
      return LONGFROMMR(WinSendDlgItemMsg(dialog, id, BM_QUERYCHECK, MPVOID(), MPVOID())) == 1;
    };
    EXPECT_TRUE(checked(IDC_GE_PEN));
    struct KeyCase {
      USHORT command;
      ULONG button;
      PixelTool tool;
    };
    for (const KeyCase k : {KeyCase{CMD_TOOL_LINE, IDC_GE_LINE, PixelTool::Line},
                            KeyCase{CMD_TOOL_RECTANGLE, IDC_GE_RECTANGLE, PixelTool::Rectangle},
                            KeyCase{CMD_TOOL_FILLED, IDC_GE_FILLED, PixelTool::FilledRectangle},
                            KeyCase{CMD_TOOL_FILL, IDC_GE_FILL, PixelTool::Fill},
                            KeyCase{CMD_TOOL_PEN, IDC_GE_PEN, PixelTool::Pen}}) {
      command(dialog, k.command);
      EXPECT_EQ(glyphTools().tool, k.tool) << k.command;
      EXPECT_TRUE(checked(k.button)) << k.button;
    }
    // A click on a button; the keys then go back to the grid.
    WinSendDlgItemMsg(dialog, IDC_GE_FILL, BM_CLICK, MPFROMSHORT(TRUE), MPVOID());
    EXPECT_EQ(glyphTools().tool, PixelTool::Fill);
    EXPECT_FALSE(checked(IDC_GE_PEN));
    EXPECT_EQ(WinQueryFocus(HWND_DESKTOP), EditorDialogTest::grid(dialog));
    PmPressEscape(dialog);
  });
}

TEST_F(EditorTools, PenStrokesAndButton2AreStepsOfTheEditorAndTheSaveIsOneStepOfTheFile) {
  useGlyph({});
  const std::vector<std::uint8_t> original = ninetest::fileBytes();
  runEditor(glyphEditorProc, [](HWND dialog) {
    drag(dialog, 1, Pixel{0, 0}, Pixel{1, 0}, Pixel{3, 0});  // sets row 0, columns 0 to 3
    drag(dialog, 2, Pixel{1, 0}, Pixel{1, 0}, Pixel{2, 0});  // clears columns 1 and 2
    EXPECT_EQ(grid(1), Rows{"#..#...."});
    command(dialog, CMD_GE_UNDO);
    EXPECT_EQ(grid(1), Rows{"####...."});
    command(dialog, CMD_GE_REDO);
    EXPECT_EQ(grid(1), Rows{"#..#...."});
    PmPressButton(dialog, DID_OK);
  });
  EXPECT_EQ(editorState().file.bytes.data()[0x41 * 16], 0x90);
  EXPECT_EQ(editorState().file.fileModified, 1);
  ASSERT_EQ(undoFileChange(), 0);
  EXPECT_EQ(ninetest::fileBytes(), original) << "one undo of the file takes the whole edit back";
  EXPECT_FALSE(canUndoFileChange());
}

TEST_F(EditorTools, CopiesAndPastesThroughTheMainTablesClipboard) {
  useGlyph(kRing);
  runEditor(glyphEditorProc, [](HWND dialog) {
    command(dialog, CMD_GE_COPY);
    const EditorState& s = editorState();
    ASSERT_EQ(s.clipboard.count, 1);
    EXPECT_EQ(s.clipboard.rows, 16);
    EXPECT_EQ(s.clipboard.glyphs[1], 0x7C);  // ".#####.."
    command(dialog, CMD_TOOL_FILLED);
    drag(dialog, 1, Pixel{0, 0}, Pixel{3, 3}, Pixel{7, 15});
    EXPECT_EQ(grid(2), Rows(2, "########"));
    command(dialog, CMD_GE_PASTE);
    Rows ring = kRing;
    EXPECT_EQ(grid(5), ring);
    EXPECT_EQ(grid(16)[15], "........");
    command(dialog, CMD_GE_UNDO);  // the paste is a step of its own
    EXPECT_EQ(grid(2), Rows(2, "########"));
    PmPressEscape(dialog);
  });
}

}  // namespace
