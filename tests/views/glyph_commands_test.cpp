// The "Знак" operations, the selection and copy, paste and clear of several
// glyphs through the real main window on the SeaBIOS 8x16 font: each
// command one step of the edit history, the file marked modified only when
// a byte changed, and the text preview following the bytes.
#include <gtest/gtest.h>

#include <cstring>
#include <ostream>
#include <string>
#include <vector>

#include "core/font/font_size.h"
#include "core/interchange/code_pages.h"
#include "resources/ids.h"
#include "state/editor_state.h"
#include "document/file_changes.h"
#include "state/profile.h"
#include "tests/views/main_window_helpers.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes fromHex(const std::string& hex) {
  Bytes out;
  for (std::size_t i = 0; i + 1 < hex.size(); i += 2) {
    out.push_back(static_cast<std::uint8_t>(std::stoul(hex.substr(i, 2), nullptr, 16)));
  }
  return out;
}

class GlyphCommands : public MainWindowTest {
 protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    openSeabios8x16();
    forgetFileChanges();
    PmSetModalHook([this](const PmModalInfo& info) {
      script.seen.push_back(info);
      PmPressEscape(info.hwnd);
    });
  }
  void command(unsigned id) {
    WinSendMsg(editorState().windows.mainClient, WM_COMMAND, MPFROMSHORT(static_cast<USHORT>(id)),
               MPFROM2SHORT(CMDSRC_ACCELERATOR, FALSE));
    settle();
  }
  void cursorTo(int code) { editorState().view.cursorCell = static_cast<std::int16_t>(code); }
  Bytes bytes() const {
    const EditorState& s = editorState();
    return Bytes(s.file.bytes.data(), s.file.bytes.data() + s.file.bytes.size());
  }
  Bytes glyphs(int first, int count) {
    Bytes out;
    for (int c = first; c < first + count; ++c) {
      const Bytes g = glyphBytes(c);
      out.insert(out.end(), g.begin(), g.end());
    }
    return out;
  }
};

struct OpCase {
  const char* name;
  unsigned command;
  const char* expected;  // glyph 0x52 'R' afterwards
};

void PrintTo(const OpCase& c, std::ostream* os) { *os << c.name; }

class GlyphCommandOnTheCursor : public GlyphCommands,
                                public ::testing::WithParamInterface<OpCase> {};

// The command changes the cursor's glyph and nothing else, as one step that
// an undo takes back to the loaded bytes and the clean mark.
TEST_P(GlyphCommandOnTheCursor, ChangesItsGlyphAsOneStep) {
  EditorState& s = editorState();
  cursorTo(0x52);
  Bytes expected = original;
  const Bytes glyph = fromHex(GetParam().expected);
  std::memcpy(expected.data() + s.view.fontOffset + 0x52 * 16, glyph.data(), 16);
  command(GetParam().command);
  EXPECT_EQ(bytes(), expected);
  EXPECT_TRUE(s.file.fileModified);
  EXPECT_TRUE(glyphDrawnAt(s.windows.mainClient, Cell{5, 2}, glyph.data(), 16));
  command(IDM_UNDO);
  EXPECT_EQ(bytes(), original);
  EXPECT_FALSE(s.file.fileModified);
  EXPECT_FALSE(canUndoFileChange());
}

INSTANTIATE_TEST_SUITE_P(
    Commands, GlyphCommandOnTheCursor,
    ::testing::Values(OpCase{"FlipLeftRight", IDM_FLIP_LEFT_RIGHT, "00003f6666663e366666666700000000"},
                      OpCase{"FlipTopBottom", IDM_FLIP_TOP_BOTTOM, "00000000e66666666c7c666666fc0000"},
                      OpCase{"Invert", IDM_INVERT, "ffff03999999839399999919ffffffff"},
                      OpCase{"Embolden", IDM_EMBOLDEN, "0000fe7777777e7e777777f700000000"},
                      OpCase{"ShiftLeft", IDM_SHIFT_LEFT, "0000f8ccccccf8d8cccccccc00000000"},
                      OpCase{"ShiftRight", IDM_SHIFT_RIGHT, "00007e3333333e363333337300000000"},
                      OpCase{"ShiftUp", IDM_SHIFT_UP, "00fc6666667c6c666666e60000000000"},
                      OpCase{"ShiftDown", IDM_SHIFT_DOWN, "000000fc6666667c6c666666e6000000"}),
    [](const ::testing::TestParamInfo<OpCase>& info) { return std::string(info.param.name); });

