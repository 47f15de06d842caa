// The tool dialogs run for real on the offscreen platform: their initial
// states, what their buttons change in the editor state and the file bytes,
// and what their exits leave alone.
#include <gtest/gtest.h>

#include <ostream>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "state/editor_state.h"
#include "platform/testing/pm_testing.h"
#include "resources/ids.h"
#include "tests/support/program_fixture.h"
#include "tests/dialogs/dialog_runner.h"
#include "dialogs/checksum_dialog.h"
#include "dialogs/recoding_dialog.h"
#include "dialogs/rom_addressing_dialog.h"
#include "dialogs/view_settings_dialog.h"
#include "core/font/view_codes.h"

namespace {

// Each test fills the shared editor state through setFile, runs one dialog procedure over it and
// compares the bytes and flags left behind. The fixtures derived from this one add the view or
// tool settings their dialog reads.
class ToolDialogTest : public ProgramTest {
 protected:
  // Puts bytes into the working file the way loading does.
  void setFile(const std::vector<std::uint8_t>& bytes) {
    // A failed ASSERT returns from setFile only; the calling test goes on, with the failure
    // recorded.
    ASSERT_TRUE(
        editorState().file.bytes.assign(bytes.data(), static_cast<std::uint32_t>(bytes.size())));
    // Cleared after the bytes are in place, so a flag found set later comes from the dialog and
    // not from this setup.
    editorState().file.fileModified = false;
  }
  // Returns a copy, so bytes taken before a dialog runs can be compared with those after it.
  std::vector<std::uint8_t> fileBytes() const {
    const EditorState& s = editorState();
    return std::vector<std::uint8_t>(s.file.bytes.data(),
                                     s.file.bytes.data() + s.file.bytes.size());
  }
};

// ---------------------------------------------------------------- checksum

TEST_F(ToolDialogTest, ChecksumShowsTheValuesAndWritesTheInverse) {
  // 0x55 + 0xAA + 0x10 = 0x10F: sum 0x0F, inverse 0xF1; 0x99 is the stored byte.
  setFile({0x55, 0xAA, 0x10, 0x99});
  runDialogWith(IDD_CHECKSUM, checksumProc, [&](HWND dialog) {
    // Four bytes are 32 bits, and 32 / 1024 gives 0 in whole Kbit.
    EXPECT_EQ(controlText(dialog, IDC_CK_SIZE), "0 Kbit");
    EXPECT_EQ(controlText(dialog, IDC_CK_STORED), "0x99");
    EXPECT_EQ(controlText(dialog, IDC_CK_DIRECT), "0x0F");
    EXPECT_EQ(controlText(dialog, IDC_CK_INVERSE), "0xF1");
    // The inverse makes the whole file sum to zero modulo 256: 0x0F + 0xF1 = 0x100.
    PmPressButton(dialog, IDC_CK_WRITE_INVERSE);
    PmProcessPending();  // push buttons post their command
    EXPECT_EQ(controlText(dialog, IDC_CK_STORED), "0xF1");
    EXPECT_EQ(controlText(dialog, IDC_CK_DIRECT), "0x0F") << "the last byte is not summed";
    PmPressButton(dialog, IDC_CK_EXIT);
  });
  EXPECT_EQ(fileBytes(), (std::vector<std::uint8_t>{0x55, 0xAA, 0x10, 0xF1}));
  EXPECT_TRUE(editorState().file.fileModified);
}

TEST_F(ToolDialogTest, ChecksumOfTheSeabiosImage) {
  std::vector<std::uint8_t> image = seabiosVgaImage();
  ASSERT_EQ(image.size(), 39936u);
  // Flipping bits 0 and 5 changes the sum by an odd amount, ±0x20 ±1. As the sum was 0, the stored
  // byte was the inverse and now no longer is. It cannot equal the direct sum either, since twice
  // the stored byte would then have to be odd.
  image[100] ^= 0x21;  // the image as shipped sums to 0; make the values differ
  // Computed here, independently of the tool's arithmetic.
  unsigned original = 0;
  // The bound leaves out the last byte, which is where the checksum itself is stored.
  for (std::size_t i = 0; i + 1 < image.size(); ++i) original += image[i];
  char direct[8], inverse[8], stored[8];
  std::snprintf(direct, sizeof direct, "0x%02X", original % 256);
  // The outer remainder matters when the sum is a multiple of 256: 256 - 0 would print as 0x100
  // instead of 0x00.
  std::snprintf(inverse, sizeof inverse, "0x%02X", (256 - original % 256) % 256);
  std::snprintf(stored, sizeof stored, "0x%02X", image.back());
  setFile(image);
  runDialogWith(IDD_CHECKSUM, checksumProc, [&](HWND dialog) {
    EXPECT_EQ(controlText(dialog, IDC_CK_SIZE), "312 Kbit");  // 39936 * 8 / 1024
    EXPECT_EQ(controlText(dialog, IDC_CK_STORED), stored);
    EXPECT_EQ(controlText(dialog, IDC_CK_DIRECT), direct);
    EXPECT_EQ(controlText(dialog, IDC_CK_INVERSE), inverse);
    // If both were equal, writing the direct sum would change nothing and the byte check after the
    // dialog would pass without any write.
    EXPECT_STRNE(direct, stored);
    // Escape follows without PmProcessPending, so the checks below also require that the posted
    // write command is carried out before the dialog is gone.
    PmPressButton(dialog, IDC_CK_WRITE_DIRECT);
    PmPressEscape(dialog);
  });
  unsigned sum = 0;
  const std::vector<std::uint8_t> bytes = fileBytes();
  // Summed again from the bytes after the dialog. The last byte stays out, so the write cannot
  // alter the sum it is compared with.
  for (std::size_t i = 0; i + 1 < bytes.size(); ++i) sum += bytes[i];
  EXPECT_EQ(bytes.back(), sum % 256);
  EXPECT_TRUE(editorState().file.fileModified);
}

TEST_F(ToolDialogTest, ChecksumExitChangesNothing) {
  setFile({0x55, 0xAA, 0x10, 0x99});
  // Enter goes to the default button, so this also requires that the default is not one of the two
  // writing buttons.
  runDialogWith(IDD_CHECKSUM, checksumProc, [&](HWND dialog) { PmPressEnter(dialog); });
  EXPECT_EQ(fileBytes(), (std::vector<std::uint8_t>{0x55, 0xAA, 0x10, 0x99}));
  EXPECT_FALSE(editorState().file.fileModified);
}

// ----------------------------------------------------------- ROM addressing

struct AddressingCase {
  // Also used as the test's name by the instantiation below, so it must be unique and made of
  // letters, digits and underscores only.
  const char* name;
  std::vector<std::uint8_t> bytes;
  ULONG pressFirst;      // a button pressed before the checks; 0 for none
  ULONG source;          // the source button checked then
  ULONG result;          // the result button checked (and enabled) then; the other is disabled
  ULONG end;             // the button that ends the dialog; 0 for Enter (the default button)
  std::vector<std::uint8_t> after;
  // The expected fileModified after the dialog: 1 where the data is converted, 0 where Exit leaves
  // it.
  std::int32_t modified;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name in its messages
// instead of a dump of the structure.
void PrintTo(const AddressingCase& c, std::ostream* os) { *os << c.name; }

// Interleaving puts the bytes at even offsets into the first half and those at odd offsets into
// the second. For six bytes, offset 4 (0x03) goes to 4 / 2 = 2 and offset 3 (0x02) to 3 + 3 / 2 =
// 4. The second case is the first one run backwards.
const AddressingCase kAddressing[] = {
    // Byte 1 is 0xAA: a direct image; Enter converts it to interleaved.
    {"DirectImageConvertsWithEnter", {0x55, 0xAA, 0x01, 0x02, 0x03, 0x04}, 0, IDC_RA_SOURCE_DIRECT,
     IDC_RA_RESULT_INTERLEAVED, 0, {0x55, 0x01, 0x03, 0xAA, 0x02, 0x04}, 1},
    // 0x55 at 0, 0xAA at N / 2 = 3, byte 1 not 0xAA: interleaved, converts back.
    {"InterleavedImageConvertsBack", {0x55, 0x01, 0x03, 0xAA, 0x02, 0x04}, 0, IDC_RA_SOURCE_INTERLEAVED,
     IDC_RA_RESULT_DIRECT, IDC_RA_CONVERT, {0x55, 0xAA, 0x01, 0x02, 0x03, 0x04}, 1},
    // Choosing the other source turns the result round; Exit leaves the data.
    {"ExitAfterAChangeLeavesTheData", {0x55, 0xAA, 0x01, 0x02, 0x03, 0x04}, IDC_RA_SOURCE_INTERLEAVED,
     IDC_RA_SOURCE_INTERLEAVED, IDC_RA_RESULT_DIRECT, IDC_RA_EXIT, {0x55, 0xAA, 0x01, 0x02, 0x03, 0x04}, 0},
};

class AddressingTest : public ToolDialogTest, public ::testing::WithParamInterface<AddressingCase> {};

TEST_P(AddressingTest, ChecksTheSourceAndConvertsOrLeaves) {
  const AddressingCase& c = GetParam();
  setFile(c.bytes);
  const ULONG otherSource = c.source == IDC_RA_SOURCE_DIRECT ? IDC_RA_SOURCE_INTERLEAVED : IDC_RA_SOURCE_DIRECT;
  const ULONG otherResult = c.result == IDC_RA_RESULT_DIRECT ? IDC_RA_RESULT_INTERLEAVED : IDC_RA_RESULT_DIRECT;
  runDialogWith(IDD_ROM_ADDRESSING, romAddressingProc, [&](HWND dialog) {
    // The checks follow with no pending messages processed, so a source button has to update the
    // result buttons and the editor state during the press itself.
    if (c.pressFirst != 0) PmPressButton(dialog, c.pressFirst);
    EXPECT_TRUE(isChecked(dialog, c.source));
    EXPECT_FALSE(isChecked(dialog, otherSource));
    EXPECT_TRUE(isChecked(dialog, c.result));
    EXPECT_TRUE(isEnabled(dialog, c.result));
    EXPECT_FALSE(isEnabled(dialog, otherResult));
    EXPECT_EQ(editorState().tools.addressingSource, c.source);
    if (c.end == 0) {
      PmPressEnter(dialog);
    } else {
      PmPressButton(dialog, c.end);
    }
  });
  EXPECT_EQ(fileBytes(), c.after);
  EXPECT_EQ(editorState().file.fileModified, c.modified);
  // The chosen source outlives the dialog, even after Exit, and a conversion does not turn it
  // round to match the new layout.
  EXPECT_EQ(editorState().tools.addressingSource, c.source);
}

INSTANTIATE_TEST_SUITE_P(Table, AddressingTest, ::testing::ValuesIn(kAddressing),
                         [](const auto& info) { return std::string(info.param.name); });

// ------------------------------------------------------------------ recoding

// Stand-in for the library: swaps the characters 0x80 and 0x81.
int swap80And81(int, int, char* text) {
  // The text begins with character 1, so character c is at index c - 1: 0x80 at 127 and 0x81 at
  // 128. The two numbers passed first are ignored, which makes the result independent of the code
  // pages chosen in the dialog.
  std::swap(text[0x80 - 1], text[0x81 - 1]);
  return 0;
}

// Sets up an 8x8 font in which all eight bytes of a glyph equal its code, so a byte found after
// recoding tells which glyph was moved there.
class RecodingDialogTest : public ToolDialogTest {
 protected:
  void SetUp() override {
    ToolDialogTest::SetUp();
    // 2052 bytes: four in front of the font, then 256 glyphs of 8. Glyph g starts at 4 + g * 8,
    // which the offset, size and height set below must match.
    std::vector<std::uint8_t> font(256 * 8 + 4);
    for (unsigned g = 0; g < 256; ++g) std::memset(&font[4 + g * 8], static_cast<int>(g), 8);
    setFile(font);
    editorState().view.fontOffset = 4;
    editorState().view.sizeChoice = kSize8x8;
    editorState().view.glyphHeight = 8;
    // PFN is only the type it is stored as; it must be cast back to its real signature before
    // being called.
    editorState().tools.recodeProc = reinterpret_cast<PFN>(swap80And81);
  }
};

TEST_F(RecodingDialogTest, OpensWith866ToKoi8r) {
  runDialogWith(IDD_RECODE, recodingProc, [&](HWND dialog) {
    EXPECT_TRUE(isChecked(dialog, IDC_RC_SOURCE_FIRST));         // "Cyr866"
    EXPECT_TRUE(isChecked(dialog, IDC_RC_RESULT_FIRST + 3));     // "Koi8-r"
    EXPECT_FALSE(isEnabled(dialog, IDC_RC_RESULT_FIRST));        // result "Cyr866"
    for (unsigned r = 1; r < 6; ++r) EXPECT_TRUE(isEnabled(dialog, IDC_RC_RESULT_FIRST + r)) << r;
    // The state counts code pages from 1 and the buttons from 0, so result button 3 is stored as
    // 4.
    EXPECT_EQ(editorState().tools.recodeSource, 1);
    EXPECT_EQ(editorState().tools.recodeResult, 4);
    PmPressEscape(dialog);
  });
}

TEST_F(RecodingDialogTest, Cyr855DisablesItsOwnResultAndSelects866) {
  const std::vector<std::uint8_t> before = fileBytes();
  runDialogWith(IDD_RECODE, recodingProc, [&](HWND dialog) {
    PmPressButton(dialog, IDC_RC_SOURCE_FIRST + 1);  // source "Cyr855"
    EXPECT_FALSE(isEnabled(dialog, IDC_RC_RESULT_FIRST + 1));
    EXPECT_TRUE(isEnabled(dialog, IDC_RC_RESULT_FIRST));
    // A new source resets the result to the first one allowed, although the earlier choice,
    // Koi8-r, would still be valid with Cyr855.
    EXPECT_TRUE(isChecked(dialog, IDC_RC_RESULT_FIRST));
    EXPECT_FALSE(isChecked(dialog, IDC_RC_RESULT_FIRST + 3));
    // The choices reach the editor state as soon as a button is pressed, without waiting for a
    // conversion.
    EXPECT_EQ(editorState().tools.recodeSource, 2);
    EXPECT_EQ(editorState().tools.recodeResult, 1);
    PmPressButton(dialog, IDC_RC_RESULT_FIRST + 5);  // result "Macintosh"
    EXPECT_EQ(editorState().tools.recodeSource, 2);
    EXPECT_EQ(editorState().tools.recodeResult, 6);
    PmPressButton(dialog, IDC_RC_EXIT);
  });
  EXPECT_EQ(fileBytes(), before) << "exit leaves the font alone";
  EXPECT_FALSE(editorState().file.fileModified);
}

TEST_F(RecodingDialogTest, ConvertMovesTheGlyphs) {
  runDialogWith(IDD_RECODE, recodingProc, [&](HWND dialog) { PmPressEnter(dialog); });
  const EditorState& s = editorState();
  // Glyph 0x80 starts at 4 + 1024 = 1028 and now holds the bytes of 0x81, and the other way round.
  // Glyph 0x41, which the swap does not touch, has to stay where it was.
  EXPECT_EQ(s.file.bytes.data()[4 + 0x80 * 8], 0x81);
  EXPECT_EQ(s.file.bytes.data()[4 + 0x81 * 8], 0x80);
  EXPECT_EQ(s.file.bytes.data()[4 + 0x41 * 8], 0x41);
  EXPECT_TRUE(s.file.fileModified);
}

// ------------------------------------------------------------- view settings

class ViewSettingsTest : public ToolDialogTest {
 protected:
  // The settings differ from what the tests enter, so a kept value can be told from an applied
  // one. The file's length of 32768 is the limit that OkBoundsTheOffsets goes past.
  void SetUp() override {
    ToolDialogTest::SetUp();
    setFile(std::vector<std::uint8_t>(32768, 0));
    EditorState& s = editorState();
    s.view.sizeChoice = kSize8x16;
    s.view.glyphHeight = 16;
    s.view.fontOffset = 256;
    s.view.nineChoice = kNineAfterFont;
    s.view.nineOffset = 77;
  }
};

TEST_F(ViewSettingsTest, OpensWithTheCurrentSettings) {
  runDialogWith(IDD_VIEW, viewSettingsProc, [&](HWND dialog) {
    EXPECT_TRUE(isChecked(dialog, IDC_SIZE_8X16));
    EXPECT_FALSE(isChecked(dialog, IDC_SIZE_8X8));
    EXPECT_TRUE(isChecked(dialog, IDC_NINE_AFTER));
    EXPECT_EQ(controlText(dialog, IDC_VIEW_OFFSET), "256");
    EXPECT_EQ(controlText(dialog, IDC_VIEW_NINE_OFFSET), "77");
    PmPressEscape(dialog);
  });
}

// Changes the controls of both groups and an offset before cancelling, so the dialog has to keep
// edits in its controls until OK.
TEST_F(ViewSettingsTest, CancelChangesNothing) {
  runDialogWith(IDD_VIEW, viewSettingsProc, [&](HWND dialog) {
    PmPressButton(dialog, IDC_SIZE_8X14);
    PmPressButton(dialog, IDC_NINE_ANYWHERE);
    WinSetDlgItemText(dialog, IDC_VIEW_OFFSET, "1000");
    PmPressButton(dialog, DID_CANCEL);
  });
  const EditorState& s = editorState();
  EXPECT_EQ(s.view.sizeChoice, kSize8x16);
  EXPECT_EQ(s.view.glyphHeight, 16);
  EXPECT_EQ(s.view.fontOffset, 256u);
  EXPECT_EQ(s.view.nineChoice, kNineAfterFont);
  EXPECT_EQ(s.view.nineOffset, 77u);
}

TEST_F(ViewSettingsTest, OkAppliesTheParsedValues) {
  runDialogWith(IDD_VIEW, viewSettingsProc, [&](HWND dialog) {
    PmPressButton(dialog, IDC_SIZE_8X14);
    PmPressButton(dialog, IDC_NINE_ANYWHERE);
    // Blanks around the number are skipped, and "12a" below is read up to the first character that
    // is no digit, giving 12.
    WinSetDlgItemText(dialog, IDC_VIEW_OFFSET, "  4096  ");
    WinSetDlgItemText(dialog, IDC_VIEW_NINE_OFFSET, "12a");
    PmPressEnter(dialog);  // "OK" is the default button
  });
  const EditorState& s = editorState();
  EXPECT_EQ(s.view.sizeChoice, kSize8x14);
  // Height and width follow from the size button; the dialog is given neither directly.
  EXPECT_EQ(s.view.glyphHeight, 14);
  EXPECT_EQ(s.view.glyphWidth, 8);
  EXPECT_EQ(s.view.fontOffset, 4096u);
  EXPECT_EQ(s.view.nineChoice, kNineAnywhere);
  EXPECT_EQ(s.view.nineOffset, 12u);
}

TEST_F(ViewSettingsTest, OkBoundsTheOffsets) {
  runDialogWith(IDD_VIEW, viewSettingsProc, [&](HWND dialog) {
    WinSetDlgItemText(dialog, IDC_VIEW_OFFSET, "32769");     // one past the file
    WinSetDlgItemText(dialog, IDC_VIEW_NINE_OFFSET, "xyz");  // no number: kept
    PmPressButton(dialog, DID_OK);
  });
  // Bad input is treated in two ways: an offset beyond the file becomes 0, neither cut to the
  // file's length nor left at 256, while text without a number keeps the earlier 77.
  EXPECT_EQ(editorState().view.fontOffset, 0u);
  EXPECT_EQ(editorState().view.nineOffset, 77u);
  EXPECT_EQ(editorState().view.sizeChoice, kSize8x16);
}

}  // namespace
