// The glyph tables from the keyboard through the real windows: the cursor
// cells, Enter, copy, paste and clear (also from the main window into the
// 9xN window), the Edit and View menus and the key list.
#include <gtest/gtest.h>

#include <ostream>

#include "dialogs/keys_help.h"
#include "resources/keys_help_text.h"
#include "resources/ids.h"
#include "tests/views/main_window_helpers.h"
#include "tests/support/nine_test_data.h"
#include "views/cell_cursor.h"

namespace {

// Written as 0xRRGGBB, the form in which PmBackingPixel gives a pixel, so the two can be compared
// directly.
constexpr ULONG kRgbRed = 0xFF0000;

// One call of moveCellCursor: the cell it starts from, the command it gets and the cell it must
// return. Cells are glyph codes counted down the columns, so the high hex digit is the column and
// the low one the row.
struct MoveCase {
  const char* name;
  int from;
  unsigned command;
  int to;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the case's name in a
// failure instead of the raw bytes of the struct.
void PrintTo(const MoveCase& c, std::ostream* os) { *os << c.name; }

// Needs no main window: moveCellCursor takes the cell and the command as arguments and returns the
// new cell.
class CursorMove : public ::testing::TestWithParam<MoveCase> {};

TEST_P(CursorMove, StepsOneCellAndStopsAtTheEdges) {
  EXPECT_EQ(moveCellCursor(GetParam().from, GetParam().command), GetParam().to);
}

// A step right adds 0x10 and a step down adds 1, so 0x41 goes to 0x51 or 0x42. The edge cases
// catch plain arithmetic: down from 0x4F would give 0x50, the top of the next column, and right
// from 0xF3 would give 0x103, beyond the table. Both must return the cell they started from, as
// must a command that is no cursor move.
INSTANTIATE_TEST_SUITE_P(
    Cases, CursorMove,
    ::testing::Values(MoveCase{"RightIsTheNextColumn", 0x41, CMD_CURSOR_RIGHT, 0x51},
                      MoveCase{"LeftIsThePreviousColumn", 0x41, CMD_CURSOR_LEFT, 0x31},
                      MoveCase{"DownIsTheNextRow", 0x41, CMD_CURSOR_DOWN, 0x42},
                      MoveCase{"UpIsThePreviousRow", 0x41, CMD_CURSOR_UP, 0x40},
                      MoveCase{"LeftEdge", 0x0F, CMD_CURSOR_LEFT, 0x0F},
                      MoveCase{"TopEdge", 0x30, CMD_CURSOR_UP, 0x30},
                      MoveCase{"RightEdge", 0xF3, CMD_CURSOR_RIGHT, 0xF3},
                      MoveCase{"BottomEdge", 0x4F, CMD_CURSOR_DOWN, 0x4F},
                      MoveCase{"OtherCommand", 0x41, CMD_LEFT, 0x41}),
    [](const ::testing::TestParamInfo<MoveCase>& info) { return info.param.name; });

// Sends commands to the main or the 9xN window as WM_COMMAND messages, the way a key or a menu
// item would, and compares the outcome with the bytes loaded at the start.
class KeyboardTest : public MainWindowTest {
 protected:
  // Takes the window as an argument so that the 9xN window can be driven too. It does not call
  // settle(), so tests that use it directly do that themselves before they check the result.
  static void command(HWND client, unsigned id, USHORT source = CMDSRC_ACCELERATOR) {
    WinSendMsg(client, WM_COMMAND, MPFROMSHORT(static_cast<USHORT>(id)), MPFROM2SHORT(source, 0));
  }
  void main(unsigned id, USHORT source = CMDSRC_ACCELERATOR) {
    command(editorState().windows.mainClient, id, source);
    settle();
  }
  // The bottom strip of the cursor frame in the cell of `code`.
  static ULONG frameColour(HWND client, int code) {
    // The column is shifted by one because the table's first column starts one cell width in.
    // Presentation Manager counts y from the bottom, so row 0 has the largest y: code 0x11 gives x
    // = 2 * kCellSize + 13 and y = 14 * kCellSize + 2.
    return PmBackingPixel(client, (code / 16 + 1) * kCellSize + 13, (15 - code % 16) * kCellSize + 2);
  }
  // Holds for 16-byte glyphs only, and reads at the view's present offset, so a test must not move
  // the font offset between loading and calling this. The result comes from the loaded copy and
  // does not follow edits.
  std::vector<std::uint8_t> originalGlyph(int code) const {
    const std::uint32_t at = editorState().view.fontOffset + static_cast<std::uint32_t>(code) * 16;
    return {original.begin() + at, original.begin() + at + 16};
  }
};

TEST_F(KeyboardTest, TheCursorIsARedFrameThatCtrlArrowsMove) {
  openSeabios8x16();
  const HWND client = editorState().windows.mainClient;
  EXPECT_EQ(frameColour(client, 0), kRgbRed);
  // From cell 0 the step right leads to 0x10 and the step down to 0x11.
  main(CMD_CURSOR_RIGHT);
  main(CMD_CURSOR_DOWN);
  EXPECT_EQ(editorState().view.cursorCell, 0x11);
  // The old cell must be repainted as well, or two frames would stay on the screen.
  EXPECT_NE(frameColour(client, 0), kRgbRed);
  EXPECT_EQ(frameColour(client, 0x11), kRgbRed);
  // Not the marked cell, and the font offset stays.
  EXPECT_EQ(editorState().view.markedCell, -1);
  EXPECT_EQ(editorState().view.fontOffset, 29632u);
}

TEST_F(KeyboardTest, CopyAndPasteChangeOnlyTheTargetAndSetModified) {
  openSeabios8x16();
  EditorState& s = editorState();
  s.view.cursorCell = 0x41;
  main(IDM_EDIT_COPY);
  EXPECT_FALSE(s.file.fileModified) << "a copy changes nothing";
  s.view.cursorCell = 0x61;
  main(IDM_EDIT_PASTE);
  EXPECT_EQ(glyphBytes(0x61), originalGlyph(0x41));
  EXPECT_EQ(glyphBytes(0x41), originalGlyph(0x41));
  // The glyph after the target would show a paste that wrote more than 16 bytes.
  EXPECT_EQ(glyphBytes(0x62), originalGlyph(0x62));
  EXPECT_TRUE(s.file.fileModified);
  const std::vector<std::uint8_t> a = originalGlyph(0x41);
  EXPECT_TRUE(glyphDrawnAt(s.windows.mainClient, Cell{6, 1}, a.data(), 16));
  EXPECT_TRUE(fileOnDisk() == original) << "nothing reaches the disk";
}

TEST_F(KeyboardTest, PasteBeforeAnyCopyAndOnACellBehindTheDataDoNothing) {
  // 100 glyphs of 16 rows: cells from 100 on lie behind the data.
  std::vector<std::uint8_t> bytes(1600);
  // Each glyph holds its own number in all 16 rows, so a glyph written to the wrong place changes
  // the bytes.
  for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<std::uint8_t>(i / 16);
  openWith("short.bin", bytes, IDC_SIZE_8X16, 0);
  EditorState& s = editorState();
  s.view.cursorCell = 5;
  main(IDM_EDIT_PASTE);
  EXPECT_FALSE(s.file.fileModified);
  // The clipboard is filled with glyph 5 first, so that the next paste is refused for its position
  // and not for lack of anything to paste. Cell 100 would start at byte 1600, exactly the end of
  // the data.
  main(IDM_EDIT_COPY);
  s.view.cursorCell = 100;
  main(IDM_EDIT_PASTE);
  main(IDM_EDIT_CLEAR);
  EXPECT_FALSE(s.file.fileModified);
  EXPECT_EQ(
      std::vector<std::uint8_t>(s.file.bytes.data(), s.file.bytes.data() + s.file.bytes.size()),
      bytes);
}

TEST_F(KeyboardTest, ClearZeroesTheCursorGlyphAsAButton2DoubleClickDoes) {
  openSeabios8x16();
  EditorState& s = editorState();
  s.view.cursorCell = 0x41;
  main(IDM_EDIT_CLEAR);
  EXPECT_EQ(glyphBytes(0x41), std::vector<std::uint8_t>(16, 0));
  EXPECT_EQ(glyphBytes(0x40), originalGlyph(0x40));
  EXPECT_TRUE(s.file.fileModified);
}

TEST_F(KeyboardTest, EnterOpensTheEditorOnTheCursorCell) {
  openSeabios8x16();
  // The script answers the modal dialog with Cancel, so the command returns and the test can go
  // on.
  script.buttons[IDD_GLYPH_EDITOR] = DID_CANCEL;
  script.install();
  editorState().view.cursorCell = 0x42;
  main(CMD_CURSOR_EDIT);
  ASSERT_EQ(script.count(PmModalInfo::Dialog, IDD_GLYPH_EDITOR), 1);
  // The mark is on the cursor's cell while the dialog is up, and the next check sees it gone once
  // the dialog has closed.
  EXPECT_EQ(script.markedDuring.back(), 0x42);
  EXPECT_EQ(editorState().view.markedCell, -1);
}

TEST_F(KeyboardTest, TheEditMenuFollowsTheCursorAndTheClipboard) {
  openSeabios8x16();
  EditorState& s = editorState();
  const HWND menu = WinWindowFromID(s.windows.mainFrame, FID_MENU);
  // The items' state is brought up to date when the menu is about to open, so the test sends that
  // message itself and has to repeat it after a change, before it reads an item again.
  auto open = [&] {
    WinSendMsg(s.windows.mainClient, WM_INITMENU, MPFROMSHORT(IDM_EDIT), MPFROMHWND(menu));
  };
  open();
  EXPECT_TRUE(menuItemEnabled(IDM_EDIT_COPY));
  EXPECT_TRUE(menuItemEnabled(IDM_EDIT_CLEAR));
  EXPECT_FALSE(menuItemEnabled(IDM_EDIT_PASTE)) << "nothing copied yet";
  main(IDM_EDIT_COPY, CMDSRC_MENU);
  open();
  EXPECT_TRUE(menuItemEnabled(IDM_EDIT_PASTE));
  EXPECT_EQ(menuItemText(IDM_EDIT_PASTE), "~Вставить\tCtrl+V");
}

TEST_F(KeyboardTest, TheViewItemsRunTheSizeCommandsAndShowTheCurrentOne) {
  openSeabios8x16();
  EditorState& s = editorState();
  main(CMD_SIZE_8X14, CMDSRC_MENU);
  EXPECT_EQ(s.view.glyphHeight, 14);
  EXPECT_EQ(s.view.sizeChoice, static_cast<std::int32_t>(IDC_SIZE_8X14));
  const HWND menu = WinWindowFromID(s.windows.mainFrame, FID_MENU);
  WinSendMsg(s.windows.mainClient, WM_INITMENU, MPFROMSHORT(IDM_VIEW_MENU), MPFROMHWND(menu));
  auto checked = [&](unsigned id) {
    // TRUE in the second half of the first parameter makes the menu bar search its submenus for
    // the item. The answer is the attribute masked with MIA_CHECKED, hence nonzero only for a
    // checked item.
    return LONGFROMMR(WinSendMsg(menu, MM_QUERYITEMATTR, MPFROM2SHORT(static_cast<USHORT>(id), TRUE),
                                 MPFROMSHORT(MIA_CHECKED))) != 0;
  };
  EXPECT_FALSE(checked(CMD_SIZE_8X8));
  EXPECT_TRUE(checked(CMD_SIZE_8X14));
  EXPECT_FALSE(checked(CMD_SIZE_8X16));
}

TEST_F(KeyboardTest, TheKeyListShowsEveryLine) {
  openSeabios8x16();
  ULONG items = 0;
  // The list exists only while the dialog is up, so its lines are counted inside the hook, before
  // Enter closes it. If the dialog never appears, the count stays 0.
  PmSetModalHook([&](const PmModalInfo& info) {
    if (info.templateId == IDD_KEYS_HELP) {
      items = LONGFROMMR(WinSendDlgItemMsg(info.hwnd, IDC_KEYS_LIST, LM_QUERYITEMCOUNT, nullptr, nullptr));
    }
    PmPressEnter(info.hwnd);
  });
  main(IDM_HELP_KEYS, CMDSRC_MENU);
  EXPECT_EQ(items, keysHelpLineCount);
}

TEST_F(KeyboardTest, CopyInTheMainWindowPastesIntoThe9xNRecordUnderItsCursor) {
  openWith("font9.bin", ninetest::fontAndRecords({{0x4D, 0x4D}, {0x54, 0x54}}), IDC_SIZE_8X16, 0);
  EditorState& s = editorState();
  main(CMD_NINE_WINDOW);
  ASSERT_NE(s.windows.nineClient, NULLHANDLE);
  s.view.cursorCell = 0x41;
  main(IDM_EDIT_COPY);
  const std::vector<std::uint8_t> before(s.file.bytes.data(),
                                         s.file.bytes.data() + s.file.bytes.size());
  // The 9xN cursor on code 0x4D: column 4, row 13.
  for (int i = 0; i < 4; ++i) command(s.windows.nineClient, CMD_CURSOR_RIGHT);
  for (int i = 0; i < 13; ++i) command(s.windows.nineClient, CMD_CURSOR_DOWN);
  ASSERT_EQ(s.view.nineCursorCell, 0x4D);
  command(s.windows.nineClient, IDM_EDIT_PASTE);
  settle();
  const std::uint32_t record = ninetest::kFontBytes;  // 0x4D is the first record
  std::vector<std::uint8_t> want = before;
  // The font starts at offset 0, so glyph 0x41 is bytes 1040 to 1055. The + 1 steps over the
  // record's code byte, which a paste must leave alone.
  std::copy(before.begin() + 0x41 * 16, before.begin() + 0x42 * 16, want.begin() + record + 1);
  EXPECT_EQ(
      std::vector<std::uint8_t>(s.file.bytes.data(), s.file.bytes.data() + s.file.bytes.size()),
      want);
  EXPECT_TRUE(s.file.fileModified);
  // Code 0x5D has no record: clear and paste leave everything as it was.
  for (int i = 0; i < 2; ++i) command(s.windows.nineClient, CMD_CURSOR_RIGHT);
  ASSERT_EQ(s.view.nineCursorCell, 0x6D);
  command(s.windows.nineClient, CMD_CURSOR_LEFT);
  ASSERT_EQ(s.view.nineCursorCell, 0x5D);
  command(s.windows.nineClient, IDM_EDIT_CLEAR);
  command(s.windows.nineClient, IDM_EDIT_PASTE);
  settle();
  EXPECT_EQ(
      std::vector<std::uint8_t>(s.file.bytes.data(), s.file.bytes.data() + s.file.bytes.size()),
      want);
}

// Several glyphs copied in the main table and pasted into the 9xN window:
// glyph i goes to the record of the cursor's code + i, as the main table
// pastes them; codes without a record take nothing and the window says how
// many glyphs went in and how many did not. One step of the history.
struct NinePasteCase {
  const char* name;
  std::vector<std::uint8_t> recordCodes;  // record k's glyph rows hold 0xE0 + k
  int copyFirst;                          // the main table's selection
  int copyCount;
  int nineCursor;
  std::vector<std::uint8_t> rowsAfter;    // each record's rows after the paste
  const char* message;                    // the message box's text, "" for none
};

void PrintTo(const NinePasteCase& c, std::ostream* os) { *os << c.name; }

// KeyboardTest already derives from testing::Test, so the parameter comes through
// WithParamInterface; TestWithParam would bring in a second Test base.
class NinePaste : public KeyboardTest, public ::testing::WithParamInterface<NinePasteCase> {};

TEST_P(NinePaste, PlacesEachGlyphAtItsCodesRecordAsOneStep) {
  const NinePasteCase& c = GetParam();
  std::vector<ninetest::Record> records;
  // The fill values from 0xE0 up differ from the copied glyphs' 0x61 to 0x64, so a record the
  // paste left alone can be told from one it wrote.
  for (std::size_t k = 0; k < c.recordCodes.size(); ++k)
    records.push_back({c.recordCodes[k], static_cast<std::uint8_t>(0xE0 + k)});
  openWith("font9.bin", ninetest::fontAndRecords(records), IDC_SIZE_8X16, 0);
  EditorState& s = editorState();
  std::vector<std::string> messages;
  // Enter closes whatever modal window appears, since the paste command would not return while one
  // is open. Only the texts of message boxes are kept.
  PmSetModalHook([&](const PmModalInfo& m) {
    if (m.kind == PmModalInfo::MessageBox) messages.push_back(m.text);
    PmPressEnter(m.hwnd);
  });
  main(CMD_NINE_WINDOW);
  ASSERT_NE(s.windows.nineClient, NULLHANDLE);
  // The font's glyph g holds g in every row.
  s.view.cursorCell = static_cast<std::int16_t>(c.copyFirst);
  // A single glyph is copied with no selection, from the cursor's cell. The last cell of a
  // selection is inclusive: three glyphs from 0x61 end at 0x63.
  if (c.copyCount > 1) {
    s.selection.anchor = s.selection.first = static_cast<std::int16_t>(c.copyFirst);
    s.selection.last = static_cast<std::int16_t>(c.copyFirst + c.copyCount - 1);
  }
  main(IDM_EDIT_COPY);
  ASSERT_EQ(s.clipboard.count, c.copyCount);
  s.view.nineCursorCell = static_cast<std::int16_t>(c.nineCursor);
  // Taken after the copy and just before the paste, so that the comparison and the later undo
  // concern the paste alone.
  const std::vector<std::uint8_t> before(s.file.bytes.data(),
                                         s.file.bytes.data() + s.file.bytes.size());
  command(s.windows.nineClient, IDM_EDIT_PASTE);
  settle();

  std::vector<std::uint8_t> want = before;
  for (std::size_t k = 0; k < c.rowsAfter.size(); ++k) {
    // Record k begins k * kRecordSize bytes after the font, and its rows begin one byte later,
    // behind the code.
    const std::size_t glyph = ninetest::kFontBytes + k * ninetest::kRecordSize + 1;
    std::fill(want.begin() + static_cast<long>(glyph),
              want.begin() + static_cast<long>(glyph + ninetest::kHeight), c.rowsAfter[k]);
  }
  EXPECT_EQ(
      std::vector<std::uint8_t>(s.file.bytes.data(), s.file.bytes.data() + s.file.bytes.size()),
      want);
  // Where the cursor's code has no record, the expected bytes equal the old ones and the file must
  // stay unmodified.
  const bool changed = want != before;
  EXPECT_EQ(s.file.fileModified, changed);
  if (std::string(c.message).empty()) {
    // The streamed text is evaluated only when the check fails, and then the list has a first
    // element.
    EXPECT_TRUE(messages.empty()) << messages.front();
  } else {
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], c.message);
  }
  // One undo takes the whole paste back.
  main(IDM_UNDO);
  EXPECT_EQ(
      std::vector<std::uint8_t>(s.file.bytes.data(), s.file.bytes.data() + s.file.bytes.size()),
      before);
  EXPECT_FALSE(s.file.fileModified);
}

