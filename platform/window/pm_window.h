// The window-system layer's windows: a small message-driven window system
// of our own, implemented on Qt 6 Widgets. Windows, messages, painting,
// dialogs, menus, accelerators, the pointer and the resources' strings.
//
// Conventions of the layer:
// - Coordinates have their origin at the lower-left corner, y upward: desktop
//   coordinates at the lower-left of the primary screen, window coordinates at
//   the lower-left of the window.
// - Message parameters are pointer-sized; the helpers below pack and unpack
//   16-bit halves, longs and pointers.
#pragma once

#include "platform/system/pm_system.h"

// --------------------------------------------------------- parameter packing
inline MPARAM MPVOID() { return nullptr; }
inline MPARAM MPFROMP(const void* p) { return const_cast<void*>(p); }
inline MPARAM MPFROMHWND(HWND h) { return reinterpret_cast<MPARAM>(h); }
inline MPARAM MPFROMLONG(ULONG l) { return reinterpret_cast<MPARAM>(static_cast<std::uintptr_t>(l)); }
inline MPARAM MPFROMSHORT(USHORT s) { return MPFROMLONG(s); }
inline MPARAM MPFROM2SHORT(USHORT low, USHORT high) {
  return MPFROMLONG(static_cast<ULONG>(low) | (static_cast<ULONG>(high) << 16));
}
inline ULONG LONGFROMMP(MPARAM mp) { return static_cast<ULONG>(reinterpret_cast<std::uintptr_t>(mp)); }
inline USHORT SHORT1FROMMP(MPARAM mp) { return static_cast<USHORT>(LONGFROMMP(mp) & 0xFFFF); }
inline USHORT SHORT2FROMMP(MPARAM mp) { return static_cast<USHORT>(LONGFROMMP(mp) >> 16); }
inline PVOID PVOIDFROMMP(MPARAM mp) { return mp; }
inline HWND HWNDFROMMP(MPARAM mp) { return reinterpret_cast<HWND>(mp); }
inline MRESULT MRFROMLONG(ULONG l) { return MPFROMLONG(l); }
inline MRESULT MRFROMSHORT(USHORT s) { return MPFROMLONG(s); }
inline ULONG LONGFROMMR(MRESULT mr) { return LONGFROMMP(mr); }
inline USHORT SHORT1FROMMR(MRESULT mr) { return SHORT1FROMMP(mr); }
inline HWND HWNDFROMMR(MRESULT mr) { return reinterpret_cast<HWND>(mr); }

// ------------------------------------------------------------------ records
struct POINTL {
  LONG x;
  LONG y;
};

struct SIZEL {
  LONG cx;
  LONG cy;
};

// Corners of a rectangle; painting covers xLeft..xRight-1 and yBottom..yTop-1,
// except where an operation says that its right and top edges are included.
struct RECTL {
  LONG xLeft;
  LONG yBottom;
  LONG xRight;
  LONG yTop;
};

// Window position and size, as WinQueryWindowPos reports it.
struct SWP {
  ULONG fl;  // SWP_MINIMIZE / SWP_MAXIMIZE describe the current state
  LONG cy;
  LONG cx;
  LONG y;
  LONG x;
  HWND hwndInsertBehind;
  HWND hwnd;
};

struct QMSG {
  HWND hwnd;
  ULONG msg;
  MPARAM mp1;
  MPARAM mp2;
  ULONG time;
  POINTL ptl;
};

// A menu item as MM_QUERYITEM fills it and MM_INSERTITEM takes it.
struct MENUITEM {
  SHORT iPosition;
  USHORT afStyle;
  USHORT afAttribute;
  USHORT id;
  HWND hwndSubMenu;
  ULONG hItem;
};

// Standard file dialog description (WinFileDlg).
struct FILEDLG {
  ULONG cbSize;               // sizeof(FILEDLG)
  ULONG fl;                   // FDS_* flags
  ULONG ulUser;
  LONG lReturn;               // DID_OK or DID_CANCEL after the dialog
  LONG lSRC;
  PSZ pszTitle;               // null: the system's default title
  PSZ pszOKButton;            // null: the default button text
  PFNWP pfnDlgProc;           // hook procedure, or null
  PSZ pszIType;
  PSZ* papszITypeList;
  PSZ pszIDrive;
  PSZ* papszIDriveList;
  HMODULE hMod;
  CHAR szFullFile[CCHMAXPATH];  // in: initial name or mask; out: the chosen full path
  PSZ* papszFQFilename;
  ULONG ulFQFCount;
  USHORT usDlgId;
  SHORT x;
  SHORT y;
  SHORT sEAType;
  PCSZ pszLongFullFile;       // in: an initial name too long for szFullFile; null: none
};

