// The main window on glyphs of every shape: the table's cells and the frame
// grow with the glyph and show each glyph whole; the mouse and the keyboard
// find, clear, copy and paste glyphs of the shape; a 512-glyph font file
// shows its pages; the "Размер знака..." dialog sets the shape and refuses
// what is no size; loading a font is refused for other widths.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "core/font/font_size.h"
#include "core/font/glyph_rows.h"
#include "core/gzip/gzip.h"
#include "resources/ids.h"
#include "state/editor_state.h"
#include "document/file_changes.h"
#include "tests/support/resource_text.h"
#include "tests/views/main_window_helpers.h"
#include "core/font/view_codes.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

struct TableShape {
  const char* name;
  int width, height, cell;
};

void PrintTo(const TableShape& c, std::ostream* os) { *os << c.name; }

class MainShapes : public MainWindowTest, public ::testing::WithParamInterface<TableShape> {
 protected:
  void command(unsigned id) {
    WinSendMsg(editorState().windows.mainClient, WM_COMMAND, MPFROMSHORT(static_cast<USHORT>(id)),
               MPFROM2SHORT(CMDSRC_ACCELERATOR, 0));
    settle();
  }
};

// Black pixels inside a cell's key face (4 pixels in from its edges, where
// the bevel ends): only the glyph's ink is black there.
int inkIn(HWND client, int code, LONG cell) {
  const LONG left = (code / 16 + 1) * cell;
  const LONG bottom = (15 - code % 16) * cell;
  int ink = 0;
  for (LONG y = bottom + 4; y < bottom + cell - 4; ++y) {
    for (LONG x = left + 4; x < left + cell - 4; ++x) ink += PmBackingPixel(client, x, y) == kRgbBlack;
  }
  return ink;
}