// In the second case 0x61 to 0x63 aim at codes 0x41 to 0x43. No record has 0x42, so 0x62 is
// dropped, yet 0x63 still goes to 0x43 and does not move up; 0x44 keeps 0xE2. From 0xFE the third
// glyph would need code 0x100 and counts as left out. When the cursor's own code has no record,
// nothing is placed and no message appears, even though 0x42 and 0x43 could take a glyph.
INSTANTIATE_TEST_SUITE_P(
    Cases, NinePaste,
    ::testing::Values(
        NinePasteCase{"EveryCodeHasARecord", {0x41, 0x42, 0x43, 0x44}, 0x61, 3, 0x42,
                      {0xE0, 0x61, 0x62, 0x63}, ""},
        NinePasteCase{"ACodeWithoutARecordIsLeftOut", {0x41, 0x43, 0x44}, 0x61, 3, 0x41,
                      {0x61, 0x63, 0xE2},
                      "Вставлено / пропущено знаков (у их кодов нет записей 9xN): 2 / 1"},
        NinePasteCase{"PastTheEndOfTheList", {0x41, 0x42}, 0x61, 4, 0x41, {0x61, 0x62},
                      "Вставлено / пропущено знаков (у их кодов нет записей 9xN): 2 / 2"},
        NinePasteCase{"PastCode255", {0xFE, 0xFF}, 0x61, 3, 0xFE, {0x61, 0x62},
                      "Вставлено / пропущено знаков (у их кодов нет записей 9xN): 2 / 1"},
        NinePasteCase{"BoxDrawingCodesTakeTheirGlyphUnseen", {0xAF, 0xB0, 0xB1}, 0x61, 3, 0xAF,
                      {0x61, 0x62, 0x63}, ""},
        NinePasteCase{"TheCursorsCodeWithoutARecordTakesNothing", {0x42, 0x43}, 0x61, 3, 0x41,
                      {0xE0, 0xE1}, ""},
        NinePasteCase{"OneGlyphAsBefore", {0x41, 0x42}, 0x61, 1, 0x42, {0xE0, 0x61}, ""}),
    [](const ::testing::TestParamInfo<NinePasteCase>& info) { return std::string(info.param.name); });