// An operation that changes no byte (a shift of the blank glyph) is no step
// and leaves the file unmodified.
TEST_F(GlyphCommands, AnOperationThatChangesNothingLeavesTheFileUnmodified) {
  cursorTo(0x20);
  command(IDM_SHIFT_LEFT);
  command(IDM_FLIP_TOP_BOTTOM);
  EXPECT_EQ(bytes(), original);
  EXPECT_FALSE(editorState().file.fileModified);
  EXPECT_FALSE(canUndoFileChange());
}

// Shift+Ctrl+Down twice from 0x41 selects 0x41 to 0x43; the selected cells
// are white on dark blue, the cursor keeps its red frame. Copy, a plain
// cursor move (which ends the selection) and a paste put the three glyphs on
// 0x51 to 0x53 in one step; one undo takes all three back.
TEST_F(GlyphCommands, ASelectionIsCopiedAndPastedInOrderAsOneStep) {
  EditorState& s = editorState();
  cursorTo(0x41);
  command(CMD_SELECT_DOWN);
  command(CMD_SELECT_DOWN);
  EXPECT_EQ(s.selection.first, 0x41);
  EXPECT_EQ(s.selection.last, 0x43);
  EXPECT_EQ(s.view.cursorCell, 0x43);
  const POINTL selected = cellCentre(0x42);
  const POINTL plain = cellCentre(0x44);
  EXPECT_EQ(PmBackingPixel(s.windows.mainClient, selected.x - 9, selected.y - 9), 0x000080u);
  EXPECT_EQ(PmBackingPixel(s.windows.mainClient, plain.x - 9, plain.y - 9), kRgbFace);
  const POINTL cursor = cellCentre(0x43);
  EXPECT_EQ(PmBackingPixel(s.windows.mainClient, cursor.x - 11, cursor.y), 0xFF0000u);

  const Bytes copied = glyphs(0x41, 3);
  command(IDM_EDIT_COPY);
  cursorTo(0x41);
  command(CMD_CURSOR_RIGHT);
  EXPECT_EQ(s.selection.first, -1) << "a plain cursor move ends the selection";
  EXPECT_EQ(PmBackingPixel(s.windows.mainClient, selected.x - 9, selected.y - 9), kRgbFace);
  command(IDM_EDIT_PASTE);
  EXPECT_EQ(glyphs(0x51, 3), copied);
  EXPECT_EQ(glyphs(0x54, 1), Bytes(original.begin() + s.view.fontOffset + 0x54 * 16,
                                   original.begin() + s.view.fontOffset + 0x55 * 16));
  EXPECT_TRUE(s.file.fileModified);
  command(IDM_UNDO);
  EXPECT_EQ(bytes(), original);
  EXPECT_FALSE(canUndoFileChange());
}

// A paste that runs past glyph 255, or past the end of the file, places
// the glyphs that fit, in one step, and says how many went in and how many
// did not.
TEST_F(GlyphCommands, APasteCutShortPlacesWhatFitsAndSaysSo) {
  EditorState& s = editorState();
  std::vector<std::string> messages;
  PmSetModalHook([&](const PmModalInfo& m) {
    if (m.kind == PmModalInfo::MessageBox) messages.push_back(m.text);
    PmPressEnter(m.hwnd);
  });
  s.view.cursorCell = 0x41;
  s.selection.anchor = s.selection.first = 0x41;
  s.selection.last = 0x43;
  command(IDM_EDIT_COPY);
  const Bytes copied = glyphs(0x41, 3);
  cursorTo(0xFE);
  command(IDM_EDIT_PASTE);
  EXPECT_EQ(glyphs(0xFE, 2), Bytes(copied.begin(), copied.begin() + 32));
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0], "Вставлено / пропущено знаков (не помещаются в таблицу): 2 / 1");
  command(IDM_UNDO);
  EXPECT_EQ(bytes(), original) << "one step";
  // The font's last glyph inside the file is glyph 9 here.
  s.view.fontOffset = s.file.bytes.size() - 10 * 16;
  cursorTo(9);
  command(IDM_EDIT_PASTE);
  EXPECT_EQ(Bytes(s.file.bytes.data() + s.file.bytes.size() - 16,
                  s.file.bytes.data() + s.file.bytes.size()),
            Bytes(copied.begin(), copied.begin() + 16));
  ASSERT_EQ(messages.size(), 2u);
  EXPECT_EQ(messages[1], "Вставлено / пропущено знаков (не помещаются в таблицу): 1 / 2");
  // A paste that fits says nothing.
  cursorTo(0);
  command(IDM_EDIT_PASTE);
  EXPECT_EQ(messages.size(), 2u);
}

