// The Qt widgets behind the layer's windows. Each forwards what Qt tells it
// (paint, resize, pointer, activation, close) to the layer's window record.
#pragma once

#include <QEvent>
#include <QWidget>

#include "platform/window/pm_window.h"

// Event types the layer posts to its own widgets.
constexpr QEvent::Type kPmPaintRequest = static_cast<QEvent::Type>(QEvent::User + 101);

// A window of a registered class: copies its backing image to the screen and
// turns pointer input into messages.
class PmClientWidget : public QWidget {
 public:
  PmClientWidget(HWND hwnd, QWidget* parent, Qt::WindowFlags flags);
  HWND hwnd;
  QSize reportedSize;  // the client size last told through WM_SIZE

 protected:
  bool event(QEvent* e) override;
  void paintEvent(QPaintEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void mouseDoubleClickEvent(QMouseEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  void wheelEvent(QWheelEvent* e) override;

 private:
  int wheelRest = 0;  // eighths of a degree not yet a whole notch
};

// A standard frame: menu bar above the client, activation and close go to
// the client.
class PmFrameWidget : public QWidget {
 public:
  PmFrameWidget(HWND hwnd, Qt::WindowFlags flags);
  HWND hwnd;

 protected:
  void closeEvent(QCloseEvent* e) override;
  void changeEvent(QEvent* e) override;
  void moveEvent(QMoveEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
};

// A dialog from a template, a message box or the file dialog frame: Enter
// presses the default button, Escape and the close button cancel.
class PmDialogWidget : public QWidget {
 public:
  PmDialogWidget(HWND hwnd, Qt::WindowFlags flags);
  HWND hwnd;

 protected:
  void closeEvent(QCloseEvent* e) override;
  void changeEvent(QEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  void moveEvent(QMoveEvent* e) override;
  // WM_SIZE to the dialog procedure, so that a dialog that lays its items
  // out for its size sees a window manager's frame take from it.
  void resizeEvent(QResizeEvent* e) override;
};

// Sizes a fixed-size top-level window back to its fixed size after a resize
// that did not come from the program (at the next turn of the loop).
void pmKeepFixedSize(QWidget* window);

// Sends WM_SIZE to a client whose visible size changed (minimised windows
// count as 0 by 0).
void pmReportClientSize(PmClientWidget* widget);
