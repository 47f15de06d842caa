/*
 * Draws the shared text screen as one image and turns clicks and keys into changes of it. The
 * handlers change textScreenState().screen and invalidate the window; paintScreen then renders the
 * whole screen anew from that state and the open file's font. Painting and hit-testing both go by
 * the geometry and the fit kept in that state, so the two must stay in step.
 */
#include "controls/text_screen_area.h"

#include "controls/glyph_images.h"
#include "core/preview/text_line.h"
#include "core/screen/screen_render.h"
#include "state/editor_state.h"
#include "state/text_screen_state.h"
#include "state/user_messages.h"

namespace {

void paintScreen(HWND window) {
  RECTL update{};
  const HPS hps = WinBeginPaint(window, NULLHANDLE, &update);
  if (hps == NULLHANDLE) return;
  RECTL area{};
  WinQueryWindowRect(window, &area);
  WinFillRect(hps, &area, CLR_BLACK);
  const EditorState& s = editorState();
  TextScreenState& t = textScreenState();
  // Without font bytes or cells the window stays black.
  if (s.file.bytes.data() != nullptr && !t.screen.cells.empty()) {
    const FontView font = {s.file.bytes.data(), s.file.bytes.size(), s.view.fontOffset, viewPageShape()};
    const ScreenImage image = renderTextScreen(font, t.screen, t.geometry, true, t.fit.shrink);
    const POINTL at = {0, area.yTop - 1};  // the top row's y, upward
    const SIZEL size = {image.width, image.height};
    const auto bytes = static_cast<LONG>(image.pixels.size() * sizeof image.pixels[0]);
    const auto* data = reinterpret_cast<const BYTE*>(image.pixels.data());
    GpiSetCurrentPosition(hps, &at);
    if (t.fit.devicePixels) {
      GpiImageDevicePixels(hps, IMAGE_RGB, &size, bytes, data);
    } else {
      GpiImage(hps, IMAGE_RGB, &size, bytes, data);
    }
  }
  // Painting ends before the message goes out; as it is posted, not sent, the parent handles it
  // from its queue and not inside this paint.
  WinEndPaint(hps);
  // The window fits itself to a font of another shape.
  WinPostMsg(WinQueryWindow(window, QW_PARENT), UM_SCREEN_SHAPE, MPVOID(), MPVOID());
}

void putCursorAt(HWND window, MPARAM mp1) {
  TextScreenState& t = textScreenState();
  SWP box{};
  WinQueryWindowPos(window, &box);
  const LONG x = static_cast<SHORT>(SHORT1FROMMP(mp1));
  const LONG y = static_cast<SHORT>(SHORT2FROMMP(mp1));
  const int scale = textScreenFontPixelsPerWindowPixel(window);
  // Window y counts up from the bottom, rows count down from the top: in a window 400 high, y =
  // 399 gives 0.
  const LONG fromTop = box.cy - 1 - y;
  if (x < 0 || fromTop < 0 || t.geometry.cellWidth <= 0 || t.geometry.cellHeight <= 0) return;
  // Scaled before dividing, so the cell is found in font pixels: with scale 2 and cells 8 wide, x
  // = 13 gives 26 / 8, column 3.
  putScreenCursor(t.screen, static_cast<int>(x * scale / t.geometry.cellWidth),
                  static_cast<int>(fromTop * scale / t.geometry.cellHeight));
  WinSetFocus(HWND_DESKTOP, window);
  WinInvalidateRegion(window, NULLHANDLE, FALSE);
}

// The keys that write or move; TRUE for a key used.
bool typeKey(HWND window, MPARAM mp1, MPARAM mp2) {
  const USHORT flags = SHORT1FROMMP(mp1);
  if (flags & (KC_CTRL | KC_ALT)) return false;
  TextScreen& screen = textScreenState().screen;
  if (screen.cells.empty()) return false;
  bool used = true;
  if (flags & KC_VIRTUALKEY) {
    switch (SHORT2FROMMP(mp2)) {
      case VK_LEFT: moveScreenCursor(screen, -1, 0); break;
      case VK_RIGHT: moveScreenCursor(screen, 1, 0); break;
      case VK_UP: moveScreenCursor(screen, 0, -1); break;
      case VK_DOWN: moveScreenCursor(screen, 0, 1); break;
      case VK_BACKSPACE: screenBackspace(screen); break;
      case VK_NEWLINE:
      case VK_ENTER: screenNewLine(screen); break;
      default: used = false; break;
    }
  } else {
    used = false;
  }
  // A key can carry both flags, so a virtual key not handled above may still write its character.
  if (!used && (flags & KC_CHAR)) {
    const std::uint32_t u = SHORT1FROMMP(mp2);
    if (u < 0x20 || u == 0x7F) return false;  // Tab, Escape: the dialog's
    const int code = codeOfChar(textPreviewTable(), !textPreviewHasTable(), u);
    // The key counts as used, though nothing is written or redrawn.
    if (code < 0) return true;  // no such character in the code page
    typeScreenCode(screen, static_cast<std::uint8_t>(code));
    used = true;
  }
  if (used) WinInvalidateRegion(window, NULLHANDLE, FALSE);
  return used;
}

}  // namespace

// Multiplies two reductions: the device scale, which counts only when the image is drawn in device
// pixels, and the shrink. A scale of 2 and a shrink of 3 give 6. Neither factor goes below 1, so
// the result is never 0, which would send every click to the first cell.
int textScreenFontPixelsPerWindowPixel(HWND area) {
  const TextScreenState& t = textScreenState();
  const int device = t.fit.devicePixels ? static_cast<int>(WinQueryDeviceScale(area)) : 1;
  return (device < 1 ? 1 : device) * (t.fit.shrink < 1 ? 1 : t.fit.shrink);
}

MRESULT textScreenAreaProc(HWND window, ULONG msg, MPARAM mp1, MPARAM mp2) {
  switch (msg) {
    case WM_PAINT:
      paintScreen(window);
      return MRFROMLONG(0);
    case WM_BUTTON1DOWN:
      putCursorAt(window, mp1);
      return MRFROMLONG(0);
    case WM_CHAR:
      return MRFROMLONG(typeKey(window, mp1, mp2) ? TRUE : FALSE);
    default:
      return WinDefWindowProc(window, msg, mp1, mp2);
  }
}
