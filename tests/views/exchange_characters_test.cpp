// A button-1 exchange in a PSF font with a Unicode table moves the glyphs
// with their characters, as one undo step; in raw data it swaps only the
// drawings, as the code page gives each position its character.
#include <gtest/gtest.h>

#include <cstring>

#include "core/charmap/psf_characters.h"
#include "core/document/font_document.h"
#include "core/interchange/font_formats.h"
#include "resources/ids.h"
#include "state/editor_state.h"
#include "tests/views/main_window_helpers.h"

namespace {

// A PSF2 of 256 glyphs 8x16, glyph g's rows all g; glyph 0x41 "A" and
// Alpha (two characters), 0x42 "B", every other glyph its own number.
std::vector<std::uint8_t> tableFont() {
  FontGlyphs font;
  font.format = FontFormat::Psf2;
  font.psf.psf2Flags = kPsf2HasTable;
  font.shape = GlyphShape{8, 16, 0};
  for (int g = 0; g < 256; ++g) {
    std::uint8_t rows[16];
    std::memset(rows, g, sizeof rows);
    std::vector<std::uint32_t> chars = {static_cast<std::uint32_t>(g)};
    if (g == 0x41) chars.push_back(0x391);
    font.addGlyph(rows, chars, g);
  }
  font.psf.sequences.assign(256, {});
  return writePsf2(font);
}

class ExchangeCharacters : public MainWindowTest {
 protected:
  void drag(int from, int to) {
    const POINTL a = cellCentre(from), b = cellCentre(to);
    mouse(WM_BUTTON1MOTIONSTART, a.x, a.y);
    settle();
    mouse(WM_BUTTON1MOTIONEND, b.x, b.y);
    settle();
  }
  GlyphCharacters characters() {
    const EditorState& s = editorState();
    const PsfHeader header = documentLayout(s.file.bytes.data(), s.file.bytes.size());
    GlyphCharacters c;
    PsfTableSpan span;
    Reason error;
    EXPECT_TRUE(readPsfCharacters(s.file.bytes.data(), s.file.bytes.size(), header, &c, &span, &error));
    return c;
  }
  void command(unsigned id) {
    WinSendMsg(editorState().windows.mainClient, WM_COMMAND, MPFROMSHORT(static_cast<USHORT>(id)),
               MPFROM2SHORT(CMDSRC_MENU, FALSE));
    settle();
  }
};

TEST_F(ExchangeCharacters, InAFontWithATableTheCharactersMoveWithTheGlyphs) {
  script.install();
  openWith("font.psf", tableFont(), IDC_SIZE_8X16, 32);  // at the glyphs, behind the header
  EditorState& s = editorState();
  ASSERT_EQ(s.file.psfKind, PsfKind::Psf2);
  const std::vector<std::uint8_t> before(s.file.bytes.data(), s.file.bytes.data() + s.file.bytes.size());
  drag(0x41, 0x30);
  EXPECT_EQ(glyphBytes(0x30), std::vector<std::uint8_t>(16, 0x41));
  EXPECT_EQ(glyphBytes(0x41), std::vector<std::uint8_t>(16, 0x30));
  const GlyphCharacters after = characters();
  EXPECT_EQ(after.glyphs[0x30], (std::vector<CharSequence>{{0x41}, {0x391}}));
  EXPECT_EQ(after.glyphs[0x41], (std::vector<CharSequence>{{0x30}}));
  EXPECT_EQ(after.glyphs[0x42], (std::vector<CharSequence>{{0x42}}));
  EXPECT_EQ(s.file.bytes.size(), before.size());
  EXPECT_EQ(s.file.fileModified, true);
  // One step takes back the drawings and the table.
  command(IDM_UNDO);
  EXPECT_EQ(std::vector<std::uint8_t>(s.file.bytes.data(), s.file.bytes.data() + s.file.bytes.size()), before);
  EXPECT_EQ(s.file.fileModified, false);
  command(IDM_REDO);
  EXPECT_EQ(characters().glyphs[0x30], (std::vector<CharSequence>{{0x41}, {0x391}}));
  // Saved, the file's table is the moved one.
  command(IDM_SAVE);
  std::vector<std::uint8_t> disk = fileOnDisk();
  FontGlyphs read;
  Reason error;
  ASSERT_TRUE(readPsf(disk.data(), disk.size(), &read, &error));
  EXPECT_EQ(read.chars[0x30], (std::vector<std::uint32_t>{0x41, 0x391}));
}

TEST_F(ExchangeCharacters, InRawDataOnlyTheDrawingsMove) {
  script.install();
  std::vector<std::uint8_t> raw = tableFont();
  raw[0] = 0;  // no magic: raw bytes, the table is data like any other
  openWith("font.bin", raw, IDC_SIZE_8X16, 32);
  EditorState& s = editorState();
  ASSERT_EQ(s.file.psfKind, PsfKind::None);
  drag(0x41, 0x30);
  EXPECT_EQ(glyphBytes(0x30), std::vector<std::uint8_t>(16, 0x41));
  EXPECT_EQ(std::memcmp(s.file.bytes.data() + 32 + 256 * 16, raw.data() + 32 + 256 * 16,
                        raw.size() - 32 - 256 * 16),
            0)
      << "the bytes after the glyphs stay";
}

}  // namespace
