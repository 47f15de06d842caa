// Presentation spaces: drawing surfaces on a window's backing image.
#pragma once

#include <QImage>
#include <QRect>

#include "platform/window/pm_window.h"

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

// A backing image holds device pixels: at a device pixel ratio above 1 it
// is that many times larger than the window, so that text is drawn at the
// screen's own resolution. Window and Qt coordinates stay logical; a
// logical pixel covers the device pixels between its rounded edges.
inline double pmScaleOf(const QImage& image) { return image.devicePixelRatio(); }
inline int pmDeviceEdge(int logical, double scale) {
  return scale == 1.0 ? logical : static_cast<int>(logical * scale + 0.5);
}
inline QRect pmDeviceRect(const QRect& r, double scale) {
  if (scale == 1.0 || r.isEmpty()) return r;
  return QRect(QPoint(pmDeviceEdge(r.left(), scale), pmDeviceEdge(r.top(), scale)),
               QPoint(pmDeviceEdge(r.right() + 1, scale) - 1, pmDeviceEdge(r.bottom() + 1, scale) - 1));
}
// The logical rectangle of a backing image.
inline QRect pmLogicalRect(const QImage& image) {
  const double s = pmScaleOf(image);
  if (s == 1.0) return image.rect();
  return QRect(0, 0, static_cast<int>(image.width() / s + 0.5), static_cast<int>(image.height() / s + 0.5));
}

// The surface behind a handle, or null; its image is the window's backing.
PmPresentationSpace* pmPresentationSpace(HPS hps);
QImage* pmSurfaceImage(PmPresentationSpace* ps);
