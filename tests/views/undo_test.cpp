// Undo and redo through the real main window: every kind of change of the
// file's bytes, undone to the exact bytes it started from and redone, with
// fileModified following the clean mark, the Edit menu's enabling, and the
// history's life across saving and loading.
#include <gtest/gtest.h>

#include <ostream>

#include <functional>
#include <map>
#include <string>

#include "state/editor_state.h"
#include "state/user_messages.h"
#include "document/file_changes.h"
#include "resources/ids.h"
#include "tests/views/main_window_helpers.h"
#include "tests/support/nine_test_data.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// Stand-in for the recoding library: swaps the characters 0x80 and 0x81.
int swap80And81(int, int, char* text) {
  std::swap(text[0x80 - 1], text[0x81 - 1]);
  return 0;
}

class UndoTest : public MainWindowTest {
 protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    // The 8x16 font (glyph c: rows of c) at 0, records 0x4D, 0x54, 0x56
    // behind it, the end mark and one more byte; 0x55 0xAA in glyph 0's
    // first rows make it a ROM image for the checksum and the addressing.
    Bytes bytes = ninetest::fontAndRecords({{0x4D, 0x4D}, {0x54, 0x54}, {0x56, 0x56}}, 1);
    bytes[0] = 0x55;
    bytes[1] = 0xAA;
    openWith("work.bin", bytes, IDC_SIZE_8X16, 0);
    editorState().tools.recodeProc = reinterpret_cast<PFN>(swap80And81);
    // A font file for the import: 256 glyphs with rows of 0xF0.
    fontPath = writeFile("font.f16", Bytes(4096, 0xF0));
    PmSetModalHook([this](const PmModalInfo& info) { answer(info); });
  }

 public:
  using MainWindowTest::mouse;

  // The program's dialogs as the user answers them here.
  void answer(const PmModalInfo& info) {
    EditorState& s = editorState();
    if (info.kind == PmModalInfo::FileDialog) return PmAnswerFileDialog(info.hwnd, fontPath.c_str());
    if (info.kind != PmModalInfo::Dialog) return PmPressEnter(info.hwnd);
    ++dialogs[info.templateId];
    switch (info.templateId) {
      case IDD_GLYPH_EDITOR:
        for (int c = 0; c < 8; ++c) s.glyphEditor.pixels[c] = 1;  // top row all ink
        return PmPressEnter(info.hwnd);
      case IDD_CHECKSUM:
        PmPressButton(info.hwnd, IDC_CK_WRITE_INVERSE);
        PmProcessPending();
        return PmPressButton(info.hwnd, IDC_CK_EXIT);
      case IDD_ROM_ADDRESSING: return PmPressButton(info.hwnd, IDC_RA_CONVERT);
      case IDD_RECODE: return PmPressButton(info.hwnd, IDC_RC_CONVERT);
      default: return PmPressEscape(info.hwnd);
    }
  }

  void command(unsigned id) {
    WinSendMsg(editorState().windows.mainClient, WM_COMMAND, MPFROMSHORT(static_cast<USHORT>(id)),
               MPFROM2SHORT(CMDSRC_MENU, FALSE));
    settle();
  }
  void undo() { command(IDM_UNDO); }
  void redo() { command(IDM_REDO); }

  void openNine() {
    command(CMD_NINE_WINDOW);
    ASSERT_NE(editorState().windows.nineClient, NULLHANDLE);
  }

  // Pointer messages to the 9xN client at the centre of a code's cell.
  void nine(ULONG msg, int code) {
    const POINTL p = nineCentre(code);
    WinSendMsg(editorState().windows.nineClient, msg,
               MPFROM2SHORT(static_cast<USHORT>(p.x), static_cast<USHORT>(p.y)), MPVOID());
  }
  static POINTL nineCentre(int code) {
    return POINTL{(code / 16 + 1) * kCellSize + 13, (15 - code % 16) * kCellSize + 13};
  }
  void main(ULONG msg, int code) {
    const POINTL p = cellCentre(code);
    mouse(msg, p.x, p.y);
  }

  // Refreshes the Edit menu as opening it does.
  void openEditMenu() {
    const HWND menu = WinWindowFromID(editorState().windows.mainFrame, FID_MENU);
    WinSendMsg(editorState().windows.mainClient, WM_INITMENU, MPFROMSHORT(IDM_EDIT),
               MPFROMHWND(menu));
  }

  Bytes bytes() const { return ninetest::fileBytes(); }

  std::string fontPath;
  std::map<ULONG, int> dialogs;
};

