// "Новый шрифт..." and "Размер шрифта..." in the running program: a blank
// PSF2 document with a code page's table that Save writes through Save As;
// a PSF font made over in another cell and count as one undo step, asking
// before glyphs with ink go, refusing what is no size.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/charmap/psf_characters.h"
#include "core/document/font_document.h"
#include "core/gzip/gzip.h"
#include "document/file_changes.h"
#include "resources/ids.h"
#include "state/editor_state.h"
#include "tests/support/resource_text.h"
#include "tests/views/main_window_helpers.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

class NewFontAndResize : public MainWindowTest {
 protected:
  void command(unsigned id) {
    WinSendMsg(editorState().windows.mainClient, WM_COMMAND, MPFROMSHORT(static_cast<USHORT>(id)),
               MPFROM2SHORT(CMDSRC_MENU, 0));
    settle();
  }
  // Parsed anew from the working bytes on each call, so it follows a resize, an undo or a redo.
  PsfHeader header() const {
    const EditorState& s = editorState();
    return documentLayout(s.file.bytes.data(), s.file.bytes.size());
  }
  // Whether the Edit menu, as it opens now, offers "Размер шрифта...".
  bool resizeOffered() {
    const HWND menu = WinWindowFromID(editorState().windows.mainFrame, FID_MENU);
    // The message stands for the user opening the menu; it goes out first so that the program can
    // update the item before its state is read.
    WinSendMsg(editorState().windows.mainClient, WM_INITMENU, MPFROMSHORT(IDM_EDIT), MPFROMHWND(menu));
    return menuItemEnabled(IDM_FONT_RESIZE);
  }
  // Returns a copy, so a snapshot taken before a command stays as it was while the working bytes
  // change.
  Bytes content() const {
    const EditorState& s = editorState();
    return Bytes(s.file.bytes.data(), s.file.bytes.data() + s.file.bytes.size());
  }
};

// A PSF1 8x16 of 512 glyphs, glyph g's row y the byte (g + y) & 0xFF, glyphs
// 256 and up blank but for glyph 300's first row.
Bytes psf1Of512() {
  // These 4 header bytes and 512 * 16 glyph bytes make a file of 8196 bytes.
  Bytes font = {0x36, 0x04, 0x01, 16};
  for (int g = 0; g < 512; ++g)
    for (int y = 0; y < 16; ++y)
      font.push_back(g < 256 ? static_cast<std::uint8_t>(g + y) : (g == 300 && y == 0 ? 0x80 : 0));
  return font;
}

