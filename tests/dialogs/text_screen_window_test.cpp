// The text-mode screen window on the program's real windows: its screen
// area per font shape (720x400 for 8x16, 640x400 with "8 точек"), the
// frame and the 9-dot rule in its pixels, typing in chosen colours,
// "Очистить", following an edit and its undo, and the PNG snapshot. The
// SeaBIOS VGA BIOS image gives real 8x8, 8x14 and 8x16 fonts.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

#include "controls/glyph_images.h"
#include "controls/text_screen_area.h"
#include "core/font/font_size.h"
#include "core/screen/screen_render.h"
#include "platform/testing/pm_testing.h"
#include "resources/ids.h"
#include "state/editor_state.h"
#include "document/file_changes.h"
#include "state/text_screen_state.h"
#include "tests/support/program_fixture.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

class TextScreenWindow : public ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    textScreenState() = TextScreenState{};  // as at start-up, for a run of several cases
  }
  // The ROM with its font of `height` rows in view, the window opened by F11's command.
  void openOnRom(int height) {
    loadFile(writeFile("vga.bin", seabiosVgaImage()));
    EditorState& s = editorState();
    ASSERT_NE(s.file.bytes.data(), nullptr) << "seabios (scripts/lib/packages.sh) installs the image";
    s.view.sizeChoice = height == 8 ? IDC_SIZE_8X8 : height == 14 ? IDC_SIZE_8X14 : IDC_SIZE_8X16;
    normaliseGlyphSize(s);
    s.view.fontOffset = height == 16 ? kSeabios8x16Offset : fontOffsetOf(height);
    openMainWindow();
    command(CMD_TEXT_SCREEN);
  }
  static std::uint32_t fontOffsetOf(int height);
  void command(USHORT id) {
    WinSendMsg(editorState().windows.mainClient, WM_COMMAND, MPFROMSHORT(id), MPFROM2SHORT(CMDSRC_MENU, FALSE));
    for (int i = 0; i < 3; ++i) pump();
  }
  static SWP areaPos() {
    SWP area{};
    WinQueryWindowPos(textScreenState().area, &area);
    return area;
  }
  // The pixel (x, y) of the screen, counted from its top-left.
  static ULONG screenPixel(int x, int y) {
    WinUpdateWindow(textScreenState().area);
    return PmBackingPixel(textScreenState().area, x, areaPos().cy - 1 - y);
  }
  static void key(USHORT flags, USHORT ch, USHORT vk) {
    WinSendMsg(textScreenState().area, WM_CHAR, MPFROM2SHORT(flags, 1), MPFROM2SHORT(ch, vk));
  }
  static void typeText(const char* text) {
    for (const char* c = text; *c != '\0'; ++c) key(KC_CHAR, static_cast<USHORT>(*c), 0);
  }
  // A click on the colour chooser's swatch `colour` of row 0 (foreground) or 1.
  static void chooseColour(int row, int colour) {
    const HWND chooser = WinWindowFromID(textScreenState().frame, IDC_TS_COLOURS);
    SWP box{};
    WinQueryWindowPos(chooser, &box);
    const LONG w = box.cx / 16, h = box.cy / 2;
    const LONG x = colour * w + w / 2, y = row == 0 ? box.cy - h / 2 : h / 2;
    WinSendMsg(chooser, WM_BUTTON1DOWN, MPFROM2SHORT(x, y), MPVOID());
  }
};

// The offsets of the ROM's 8x14 and 8x8 fonts, after its 8x16 one (the
// font finder's tests find them there).
std::uint32_t TextScreenWindow::fontOffsetOf(int height) { return height == 8 ? 37312 : 33728; }

struct AreaCase {
  const char* name;
  int height;       // of the ROM's font
  bool eightDots;   // after Alt+8
  LONG cx, cy;      // the screen area, one window pixel per font pixel
};

void PrintTo(const AreaCase& c, std::ostream* os) { *os << c.name; }

class ScreenArea : public TextScreenWindow, public testing::WithParamInterface<AreaCase> {};

