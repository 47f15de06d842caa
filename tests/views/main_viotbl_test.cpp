// A VIOTBL file through the real main window: the code page remembered for
// the file comes back, Insert and Delete step through the directory with
// wrap-around, F5 to F7 pick the sizes of the shown code page, and the
// menu-bar status follows.
#include <cstdint>
#include <cstring>
#include <tuple>
#include <vector>

#include "state/editor_state.h"
#include "core/font/font_size.h"
#include "resources/ids.h"
#include "tests/views/main_window_helpers.h"

namespace {

constexpr std::uint16_t kHeader = 16;
constexpr std::uint16_t kCodePages[] = {437, 850, 866};
constexpr std::uint8_t kHeights[] = {8, 14, 16};

// Three code pages, each with whole 8x8, 8x14 and 8x16 fonts (24 header
// bytes and 256 glyphs per entry), in that order. Returns the bytes and the
// font offset of every (code page, height) pair in kCodePages x kHeights
// order.
std::vector<std::uint8_t> viotblFile(std::vector<std::uint32_t>& fontAt) {
  std::vector<std::uint8_t> bytes(kHeader, 0);
  bytes[0] = kHeader;  // offset 0: position of the first entry, little-endian
  for (std::uint16_t codePage : kCodePages) {
    for (std::uint8_t height : kHeights) {
      const std::uint32_t entry = static_cast<std::uint32_t>(bytes.size());
      const std::uint32_t length = 24 + 256u * height;
      bytes.resize(entry + length, 0);
      bytes[entry + 0] = static_cast<std::uint8_t>(length);       // +0 entry length
      bytes[entry + 1] = static_cast<std::uint8_t>(length >> 8);
      bytes[entry + 4] = static_cast<std::uint8_t>(codePage);     // +4 code page
      bytes[entry + 5] = static_cast<std::uint8_t>(codePage >> 8);
      bytes[entry + 10] = 8;                                      // +10 cell width
      bytes[entry + 11] = height;                                 // +11 cell height
      // Each font's glyph 0x41 gets a row of its own, so a wrong offset shows.
      bytes[entry + 24 + 0x41u * height] = static_cast<std::uint8_t>(codePage + height);
      fontAt.push_back(entry + 24);
    }
  }
  return bytes;
}

class ViotblWindowTest : public MainWindowTest {
 protected:
  void openRemembering(std::uint16_t codePage, int sizeChoice) {
    std::vector<std::uint8_t> bytes = viotblFile(fontAt);
    original = bytes;
    path = writeFile("VIOTBL.DCP", bytes);
    EditorState& s = editorState();
    // What the profile would hold after the file was last left on that view.
    HistoryEntry remembered = defaultHistoryEntry();
    remembered.sizeChoice = sizeChoice;
    remembered.vioCodePage = codePage;
    remembered.fileName = path;
    s.profile.history[0] = remembered;
    loadFile(path);
    ASSERT_NE(s.file.bytes.data(), nullptr);
    openMainWindow();
    settle();
  }

  void command(unsigned id) {
    WinSendMsg(editorState().windows.mainClient, WM_COMMAND, MPFROMSHORT(static_cast<USHORT>(id)),
               MPFROM2SHORT(CMDSRC_ACCELERATOR, 0));
    settle();
  }

  // The font offset of `codePage` at `height` in the file.
  std::uint32_t offsetOf(std::uint16_t codePage, int height) const {
    std::size_t row = 0;
    while (kCodePages[row] != codePage) ++row;
    std::size_t column = 0;
    while (kHeights[column] != height) ++column;
    return fontAt[row * 3 + column];
  }

  void expectShown(std::uint16_t codePage, int height, const char* sizeText) {
    const EditorState& s = editorState();
    EXPECT_EQ(s.view.vioCodePage, codePage);
    EXPECT_EQ(s.view.glyphHeight, height);
    EXPECT_EQ(s.view.fontOffset, offsetOf(codePage, height));
    EXPECT_EQ(menuItemText(IDM_STATUS_CODEPAGE), "CP" + std::to_string(codePage));
    EXPECT_EQ(menuItemText(IDM_STATUS_SIZE), sizeText);
    EXPECT_EQ(menuItemText(IDM_STATUS_OFFSET), std::to_string(offsetOf(codePage, height)));
    // The table shows that font's glyph 0x41.
    std::vector<std::uint8_t> rows(static_cast<std::size_t>(height), 0);
    rows[0] = static_cast<std::uint8_t>(codePage + height);
    EXPECT_TRUE(glyphDrawnAt(s.windows.mainClient, Cell{4, 1}, rows.data(), height));
  }

  std::vector<std::uint32_t> fontAt;
};

TEST_F(ViotblWindowTest, OpensOnTheRememberedCodePageAndSize) {
  openRemembering(850, IDC_SIZE_8X14);
  expectShown(850, 14, "8x14");
  EXPECT_TRUE(editorState().vio.detected);
  EXPECT_EQ(editorState().view.nineChoice, static_cast<std::int32_t>(IDC_NINE_ANYWHERE));
}

TEST_F(ViotblWindowTest, InsertAndDeleteStepAndWrapThroughTheCodePages) {
  openRemembering(437, IDC_SIZE_8X16);
  expectShown(437, 16, "8x16");
  command(CMD_PREV_CODEPAGE);  // Insert on the first row wraps to the last
  expectShown(866, 16, "8x16");
  command(CMD_NEXT_CODEPAGE);  // Delete on the last row wraps to the first
  expectShown(437, 16, "8x16");
  command(CMD_NEXT_CODEPAGE);
  expectShown(850, 16, "8x16");
  command(CMD_NEXT_CODEPAGE);
  expectShown(866, 16, "8x16");
}

TEST_F(ViotblWindowTest, SizeKeysPickTheFontsOfTheShownCodePage) {
  openRemembering(866, IDC_SIZE_8X8);
  expectShown(866, 8, "8x8");
  command(CMD_SIZE_8X14);
  expectShown(866, 14, "8x14");
  command(CMD_SIZE_8X16);
  expectShown(866, 16, "8x16");
  command(CMD_SIZE_8X8);
  expectShown(866, 8, "8x8");
}

// A view of another shape (the size dialog's 16x16, 10x20) steps through
// the code pages as the 8xN size of its height: the directory has only
// 8xN fonts.
TEST_F(ViotblWindowTest, DeleteOnAViewOfAnotherShapeShowsAn8xNFont) {
  openRemembering(437, IDC_SIZE_8X8);
  EditorState& s = editorState();
  for (const auto& [width, height, shown, text] :
       {std::tuple{16, 16, 16, "8x16"}, std::tuple{10, 20, 8, "8x8"}}) {
    s.view.sizeChoice = sizeChoiceOfShape(width, height);
    normaliseGlyphSize(s);
    command(CMD_NEXT_CODEPAGE);
    EXPECT_EQ(s.view.glyphWidth, 8) << text;
    expectShown(static_cast<std::uint16_t>(s.view.vioCodePage), shown, text);
  }
}

}  // namespace