// Glyphs copied in one shape and pasted in another keep their pixels from
// the top-left corner: an 8x16 'A' and 'B' in a 16x32 cell fill its left
// half's upper rows; back in 8x8 a 16x32 glyph gives its top-left 8x8.
TEST_F(GlyphCommands, APasteIntoAnotherShapeKeepsThePixelsWhereTheyAre) {
  EditorState& s = editorState();
  cursorTo(0x41);
  s.selection.anchor = s.selection.first = 0x41;
  s.selection.last = 0x42;
  const Bytes a = glyphBytes(0x41);
  const Bytes b = glyphBytes(0x42);
  command(IDM_EDIT_COPY);
  command(CMD_CLEAR_SELECTION);
  s.view.sizeChoice = sizeChoiceOfShape(16, 32);
  normaliseGlyphSize(s);
  ASSERT_EQ(viewPageShape().glyphBytes(), 64);
  cursorTo(0);
  command(IDM_EDIT_PASTE);
  for (int g = 0; g < 2; ++g) {
    const Bytes& source = g == 0 ? a : b;
    Bytes want(64, 0);
    for (int y = 0; y < 16; ++y) want[static_cast<std::size_t>(y * 2)] = source[static_cast<std::size_t>(y)];
    EXPECT_EQ(Bytes(s.file.bytes.data() + s.view.fontOffset + g * 64,
                    s.file.bytes.data() + s.view.fontOffset + (g + 1) * 64),
              want)
        << "glyph " << g;
  }
  // The 16x32 glyph 0 copied, pasted into an 8x8 view.
  command(IDM_EDIT_COPY);
  s.view.sizeChoice = sizeChoiceOfShape(8, 8);
  normaliseGlyphSize(s);
  cursorTo(0x10);
  command(IDM_EDIT_PASTE);
  EXPECT_EQ(Bytes(s.file.bytes.data() + s.view.fontOffset + 0x10 * 8,
                  s.file.bytes.data() + s.view.fontOffset + 0x11 * 8),
            Bytes(a.begin(), a.begin() + 8));
}

// Ctrl+A and an operation change all 256 glyphs in one step; Ctrl+Delete
// clears a selection; Escape ends it, and the commands go back to the
// cursor's glyph.
TEST_F(GlyphCommands, SelectAllInvertAndClearAreEachOneStep) {
  EditorState& s = editorState();
  command(IDM_SELECT_ALL);
  command(IDM_INVERT);
  for (std::uint32_t i = 0; i < 4096; ++i) {
    ASSERT_EQ(s.file.bytes.data()[s.view.fontOffset + i],
              static_cast<std::uint8_t>(~original[s.view.fontOffset + i]))
        << i;
  }
  command(IDM_UNDO);
  EXPECT_EQ(bytes(), original);

  cursorTo(0x30);
  command(CMD_SELECT_RIGHT);  // 0x30 .. 0x40
  command(IDM_EDIT_CLEAR);
  EXPECT_EQ(glyphs(0x30, 17), Bytes(17 * 16, 0));
  EXPECT_NE(glyphs(0x41, 1), Bytes(16, 0));
  command(CMD_CLEAR_SELECTION);
  EXPECT_EQ(s.selection.first, -1);
  command(IDM_UNDO);
  EXPECT_EQ(bytes(), original);
  EXPECT_FALSE(canUndoFileChange());
  command(IDM_INVERT);  // the cursor's glyph 0x40 alone
  EXPECT_EQ(s.file.bytes.data()[s.view.fontOffset + 0x3F * 16],
            original[s.view.fontOffset + 0x3F * 16]);
  EXPECT_EQ(s.file.bytes.data()[s.view.fontOffset + 0x40 * 16],
            static_cast<std::uint8_t>(~original[s.view.fontOffset + 0x40 * 16]));
  EXPECT_EQ(s.file.bytes.data()[s.view.fontOffset + 0x41 * 16],
            original[s.view.fontOffset + 0x41 * 16]);
}

