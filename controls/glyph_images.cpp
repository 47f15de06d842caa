#include "controls/glyph_images.h"

#include <cstring>
#include <vector>

#include "core/preview/preview_layout.h"
#include "core/preview/text_line.h"
#include "core/preview/text_wrap.h"
#include "state/code_page_chars.h"
#include "core/font/glyph_rows.h"
#include "state/editor_state.h"

namespace {

// Image pixel (x, y) from the top-left lands at control point
// (kMargin + x, height - 1 - kMargin - y), y upward: the one-pixel image
// first, the two-pixel one kGap right of it (glyph) or below it (text).
constexpr LONG kMargin = kPreviewMargin;
constexpr LONG kGap = kPreviewGap;

CodePageTable theTable = {};
bool haveTable = false;

// Draws the image with its top-left corner `top` pixels below the control's
// top edge and `left` right of its left edge.
void drawImage(HPS hps, LONG controlHeight, LONG left, LONG top, const LineImage& image) {
  if (image.width == 0 || image.height == 0) return;
  const POINTL at = {left, controlHeight - 1 - top};  // the top row's y, upward
  const SIZEL size = {image.width, image.height};
  GpiSetCurrentPosition(hps, &at);
  GpiImage(hps, IMAGE_ONE_BIT, &size, static_cast<LONG>(image.bits.size()), image.bits.data());
}

void startPaint(HWND window, HPS hps, RECTL& area) {
  WinQueryWindowRect(window, &area);
  WinFillRect(hps, &area, CLR_WHITE);
  GpiSetColor(hps, CLR_BLACK);
  GpiSetBackColor(hps, CLR_WHITE);
  GpiSetBackMix(hps, BM_OVERPAINT);
  GpiSetMix(hps, FM_OVERPAINT);
}

// The line wrapped at spaces to the control's width, one row of glyphs a
// line; returns the height taken.
LONG drawWrapped(HPS hps, LONG controlWidth, LONG controlHeight, LONG top, const FontView& font,
                 const std::vector<std::uint32_t>& chars, const std::vector<int>& codes,
                 int scale) {
  const int perLine =
      previewGlyphsPerLine(static_cast<int>(controlWidth), font.shape.width, scale);
  LONG y = top;
  for (const TextLineSpan& line : wrapAtSpaces(chars, perLine)) {
    const auto first = codes.begin() + static_cast<long>(line.first);
    const std::vector<int> row(first, first + static_cast<long>(line.length));
    drawImage(hps, controlHeight, kMargin, y, renderGlyphLine(font, row, scale));
    y += font.shape.height * scale;
  }
  return y - top;
}

void paintText(HWND window) {
  RECTL update{};
  const HPS hps = WinBeginPaint(window, NULLHANDLE, &update);
  if (hps == NULLHANDLE) return;
  RECTL area{};
  startPaint(window, hps, area);
  const EditorState& s = editorState();
  if (s.file.bytes.data() != nullptr) {
    const FontView font = {s.file.bytes.data(), s.file.bytes.size(), s.view.fontOffset,
                           viewPageShape()};
    const std::vector<std::uint32_t> chars = decodeUtf8(s.preview.text.c_str());
    std::vector<int> codes;
    for (std::uint32_t u : chars) codes.push_back(codeOfChar(theTable, !haveTable, u));
    const LONG width = area.xRight - area.xLeft;
    const LONG height = area.yTop - area.yBottom;
    const LONG first = drawWrapped(hps, width, height, kMargin, font, chars, codes, 1);
    drawWrapped(hps, width, height, kMargin + first + kGap, font, chars, codes, 2);
  }
  WinEndPaint(hps);
  WinPostMsg(WinQueryWindow(window, QW_PARENT), WM_PREVIEW_SHAPE, MPVOID(), MPVOID());
}

void paintGlyph(HWND window) {
  RECTL update{};
  const HPS hps = WinBeginPaint(window, NULLHANDLE, &update);
  if (hps == NULLHANDLE) return;
  RECTL area{};
  startPaint(window, hps, area);
  // The editor's pixels, one byte each, glyphWidth a row, as glyph bytes.
  const EditorState& s = editorState();
  const GlyphShape shape{s.view.glyphWidth, s.view.glyphHeight, 1};
  std::uint8_t glyph[kMaxGlyphBytes] = {};
  packGlyphRows(glyph, static_cast<std::uint32_t>(shape.glyphBytes()), 0, shape,
                s.glyphEditor.pixels);
  const LONG height = area.yTop - area.yBottom;
  drawImage(hps, height, kMargin, kMargin, renderGlyph(shape, glyph, 1));
  drawImage(hps, height, kMargin + shape.width + kGap, kMargin, renderGlyph(shape, glyph, 2));
  WinEndPaint(hps);
}

}  // namespace

void setTextPreviewCodePage(CodePage page) {
  haveTable = page != CodePage::None && loadCodePageTable(page, &theTable);
  if (!haveTable) std::memset(&theTable, 0, sizeof theTable);
}

const CodePageTable& textPreviewTable() { return theTable; }
bool textPreviewHasTable() { return haveTable; }

MRESULT textPreviewProc(HWND window, ULONG msg, MPARAM mp1, MPARAM mp2) {
  if (msg != WM_PAINT) return WinDefWindowProc(window, msg, mp1, mp2);
  paintText(window);
  return MRFROMLONG(0);
}

MRESULT glyphPreviewProc(HWND window, ULONG msg, MPARAM mp1, MPARAM mp2) {
  if (msg != WM_PAINT) return WinDefWindowProc(window, msg, mp1, mp2);
  paintGlyph(window);
  return MRFROMLONG(0);
}