// ------------------------------------------------------------------ messages
constexpr ULONG WM_NULL = 0x0000;
constexpr ULONG WM_CREATE = 0x0001;
constexpr ULONG WM_DESTROY = 0x0002;
constexpr ULONG WM_ENABLE = 0x0004;
constexpr ULONG WM_SHOW = 0x0005;
constexpr ULONG WM_MOVE = 0x0006;
constexpr ULONG WM_SIZE = 0x0007;  // mp1: old cx low, old cy high; mp2: new cx, cy
constexpr ULONG WM_ACTIVATE = 0x000D;  // mp1: TRUE when activated, FALSE when deactivated
constexpr ULONG WM_SETFOCUS = 0x000F;
constexpr ULONG WM_COMMAND = 0x0020;  // mp1: command id low; mp2: source (CMDSRC_*) low
constexpr ULONG WM_PAINT = 0x0023;
constexpr ULONG WM_CLOSE = 0x0029;
constexpr ULONG WM_QUIT = 0x002A;
constexpr ULONG WM_CONTROL = 0x0030;  // mp1: control id low, notification high; mp2: control
constexpr ULONG WM_INITMENU = 0x0031;  // mp1: submenu id low; mp2: the submenu window
// The mouse wheel over a window of a registered class, one message a notch:
// mp2 high SB_LINEUP for a notch away from the user, SB_LINEDOWN towards.
constexpr ULONG WM_VSCROLL = 0x0032;
constexpr USHORT SB_LINEUP = 1;
constexpr USHORT SB_LINEDOWN = 2;
constexpr ULONG WM_INITDLG = 0x003B;   // mp1: focus window; mp2: creation parameters
// Key presses reach the window that has the focus (WinSetFocus): mp1 holds
// the KC_* flags in the low 16 bits, the repeat count in bits 16..23; mp2 the
// character (UTF-16, KC_CHAR) in the low and the VK_* key (KC_VIRTUALKEY) in
// the high 16 bits. A procedure returns TRUE for a key it used; any other
// result lets the key go on to the dialog or frame around the window.
constexpr ULONG WM_CHAR = 0x007A;
constexpr USHORT KC_CHAR = 0x0001;
constexpr USHORT KC_VIRTUALKEY = 0x0002;
constexpr USHORT KC_SHIFT = 0x0008;
constexpr USHORT KC_CTRL = 0x0010;
constexpr USHORT KC_ALT = 0x0020;
constexpr USHORT KC_PREVDOWN = 0x0080;  // an automatic repeat of a held key
// Pointer messages: mp1 holds the position in the receiver's window
// coordinates, x in the low and y in the high 16 bits (signed); mp2 low holds
// the hit-test result (unused) and, for the button messages, mp2 high the
// KC_SHIFT, KC_CTRL and KC_ALT keys held at the press (a click has those of
// its press).
constexpr ULONG WM_MOUSEMOVE = 0x0070;
constexpr ULONG WM_BUTTON1DOWN = 0x0071;
constexpr ULONG WM_BUTTON1UP = 0x0072;
constexpr ULONG WM_BUTTON1DBLCLK = 0x0073;
constexpr ULONG WM_BUTTON2DOWN = 0x0074;
constexpr ULONG WM_BUTTON2UP = 0x0075;
constexpr ULONG WM_BUTTON2DBLCLK = 0x0076;
constexpr ULONG WM_BUTTON3DOWN = 0x0077;
constexpr ULONG WM_BUTTON3UP = 0x0078;
constexpr ULONG WM_BUTTON3DBLCLK = 0x0079;
constexpr ULONG WM_BUTTON1MOTIONSTART = 0x0411;
constexpr ULONG WM_BUTTON1MOTIONEND = 0x0412;
constexpr ULONG WM_BUTTON1CLICK = 0x0413;
constexpr ULONG WM_BUTTON2MOTIONSTART = 0x0414;
constexpr ULONG WM_BUTTON2MOTIONEND = 0x0415;
constexpr ULONG WM_BUTTON2CLICK = 0x0416;
constexpr ULONG WM_BUTTON3MOTIONSTART = 0x0417;
constexpr ULONG WM_BUTTON3MOTIONEND = 0x0418;
constexpr ULONG WM_BUTTON3CLICK = 0x0419;
constexpr ULONG WM_USER = 0x1000;