// Shift+click grows the selection from the cell cursor and opens no editor;
// a plain click ends it and opens the editor.
TEST_F(GlyphCommands, ShiftClickSelectsFromTheCursor) {
  EditorState& s = editorState();
  cursorTo(0x45);
  const POINTL at = cellCentre(0x42);
  WinSendMsg(s.windows.mainClient, WM_BUTTON1CLICK,
             MPFROM2SHORT(static_cast<USHORT>(at.x), static_cast<USHORT>(at.y)),
             MPFROM2SHORT(0, KC_SHIFT));
  settle();
  EXPECT_EQ(s.selection.first, 0x42);
  EXPECT_EQ(s.selection.last, 0x45);
  EXPECT_TRUE(script.seen.empty());
  mouse(WM_BUTTON1CLICK, at.x, at.y);
  settle();
  EXPECT_EQ(s.selection.first, -1);
  ASSERT_EQ(script.seen.size(), 1u);
  EXPECT_EQ(script.seen[0].templateId, IDD_GLYPH_EDITOR);
}

// Page Down in the editor moves the mark to the next glyph; when the editor
// closes no cell of the table stays drawn as marked.
TEST_F(GlyphCommands, PageDownInTheEditorLeavesNoCellMarked) {
  EditorState& s = editorState();
  PmSetModalHook([](const PmModalInfo& info) {
    WinSendMsg(info.hwnd, WM_COMMAND, MPFROMSHORT(CMD_EDIT_NEXT), MPFROM2SHORT(CMDSRC_ACCELERATOR, FALSE));
    EXPECT_EQ(editorState().view.markedCell, 0x42);
    PmPressEscape(info.hwnd);
  });
  const POINTL at = cellCentre(0x41);
  mouse(WM_BUTTON1CLICK, at.x, at.y);
  settle();
  EXPECT_EQ(s.view.markedCell, -1);
  const Bytes next = glyphBytes(0x42);
  EXPECT_TRUE(glyphDrawnAt(s.windows.mainClient, Cell{4, 2}, next.data(), 16, 0));
  EXPECT_FALSE(glyphDrawnAt(s.windows.mainClient, Cell{4, 2}, next.data(), 16, 1));
}

// The text preview draws its line in the font and follows an edit, its
// undo, the offset and the code page; a character the code page lacks is the
// placeholder box.
TEST_F(GlyphCommands, TheTextPreviewFollowsTheBytes) {
  EditorState& s = editorState();
  s.preview.codePage = codePageIndex(CodePage::Cp866);
  command(CMD_TEXT_PREVIEW);
  ASSERT_NE(s.preview.frame, NULLHANDLE);
  ASSERT_TRUE(WinSetDlgItemText(s.preview.frame, IDC_TP_TEXT, "R€"));
  settle();
  EXPECT_EQ(s.preview.text, "R€");
  SWP area{};
  WinQueryWindowPos(s.preview.area, &area);
  // Font pixel (x, y) of character n at one pixel per font pixel.
  auto ink = [&](int n, int x, int y) {
    return PmBackingPixel(s.preview.area, 4 + n * 8 + x, area.cy - 1 - (4 + y)) == 0x000000u;
  };
  auto drawn = [&](const Bytes& glyph) {
    for (int y = 0; y < static_cast<int>(glyph.size()); ++y) {
      for (int x = 0; x < 8; ++x) {
        if (ink(0, x, y) != (((glyph[y] >> (7 - x)) & 1) != 0)) return false;
      }
    }
    return true;
  };
  const Bytes r = glyphBytes(0x52);
  EXPECT_TRUE(drawn(r));
  EXPECT_TRUE(ink(1, 1, 1) && ink(1, 6, 14) && ink(1, 4, 8) && !ink(1, 2, 4)) << "the placeholder box";

  cursorTo(0x52);
  command(IDM_INVERT);
  EXPECT_TRUE(drawn(glyphBytes(0x52)));
  EXPECT_FALSE(drawn(r));
  command(IDM_UNDO);
  EXPECT_TRUE(drawn(r));
  command(CMD_DOWN);  // the offset one glyph on: 'R' shows glyph 0x53
  EXPECT_TRUE(drawn(glyphBytes(0x52)));
  EXPECT_FALSE(drawn(r));
  command(CMD_UP);
  command(CMD_SIZE_8X8);  // the same offset read as an 8x8 font
  EXPECT_EQ(glyphBytes(0x52).size(), 8u);
  EXPECT_TRUE(drawn(glyphBytes(0x52)));
  command(CMD_SIZE_8X16);
  EXPECT_TRUE(drawn(r));

  // Through KOI8-R 'R' is still 0x52; through "без таблицы" so is it, and €
  // (no code below 256) stays the placeholder.
  WinSendDlgItemMsg(s.preview.frame, IDC_TP_PAGES, LM_SELECTITEM, MPFROMSHORT(0),
                    MPFROMSHORT(TRUE));
  settle();
  EXPECT_EQ(s.preview.codePage, codePageIndex(CodePage::None));
  EXPECT_EQ(rememberedPreviewCodePage(), codePageIndex(CodePage::None)) << "kept in the profile";
  EXPECT_TRUE(drawn(r));
  EXPECT_TRUE(ink(1, 1, 1));
  // At most 256 characters.
  std::string line;
  for (int i = 0; i < 300; ++i) line += "ж";
  ASSERT_TRUE(WinSetDlgItemText(s.preview.frame, IDC_TP_TEXT, line.c_str()));
  settle();
  EXPECT_EQ(s.preview.text, line.substr(0, 256 * 2));
  WinSendMsg(s.preview.frame, WM_COMMAND, MPFROMSHORT(IDC_TP_CLOSE), MPVOID());
  settle();
  EXPECT_EQ(s.preview.frame, NULLHANDLE);
  EXPECT_EQ(s.preview.area, NULLHANDLE);
}