TEST_P(MainShapes, CellsAndFrameGrowAndEachGlyphShowsWhole) {
  const TableShape& c = GetParam();
  const GlyphShape shape{c.width, c.height, 256};
  const int glyphBytes = shape.glyphBytes();
  // Glyph g: its first g % 5 + 1 rows all ones, padding bits included.
  Bytes bytes(256 * static_cast<std::size_t>(glyphBytes), 0);
  for (int g = 0; g < 256; ++g) {
    for (int b = 0; b < (g % 5 + 1) * shape.rowBytes(); ++b) bytes[g * glyphBytes + b] = 0xFF;
  }
  openWith("raw.bin", bytes, sizeChoiceOfShape(c.width, c.height), 0);
  EditorState& s = editorState();
  EXPECT_EQ(s.windows.clientWidth, 17 * c.cell);
  EXPECT_EQ(s.windows.clientHeight, 17 * c.cell);
  SWP client{};
  WinQueryWindowPos(s.windows.mainClient, &client);
  EXPECT_EQ(client.cx, 17 * c.cell);
  EXPECT_EQ(client.cy, 17 * c.cell);
  EXPECT_EQ(menuItemText(IDM_STATUS_SIZE), std::string(c.name));
  // The keyboard cursor frames cell 0 along the grown cell's edges.
  EXPECT_EQ(PmBackingPixel(s.windows.mainClient, c.cell + c.cell / 2, 15 * c.cell + 2), 0xFF0000u);
  EXPECT_EQ(PmBackingPixel(s.windows.mainClient, 2 * c.cell - 3, 15 * c.cell + c.cell / 2),
            0xFF0000u);
  for (int code : {0, 0x41, 0x99, 0xFF}) {
    EXPECT_EQ(inkIn(s.windows.mainClient, code, c.cell), (code % 5 + 1) * c.width) << code;
  }

  // Button 2 double click on glyph 0x42 clears its bytes, and only those.
  const LONG x = (0x42 / 16 + 1) * c.cell + c.cell / 2;
  const LONG y = (15 - 0x42 % 16) * c.cell + c.cell / 2;
  mouse(WM_BUTTON2DBLCLK, x, y);
  settle();
  Bytes expected = bytes;
  std::fill(expected.begin() + 0x42 * glyphBytes, expected.begin() + 0x43 * glyphBytes, 0);
  EXPECT_EQ(Bytes(s.file.bytes.data(), s.file.bytes.data() + s.file.bytes.size()), expected);
  EXPECT_EQ(inkIn(s.windows.mainClient, 0x42, c.cell), 0);

  // A button-1 drag from glyph 0x43 to 0x44 exchanges their bytes; the
  // drag window is a key of the table's cell size.
  const auto centre = [&](int code, LONG* cx, LONG* cy) {
    *cx = (code / 16 + 1) * c.cell + c.cell / 2;
    *cy = (15 - code % 16) * c.cell + c.cell / 2;
  };
  LONG ax = 0, ay = 0, bx = 0, by = 0;
  centre(0x43, &ax, &ay);
  centre(0x44, &bx, &by);
  mouse(WM_BUTTON1MOTIONSTART, ax, ay);
  ASSERT_NE(s.drag.window, NULLHANDLE);
  SWP drag{};
  WinQueryWindowPos(s.drag.window, &drag);
  EXPECT_EQ(drag.cx, c.cell);
  mouse(WM_BUTTON1MOTIONEND, bx, by);
  settle();
  std::copy(bytes.begin() + 0x44 * glyphBytes, bytes.begin() + 0x45 * glyphBytes,
            expected.begin() + 0x43 * glyphBytes);
  std::copy(bytes.begin() + 0x43 * glyphBytes, bytes.begin() + 0x44 * glyphBytes,
            expected.begin() + 0x44 * glyphBytes);
  EXPECT_EQ(Bytes(s.file.bytes.data(), s.file.bytes.data() + s.file.bytes.size()), expected);

  // Ctrl+C on glyph 0 (the cursor's cell), Ctrl+V on glyph 1.
  command(IDM_EDIT_COPY);
  command(CMD_CURSOR_DOWN);
  command(IDM_EDIT_PASTE);
  std::copy(bytes.begin(), bytes.begin() + glyphBytes, expected.begin() + glyphBytes);
  EXPECT_EQ(Bytes(s.file.bytes.data(), s.file.bytes.data() + s.file.bytes.size()), expected);
  // Undo takes the paste back whole.
  command(IDM_UNDO);
  std::copy(bytes.begin() + glyphBytes, bytes.begin() + 2 * glyphBytes, expected.begin() + glyphBytes);
  EXPECT_EQ(Bytes(s.file.bytes.data(), s.file.bytes.data() + s.file.bytes.size()), expected);

  // "Инвертировать" on the cursor's glyph 1 turns each of its W x H pixels
  // over, and touches no other glyph.
  std::vector<std::uint8_t> before(kGridPixels, 0), after(kGridPixels, 0);
  unpackGlyphRows(s.file.bytes.data(), s.file.bytes.size(), glyphBytes, shape, before.data());
  command(IDM_INVERT);
  unpackGlyphRows(s.file.bytes.data(), s.file.bytes.size(), glyphBytes, shape, after.data());
  for (int i = 0; i < c.width * c.height; ++i) ASSERT_EQ(after[i], before[i] ^ 1) << i;
  EXPECT_TRUE(std::equal(expected.begin(), expected.begin() + glyphBytes, s.file.bytes.data()));
  EXPECT_TRUE(std::equal(expected.begin() + 2 * glyphBytes, expected.end(),
                         s.file.bytes.data() + 2 * glyphBytes));
  command(IDM_UNDO);
  EXPECT_EQ(Bytes(s.file.bytes.data(), s.file.bytes.data() + s.file.bytes.size()), expected);

  // Down moves the view by one glyph of the shape, End by 256 of them
  // (refused: the data holds only one font).
  command(CMD_DOWN);
  EXPECT_EQ(s.view.fontOffset, static_cast<std::uint32_t>(glyphBytes));
  command(CMD_END);
  EXPECT_EQ(s.view.fontOffset, static_cast<std::uint32_t>(glyphBytes));
}

INSTANTIATE_TEST_SUITE_P(Table, MainShapes,
                         ::testing::Values(TableShape{"8x6", 8, 6, 26}, TableShape{"6x12", 6, 12, 26},
                                           TableShape{"10x20", 10, 20, 30}, TableShape{"12x24", 12, 24, 34},
                                           TableShape{"16x32", 16, 32, 42}, TableShape{"32x32", 32, 32, 42}),
                         [](const auto& info) { return std::string(info.param.name); });

class MainFontFile : public MainShapes {};