constexpr USHORT CMDSRC_PUSHBUTTON = 1;
constexpr USHORT CMDSRC_MENU = 2;
constexpr USHORT CMDSRC_ACCELERATOR = 3;
constexpr USHORT CMDSRC_OTHER = 0;

// Button control messages and notifications.
constexpr ULONG BM_CLICK = 0x0120;  // mp1: TRUE = up click
constexpr ULONG BM_QUERYCHECKINDEX = 0x0121;
constexpr ULONG BM_QUERYHILITE = 0x0122;
constexpr ULONG BM_SETHILITE = 0x0123;
constexpr ULONG BM_QUERYCHECK = 0x0124;  // result: 1 checked, 0 not
constexpr ULONG BM_SETCHECK = 0x0125;
constexpr ULONG BM_SETDEFAULT = 0x0126;
constexpr USHORT BN_CLICKED = 1;

// List box messages and notifications.
constexpr ULONG LM_QUERYITEMCOUNT = 0x0160;
constexpr ULONG LM_INSERTITEM = 0x0161;  // mp1: index or LIT_END; mp2: text; result: index
constexpr ULONG LM_DELETEITEM = 0x0163;
constexpr ULONG LM_SELECTITEM = 0x0164;  // mp1: index; mp2: TRUE select
constexpr ULONG LM_QUERYSELECTION = 0x0165;  // mp1: LIT_FIRST; result: index or LIT_NONE
constexpr ULONG LM_QUERYITEMTEXT = 0x0168;   // mp1: index low, buffer size high; mp2: buffer
constexpr ULONG LM_DELETEALL = 0x016E;
constexpr SHORT LIT_END = -1;
constexpr SHORT LIT_FIRST = -1;
constexpr SHORT LIT_NONE = -1;
constexpr USHORT LN_SELECT = 1;
constexpr USHORT LN_ENTER = 5;

// Entry field messages.
constexpr ULONG EM_SETTEXTLIMIT = 0x0143;  // mp1: limit in characters
// mp1: first character low, the character after the last high (0xFFFF: to
// the end); what is typed next replaces the selection.
constexpr ULONG EM_SETSEL = 0x0144;
constexpr USHORT EN_CHANGE = 4;

// Menu messages. "Search submenus" is the high half of mp1 where named.
// Item texts: "~" marks the next character as the item's mnemonic
// (underlined; Alt+letter on the menu bar, the letter alone in an open
// menu), "~~" stands for a "~" itself; a tab separates the item's text from
// the key shown at its right (the key itself comes from an accelerator
// table). F10, and Alt pressed and released alone, put a frame's menu bar
// into keyboard mode when it has a submenu.
constexpr ULONG MM_INSERTITEM = 0x0180;   // mp1: MENUITEM*; mp2: text; result: position
constexpr ULONG MM_DELETEITEM = 0x0181;   // mp1: id low, search submenus high
constexpr ULONG MM_QUERYITEM = 0x0182;    // mp1: id low, search submenus high; mp2: MENUITEM*
constexpr ULONG MM_QUERYITEMCOUNT = 0x0184;
constexpr ULONG MM_QUERYITEMTEXT = 0x018B;  // mp1: id low, buffer size high; mp2: buffer
constexpr ULONG MM_SETITEMTEXT = 0x018E;  // mp1: id low; mp2: text
constexpr ULONG MM_SETITEMATTR = 0x0192;  // mp1: id low, search high; mp2: mask low, value high
constexpr ULONG MM_QUERYITEMATTR = 0x0193;  // mp1: id low, search high; mp2: mask; result: attr
constexpr SHORT MIT_END = -1;
constexpr USHORT MIS_TEXT = 0x0001;
constexpr USHORT MIS_SEPARATOR = 0x0004;
constexpr USHORT MIS_SUBMENU = 0x0010;
constexpr USHORT MIA_CHECKED = 0x2000;
constexpr USHORT MIA_DISABLED = 0x4000;

