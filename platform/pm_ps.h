// Presentation spaces: drawing surfaces on a window's backing image.
#pragma once

#include <QImage>
#include <QRect>

#include "platform/pm.h"

struct PmPresentationSpace {
  HWND hwnd = NULLHANDLE;
  bool inPaint = false;  // from WinBeginPaint
  QRect clip;            // Qt coordinates of the backing image
  QRect dirty;           // what was drawn, to be copied to the screen
  QRgb color = 0x000000;
  QRgb backColor = 0xFFFFFF;
  LONG mix = FM_OVERPAINT;
  LONG backMix = BM_LEAVEALONE;
  POINTL position{0, 0};  // window coordinates, y up
};

// The surface behind a handle, or null; its image is the window's backing.
PmPresentationSpace* pmPresentationSpace(HPS hps);
QImage* pmSurfaceImage(PmPresentationSpace* ps);
