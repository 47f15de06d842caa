// Real Qt mouse events for the tests that drive the layer's widgets, so that
// the layer's translation (button down, moves, double click, release)
// reaches the program as the user's hand would make it. Only *_qt_test.cpp
// files include this header: their programs alone link Qt.
#pragma once

#include <QEvent>
#include <Qt>

#include "platform/pm.h"

class QWidget;

// The widget that shows a window of the layer (it carries the window's
// handle as a property); null when there is none.
QWidget* widgetOf(HWND hwnd);

// Sends a Qt mouse event at widget point (x, y), y upward as in the
// program's coordinates. Queued messages are left queued.
void sendMouse(QWidget* widget, QEvent::Type type, Qt::MouseButton button, Qt::MouseButtons held,
               LONG x, LONG y);
// The same, then handles every queued message (PmProcessPending).
void sendMouseAndSettle(QWidget* widget, QEvent::Type type, Qt::MouseButton button,
                        Qt::MouseButtons held, LONG x, LONG y);