// ------------------------------------------------------------- window styles
constexpr ULONG WS_VISIBLE = 0x80000000;
constexpr ULONG WS_DISABLED = 0x40000000;
constexpr ULONG WS_CLIPCHILDREN = 0x20000000;
constexpr ULONG WS_CLIPSIBLINGS = 0x10000000;
constexpr ULONG WS_SAVEBITS = 0x04000000;
constexpr ULONG WS_TABSTOP = 0x00020000;
constexpr ULONG WS_GROUP = 0x00010000;

constexpr ULONG CS_SYNCPAINT = 0x02000000;
constexpr ULONG CS_SAVEBITS = 0x04000000;

constexpr ULONG FS_DLGBORDER = 0x00000080;
constexpr ULONG FS_NOBYTEALIGN = 0x00000002;

constexpr ULONG FCF_TITLEBAR = 0x00000001;
constexpr ULONG FCF_SYSMENU = 0x00000002;
constexpr ULONG FCF_MENU = 0x00000004;
constexpr ULONG FCF_SIZEBORDER = 0x00000008;
constexpr ULONG FCF_MINBUTTON = 0x00000010;
constexpr ULONG FCF_MAXBUTTON = 0x00000020;
constexpr ULONG FCF_DLGBORDER = 0x00000100;
constexpr ULONG FCF_BORDER = 0x00000200;
constexpr ULONG FCF_TASKLIST = 0x00000800;
constexpr ULONG FCF_ICON = 0x00004000;
constexpr ULONG FCF_ACCELTABLE = 0x00008000;

// Control classes (names of the layer's built-in classes).
inline constexpr PCSZ WC_FRAME = "#1";
inline constexpr PCSZ WC_BUTTON = "#3";
inline constexpr PCSZ WC_MENU = "#4";
inline constexpr PCSZ WC_STATIC = "#5";
inline constexpr PCSZ WC_ENTRYFIELD = "#6";
inline constexpr PCSZ WC_LISTBOX = "#7";

// Button styles.
constexpr ULONG BS_PUSHBUTTON = 0x0000;
constexpr ULONG BS_AUTOCHECKBOX = 0x0002;
constexpr ULONG BS_AUTORADIOBUTTON = 0x0004;
constexpr ULONG BS_DEFAULT = 0x0400;
// Static styles (low 7 bits are the kind; DT_* flags align text).
constexpr ULONG SS_TEXT = 0x0001;
constexpr ULONG SS_BITMAP = 0x0004;
constexpr ULONG SS_GROUPBOX = 0x0005;
constexpr ULONG DT_LEFT = 0x0000;
constexpr ULONG DT_CENTER = 0x0100;
constexpr ULONG DT_RIGHT = 0x0200;
constexpr ULONG DT_TOP = 0x0000;
constexpr ULONG DT_VCENTER = 0x0400;
constexpr ULONG DT_BOTTOM = 0x0800;
constexpr ULONG DT_WORDBREAK = 0x4000;
// Entry field styles.
constexpr ULONG ES_LEFT = 0x0000;
constexpr ULONG ES_MARGIN = 0x0008;
constexpr ULONG ES_AUTOSCROLL = 0x0004;
// List box styles.
constexpr ULONG LS_NOADJUSTPOS = 0x0004;

// Frame child ids.
constexpr ULONG FID_SYSMENU = 0x8002;
constexpr ULONG FID_TITLEBAR = 0x8003;
constexpr ULONG FID_MENU = 0x8005;
constexpr ULONG FID_CLIENT = 0x8008;

// Dialog results and ids.
constexpr ULONG DID_OK = 1;
constexpr ULONG DID_CANCEL = 2;

// -------------------------------------------------------------- positioning
constexpr ULONG SWP_SIZE = 0x0001;
constexpr ULONG SWP_MOVE = 0x0002;
constexpr ULONG SWP_ZORDER = 0x0004;
constexpr ULONG SWP_SHOW = 0x0008;
constexpr ULONG SWP_HIDE = 0x0010;
constexpr ULONG SWP_ACTIVATE = 0x0080;
constexpr ULONG SWP_DEACTIVATE = 0x0100;
constexpr ULONG SWP_MINIMIZE = 0x0400;
constexpr ULONG SWP_MAXIMIZE = 0x0800;
constexpr ULONG SWP_RESTORE = 0x1000;