TEST_P(ScreenArea, IsTheScreenAtOnePixelPerFontPixel) {
  const AreaCase& c = GetParam();
  openOnRom(c.height);
  TextScreenState& t = textScreenState();
  ASSERT_NE(t.frame, NULLHANDLE);
  if (c.eightDots) {
    WinSendMsg(t.frame, WM_COMMAND, MPFROMSHORT(CMD_SCREEN_EIGHT), MPFROM2SHORT(CMDSRC_ACCELERATOR, FALSE));
    pump();
    EXPECT_EQ(WinSendDlgItemMsg(t.frame, IDC_TS_EIGHT, BM_QUERYCHECK, MPVOID(), MPVOID()), MRFROMLONG(1));
  }
  const SWP area = areaPos();
  EXPECT_EQ(area.cx, c.cx);
  EXPECT_EQ(area.cy, c.cy);
  // The controls lie above the screen, not beside it.
  for (ULONG id : {IDC_TS_EIGHT, IDC_TS_COLOURS, IDC_TS_CLEAR, IDC_TS_SNAPSHOT, IDC_TS_CLOSE}) {
    SWP item{};
    WinQueryWindowPos(WinWindowFromID(t.frame, id), &item);
    EXPECT_GE(item.y, area.y + area.cy) << id;
  }
  // The whole window lies in the work area.
  SWP frame{}, screen{};
  WinQueryWindowPos(t.frame, &frame);
  WinGetMaxPosition(editorState().windows.mainFrame, &screen);
  EXPECT_GE(frame.x, screen.x);
  EXPECT_GE(frame.y, screen.y);
  EXPECT_LE(frame.x + frame.cx, screen.x + screen.cx) << frame.x << " " << frame.cx << " " << screen.x << " " << screen.cx;
  EXPECT_LE(frame.y + frame.cy, screen.y + screen.cy);
}

const AreaCase kAreas[] = {
    {"Vga8x16", 16, false, 720, 400},
    {"Vga8x16EightDots", 16, true, 640, 400},
    {"Ega8x14", 14, false, 720, 392},  // 28 rows
    {"Cga8x8", 8, false, 720, 400},    // 50 rows
};
INSTANTIATE_TEST_SUITE_P(Shapes, ScreenArea, testing::ValuesIn(kAreas),
                         [](const auto& info) { return std::string(info.param.name); });

// The font's pixels of glyph `code`: row `row`, column `column` (0..7).
bool fontPixel(int code, int row, int column) {
  const EditorState& s = editorState();
  return ((s.file.bytes.data()[s.view.fontOffset + code * 16 + row] >> (7 - column)) & 1) != 0;
}

TEST_F(TextScreenWindow, ShowsTheFrameAndDrawsTheNinthColumnForLineGraphics) {
  openOnRom(16);
  const TextScreen& screen = textScreenState().screen;
  ASSERT_EQ(screen.rows, 25);
  EXPECT_EQ(screen.at(0, 0).code, 0xC9);
  EXPECT_EQ(screen.at(79, 24).code, 0xBC);
  EXPECT_EQ(screen.at(40, 0).code, 0xCD);
  constexpr ULONG kGrey = 0xAAAAAA, kBlack = 0x000000;
  // 0xCD of the top edge at cell (1, 0): its ninth column repeats the
  // eighth in every row; 0xC4 and 0x41 in the 16 by 16 block.
  int doubled = 0;
  for (int row = 0; row < 16; ++row) {
    const ULONG want = fontPixel(0xCD, row, 7) ? kGrey : kBlack;
    EXPECT_EQ(screenPixel(9 + 7, row), want) << row;
    EXPECT_EQ(screenPixel(9 + 8, row), want) << row;
    doubled += want == kGrey ? 1 : 0;
  }
  EXPECT_EQ(doubled, 2) << "the double line has two rows of ink";
  struct BlockCase {
    int code;
    bool repeats;
  };
  for (const BlockCase b : {BlockCase{0xC4, true}, BlockCase{0x41, false}}) {
    const int left = (kBlockLeft + b.code % 16) * 9, top = (kBlockTop + b.code / 16) * 16;
    int ink = 0;
    for (int row = 0; row < 16; ++row) {
      const bool eighth = fontPixel(b.code, row, 7);
      EXPECT_EQ(screenPixel(left + 7, top + row), eighth ? kGrey : kBlack);
      EXPECT_EQ(screenPixel(left + 8, top + row), b.repeats && eighth ? kGrey : kBlack) << b.code << " " << row;
      ink += eighth ? 1 : 0;
    }
    if (b.repeats) {
      EXPECT_GT(ink, 0) << "0xC4 reaches its eighth column";
    }
  }
}

