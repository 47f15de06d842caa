// What a modal loop tells the modal hook about the window it runs for.
#pragma once

#include <string>

#include "platform/window/pm_window.h"

struct PmModalInfo {
  enum Kind { MessageBox, Dialog, FileDialog } kind;
  HWND hwnd;            // the message box, dialog or file dialog window
  ULONG templateId;     // dialog template id (Dialog), 0 otherwise
  std::string caption;  // title bar text
  std::string text;     // message box text (MessageBox)
  ULONG style;          // message box style (MessageBox), FDS_* flags (FileDialog)
  std::string fileName; // initial szFullFile (FileDialog)
};