// One kind of change, made as the user makes it.
struct ChangeCase {
  std::string name;
  bool needsNine;
  std::function<void(UndoTest&)> change;
  // The dialog that the change runs, or 0.
  ULONG dialog;
};

void PrintTo(const ChangeCase& c, std::ostream* os) { *os << c.name; }

class UndoEveryChange : public UndoTest, public ::testing::WithParamInterface<ChangeCase> {};

TEST_P(UndoEveryChange, UndoRestoresTheBytesAndRedoReappliesThem) {
  const ChangeCase& c = GetParam();
  EditorState& s = editorState();
  if (c.needsNine) openNine();
  const Bytes before = bytes();
  const std::uint32_t offset = s.view.fontOffset;
  const std::int32_t height = s.view.glyphHeight;

  c.change(*this);
  settle();
  if (c.dialog != 0) {
    EXPECT_EQ(dialogs[c.dialog], 1);
  }
  const Bytes after = bytes();
  ASSERT_NE(after, before) << "the change changed nothing";
  EXPECT_TRUE(s.file.fileModified);

  undo();
  EXPECT_EQ(bytes(), before);
  EXPECT_FALSE(s.file.fileModified) << "back at the loaded state";
  EXPECT_EQ(s.view.markedCell, -1);
  EXPECT_EQ(s.view.nineMarkedCell, -1);
  EXPECT_EQ(s.view.fontOffset, offset);
  EXPECT_EQ(s.view.glyphHeight, height);

  redo();
  EXPECT_EQ(bytes(), after);
  EXPECT_TRUE(s.file.fileModified);

  // Nothing more to redo: the key does nothing.
  redo();
  EXPECT_EQ(bytes(), after);
  undo();
  EXPECT_EQ(bytes(), before);
}

void driveMain(UndoTest& t, ULONG start, int from, ULONG end, int to) {
  t.main(start, from);
  t.main(end, to);
}
void driveNine(UndoTest& t, ULONG start, int from, ULONG end, int to) {
  t.nine(start, from);
  t.nine(end, to);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, UndoEveryChange,
    ::testing::ValuesIn(std::vector<ChangeCase>{
        {"GlyphEditorSave", false,
         [](UndoTest& t) { t.main(WM_BUTTON1CLICK, 0x41); },
         IDD_GLYPH_EDITOR},
        {"Button1Exchange", false,
         [](UndoTest& t) { driveMain(t, WM_BUTTON1MOTIONSTART, 0x41, WM_BUTTON1MOTIONEND, 0x62); }, 0},
        {"Button2Copy", false,
         [](UndoTest& t) { driveMain(t, WM_BUTTON2MOTIONSTART, 0x41, WM_BUTTON2MOTIONEND, 0x62); }, 0},
        {"Button2Clear", false,
         [](UndoTest& t) { t.main(WM_BUTTON2DBLCLK, 0x41); }, 0},
        {"NineExchange", true,
         [](UndoTest& t) { driveNine(t, WM_BUTTON1MOTIONSTART, 0x4D, WM_BUTTON1MOTIONEND, 0x56); }, 0},
        {"NineMove", true,
         [](UndoTest& t) { driveNine(t, WM_BUTTON1MOTIONSTART, 0x4D, WM_BUTTON1MOTIONEND, 0x60); }, 0},
        {"NineCopy", true,
         [](UndoTest& t) { driveNine(t, WM_BUTTON2MOTIONSTART, 0x4D, WM_BUTTON2MOTIONEND, 0x54); }, 0},
        {"NineClear", true,
         [](UndoTest& t) { t.nine(WM_BUTTON2DBLCLK, 0x54); }, 0},
        {"NineEditorSave", true,
         [](UndoTest& t) { t.nine(WM_BUTTON1CLICK, 0x56); },
         IDD_GLYPH_EDITOR},
        {"DropFromMainOnNine", true,
         [](UndoTest& t) {
           const EditorState& s = editorState();
           POINTL drop = UndoTest::nineCentre(0x54);
           WinMapWindowPoints(s.windows.nineClient, s.windows.mainClient, &drop, 1);
           t.main(WM_BUTTON2MOTIONSTART, 0x41);
           t.mouse(WM_BUTTON2MOTIONEND, drop.x, drop.y);
         },
         0},
        {"FontImport", false,
         [](UndoTest& t) { t.command(IDM_LOAD_FONT); }, 0},
        {"ChecksumWrite", false,
         [](UndoTest& t) { t.command(IDM_CHECKSUM); }, IDD_CHECKSUM},
        {"RomAddressing", false,
         [](UndoTest& t) { t.command(IDM_ROM_ADDRESSING); },
         IDD_ROM_ADDRESSING},
        {"Recoding", false,
         [](UndoTest& t) { t.command(IDM_RECODE); }, IDD_RECODE},
    }),
    [](const auto& info) { return info.param.name; });