TEST_F(TextScreenWindow, TypesAtTheCursorInTheChosenColoursAndClears) {
  openOnRom(16);
  TextScreenState& t = textScreenState();
  EXPECT_EQ(WinQueryFocus(HWND_DESKTOP), t.area) << "typing works at once";
  chooseColour(0, 14);  // yellow
  chooseColour(1, 1);   // on blue
  EXPECT_EQ(t.screen.attribute, 0x1E);
  typeText("Hi");
  EXPECT_EQ(t.screen.at(1, kTextRow), (ScreenCell{'H', 0x1E}));
  EXPECT_EQ(t.screen.at(2, kTextRow), (ScreenCell{'i', 0x1E}));
  EXPECT_EQ(screenPixel(9 * 1, kTextRow * 16), 0x0000AAu) << "the blue background";
  key(KC_VIRTUALKEY, 0, VK_NEWLINE);
  typeText("x");
  EXPECT_EQ(t.screen.at(1, kTextRow + 1).code, 'x');
  key(KC_VIRTUALKEY, 0, VK_BACKSPACE);
  EXPECT_EQ(t.screen.at(1, kTextRow + 1).code, ' ');
  // A click puts the cursor on the cell under the pointer.
  const SWP area = areaPos();
  WinSendMsg(t.area, WM_BUTTON1DOWN, MPFROM2SHORT(9 * 5 + 4, area.cy - 1 - (3 * 16 + 8)), MPVOID());
  EXPECT_EQ(t.screen.cursorColumn, 5);
  EXPECT_EQ(t.screen.cursorRow, 3);
  typeText("Z");
  EXPECT_EQ(t.screen.at(5, 3).code, 'Z');
  // A character the code page (866 here) lacks writes nothing.
  key(KC_CHAR, 0x20AC, 0);
  EXPECT_EQ(t.screen.cursorColumn, 6);
  WinSendMsg(t.frame, WM_COMMAND, MPFROMSHORT(IDC_TS_CLEAR), MPFROM2SHORT(CMDSRC_PUSHBUTTON, FALSE));
  EXPECT_EQ(t.screen.at(5, 3).code, 0x20);
  EXPECT_NE(t.screen.at(1, kTextRow).code, 'H');
  EXPECT_EQ(t.screen.cursorColumn, 1);
  EXPECT_EQ(t.screen.cursorRow, kTextRow);
}

TEST_F(TextScreenWindow, FollowsAnEditAndItsUndo) {
  openOnRom(16);
  EditorState& s = editorState();
  const int left = (kBlockLeft + 0x41 % 16) * 9, top = (kBlockTop + 0x41 / 16) * 16;
  // Row 0 of 'A' is blank in the ROM; the edit sets all of it.
  ASSERT_FALSE(fontPixel(0x41, 0, 0));
  EXPECT_EQ(screenPixel(left, top), 0x000000u);
  ASSERT_EQ(changeFileSpan(s.view.fontOffset + 0x41 * 16, 1, [](std::uint8_t* row) { *row = 0xFF; }), 0);
  pump();
  EXPECT_EQ(screenPixel(left, top), 0xAAAAAAu);
  command(IDM_UNDO);
  EXPECT_EQ(screenPixel(left, top), 0x000000u);
}

TEST_F(TextScreenWindow, FollowsAFontOfAnotherShape) {
  openOnRom(16);
  command(CMD_SIZE_8X8);
  EXPECT_EQ(textScreenState().screen.rows, 50);
  EXPECT_EQ(areaPos().cy, 400);
  command(CMD_SIZE_8X14);
  EXPECT_EQ(textScreenState().screen.rows, 28);
  EXPECT_EQ(areaPos().cy, 392);
}