// The line wraps at spaces at one and at two pixels per font pixel: a word
// that does not fit on the line starts the next one whole.
TEST_F(GlyphCommands, TheTextPreviewWrapsAtSpaces) {
  EditorState& s = editorState();
  s.preview.codePage = codePageIndex(CodePage::Cp866);
  command(CMD_TEXT_PREVIEW);
  ASSERT_NE(s.preview.frame, NULLHANDLE);
  SWP area{};
  WinQueryWindowPos(s.preview.area, &area);
  const int room = static_cast<int>(area.cx) - 8;
  const int perLine1 = room / 8;
  const int perLine2 = room / 16;
  ASSERT_GT(perLine2, 3);
  // Whether glyph `code` is drawn as character `column` of the line whose
  // top edge is `top` image pixels below the area's top, at `scale`.
  auto drawnAt = [&](int code, int scale, int top, int column) {
    const Bytes glyph = glyphBytes(code);
    for (int y = 0; y < 16; ++y) {
      for (int x = 0; x < 8; ++x) {
        const int px = 4 + (column * 8 + x) * scale;
        const int py = top + y * scale;
        const bool ink = PmBackingPixel(s.preview.area, px, area.cy - 1 - py) == 0x000000u;
        if (ink != (((glyph[y] >> (7 - x)) & 1) != 0)) return false;
      }
    }
    return true;
  };
  // One pixel: a line of A's two short of full, then "WR", which must go on
  // the next line whole.
  std::string text = std::string(static_cast<std::size_t>(perLine1 - 2), 'A') + " WR";
  ASSERT_TRUE(WinSetDlgItemText(s.preview.frame, IDC_TP_TEXT, text.c_str()));
  settle();
  EXPECT_TRUE(drawnAt('A', 1, 4, perLine1 - 3));
  EXPECT_TRUE(drawnAt('W', 1, 4 + 16, 0)) << "the word starts the second line";
  EXPECT_TRUE(drawnAt('R', 1, 4 + 16, 1));
  // Two pixels, below the one-pixel block (here one line) and its gap.
  text = std::string(static_cast<std::size_t>(perLine2 - 2), 'A') + " WR";
  ASSERT_TRUE(WinSetDlgItemText(s.preview.frame, IDC_TP_TEXT, text.c_str()));
  settle();
  const int top2 = 4 + 16 + 8;
  EXPECT_TRUE(drawnAt('W', 1, 4, perLine2 - 1)) << "one line at one pixel";
  EXPECT_TRUE(drawnAt('A', 2, top2, perLine2 - 3));
  EXPECT_TRUE(drawnAt('W', 2, top2 + 32, 0)) << "the word starts the second line";
  EXPECT_TRUE(drawnAt('R', 2, top2 + 32, 1));
}

}  // namespace
