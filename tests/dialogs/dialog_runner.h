// Runs one of the program's dialogs modally, as the main window does, and
// hands it to `inside` from the layer's modal hook once the messages that
// its opening posted have been handled. `inside` inspects the controls and
// ends the dialog through the answer functions of the layer.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "state/editor_state.h"
#include "platform/pm.h"
#include "platform/testing/pm_testing.h"

inline void runDialogWith(ULONG templateId, PFNWP proc, const std::function<void(HWND)>& inside) {
  bool seen = false;
  PmSetModalHook([&](const PmModalInfo& info) {
    if (info.kind != PmModalInfo::Dialog || info.templateId != templateId) return;
    seen = true;
    inside(info.hwnd);
  });
  HWND dialog = WinLoadDlg(HWND_DESKTOP, HWND_DESKTOP, proc, NULLHANDLE, templateId, nullptr);
  ASSERT_NE(dialog, NULLHANDLE);
  editorState().windows.activeDialog = dialog;
  WinProcessDlg(dialog);
  WinDestroyWindow(dialog);
  editorState().windows.activeDialog = NULLHANDLE;
  PmSetModalHook({});
  EXPECT_TRUE(seen) << "the dialog never reached its modal loop";
}

inline bool isChecked(HWND dialog, ULONG id) {
  return LONGFROMMR(WinSendDlgItemMsg(dialog, id, BM_QUERYCHECK, MPVOID(), MPVOID())) != 0;
}

inline bool isEnabled(HWND dialog, ULONG id) {
  return WinIsWindowEnabled(WinWindowFromID(dialog, id)) != 0;
}

inline std::string controlText(HWND dialog, ULONG id) {
  return PmWindowText(WinWindowFromID(dialog, id));
}