TEST_F(MainFontFile, A512GlyphFontShowsItsPagesAndItsKind) {
  Bytes psf1 = {0x36, 0x04, 0x03, 16};  // 512 glyphs, a Unicode table
  for (int g = 0; g < 512; ++g) psf1.insert(psf1.end(), 16, static_cast<std::uint8_t>(g >> 1));
  for (int g = 0; g < 512; ++g) psf1.insert(psf1.end(), {0x41, 0x00, 0xFF, 0xFF});
  Bytes packed;
  ASSERT_TRUE(gzipCompress(psf1.data(), psf1.size(), &packed));
  openWith("font.psf.gz", packed, kSize8x8, 0);
  // openWith set a view by hand: a new load starts from the header.
  loadFile(path);
  EditorState& s = editorState();
  WinInvalidateRegion(s.windows.mainClient, NULLHANDLE, FALSE);
  settle();
  EXPECT_EQ(s.view.glyphHeight, 16);
  EXPECT_EQ(s.view.fontOffset, 4u);
  EXPECT_EQ(menuItemText(IDM_STATUS_SIZE), "8x16 512: 0-255");
  EXPECT_NE(PmWindowText(s.windows.mainFrame).find("[PSF1 gzip]"), std::string::npos)
      << PmWindowText(s.windows.mainFrame);
  command(CMD_END);
  EXPECT_EQ(s.view.fontOffset, 4u + 256 * 16);
  EXPECT_EQ(menuItemText(IDM_STATUS_SIZE), "8x16 512: 256-511");
  command(CMD_RIGHT);
  EXPECT_EQ(menuItemText(IDM_STATUS_SIZE), "8x16 512") << "between two glyphs: no glyphs named";
  command(CMD_HOME);
  EXPECT_EQ(s.view.fontOffset, 5u);
  // Another shape than the header's shows no count.
  command(CMD_SIZE_8X8);
  EXPECT_EQ(menuItemText(IDM_STATUS_SIZE), "8x8");
}

TEST_F(MainFontFile, SizeDialogSetsTheShapeAndRefusesOtherValues) {
  openWith("raw.bin", Bytes(65536, 0x55), kSize8x16, 0);
  EditorState& s = editorState();
  std::vector<std::string> boxes;
  std::string shownWidth;
  HWND dialog = NULLHANDLE;
  PmSetModalHook([&](const PmModalInfo& m) {
    if (m.kind == PmModalInfo::MessageBox) {
      // The refusal; the dialog is still there, and takes a valid width.
      boxes.push_back(m.text);
      PmPressEnter(m.hwnd);
      // (Its buttons wait until the message box is gone: the OK is posted.)
      WinSetDlgItemText(dialog, IDC_SHAPE_WIDTH, " 10 ");
      WinPostMsg(dialog, WM_COMMAND, MPFROMSHORT(DID_OK), MPFROM2SHORT(CMDSRC_PUSHBUTTON, 0));
      return;
    }
    ASSERT_EQ(m.templateId, IDD_GLYPH_SHAPE);
    dialog = m.hwnd;
    shownWidth = PmWindowText(WinWindowFromID(m.hwnd, IDC_SHAPE_WIDTH));
    WinSetDlgItemText(m.hwnd, IDC_SHAPE_WIDTH, "33");
    WinSetDlgItemText(m.hwnd, IDC_SHAPE_HEIGHT, "20");
    PmPressButton(m.hwnd, DID_OK);
  });
  command(IDM_GLYPH_SHAPE);
  PmSetModalHook({});
  EXPECT_EQ(shownWidth, "8");
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0], resourceString(IDS_SHAPE_OUT_OF_RANGE));
  EXPECT_EQ(s.view.glyphWidth, 10);
  EXPECT_EQ(s.view.glyphHeight, 20);
  EXPECT_EQ(s.view.sizeChoice, sizeChoiceOfShape(10, 20));
  EXPECT_EQ(menuItemText(IDM_STATUS_SIZE), "10x20");
  EXPECT_EQ(s.windows.clientWidth, 17 * 30);
  EXPECT_FALSE(s.file.fileModified) << "a view changes no byte";

  // Loading a font into a 10-wide view asks for the file: every shape loads.
  script.install();
  command(IDM_LOAD_FONT);
  PmSetModalHook({});
  ASSERT_GE(script.seen.size(), 1u);
  EXPECT_EQ(script.seen[0].kind, PmModalInfo::FileDialog);

  // "Просмотр" with OK keeps the shape (none of its three size buttons
  // names it); F9 opens no 9xN window beside a view 10 wide.
  PmSetModalHook([](const PmModalInfo& m) { PmPressButton(m.hwnd, DID_OK); });
  command(IDM_VIEW);
  PmSetModalHook({});
  EXPECT_EQ(s.view.sizeChoice, sizeChoiceOfShape(10, 20));
  EXPECT_EQ(s.view.glyphWidth, 10);
  command(CMD_NINE_WINDOW);
  EXPECT_EQ(s.windows.nineFrame, NULLHANDLE);
  command(CMD_SIZE_8X16);
  EXPECT_EQ(s.view.glyphWidth, 8);
  EXPECT_EQ(s.windows.clientWidth, 17 * 26) << "F7 brings back the 8x16 table";
}

}  // namespace
