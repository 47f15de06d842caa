/*
 * Paints a two-row palette of the sixteen text colours and lets the mouse and the arrow keys pick
 * from it. The choice is one attribute byte in textScreenState().screen, foreground in the low
 * four bits and background in the high four; the window keeps no copy. A click or an arrow
 * rewrites that byte and invalidates the window, and the next paint reads it back to place the
 * frames.
 */
#include "controls/screen_colours.h"

#include "core/screen/text_screen.h"
#include "state/text_screen_state.h"

namespace {

// The colour chooser: 16 columns, the foreground row above the background row.
void paintColours(HWND window) {
  RECTL update{};
  const HPS hps = WinBeginPaint(window, NULLHANDLE, &update);
  if (hps == NULLHANDLE) return;
  RECTL area{};
  WinQueryWindowRect(window, &area);
  WinFillRect(hps, &area, CLR_PALEGRAY);
  const std::uint8_t attribute = textScreenState().screen.attribute;
  const LONG w = area.xRight / 16, h = area.yTop / 2;
  // Window y grows upward, so row 0 gets bottom = h and lies above row 1. An attribute of 0x1E
  // frames colour 14 there and colour 1 below.
  for (int row = 0; row < 2; ++row) {
    const int chosen = row == 0 ? (attribute & 15) : (attribute >> 4);
    for (int colour = 0; colour < 16; ++colour) {
      const LONG left = colour * w, bottom = (1 - row) * h;
      const RECTL outer = {left, bottom, left + w, bottom + h};
      const RECTL inner = {left + 2, bottom + 2, left + w - 2, bottom + h - 2};
      // Filled before the inner box, which then leaves a two-pixel border of it; black around
      // colour 0 would not show, hence red.
      if (colour == chosen) WinFillRect(hps, &outer, colour == 0 ? CLR_RED : CLR_BLACK);
      const std::uint32_t rgb = textModeColour(colour);
      WinFillRect(hps, &inner, PMRGB(static_cast<int>(rgb >> 16), static_cast<int>((rgb >> 8) & 0xFF),
                                     static_cast<int>(rgb & 0xFF)));
    }
  }
  WinEndPaint(hps);
}

void chooseColour(HWND window, MPARAM mp1) {
  RECTL area{};
  WinQueryWindowRect(window, &area);
  const LONG x = static_cast<SHORT>(SHORT1FROMMP(mp1));
  const LONG y = static_cast<SHORT>(SHORT2FROMMP(mp1));
  const LONG w = area.xRight / 16;
  // A window under 16 pixels wide gives w = 0, which must not reach the division. At width 330 w
  // is 20, and x from 320 up belongs to no column.
  if (w <= 0 || x < 0 || y < 0 || x >= 16 * w || y >= area.yTop) return;
  const int colour = static_cast<int>(x / w);
  TextScreen& screen = textScreenState().screen;
  const bool foreground = y >= area.yTop / 2;
  screen.attribute = foreground ? screenAttribute(colour, screen.attribute >> 4)
                                : screenAttribute(screen.attribute & 15, colour);
  WinInvalidateRegion(window, NULLHANDLE, FALSE);
}

// Left and Right step the foreground, Up and Down the background.
bool colourKey(HWND window, MPARAM mp1, MPARAM mp2) {
  const USHORT flags = SHORT1FROMMP(mp1);
  if (!(flags & KC_VIRTUALKEY) || (flags & (KC_CTRL | KC_ALT))) return false;
  TextScreen& screen = textScreenState().screen;
  int fore = screen.attribute & 15, back = screen.attribute >> 4;
  switch (SHORT2FROMMP(mp2)) {
    // Adding 15 modulo 16 steps back without going negative: 0 becomes 15.
    case VK_LEFT: fore = (fore + 15) % 16; break;
    case VK_RIGHT: fore = (fore + 1) % 16; break;
    case VK_UP: back = (back + 15) % 16; break;
    case VK_DOWN: back = (back + 1) % 16; break;
    default: return false;
  }
  screen.attribute = screenAttribute(fore, back);
  WinInvalidateRegion(window, NULLHANDLE, FALSE);
  return true;
}

}  // namespace

MRESULT screenColoursProc(HWND window, ULONG msg, MPARAM mp1, MPARAM mp2) {
  switch (msg) {
    case WM_PAINT:
      paintColours(window);
      return MRFROMLONG(0);
    case WM_BUTTON1DOWN:
      WinSetFocus(HWND_DESKTOP, window);
      chooseColour(window, mp1);
      return MRFROMLONG(0);
    case WM_CHAR:
      return MRFROMLONG(colourKey(window, mp1, mp2) ? TRUE : FALSE);
    default:
      return WinDefWindowProc(window, msg, mp1, mp2);
  }
}
