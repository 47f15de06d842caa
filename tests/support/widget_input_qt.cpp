/*
 * Looks up the widget behind a window handle and delivers mouse events to it directly, with or
 * without draining the queue afterwards.
 */
#include "tests/support/widget_input_qt.h"

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>

#include "platform/testing/pm_testing.h"

QWidget* widgetOf(HWND hwnd) {
  for (QWidget* widget : QApplication::allWidgets()) {
    if (widget->property("pmHwnd").toULongLong() == hwnd) return widget;
  }
  return nullptr;
}

void sendMouse(QWidget* widget, QEvent::Type type, Qt::MouseButton button, Qt::MouseButtons held,
               LONG x, LONG y) {
  // Qt counts y down from the top: in a widget 100 high, y 0 becomes 99.
  const QPointF local(x, widget->height() - 1 - y);
  QMouseEvent event(type, local, widget->mapToGlobal(local), button, held, Qt::NoModifier);
  // sendEvent returns only after delivery, so the event can live on the stack.
  QApplication::sendEvent(widget, &event);
}

void sendMouseAndSettle(QWidget* widget, QEvent::Type type, Qt::MouseButton button,
                        Qt::MouseButtons held, LONG x, LONG y) {
  sendMouse(widget, type, button, held, x, y);
  PmProcessPending();
}