// A glyph copied from a view wider than 8 pixels keeps its leftmost 8 in the
// record; the ninth column is not stored.
TEST_F(KeyboardTest, A9WideGlyphPastesItsFirstEightColumnsIntoARecord) {
  openWith("font9.bin", ninetest::fontAndRecords({{0x41, 0xE0}, {0x42, 0xE1}}), IDC_SIZE_8X16, 0);
  EditorState& s = editorState();
  main(CMD_NINE_WINDOW);
  ASSERT_NE(s.windows.nineClient, NULLHANDLE);
  // Two 9x16 glyphs: rows 0x5A|0x80 and 0xA5|0x80 (two bytes a row).
  std::vector<std::uint8_t> wide;
  // Each row is a byte with the left eight pixels and a byte whose top bit is the ninth. If the
  // bytes were copied straight through, 0x80 would turn up in every second row of the record.
  for (int g = 0; g < 2; ++g)
    for (int y = 0; y < 16; ++y) wide.insert(wide.end(), {static_cast<std::uint8_t>(g ? 0xA5 : 0x5A), 0x80});
  // Fills the clipboard directly, without a 9-pixel view in the main window: two glyphs of 32
  // bytes each, 16 rows of two bytes, 9 pixels wide.
  copyGlyphsToClipboard(wide.data(), 2, 32, 9);
  s.view.nineCursorCell = 0x41;
  command(s.windows.nineClient, IDM_EDIT_PASTE);
  settle();
  for (std::uint32_t y = 0; y < 16; ++y) {
    EXPECT_EQ(s.file.bytes.data()[ninetest::kFontBytes + 1 + y], 0x5A) << "row " << y;
    EXPECT_EQ(s.file.bytes.data()[ninetest::kFontBytes + ninetest::kRecordSize + 1 + y], 0xA5)
        << "row " << y;
  }
  EXPECT_EQ(s.file.bytes.data()[ninetest::kFontBytes + ninetest::kRecordSize], 0x42)
      << "the next code stays";
}

}  // namespace
