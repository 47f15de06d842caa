// The pixel editor control, class "vexaEditor": shows editPixels as a grid
// of glyphWidth x glyphHeight enlarged pixels and edits them with the tool
// of glyphTools(): the pen writes, into every pixel on the straight lines
// between the pointer's successive positions, the opposite of its first
// pixel (the left button) or clear (the right button); a line or a rectangle is dragged
// from the press to the release with its outline shown (blue where it
// sets, white where it clears) and written on the release; a fill sets
// (button 1) or clears (button 2) the pixels joined to the pressed one.
// Every stroke that changes a pixel is one step of the editor's own
// history. It holds the pointer captured while a stroke runs, so the
// release always reaches it and ends the stroke.
#pragma once

#include "platform/pm.h"

MRESULT pixelEditorProc(HWND window, ULONG msg, MPARAM mp1, MPARAM mp2);

// The notification code of the WM_CONTROL the control sends its owner after
// a pixel changed.
constexpr USHORT PN_PIXELS_CHANGED = 1;

// Draws grid lines and pixel interiors over `rect` (right and top edges
// excluded) of the control into hps.
void paintPixelGrid(HWND control, HPS hps, const RECTL& rect);
