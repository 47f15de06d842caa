// The text preview window sized for the font: opened on fonts of 8x16,
// 16x32 and 32x32 glyphs, its area holds the whole text at one and at two
// pixels per font pixel, down to the last glyph of the two-pixel block.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

#include "core/interchange/code_pages.h"
#include "core/interchange/font_formats.h"
#include "core/preview/preview_layout.h"
#include "core/preview/text_line.h"
#include "core/preview/text_wrap.h"
#include "platform/testing/pm_testing.h"
#include "resources/ids.h"
#include "state/editor_state.h"
#include "tests/support/program_fixture.h"
#include "tests/support/reason_print.h"
#include "views/main_window.h"
#include "tests/support/file_bytes.h"

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

// A PSF2 font of 32x32 glyphs: each glyph of the 16x32 Terminus font with
// every pixel doubled across.
Bytes doubledTerminus() {
  const Bytes packed = readFileBytes("/usr/share/consolefonts/Uni2-Terminus32x16.psf.gz");
  FontGlyphs font;
  Reason error;
  EXPECT_TRUE(readFontFile(packed.data(), packed.size(), {}, &font, &error)) << error;
  FontGlyphs wide;
  wide.shape = GlyphShape{32, 32, 0};
  for (std::size_t g = 0; g < font.glyphCount(); ++g) {
    Bytes glyph(32 * 4, 0);
    for (int r = 0; r < 32; ++r) {
      const unsigned row = font.glyph(g)[r * 2] << 8 | font.glyph(g)[r * 2 + 1];
      std::uint32_t doubled = 0;
      for (int x = 0; x < 16; ++x)
        if ((row >> (15 - x)) & 1) doubled |= 3u << (30 - 2 * x);
      for (int b = 0; b < 4; ++b)
        glyph[static_cast<std::size_t>(r * 4 + b)] = static_cast<std::uint8_t>(doubled >> (24 - 8 * b));
    }
    wide.addGlyph(glyph.data(), {}, static_cast<int>(g));
  }
  return writePsf2(wide);
}

struct PreviewCase {
  const char* name;
  const char* consoleFont;  // in /usr/share/consolefonts; nullptr: the 32x32 font
  const char* text;         // nullptr: the sample the window starts with
  int width;
  int height;
};

void PrintTo(const PreviewCase& c, std::ostream* os) { *os << c.name; }

class PreviewSize : public ProgramTest, public testing::WithParamInterface<PreviewCase> {};