// ------------------------------------------------------------ message boxes
constexpr ULONG MB_OK = 0x0000;
constexpr ULONG MB_YESNO = 0x0004;  // buttons "Да" and "Нет" ("Yes", "No" in English); closing means No
constexpr ULONG MB_QUERY = 0x0010;
constexpr ULONG MB_INFORMATION = 0x0030;
constexpr ULONG MB_ERROR = 0x0040;
constexpr ULONG MB_MOVEABLE = 0x4000;
constexpr ULONG MB_DEFBUTTON2 = 0x0100;  // the second button ("Нет" of MB_YESNO) is the default
constexpr ULONG MB_BUTTONMASK = 0x000F;  // the buttons of a style: MB_OK, MB_YESNO
constexpr ULONG MB_ICONMASK = 0x00F0;    // its icon: MB_QUERY, MB_INFORMATION, MB_ERROR
// The message box's button texts, looked up in the program's string table
// under these ids ("OK", "Да" and "Нет" where it has none).
constexpr ULONG PMIDS_MB_OK = 0xFF01;
constexpr ULONG PMIDS_MB_YES = 0xFF02;
constexpr ULONG PMIDS_MB_NO = 0xFF03;
constexpr ULONG MBID_OK = 1;
constexpr ULONG MBID_YES = 6;
constexpr ULONG MBID_NO = 7;
constexpr ULONG MBID_ERROR = 0xFFFF;

constexpr ULONG WA_WARNING = 0;
constexpr ULONG WA_NOTE = 1;
constexpr ULONG WA_ERROR = 2;

// ------------------------------------------------------------- file dialogs
constexpr ULONG FDS_CENTER = 0x00000001;
constexpr ULONG FDS_OPEN_DIALOG = 0x00000100;
constexpr ULONG FDS_SAVEAS_DIALOG = 0x00000200;
// Sent to a file dialog's procedure with mp1 the chosen path (PCSZ) before
// the dialog takes it (and before it asks about replacing a file): a zero
// result keeps the dialog open for another name. WinDefFileDlgProc accepts.
constexpr ULONG FDM_VALIDATE = WM_USER + 41;
// FILEDLG.lSRC after WinFileDlg.
constexpr LONG FDS_SUCCESSFUL = 0;
constexpr LONG FDS_ERR_PATH_TOO_LONG = 8;  // the path is in papszFQFilename[0]

// ------------------------------------------------------------- accelerators
constexpr USHORT AF_CHAR = 0x0001;
constexpr USHORT AF_VIRTUALKEY = 0x0002;
constexpr USHORT AF_SHIFT = 0x0008;    // with a shift state: the key held with Shift,
constexpr USHORT AF_CONTROL = 0x0010;  // Ctrl
constexpr USHORT AF_ALT = 0x0020;      // or Alt; AF_CHAR keys are letters or digits
constexpr USHORT VK_BACKSPACE = 0x05;
constexpr USHORT VK_TAB = 0x06;
constexpr USHORT VK_NEWLINE = 0x08;
constexpr USHORT VK_ESC = 0x0F;
constexpr USHORT VK_SPACE = 0x10;
constexpr USHORT VK_PAGEUP = 0x11;
constexpr USHORT VK_PAGEDOWN = 0x12;
constexpr USHORT VK_END = 0x13;
constexpr USHORT VK_HOME = 0x14;
constexpr USHORT VK_LEFT = 0x15;
constexpr USHORT VK_UP = 0x16;
constexpr USHORT VK_RIGHT = 0x17;
constexpr USHORT VK_DOWN = 0x18;
constexpr USHORT VK_INSERT = 0x1A;
constexpr USHORT VK_DELETE = 0x1B;
constexpr USHORT VK_ENTER = 0x1E;
constexpr USHORT VK_F1 = 0x20;
constexpr USHORT VK_F2 = 0x21;
constexpr USHORT VK_F3 = 0x22;
constexpr USHORT VK_F4 = 0x23;
constexpr USHORT VK_F5 = 0x24;
constexpr USHORT VK_F6 = 0x25;
constexpr USHORT VK_F7 = 0x26;
constexpr USHORT VK_F8 = 0x27;
constexpr USHORT VK_F9 = 0x28;
constexpr USHORT VK_F10 = 0x29;
constexpr USHORT VK_F11 = 0x2A;
constexpr USHORT VK_F12 = 0x2B;

