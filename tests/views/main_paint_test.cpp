// The main window's table as drawn into the client's backing image, the
// menu-bar status fields and the frame fitting of the first paint.
#include <gtest/gtest.h>

#include "app/window_classes.h"
#include "document/working_file.h"
#include "state/grid_rectl.h"
#include "state/editor_state.h"
#include "resources/ids.h"
#include "tests/views/main_window_helpers.h"
#include "views/glyph_table.h"
#include "core/table/glyph_grid.h"

namespace {

constexpr ULONG kRgbWhite = 0xFFFFFF;
constexpr ULONG kRgbGray = 0x808080;
constexpr ULONG kRgbRed = 0xFF0000;
constexpr ULONG kRgbDarkBlue = 0x000080;

int inkPixels(const std::vector<std::uint8_t>& rows) {
  int n = 0;
  for (std::uint8_t row : rows) n += __builtin_popcount(row);
  return n;
}

bool cellHasColour(HWND window, Cell cell, ULONG colour) {
  const RECTL r = toRectl(cellRect(cell));
  for (LONG y = r.yBottom; y <= r.yTop; ++y) {
    for (LONG x = r.xLeft; x <= r.xRight; ++x) {
      if (PmBackingPixel(window, x, y) == colour) return true;
    }
  }
  return false;
}

TEST_F(MainWindowTest, FirstPaintFitsTheClientTo442Square) {
  openSeabios8x16();
  const EditorState& s = editorState();
  EXPECT_FALSE(s.windows.fitPending);
  RECTL client{};
  ASSERT_TRUE(WinQueryWindowRect(s.windows.mainClient, &client));
  EXPECT_EQ(client.xRight - client.xLeft, kMainClientSide);
  EXPECT_EQ(client.yTop - client.yBottom, kMainClientSide);
  SWP frame{};
  ASSERT_TRUE(WinQueryWindowPos(s.windows.mainFrame, &frame));
  // The menu bar at least lies between frame and client.
  EXPECT_GT(s.windows.frameExtraHeight, 0);
  EXPECT_EQ(frame.cx, kMainClientSide + s.windows.frameExtraWidth);
  EXPECT_EQ(frame.cy, kMainClientSide + s.windows.frameExtraHeight);
}

// The frame is placed around the client's size from the start (its menu
// bar is known before it is shown): the first paint, measuring again, only
// adds what the display server added on showing it (nothing on a desktop
// without a window manager; a border on Qt's offscreen platform).
TEST_F(MainWindowTest, FrameIsPlacedAroundTheClientBeforeTheFirstPaint) {
  char title[256];
  buildMainTitle(title, sizeof title);
  ASSERT_NE(createMainFrame(title), NULLHANDLE);
  ASSERT_TRUE(placeMainFrame());
  EditorState& s = editorState();
  EXPECT_TRUE(s.windows.fitPending);
  EXPECT_GT(s.windows.frameExtraHeight, 0) << "the menu bar is known before the first paint";
  const LONG placedExtraWidth = s.windows.frameExtraWidth;
  const LONG placedExtraHeight = s.windows.frameExtraHeight;
  SWP placed{};
  ASSERT_TRUE(WinQueryWindowPos(s.windows.mainFrame, &placed));
  RECTL shown = {0, 0, kMainClientSide, kMainClientSide};
  ASSERT_TRUE(WinCalcFrameRect(s.windows.mainFrame, &shown, FALSE));
  const LONG addedWidth = shown.xRight - shown.xLeft - kMainClientSide - placedExtraWidth;
  const LONG addedHeight = shown.yTop - shown.yBottom - kMainClientSide - placedExtraHeight;
  settle();
  EXPECT_FALSE(s.windows.fitPending);
  SWP painted{};
  ASSERT_TRUE(WinQueryWindowPos(s.windows.mainFrame, &painted));
  EXPECT_EQ(painted.cx, placed.cx + addedWidth);
  EXPECT_EQ(painted.cy, placed.cy + addedHeight);
  RECTL client{};
  ASSERT_TRUE(WinQueryWindowRect(s.windows.mainClient, &client));
  EXPECT_EQ(client.xRight - client.xLeft, kMainClientSide);
  EXPECT_EQ(client.yTop - client.yBottom, kMainClientSide);
}

// A frame of another size at its first paint (a window manager's choice)
// is measured as it stands and fitted around a kMainClientSide square client.
TEST_F(MainWindowTest, FirstPaintFitsAFrameOfAnySize) {
  char title[256];
  buildMainTitle(title, sizeof title);
  ASSERT_NE(createMainFrame(title), NULLHANDLE);
  EditorState& s = editorState();
  ASSERT_TRUE(WinSetWindowPos(s.windows.mainFrame, HWND_TOP, 0, 0, 520, 380,
                              SWP_SIZE | SWP_MOVE | SWP_SHOW));
  settle();
  EXPECT_FALSE(s.windows.fitPending);
  RECTL client{};
  ASSERT_TRUE(WinQueryWindowRect(s.windows.mainClient, &client));
  EXPECT_EQ(client.xRight - client.xLeft, kMainClientSide);
  EXPECT_EQ(client.yTop - client.yBottom, kMainClientSide);
  SWP frame{};
  ASSERT_TRUE(WinQueryWindowPos(s.windows.mainFrame, &frame));
  EXPECT_EQ(frame.cx, kMainClientSide + s.windows.frameExtraWidth);
  EXPECT_EQ(frame.cy, kMainClientSide + s.windows.frameExtraHeight);
}

TEST_F(MainWindowTest, Glyph0x41OfTheSeabiosFontIsDrawnInItsCell) {
  openSeabios8x16();
  const HWND client = editorState().windows.mainClient;
  // Glyph 0x41 ("A") of the 8x16 font, straight from the ROM image.
  const std::uint8_t* a = original.data() + kSeabios8x16Offset + 0x41 * 16;
  ASSERT_GT(inkPixels(std::vector<std::uint8_t>(a, a + 16)), 10);
  Cell cell = {4, 1};
  const RECTL r = toRectl(cellRect(cell));
  ASSERT_EQ(r.xLeft, 130);
  ASSERT_EQ(r.yBottom, 364);
  EXPECT_TRUE(glyphDrawnAt(client, cell, a, 16));
  // The raised key around it: white highlight top left, gray shadow bottom
  // right, dark cyan in the bevelled corners.
  EXPECT_EQ(PmBackingPixel(client, 131, 364 + 23), kRgbWhite);
  EXPECT_EQ(PmBackingPixel(client, 130 + 23, 365), kRgbGray);
  EXPECT_EQ(PmBackingPixel(client, 130, 364), kRgbDarkCyan);
  EXPECT_EQ(PmBackingPixel(client, 130 + 4, 364 + 13), kRgbFace);
  // Every other glyph of the table too: spot-check the first and last.
  const std::uint8_t* font = original.data() + kSeabios8x16Offset;
  EXPECT_TRUE(glyphDrawnAt(client, {0, 0}, font, 16));
  EXPECT_TRUE(glyphDrawnAt(client, {15, 15}, font + 255 * 16, 16));
}

TEST_F(MainWindowTest, LabelsAreDarkBlueDigitsOnDarkCyan) {
  openSeabios8x16();
  const HWND client = editorState().windows.mainClient;
  EXPECT_TRUE(cellHasColour(client, {4, -1}, kRgbDarkBlue));
  EXPECT_TRUE(cellHasColour(client, {-1, 10}, kRgbDarkBlue));
  EXPECT_TRUE(cellHasColour(client, {-1, 10}, kRgbDarkCyan));
  // The corner cell carries no digit.
  EXPECT_FALSE(cellHasColour(client, {-1, -1}, kRgbDarkBlue));
}

TEST_F(MainWindowTest, StatusFieldsFollowOffsetSizeAndCodePage) {
  openSeabios8x16();
  EXPECT_EQ(menuItemText(IDM_STATUS_OFFSET), "29632");
  EXPECT_EQ(menuItemText(IDM_STATUS_SIZE), "8x16");
  EXPECT_EQ(menuItemText(IDM_STATUS_CODEPAGE), "");

  EditorState& s = editorState();
  s.view.vioCodePage = 866;
  s.view.fontOffset = 4096;
  WinInvalidateRegion(s.windows.mainClient, NULLHANDLE, FALSE);
  settle();
  EXPECT_EQ(menuItemText(IDM_STATUS_CODEPAGE), "CP866");
  EXPECT_EQ(menuItemText(IDM_STATUS_OFFSET), "4096");

  s.view.vioCodePage = 0;
  // An unknown size id shows as 8x8 and is replaced, the height kept.
  s.view.sizeChoice = 155;
  WinInvalidateRegion(s.windows.mainClient, NULLHANDLE, FALSE);
  settle();
  EXPECT_EQ(menuItemText(IDM_STATUS_CODEPAGE), "");
  EXPECT_EQ(menuItemText(IDM_STATUS_SIZE), "8x8");
  EXPECT_EQ(s.view.sizeChoice, IDC_SIZE_8X8);
  EXPECT_EQ(s.view.glyphHeight, 16);
}

TEST_F(MainWindowTest, GlyphRunningPastTheEndShowsItsRowsAndTheCutKey) {
  // 1000 bytes, every byte 0xFF: at 8x16 glyph 62 starts at 992 and has 8
  // rows of data; glyph 63 starts at 1008.
  openWith("thousand.bin", std::vector<std::uint8_t>(1000, 0xFF), IDC_SIZE_8X16, 0);
  const HWND client = editorState().windows.mainClient;
  const std::uint8_t cutRows[16] = {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
  const Cell cut = {62 / 16, 62 % 16};
  EXPECT_TRUE(glyphDrawnAt(client, cut, cutRows, 16));
  EXPECT_TRUE(cellHasColour(client, cut, kRgbRed));
  const std::uint8_t full[16] = {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF,
                                 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
  EXPECT_TRUE(glyphDrawnAt(client, {61 / 16, 61 % 16}, full, 16));
  EXPECT_FALSE(cellHasColour(client, {61 / 16, 61 % 16}, kRgbRed));
  // Glyph 63: dark cyan with a gray top and left line, no image.
  Cell past = {63 / 16, 63 % 16};
  const RECTL r = toRectl(cellRect(past));
  EXPECT_EQ(PmBackingPixel(client, r.xLeft, r.yBottom + 5), kRgbGray);
  EXPECT_EQ(PmBackingPixel(client, r.xLeft + 5, r.yTop), kRgbGray);
  EXPECT_FALSE(cellHasColour(client, past, kRgbBlack));
  EXPECT_FALSE(cellHasColour(client, past, kRgbFace));
}

TEST_F(MainWindowTest, MarkedCellShowsThePressedKeyWithTheGlyphMoved) {
  openSeabios8x16();
  EditorState& s = editorState();
  const std::uint8_t* a = original.data() + kSeabios8x16Offset + 0x41 * 16;
  s.view.markedCell = 0x41;
  repaintCell(4, 1);
  EXPECT_TRUE(glyphDrawnAt(s.windows.mainClient, {4, 1}, a, 16, 1));
  EXPECT_EQ(PmBackingPixel(s.windows.mainClient, 131, 364 + 23),
            kRgbGray);  // pressed: gray top left
  s.view.markedCell = -1;
  repaintCell(4, 1);
  EXPECT_TRUE(glyphDrawnAt(s.windows.mainClient, {4, 1}, a, 16, 0));
  EXPECT_EQ(PmBackingPixel(s.windows.mainClient, 131, 364 + 23), kRgbWhite);
}

TEST_F(MainWindowTest, WithoutAFileEveryGlyphCellIsPastTheEnd) {
  openMainWindow();
  settle();
  const HWND client = editorState().windows.mainClient;
  for (int code : {0, 0x41, 255}) {
    const Cell cell = {code / 16, code % 16};
    EXPECT_FALSE(cellHasColour(client, cell, kRgbFace)) << code;
    EXPECT_TRUE(cellHasColour(client, cell, kRgbGray)) << code;
  }
  EXPECT_TRUE(cellHasColour(client, {7, -1}, kRgbDarkBlue));
  EXPECT_EQ(menuItemText(IDM_STATUS_OFFSET), "0");
  EXPECT_EQ(menuItemText(IDM_STATUS_SIZE), "8x8");
}

TEST_F(MainWindowTest, PaintingOnlyTheLabelRowLeavesTheGlyphsAlone) {
  openSeabios8x16();
  const HWND client = editorState().windows.mainClient;
  EditorState& s = editorState();
  // Point the font elsewhere without repainting, then paint only the top strip.
  s.view.fontOffset = 0;
  const HPS hps = WinGetPS(client);
  const RECTL strip = {0, 420, kMainClientSide, kMainClientSide};
  paintGlyphTable(hps, &strip);
  const RECTL right = {kMainClientSide, 0, 500, kMainClientSide};
  paintGlyphTable(hps, &right);
  WinReleasePS(hps);
  const std::uint8_t* font = original.data() + kSeabios8x16Offset;
  EXPECT_TRUE(glyphDrawnAt(client, {0, 0}, font, 16));
  EXPECT_TRUE(glyphDrawnAt(client, {15, 15}, font + 255 * 16, 16));
}

}  // namespace