TEST_F(TextScreenWindow, SavesTheSnapshotAsAPngAtOneToOne) {
  openOnRom(16);
  const std::string path = (folder / "screen.png").string();
  std::string caption;
  PmSetModalHook([&](const PmModalInfo& info) {
    caption = info.caption;
    PmAnswerFileDialog(info.hwnd, path.c_str());
  });
  WinSendMsg(textScreenState().frame, WM_COMMAND, MPFROMSHORT(IDC_TS_SNAPSHOT),
             MPFROM2SHORT(CMDSRC_PUSHBUTTON, FALSE));
  PmSetModalHook({});
  EXPECT_EQ(caption, "Сохранить снимок экрана");
  std::ifstream in(path, std::ios::binary);
  const Bytes png{std::istreambuf_iterator<char>(in), {}};
  ASSERT_GT(png.size(), 720u * 400u * 3u) << "stored, one byte per colour part";
  EXPECT_EQ(Bytes(png.begin() + 12, png.begin() + 26),
            (Bytes{'I', 'H', 'D', 'R', 0, 0, 0x02, 0xD0, 0, 0, 0x01, 0x90, 8, 2}));  // 720 x 400, RGB
  EXPECT_EQ(editorState().file.fileModified, 0) << "a snapshot is no change of the file";
}

TEST_F(TextScreenWindow, ASnapshotThatCannotBeWrittenIsReported) {
  openOnRom(16);
  const std::string path = (folder / "no such folder" / "screen.png").string();
  std::vector<PmModalInfo> seen;
  PmSetModalHook([&](const PmModalInfo& info) {
    seen.push_back(info);
    if (info.kind == PmModalInfo::FileDialog) PmAnswerFileDialog(info.hwnd, path.c_str());
    if (info.kind == PmModalInfo::MessageBox) PmPressEnter(info.hwnd);
  });
  WinSendMsg(textScreenState().frame, WM_COMMAND, MPFROMSHORT(IDC_TS_SNAPSHOT),
             MPFROM2SHORT(CMDSRC_PUSHBUTTON, FALSE));
  PmSetModalHook({});
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[1].kind, PmModalInfo::MessageBox);
  EXPECT_NE(seen[1].text.find("screen.png"), std::string::npos) << seen[1].text;
  EXPECT_EQ(editorState().file.fileModified, 0);
}

TEST_F(TextScreenWindow, F2AndTheColourKeysReachTheScreen) {
  openOnRom(16);
  TextScreenState& t = textScreenState();
  const HWND chooser = WinWindowFromID(t.frame, IDC_TS_COLOURS);
  WinSetFocus(HWND_DESKTOP, chooser);
  const auto arrow = [chooser](USHORT vk) {
    WinSendMsg(chooser, WM_CHAR, MPFROM2SHORT(KC_VIRTUALKEY, 1), MPFROM2SHORT(0, vk));
  };
  arrow(VK_RIGHT);  // foreground 7 to 8
  arrow(VK_DOWN);   // background 0 to 1
  arrow(VK_UP);
  arrow(VK_UP);     // and round to 15
  EXPECT_EQ(t.screen.attribute, screenAttribute(8, 15));
  WinSendMsg(t.frame, WM_COMMAND, MPFROMSHORT(CMD_SCREEN_TYPE), MPFROM2SHORT(CMDSRC_ACCELERATOR, FALSE));
  EXPECT_EQ(WinQueryFocus(HWND_DESKTOP), t.area);
  typeText("A");
  EXPECT_EQ(t.screen.at(1, kTextRow), (ScreenCell{'A', screenAttribute(8, 15)}));
}

TEST_F(TextScreenWindow, ClosesAndOpensAgain) {
  openOnRom(16);
  TextScreenState& t = textScreenState();
  WinSendMsg(t.frame, WM_COMMAND, MPFROMSHORT(IDC_TS_CLOSE), MPFROM2SHORT(CMDSRC_PUSHBUTTON, FALSE));
  EXPECT_EQ(t.frame, NULLHANDLE);
  EXPECT_EQ(t.area, NULLHANDLE);
  command(CMD_TEXT_SCREEN);
  EXPECT_NE(t.frame, NULLHANDLE);
  EXPECT_EQ(areaPos().cx, 720);
}

}  // namespace