// ------------------------------------------------------------------- colours
// Colour indices of the default colour table; GpiSetColor and friends also
// take an RGB value 0xRRGGBB when it is 0x01000000 or more (PMRGB below).
constexpr LONG CLR_DEFAULT = -3;
constexpr LONG CLR_WHITE = -2;     // 255,255,255
constexpr LONG CLR_BLACK = -1;     // 0,0,0
constexpr LONG CLR_BACKGROUND = 0; // 255,255,255
constexpr LONG CLR_BLUE = 1;       // 0,0,255
constexpr LONG CLR_RED = 2;        // 255,0,0
constexpr LONG CLR_PINK = 3;       // 255,0,255
constexpr LONG CLR_GREEN = 4;      // 0,255,0
constexpr LONG CLR_CYAN = 5;       // 0,255,255
constexpr LONG CLR_YELLOW = 6;     // 255,255,0
constexpr LONG CLR_NEUTRAL = 7;    // 0,0,0
constexpr LONG CLR_DARKGRAY = 8;   // 128,128,128
constexpr LONG CLR_DARKBLUE = 9;   // 0,0,128
constexpr LONG CLR_DARKRED = 10;   // 128,0,0
constexpr LONG CLR_DARKPINK = 11;  // 128,0,128
constexpr LONG CLR_DARKGREEN = 12; // 0,128,0
constexpr LONG CLR_DARKCYAN = 13;  // 0,128,128
constexpr LONG CLR_BROWN = 14;     // 128,128,0
constexpr LONG CLR_PALEGRAY = 15;  // 204,204,204
constexpr LONG PMRGB(int r, int g, int b) { return 0x01000000 | (r << 16) | (g << 8) | b; }

constexpr LONG FM_DEFAULT = 0;
constexpr LONG FM_OVERPAINT = 2;
constexpr LONG BM_DEFAULT = 0;
constexpr LONG BM_OVERPAINT = 2;
constexpr LONG BM_LEAVEALONE = 5;

constexpr ULONG DBM_NORMAL = 0x0000;
constexpr LONG IMAGE_ONE_BIT = 0;  // GpiImage format: 1 bit per pixel
constexpr LONG IMAGE_RGB = 1;      // GpiImage format: a 32-bit 0xRRGGBB value per pixel

constexpr ULONG QMSG_TIME_NONE = 0;

// ============================================================= the functions
// Anchor block and message queue.
HAB WinInitialize(ULONG options);
// TRUE after WinInitialize failed because no display could be opened (no
// window can be made; Qt would have ended the process).
BOOL PmNoDisplay();
// With PMVEXA_STARTUP_TRACE set in the environment, writes "startup PHASE
// NANOSECONDS" (the wall clock) to standard error; the first paint of a
// client on the screen is marked by the layer itself as "first-paint".
// Nothing otherwise. bench/startup.py reads these lines.
void PmStartupMark(const char* phase);
// Posts msg (no parameters) to the client window once it has been painted
// on the screen for the first time: the place for work the first paint does
// not need. FALSE for a window that is not a client.
BOOL PmPostWhenShown(HWND client, ULONG msg);
BOOL WinTerminate(HAB hab);
HMQ WinCreateMsgQueue(HAB hab, LONG queueSize);
BOOL WinDestroyMsgQueue(HMQ hmq);

// Window classes and windows.
BOOL WinRegisterClass(HAB hab, PCSZ className, PFNWP proc, ULONG classStyle, ULONG windowWords);
// A standard frame: a top-level window with the parts *createFlags asks for
// (FCF_*: menu and accelerator table by id from `resources`, icon, a dialog
// border meaning a fixed size) and a client of class `clientClass` with id
// FID_CLIENT. The client receives WM_CREATE; a nonzero WM_CREATE result makes
// the creation fail (0 is returned and nothing stays behind).
HWND WinCreateStdWindow(HWND parent, ULONG frameStyle, ULONG* createFlags, PCSZ clientClass,
                        PCSZ title, ULONG clientStyle, HMODULE resources, ULONG id,
                        HWND* client);
// A window of a registered class, a top-level window when parent is
// HWND_DESKTOP. Sizes in pixels, position in the parent's coordinates.
HWND WinCreateWindow(HWND parent, PCSZ className, PCSZ text, ULONG style, LONG x, LONG y,
                     LONG cx, LONG cy, HWND owner, HWND insertBehind, ULONG id, PVOID ctlData,
                     PVOID presParams);