TEST_F(UndoTest, EditItemsShowTheirKeysAndFollowTheHistory) {
  EditorState& s = editorState();
  EXPECT_EQ(menuItemText(IDM_UNDO), "~Отменить\tCtrl+Z");
  EXPECT_EQ(menuItemText(IDM_REDO), "~Повторить\tCtrl+Y");
  openEditMenu();
  EXPECT_FALSE(menuItemEnabled(IDM_UNDO));
  EXPECT_FALSE(menuItemEnabled(IDM_REDO));

  // With nothing to undo the command changes nothing, not even the flag.
  s.file.fileModified = true;
  undo();
  EXPECT_EQ(bytes(), original);
  EXPECT_TRUE(s.file.fileModified);
  s.file.fileModified = false;

  main(WM_BUTTON2DBLCLK, 0x41);
  openEditMenu();
  EXPECT_TRUE(menuItemEnabled(IDM_UNDO));
  EXPECT_FALSE(menuItemEnabled(IDM_REDO));
  undo();
  openEditMenu();
  EXPECT_FALSE(menuItemEnabled(IDM_UNDO));
  EXPECT_TRUE(menuItemEnabled(IDM_REDO));
}

TEST_F(UndoTest, UndoRepaintsBothTablesWithoutMarks) {
  EditorState& s = editorState();
  openNine();
  main(WM_BUTTON2DBLCLK, 0x41);
  nine(WM_BUTTON2DBLCLK, 0x54);
  settle();
  const Bytes zero(16, 0);
  ASSERT_TRUE(glyphDrawnAt(s.windows.mainClient, {4, 1}, zero.data(), 16));
  undo();  // the 9xN clear
  undo();  // the main clear
  const Bytes rowsOf41(16, 0x41);
  const Bytes rowsOf54(16, 0x54);
  EXPECT_TRUE(glyphDrawnAt(s.windows.mainClient, {4, 1}, rowsOf41.data(), 16));
  EXPECT_TRUE(glyphDrawnAt(s.windows.nineClient, {5, 4}, rowsOf54.data(), 16));
}

TEST_F(UndoTest, SavingMovesTheCleanMark) {
  EditorState& s = editorState();
  main(WM_BUTTON2DBLCLK, 0x41);
  const Bytes saved = bytes();
  command(IDM_SAVE);
  EXPECT_EQ(fileOnDisk(), saved);
  EXPECT_FALSE(s.file.fileModified);
  undo();
  EXPECT_EQ(bytes(), original);
  EXPECT_TRUE(s.file.fileModified) << "the loaded state is no longer the saved one";
  redo();
  EXPECT_EQ(bytes(), saved);
  EXPECT_FALSE(s.file.fileModified);
}