// Follows a new font from the dialog to the disk: the shape typed in must reach the header and the
// view, and the saved file must hold the same bytes and a readable character table.
TEST_F(NewFontAndResize, NewFontOpensABlankPsf2ThatSaveWritesThroughSaveAs) {
  openSeabios8x16();
  EditorState& s = editorState();
  const std::string out = (folder / "new.psf.gz").string();
  std::vector<ULONG> dialogs;
  std::vector<std::string> boxes;
  // One hook answers the three kinds of modal window for both commands. It refers to locals of
  // this test, so it stays through the save and is removed right after.
  PmSetModalHook([&](const PmModalInfo& m) {
    if (m.kind == PmModalInfo::MessageBox) {
      boxes.push_back(m.text);
      PmPressEnter(m.hwnd);
      return;
    }
    if (m.kind == PmModalInfo::FileDialog) {
      PmAnswerFileDialog(m.hwnd, out.c_str());
      return;
    }
    dialogs.push_back(m.templateId);
    ASSERT_EQ(m.templateId, IDD_NEW_FONT);
    // The fields' starting values are checked before the new ones overwrite them.
    EXPECT_EQ(PmWindowText(WinWindowFromID(m.hwnd, IDC_NF_WIDTH)), "8");
    EXPECT_EQ(PmWindowText(WinWindowFromID(m.hwnd, IDC_NF_HEIGHT)), "16");
    WinSetDlgItemText(m.hwnd, IDC_NF_WIDTH, "12");
    WinSetDlgItemText(m.hwnd, IDC_NF_HEIGHT, "24");
    WinSendDlgItemMsg(m.hwnd, IDC_NF_512, BM_SETCHECK, MPFROMSHORT(TRUE), MPVOID());
    // One button is set and the other cleared, so just one glyph count is chosen when OK is
    // pressed.
    WinSendDlgItemMsg(m.hwnd, IDC_NF_256, BM_SETCHECK, MPFROMSHORT(FALSE), MPVOID());
    // The rows go in codePageIndex order: 866 is the page of that index.
    WinSendDlgItemMsg(m.hwnd, IDC_NF_PAGES, LM_SELECTITEM,
                      MPFROMSHORT(static_cast<SHORT>(codePageIndex(CodePage::Cp866))), MPFROMSHORT(TRUE));
    PmPressButton(m.hwnd, DID_OK);
  });
  command(IDM_NEW_FONT);
  EXPECT_EQ(dialogs, std::vector<ULONG>{IDD_NEW_FONT});
  EXPECT_TRUE(boxes.empty()) << "the ROM had no changes: nothing to ask";
  const PsfHeader h = header();
  ASSERT_EQ(h.kind, PsfKind::Psf2);
  EXPECT_EQ(h.shape, (GlyphShape{12, 24, 512}));
  EXPECT_TRUE(h.hasTable);
  EXPECT_EQ(s.view.glyphWidth, 12);
  EXPECT_EQ(s.view.glyphHeight, 24);
  // The glyphs start right after the 32-byte PSF2 header.
  EXPECT_EQ(s.view.fontOffset, 32u);
  EXPECT_EQ(s.view.glyphCount, 512);
  // The empty name marks a document that has no file yet.
  EXPECT_EQ(s.file.name, "");
  EXPECT_FALSE(s.file.fileModified);
  EXPECT_NE(PmWindowText(s.windows.mainFrame).find("[PSF2]"), std::string::npos) << PmWindowText(s.windows.mainFrame);
  EXPECT_TRUE(resizeOffered());

  // A pixel set, then Save: there is no name yet, so Save As asks for one.
  ASSERT_EQ(writeFileBytes(32, Bytes{0xF0}.data(), 1), 0);
  // The byte written at 32 is the first row of glyph 0, directly behind the header.
  EXPECT_TRUE(s.file.fileModified);
  command(IDM_SAVE);
  PmSetModalHook({});
  EXPECT_EQ(s.file.name, out);
  EXPECT_FALSE(s.file.fileModified);
  std::ifstream in(out, std::ios::binary);
  const Bytes file((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  Bytes plain;
  // The name ends in .gz and the file is read as gzip, so it is unpacked before it is compared
  // with the working bytes.
  ASSERT_TRUE(gunzipWhole(file.data(), file.size(), GzipMembers::All, &plain).ok());
  EXPECT_EQ(plain, content());
  GlyphCharacters characters;
  PsfTableSpan span;
  Reason why;
  ASSERT_TRUE(readPsfCharacters(plain.data(), plain.size(), header(), &characters, &span, &why));
  EXPECT_EQ(characters.glyphs[0x80], std::vector<CharSequence>{{0x410}}) << "866's А";
  // A code page names 256 characters, so the glyphs from 256 up have none.
  EXPECT_TRUE(characters.glyphs[256].empty());
}

TEST_F(NewFontAndResize, NewFontCancelledKeepsTheWorkingFile) {
  openSeabios8x16();
  const Bytes before = content();
  PmSetModalHook([](const PmModalInfo& m) { PmPressButton(m.hwnd, DID_CANCEL); });
  command(IDM_NEW_FONT);
  PmSetModalHook({});
  EXPECT_EQ(content(), before);
  EXPECT_EQ(editorState().file.name, path);
}

TEST_F(NewFontAndResize, ResizeIsOneUndoStepAndAsksBeforeGlyphsWithInkGo) {
  openWith("font.psf", psf1Of512(), 154, 0);
  // openWith put its own size and offset on the view; loading again lets the program set the view
  // from the font's header.
  loadFile(path);
  settle();
  EditorState& s = editorState();
  const Bytes before = content();
  EXPECT_TRUE(resizeOffered());
  int asked = 0;
  bool answerYes = false;
  PmSetModalHook([&](const PmModalInfo& m) {
    if (m.kind == PmModalInfo::MessageBox) {
      ++asked;
      EXPECT_NE(m.text.find("256-511"), std::string::npos) << m.text;
      PmPressButton(m.hwnd, answerYes ? MBID_YES : MBID_NO);
      // After "No" the resize dialog is still there and would wait for input, so it gets a Cancel.
      // It is posted, not sent, so that the message box can end first.
      if (!answerYes) WinPostMsg(WinQueryWindow(m.hwnd, QW_OWNER), WM_COMMAND, MPFROMSHORT(DID_CANCEL),
                                 MPFROM2SHORT(CMDSRC_PUSHBUTTON, 0));
      return;
    }
    ASSERT_EQ(m.templateId, IDD_FONT_RESIZE);
    // This holds on both runs, because the refused first one leaves the font at 8x16.
    EXPECT_EQ(PmWindowText(WinWindowFromID(m.hwnd, IDC_FR_WIDTH)), "8");
    EXPECT_EQ(PmWindowText(WinWindowFromID(m.hwnd, IDC_FR_HEIGHT)), "16");
    WinSetDlgItemText(m.hwnd, IDC_FR_HEIGHT, "14");
    // Going from 16 rows to 14 drops two; this choice shares the cut between top and bottom.
    WinSendDlgItemMsg(m.hwnd, IDC_FR_ROWS_BOTH, BM_SETCHECK, MPFROMSHORT(TRUE), MPVOID());
    WinSendDlgItemMsg(m.hwnd, IDC_FR_ROWS_BOTTOM, BM_SETCHECK, MPFROMSHORT(FALSE), MPVOID());
    WinSendDlgItemMsg(m.hwnd, IDC_FR_256, BM_SETCHECK, MPFROMSHORT(TRUE), MPVOID());
    WinSendDlgItemMsg(m.hwnd, IDC_FR_512, BM_SETCHECK, MPFROMSHORT(FALSE), MPVOID());
    PmPressButton(m.hwnd, DID_OK);
  });
  // "No": glyph 300 has ink, so nothing changes.
  command(IDM_FONT_RESIZE);
  EXPECT_EQ(asked, 1);
  EXPECT_EQ(content(), before);
  EXPECT_FALSE(s.file.fileModified);

  answerYes = true;
  command(IDM_FONT_RESIZE);
  PmSetModalHook({});
  EXPECT_EQ(asked, 2);
  const PsfHeader h = header();
  EXPECT_EQ(h.kind, PsfKind::Psf1);
  EXPECT_EQ(h.shape, (GlyphShape{8, 14, 256}));
  // The 4 header bytes and 256 * 14 glyph bytes, 3588 in all: the upper half is gone and no table
  // is added.
  EXPECT_EQ(s.file.bytes.size(), 4u + 256 * 14);
  EXPECT_EQ(s.view.glyphHeight, 14);
  EXPECT_EQ(s.view.glyphCount, 256);
  EXPECT_TRUE(s.file.fileModified);
  // Rows 1 to 14 of each glyph stay: one cut at the top, one at the bottom.
  EXPECT_EQ(s.file.bytes.data()[4 + 7 * 14], 8);
  // Glyph 7's old row y held 7 + y, so its new last row, old row 14, is 21, as its new first row,
  // old row 1, is 8.
  EXPECT_EQ(s.file.bytes.data()[4 + 7 * 14 + 13], 21);
  // Only the start is compared, since the field may go on after the shape.
  EXPECT_EQ(menuItemText(IDM_STATUS_SIZE).rfind("8x14", 0), 0u) << menuItemText(IDM_STATUS_SIZE);

  // One undo step brings the whole font back, view and all; redo again.
  command(IDM_UNDO);
  EXPECT_EQ(content(), before);
  // Undo returns to the bytes as loaded, so the document no longer counts as modified.
  EXPECT_FALSE(s.file.fileModified);
  EXPECT_EQ(s.view.glyphHeight, 16);
  EXPECT_EQ(s.view.glyphCount, 512);
  command(IDM_REDO);
  EXPECT_EQ(header().shape, (GlyphShape{8, 14, 256}));
  EXPECT_TRUE(s.file.fileModified);
  EXPECT_EQ(fileOnDisk(), original) << "nothing is written until a save";
}

TEST_F(NewFontAndResize, ResizeRefusesWhatIsNoSizeAndIsOffForRawData) {
  openWith("font.psf", psf1Of512(), 154, 0);
  loadFile(path);
  settle();
  const Bytes before = content();
  std::vector<std::string> boxes;
  PmSetModalHook([&](const PmModalInfo& m) {
    if (m.kind == PmModalInfo::MessageBox) {
      boxes.push_back(m.text);
      PmPressEnter(m.hwnd);
      // The refused dialog stays open after its message, so a posted Cancel closes it and lets the
      // command return.
      WinPostMsg(WinQueryWindow(m.hwnd, QW_OWNER), WM_COMMAND, MPFROMSHORT(DID_CANCEL),
                 MPFROM2SHORT(CMDSRC_PUSHBUTTON, 0));
      return;
    }
    WinSetDlgItemText(m.hwnd, IDC_FR_WIDTH, "33");
    PmPressButton(m.hwnd, DID_OK);
  });
  command(IDM_FONT_RESIZE);
  PmSetModalHook({});
  // Exactly one message: the size is refused once and the dialog is not submitted again.
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0], resourceString(IDS_SHAPE_OUT_OF_RANGE));
  EXPECT_EQ(content(), before);

  // Plain 0x55 bytes carry no PSF header, so there is no font document to resize.
  openWith("raw.bin", Bytes(4096, 0x55), 154, 0);
  EXPECT_FALSE(resizeOffered());
  int dialogs = 0;
  // A dialog that did open would be counted and closed, so the test would fail instead of hanging.
  PmSetModalHook([&](const PmModalInfo& m) { ++dialogs; PmPressEscape(m.hwnd); });
  command(IDM_FONT_RESIZE);
  PmSetModalHook({});
  EXPECT_EQ(dialogs, 0) << "the accelerator-free command does nothing for raw data";
}

}  // namespace
