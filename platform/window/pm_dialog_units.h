// Dialog units: x unit = average character width / 4, y unit = character
// height / 8 of the dialog font; template positions have their origin at
// the lower-left corner of the dialog.
#pragma once

#include <QFont>
#include <QFontMetricsF>
#include <QRect>
#include <QtMath>

#include "platform/window/pm_window.h"

struct PmDialogUnits {
  double xUnit = 1.5;
  double yUnit = 2.0;

  explicit PmDialogUnits(const QFont& font) {
    QFontMetricsF fm(font);
    if (fm.averageCharWidth() > 0) xUnit = fm.averageCharWidth() / 4.0;
    if (fm.height() > 0) yUnit = fm.height() / 8.0;
  }
  int px(LONG du) const { return qRound(du * xUnit); }
  int py(LONG du) const { return qRound(du * yUnit); }
  // The Qt rectangle of a template item inside a dialog of pixel height h.
  // Edges are converted one by one, so neighbouring items stay touching.
  QRect rect(LONG x, LONG y, LONG cx, LONG cy, int h) const {
    int left = px(x), right = px(x + cx);
    int bottom = py(y), top = py(y + cy);
    return QRect(left, h - top, right - left, top - bottom);
  }
};
