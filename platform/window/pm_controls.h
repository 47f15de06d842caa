// The built-in controls of dialogs: push and radio buttons, static texts,
// group boxes and bitmaps, entry fields, list boxes, and controls of
// registered classes.
#pragma once

#include "platform/window/pm_dialog_units.h"
#include "platform/window/pm_internal.h"

// Adds the controls of one template to a dialog, in template order. A run
// of consecutive auto radio buttons forms one group.
class PmControlBuilder {
 public:
  PmControlBuilder(PmWindow* dialog, const PmDialogUnits& units, int dialogHeight)
      : dialog_(dialog->hwnd), units_(units), height_(dialogHeight) {}
  bool add(const PmDlgItemDef& item);  // false: the control could not be made

 private:
  bool addClassWindow(const PmClass& cls, const PmDlgItemDef& item, QWidget* parent, const QRect& geometry);

  HWND dialog_;
  PmDialogUnits units_;
  int height_;
  QButtonGroup* group_ = nullptr;  // the radio run in progress
};

// A click on a button as the user makes it (also BM_CLICK).
void pmClickButton(PmWindow* button);
