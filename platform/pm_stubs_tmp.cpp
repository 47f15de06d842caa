/*
 * Fixed answers stand in for dialogs, dialog items, the alarm and the modal windows' test hooks.
 * Nothing looks at its arguments or keeps state: WinMessageBox reports MBID_OK at once, WinAlarm
 * reports 1, and the rest return 0 or do nothing. A caller thus gets no dialog window, no item
 * text and no wait.
 */
#include "platform/pm_internal.h"
#include "platform/pm_testing.h"
HWND WinLoadDlg(HWND, HWND, PFNWP, HMODULE, ULONG, PVOID) { return 0; }
ULONG WinProcessDlg(HWND) { return 0; }
BOOL WinDismissDlg(HWND, ULONG) { return 0; }
MRESULT WinDefDlgProc(HWND, ULONG, MPARAM, MPARAM) { return 0; }
MRESULT WinSendDlgItemMsg(HWND, ULONG, ULONG, MPARAM, MPARAM) { return 0; }
BOOL WinSetDlgItemText(HWND, ULONG, PCSZ) { return 0; }
ULONG WinQueryDlgItemText(HWND, ULONG, LONG, PSZ) { return 0; }
BOOL WinEnableControl(HWND, ULONG, BOOL) { return 0; }
ULONG WinMessageBox(HWND, HWND, PCSZ, PCSZ, ULONG, ULONG) { return MBID_OK; }
BOOL WinAlarm(HWND, ULONG) { return 1; }
HWND WinFileDlg(HWND, HWND, FILEDLG*) { return 0; }
MRESULT WinDefFileDlgProc(HWND, ULONG, MPARAM, MPARAM) { return 0; }
MRESULT pmControlMessage(PmWindow*, ULONG, MPARAM, MPARAM) { return 0; }
void pmDismissModal(PmWindow*, ULONG) {}
void pmDialogClosedByUser(PmWindow*) {}
void pmDialogEnterPressed(PmWindow*) {}
void PmPressButton(HWND, ULONG) {}
void PmPressEnter(HWND) {}
void PmPressEscape(HWND) {}
void PmAnswerFileDialog(HWND, PCSZ) {}