// WM_DESTROY reaches the window and then each of its children.
BOOL WinDestroyWindow(HWND hwnd);
BOOL WinIsWindow(HAB hab, HWND hwnd);
HWND WinWindowFromID(HWND parent, ULONG id);
HWND WinQueryWindow(HWND hwnd, LONG relation);  // QW_PARENT, QW_OWNER
constexpr LONG QW_PARENT = 5;
constexpr LONG QW_OWNER = 4;
ULONG WinQueryWindowUShortId(HWND hwnd);  // the window's id

// Messages.
MRESULT WinSendMsg(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);
BOOL WinPostMsg(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);
// WinPostMsg from a thread other than the one that runs the message queue
// (a worker's result or progress): the message is handed to the queue's
// thread and posted there; a window gone by then gets nothing. Safe to call
// from any thread; returns FALSE only when no queue runs.
BOOL PmPostFromThread(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);
// Returns FALSE when the message taken is WM_QUIT. The window and filter
// arguments are accepted but every message is returned.
BOOL WinGetMsg(HAB hab, QMSG* qmsg, HWND hwndFilter, ULONG first, ULONG last);
MRESULT WinDispatchMsg(HAB hab, QMSG* qmsg);
MRESULT WinDefWindowProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);

// Placement and state.
BOOL WinSetWindowPos(HWND hwnd, HWND insertBehind, LONG x, LONG y, LONG cx, LONG cy, ULONG fl);
BOOL WinQueryWindowPos(HWND hwnd, SWP* swp);
BOOL WinQueryWindowRect(HWND hwnd, RECTL* rect);  // (0,0) to (cx,cy)
BOOL WinGetMaxPosition(HWND hwnd, SWP* swp);      // where the window would stand maximised
// A frame's rectangle around a client rectangle (clientFromFrame FALSE), or
// the client's inside a frame rectangle (TRUE): the menu bar at that width
// and the decoration the display server has added so far.
BOOL WinCalcFrameRect(HWND frame, RECTL* rect, BOOL clientFromFrame);
BOOL WinShowWindow(HWND hwnd, BOOL show);
BOOL WinIsWindowVisible(HWND hwnd);
BOOL WinSetActiveWindow(HWND desktop, HWND hwnd);
HWND WinQueryActiveWindow(HWND desktop);
BOOL WinEnableWindow(HWND hwnd, BOOL enable);
BOOL WinIsWindowEnabled(HWND hwnd);
BOOL WinSetWindowText(HWND hwnd, PCSZ text);
LONG WinQueryWindowText(HWND hwnd, LONG bufferSize, PSZ buffer);  // bytes copied, without the zero
BOOL WinMapWindowPoints(HWND from, HWND to, POINTL* points, LONG count);
// Keyboard focus: the window that receives WM_CHAR. A window of a hidden or
// inactive top-level window gets the focus when that one is activated.
BOOL WinSetFocus(HWND desktop, HWND hwnd);
HWND WinQueryFocus(HWND desktop);

// Dialog helpers.
HWND WinLoadDlg(HWND parent, HWND owner, PFNWP dlgProc, HMODULE resources, ULONG id,
                PVOID createParams);
ULONG WinProcessDlg(HWND dialog);               // runs until WinDismissDlg, returns its result
BOOL WinDismissDlg(HWND dialog, ULONG result);
MRESULT WinDefDlgProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);
MRESULT WinSendDlgItemMsg(HWND dialog, ULONG id, ULONG msg, MPARAM mp1, MPARAM mp2);
BOOL WinSetDlgItemText(HWND dialog, ULONG id, PCSZ text);
ULONG WinQueryDlgItemText(HWND dialog, ULONG id, LONG bufferSize, PSZ buffer);
BOOL WinEnableControl(HWND dialog, ULONG id, BOOL enable);

// Standard dialogs.
ULONG WinMessageBox(HWND parent, HWND owner, PCSZ text, PCSZ caption, ULONG windowId, ULONG style);
BOOL WinAlarm(HWND desktop, ULONG type);
// Runs the open or save-as dialog modally. The hook (fileDlg->pfnDlgProc)
// receives WM_INITDLG with the dialog's own handle and every message posted
// to that handle while the dialog runs. A szFullFile ending in "*.*" lists
// all files of its folder. Returns the dialog's handle (nonzero) when the
// dialog could be shown; lReturn tells DID_OK or DID_CANCEL. A save-as
// choice of an existing file is confirmed first (Yes/No); No returns to the
// dialog. A chosen path of CCHMAXPATH bytes or more does not fit
// szFullFile: lReturn DID_CANCEL, lSRC FDS_ERR_PATH_TOO_LONG and the path
// in papszFQFilename.
HWND WinFileDlg(HWND parent, HWND owner, FILEDLG* fileDlg);
MRESULT WinDefFileDlgProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);
// Frees the papszFQFilename list that WinFileDlg filled.
BOOL WinFreeFileDlgList(PSZ* list);