TEST_P(PreviewSize, TheWholeTextShowsAtBothScales) {
  const PreviewCase& c = GetParam();
  Bytes font;
  if (c.consoleFont != nullptr) {
    const std::string source = std::string("/usr/share/consolefonts/") + c.consoleFont;
    ASSERT_TRUE(fs::exists(source)) << "console-setup-linux (scripts/lib/packages.sh) installs it";
    font = readFileBytes(source);
  } else {
    font = doubledTerminus();
  }
  loadFile(writeFile("font.psf", font));
  EditorState& s = editorState();
  ASSERT_EQ(s.view.glyphWidth, c.width);
  ASSERT_EQ(s.view.glyphHeight, c.height);
  if (c.text != nullptr) s.preview.text = c.text;
  s.preview.codePage = codePageIndex(CodePage::Cp866);
  openMainWindow();
  WinSendMsg(s.windows.mainClient, WM_COMMAND, MPFROMSHORT(CMD_TEXT_PREVIEW),
             MPFROM2SHORT(CMDSRC_MENU, FALSE));
  for (int i = 0; i < 3; ++i) pump();
  ASSERT_NE(s.preview.area, NULLHANDLE);

  SWP area{};
  WinQueryWindowPos(s.preview.area, &area);
  const GlyphShape shape{c.width, c.height, 256};
  const std::vector<std::uint32_t> text = decodeUtf8(s.preview.text.c_str());
  ASSERT_EQ(text.back(), static_cast<std::uint32_t>('9'));
  SWP frame{}, screen{};
  WinQueryWindowPos(s.preview.frame, &frame);
  WinGetMaxPosition(s.windows.mainFrame, &screen);
  EXPECT_LE(previewTextHeight(shape, text, static_cast<int>(area.cx)), area.cy) << area.cx << "x" << area.cy << " frame " << frame.cx << "x" << frame.cy << " screen " << screen.cx << "x" << screen.cy;

  // The last glyph, '9' (code 0x39 in 866), at two pixels per font pixel
  // where the wrapped lines put it: the last line of the area's text.
  const int lines1 = static_cast<int>(
      wrapAtSpaces(text, previewGlyphsPerLine(static_cast<int>(area.cx), c.width, 1)).size());
  const std::vector<TextLineSpan> lines2 =
      wrapAtSpaces(text, previewGlyphsPerLine(static_cast<int>(area.cx), c.width, 2));
  const int top = kPreviewMargin + lines1 * c.height + kPreviewGap +
                  static_cast<int>(lines2.size() - 1) * 2 * c.height;
  const int left = kPreviewMargin + static_cast<int>(lines2.back().length - 1) * 2 * c.width;
  const int rowBytes = (c.width + 7) / 8;
  const std::uint8_t* nine = s.file.bytes.data() + s.file.psfGlyphStart +
                             0x39 * static_cast<std::size_t>(rowBytes * c.height);
  int inked = 0;
  for (int y = 0; y < c.height; ++y) {
    for (int x = 0; x < c.width; ++x) {
      const bool want = ((nine[y * rowBytes + x / 8] >> (7 - x % 8)) & 1) != 0;
      inked += want ? 1 : 0;
      for (int d = 0; d < 4; ++d) {  // the 2x2 device pixels of the font pixel
        const LONG px = left + 2 * x + d % 2;
        const LONG py = area.cy - 1 - (top + 2 * y + d / 2);
        ASSERT_EQ(PmBackingPixel(s.preview.area, px, py) == 0x000000u, want)
            << "pixel " << x << "," << y << " of the last '9'";
      }
    }
  }
  EXPECT_GT(inked, 0) << "the glyph has ink to see";
}

class PreviewRefit : public ProgramTest {};

// Open while other files are opened: the window follows the font's shape,
// larger for a 16x32 font and back to its first size for an 8x16 one.
TEST_F(PreviewRefit, FollowsTheShapeOfANewlyOpenedFont) {
  const std::string small = copyConsoleFont("Uni2-Fixed16.psf.gz");
  const std::string large = copyConsoleFont("Uni2-Terminus32x16.psf.gz");
  ASSERT_FALSE(small.empty() || large.empty());
  loadFile(small);
  EditorState& s = editorState();
  openMainWindow();
  WinSendMsg(s.windows.mainClient, WM_COMMAND, MPFROMSHORT(CMD_TEXT_PREVIEW),
             MPFROM2SHORT(CMDSRC_MENU, FALSE));
  for (int i = 0; i < 3; ++i) pump();
  ASSERT_NE(s.preview.area, NULLHANDLE);
  SWP first{};
  WinQueryWindowPos(s.preview.area, &first);
  const std::vector<std::uint32_t> text = decodeUtf8(s.preview.text.c_str());

  // As the menu's and the history's opening does.
  loadFile(large);
  refreshViews();
  for (int i = 0; i < 4; ++i) pump();
  ASSERT_EQ(s.view.glyphWidth, 16);
  SWP grown{};
  WinQueryWindowPos(s.preview.area, &grown);
  EXPECT_GT(grown.cy, first.cy);
  EXPECT_LE(previewTextHeight({16, 32, 256}, text, static_cast<int>(grown.cx)), grown.cy);

  loadFile(small);
  refreshViews();
  for (int i = 0; i < 4; ++i) pump();
  SWP back{};
  WinQueryWindowPos(s.preview.area, &back);
  EXPECT_EQ(back.cx, first.cx);
  EXPECT_EQ(back.cy, first.cy);
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, PreviewSize,
    testing::Values(PreviewCase{"Font8x16", "Uni2-Fixed16.psf.gz", nullptr, 8, 16},
                    PreviewCase{"Font16x32", "Uni2-Terminus32x16.psf.gz", nullptr, 16, 32},
                    PreviewCase{"Font32x32Digits", nullptr, "Digits 0123456789", 32, 32}),
    [](const testing::TestParamInfo<PreviewCase>& info) { return std::string(info.param.name); });

}  // namespace