TEST_F(UndoTest, UndoToTheCleanMarkLetsF3QuitWithoutAsking) {
  main(WM_BUTTON2DBLCLK, 0x41);
  main(WM_BUTTON2DBLCLK, 0x42);
  undo();
  EXPECT_TRUE(editorState().file.fileModified);
  undo();
  command(CMD_EXIT);
  EXPECT_TRUE(loopEndsWithQuit());
  EXPECT_EQ(dialogs[IDD_PROMPT_EXIT], 0);
}

TEST_F(UndoTest, NewChangeAfterUndoDropsTheRedoSteps) {
  main(WM_BUTTON2DBLCLK, 0x41);
  undo();
  main(WM_BUTTON2DBLCLK, 0x42);
  openEditMenu();
  EXPECT_FALSE(menuItemEnabled(IDM_REDO));
  const Bytes now = bytes();
  redo();
  EXPECT_EQ(bytes(), now);
  undo();
  EXPECT_EQ(bytes(), original);
}

TEST_F(UndoTest, LoadingAFileEmptiesTheHistory) {
  main(WM_BUTTON2DBLCLK, 0x41);
  markFileSaved();  // let the change go, as the open prompt's "don't save" does
  loadFile(path);
  settle();
  openEditMenu();
  EXPECT_FALSE(menuItemEnabled(IDM_UNDO));
  undo();
  EXPECT_EQ(bytes(), original);
  EXPECT_FALSE(editorState().file.fileModified);
}

// A drag in progress holds a location in the data: undo waits for its end.
TEST_F(UndoTest, NoUndoDuringADrag) {
  EditorState& s = editorState();
  main(WM_BUTTON2DBLCLK, 0x41);
  main(WM_BUTTON2MOTIONSTART, 0x42);
  ASSERT_EQ(s.drag.cell, 0x42);
  openEditMenu();
  EXPECT_FALSE(menuItemEnabled(IDM_UNDO));
  const Bytes cleared = bytes();
  undo();
  EXPECT_EQ(bytes(), cleared);
  main(WM_BUTTON2MOTIONEND, 0x42);
  undo();
  EXPECT_EQ(bytes(), original);
}

// The 9xN window passes its keys' commands to the main window.
TEST_F(UndoTest, UndoFromTheNineWindow) {
  EditorState& s = editorState();
  openNine();
  nine(WM_BUTTON2DBLCLK, 0x54);
  WinSendMsg(s.windows.nineClient, WM_COMMAND, MPFROMSHORT(IDM_UNDO),
             MPFROM2SHORT(CMDSRC_ACCELERATOR, FALSE));
  settle();
  EXPECT_EQ(bytes(), original);
  WinSendMsg(s.windows.nineClient, WM_COMMAND, MPFROMSHORT(IDM_REDO),
             MPFROM2SHORT(CMDSRC_ACCELERATOR, FALSE));
  settle();
  EXPECT_NE(bytes(), original);
}

}  // namespace

namespace {

// While a dialog works on the data, the keys reach no undo.
TEST_F(UndoTest, NoUndoWhileADialogRuns) {
  EditorState& s = editorState();
  main(WM_BUTTON2DBLCLK, 0x42);
  const Bytes cleared = bytes();
  Bytes during;
  PmSetModalHook([&](const PmModalInfo& info) {
    WinSendMsg(s.windows.mainClient, WM_COMMAND, MPFROMSHORT(IDM_UNDO),
               MPFROM2SHORT(CMDSRC_ACCELERATOR, FALSE));
    PmProcessPending();
    during = bytes();
    PmPressEscape(info.hwnd);
  });
  main(WM_BUTTON1CLICK, 0x41);
  settle();
  EXPECT_EQ(during, cleared);
  undo();
  EXPECT_EQ(bytes(), original);
}

}  // namespace