// Strings from the resources: copies at most bufferMax - 1 bytes, never
// cutting a character, and returns the bytes copied.
LONG WinLoadString(HAB hab, HMODULE resources, ULONG id, LONG bufferMax, PSZ buffer);

// Painting. Every window owns a backing image; all drawing goes there.
HPS WinBeginPaint(HWND hwnd, HPS hps, RECTL* updateRect);
BOOL WinEndPaint(HPS hps);
HPS WinGetPS(HWND hwnd);
BOOL WinReleasePS(HPS hps);
BOOL WinInvalidateRegion(HWND hwnd, HRGN region, BOOL includeChildren);
BOOL WinInvalidateRect(HWND hwnd, const RECTL* rect, BOOL includeChildren);
BOOL WinUpdateWindow(HWND hwnd);
BOOL WinFillRect(HPS hps, const RECTL* rect, LONG color);  // right and top edges excluded
// Draws the bitmap with its lower-left corner at *dest (source rect null: whole bitmap).
BOOL WinDrawBitmap(HPS hps, HBITMAP bitmap, const RECTL* source, const POINTL* dest, LONG fore,
                   LONG back, ULONG flags);
HBITMAP GpiLoadBitmap(HPS hps, HMODULE resources, ULONG id, LONG cx, LONG cy);
// An image (as GpiImage, either format) drawn at one device pixel per image pixel
// where the screen has several device pixels to a window pixel: its top-left
// at the current position, covering size / scale window pixels (rounded up).
// At scale 1 the same as GpiImage.
LONG GpiImageDevicePixels(HPS hps, LONG format, const SIZEL* size, LONG length, const BYTE* data);
// Device pixels per window pixel of the screen the window is on, rounded to
// a whole number (1 on an ordinary screen, 2 at QT_SCALE_FACTOR=2).
LONG WinQueryDeviceScale(HWND hwnd);
// The bitmap grown or shrunk to cx by cy with its border kept: the `edge`
// pixels along each side keep their width (the corners are copied as they
// are), only the parts between them are stretched. For key faces whose
// bevel must not thicken with the key.
HBITMAP GpiLoadFramedBitmap(HPS hps, HMODULE resources, ULONG id, LONG cx, LONG cy, LONG edge);
BOOL GpiDeleteBitmap(HBITMAP bitmap);
BOOL GpiSetColor(HPS hps, LONG color);
BOOL GpiSetBackColor(HPS hps, LONG color);
BOOL GpiSetMix(HPS hps, LONG mix);
BOOL GpiSetBackMix(HPS hps, LONG mix);
BOOL GpiSetCurrentPosition(HPS hps, const POINTL* point);
BOOL GpiMove(HPS hps, const POINTL* point);
LONG GpiLine(HPS hps, const POINTL* point);  // both end points drawn
// Text with its baseline starting at *point, in the surface's default font.
LONG GpiCharStringAt(HPS hps, const POINTL* point, LONG count, PCSZ text);
// A 1-bit image of size->cx by size->cy pixels, top row first, each row padded
// to whole bytes, bit 7 leftmost; its top-left pixel at the current position,
// rows going downwards. Set bits in the colour, clear bits in the back colour
// (unless the back mix is BM_LEAVEALONE). IMAGE_RGB: size->cx values a
// row, each pixel its own colour, the colours and mixes left aside.
LONG GpiImage(HPS hps, LONG format, const SIZEL* size, LONG length, const BYTE* data);

// Pointer.
BOOL WinSetCapture(HWND desktop, HWND hwnd);  // hwnd NULLHANDLE releases
HWND WinQueryCapture(HWND desktop);
BOOL WinQueryPointerPos(HWND desktop, POINTL* point);  // desktop coordinates
BOOL WinSetPointerPos(HWND desktop, LONG x, LONG y);
