// The pixel editor control, class "vexaEditor": shows glyphEditor.pixels as a grid
// of glyphWidth x glyphHeight enlarged pixels and edits them with
// strokes of mouse button 1: a stroke writes the opposite of its first
// pixel into every pixel on the straight lines between the pointer's
// successive positions, however far apart they are. It holds the pointer
// captured while a stroke runs, so the release always reaches it and ends
// the stroke.
#pragma once

#include "platform/pm.h"

MRESULT pixelEditorProc(HWND window, ULONG msg, MPARAM mp1, MPARAM mp2);

// The notification code of the WM_CONTROL the control sends its owner after
// a pixel changed.
constexpr USHORT PN_PIXELS_CHANGED = 1;

// Draws grid lines and pixel interiors over `rect` (right and top edges
// excluded) of the control into hps.
void paintPixelGrid(HWND control, HPS hps, const RECTL& rect);
