// The main window's commands from the menu bar and the accelerator keys, and
// the enabling of the File, Edit and Options menus.
#include "dialogs/about.h"
#include "state/editor_state.h"
#include "state/profile.h"
#include "state/user_messages.h"
#include "core/font/font_size.h"
#include "document/file_changes.h"
#include "resources/ids.h"
#include "dialogs/checksum_dialog.h"
#include "dialogs/recoding_dialog.h"
#include "dialogs/rom_addressing_dialog.h"
#include "dialogs/view_settings_dialog.h"
#include "dialogs/glyph_shape_dialog.h"
#include "dialogs/font_resize_dialog.h"
#include "core/interchange/psf_header.h"
#include "dialogs/go_to_glyph_dialog.h"
#include "dialogs/viotbl_dialog.h"
#include "state/vio_directory.h"
#include "dialogs/font_finder_dialog.h"
#include "dialogs/text_preview.h"
#include "dialogs/text_screen_window.h"
#include "views/main_window.h"
#include "views/main_window_parts.h"
#include "core/menus/menu_rules.h"
#include "core/table/navigation.h"
#include "views/table_ids.h"

namespace {

bool hasVioDirectory() {
  const EditorState& s = editorState();
  return s.vio.detected && !s.vio.table.empty();
}

void setGlyphSize(unsigned command) {
  EditorState& s = editorState();
  s.view.glyphWidth = 8;
  switch (command) {
    case CMD_SIZE_8X14: s.view.sizeChoice = IDC_SIZE_8X14; break;
    case CMD_SIZE_8X16: s.view.sizeChoice = IDC_SIZE_8X16; break;
    default: s.view.sizeChoice = IDC_SIZE_8X8; break;
  }
  s.view.glyphHeight = glyphHeightOfSize(s.view.sizeChoice);
  if (hasVioDirectory()) selectCodePageFont(s.vio.table.data(), s.vio.count());
  refreshViews();
}

void stepCodePage(bool forward) {
  EditorState& s = editorState();
  if (hasVioDirectory()) {
    const unsigned row =
        neighbourCodePageRow(s.vio.table.data(), s.vio.count(), s.view.vioCodePage, forward);
    s.view.vioCodePage = static_cast<std::int32_t>(s.vio.table[row].codePage);
    selectCodePageFont(s.vio.table.data(), s.vio.count());
  }
  refreshViews();
}

// F9 always opens the 9xN window anew, so that its creation check runs
// again for the current view.
void reopenNineWindow(HWND client) {
  EditorState& s = editorState();
  if (hasVioDirectory()) selectCodePageFont(s.vio.table.data(), s.vio.count());
  if (s.windows.nineFrame != NULLHANDLE) WinDestroyWindow(s.windows.nineFrame);
  s.windows.nineFrame = NULLHANDLE;
  s.windows.nineClient = NULLHANDLE;
  WinPostMsg(client, UM_OPEN_NINE, MPVOID(), MPVOID());
}

// The Options dialogs change the data or the view of both tables.
void runToolDialog(ULONG templateId, PFNWP proc) {
  runDialog(templateId, proc, placeBesideMain);
  refreshViews();
}

// No undo or redo while a drag holds a location in the data (its drop goes
// to the bytes it picked up) or a dialog works on them.
bool historyAvailable() {
  const EditorState& s = editorState();
  return s.drag.cell == -1 && s.windows.activeDialog == NULLHANDLE;
}

// After an undo or redo: no cell stays marked, both tables and an open 9xN
// window show the bytes again; offset and size stay.
void undoOrRedo(bool redo) {
  if (!historyAvailable()) return;
  if ((redo ? redoFileChange() : undoFileChange()) != 0) return;
  EditorState& s = editorState();
  s.view.markedCell = -1;
  s.view.nineMarkedCell = -1;
  // Invalidating, not hiding and showing: the active window stays active.
  WinInvalidateRegion(s.windows.mainClient, NULLHANDLE, FALSE);
  if (s.windows.nineClient != NULLHANDLE)
    WinInvalidateRegion(s.windows.nineClient, NULLHANDLE, FALSE);
}

void setItemEnabled(HWND menu, unsigned id, bool enabled) {
  WinSendMsg(menu, MM_SETITEMATTR, MPFROM2SHORT(static_cast<USHORT>(id), TRUE),
             MPFROM2SHORT(MIA_DISABLED, enabled ? 0 : MIA_DISABLED));
}

MenuFacts currentFacts() {
  const EditorState& s = editorState();
  MenuFacts facts;
  facts.fileData = s.file.bytes.data();
  facts.fileSize = s.file.bytes.size();
  facts.fontOffset = s.view.fontOffset;
  facts.glyphHeight = viewGlyphBytes(s);
  facts.vioDetected = s.vio.detected;
  facts.recodeAvailable = s.tools.recodeProc != nullptr;
  return facts;
}

}  // namespace

MRESULT mainCommand(HWND client, MPARAM mp1, MPARAM mp2) {
  EditorState& s = editorState();
  const unsigned command = SHORT1FROMMP(mp1);
  switch (command) {
    case CMD_EXIT:
      WinPostMsg(client, WM_CLOSE, MPVOID(), MPVOID());
      return 0;
    case CMD_LEFT:
    case CMD_RIGHT:
    case CMD_UP:
    case CMD_DOWN:
    case CMD_PAGE_UP:
    case CMD_PAGE_DOWN:
    case CMD_HOME:
    case CMD_END: {
      // The 9xN window keeps its own offset and is not refreshed.
      OffsetStep step{};
      offsetStepOfCommand(command, &step);
      if (moveOffset(step, s.file.bytes.size(), viewGlyphBytes(s), s.view.fontOffset)) {
        WinInvalidateRegion(client, NULLHANDLE, FALSE);
      }
      return 0;
    }
    case CMD_SIZE_8X8:
    case CMD_SIZE_8X14:
    case CMD_SIZE_8X16:
      setGlyphSize(command);
      return 0;
    case CMD_NINE_WINDOW:
      reopenNineWindow(client);
      return 0;
    case CMD_TEXT_PREVIEW:
      openTextPreview();
      return 0;
    case CMD_TEXT_SCREEN:
      openTextScreen();
      return 0;
    case CMD_PREV_CODEPAGE:
      stepCodePage(false);
      return 0;
    case CMD_NEXT_CODEPAGE:
      stepCodePage(true);
      return 0;
    case IDM_ABOUT:
      runDialog(IDD_ABOUT, aboutDialogProc, nullptr);
      return 0;
    case IDM_OPEN:
      openCommand(client);
      return 0;
    case IDM_SAVE:
      saveCommand();
      return 0;
    case IDM_SAVE_AS:
      saveAsCommand(client);
      return 0;
    case IDM_NEW_FONT:
      newFontCommand(client);
      return 0;
    case IDM_FONT_RESIZE:
      if (s.file.bytes.loaded() && s.file.psfKind != PsfKind::None)
        runToolDialog(IDD_FONT_RESIZE, fontResizeProc);
      return 0;
    case IDM_UNDO:
      undoOrRedo(false);
      return 0;
    case IDM_REDO:
      undoOrRedo(true);
      return 0;
    case IDM_LOAD_FONT:
      loadFontCommand(client);
      return 0;
    case IDM_UNLOAD_FONT:
      unloadFontCommand(client);
      return 0;
    case IDM_VIEW:
      runToolDialog(IDD_VIEW, viewSettingsProc);
      return 0;
    case IDM_GLYPH_SHAPE:
      runToolDialog(IDD_GLYPH_SHAPE, glyphShapeProc);
      return 0;
    case IDM_GO_TO_GLYPH:
      runToolDialog(IDD_GO_TO_GLYPH, goToGlyphProc);
      return 0;
    case IDM_ROM_ADDRESSING:
      runToolDialog(IDD_ROM_ADDRESSING, romAddressingProc);
      return 0;
    case IDM_CHECKSUM:
      runToolDialog(IDD_CHECKSUM, checksumProc);
      return 0;
    case IDM_RECODE:
      runToolDialog(IDD_RECODE, recodingProc);
      return 0;
    case IDM_VIOTBL:
      runToolDialog(IDD_VIOTBL, viotblDialogProc);
      return 0;
    case IDM_FIND_FONTS:
      // The accelerator works also when the menu item is disabled.
      if (s.file.bytes.data() != nullptr) runToolDialog(IDD_FONT_FINDER, fontFinderProc);
      return 0;
    default:
      if (mainKeyCommand(client, command)) return 0;
      if (mainGlyphCommand(command)) return 0;
      if (command >= IDM_HISTORY_FIRST && command < IDM_HISTORY_FIRST + kHistorySize) {
        historyCommand(client, command - IDM_HISTORY_FIRST);
        return 0;
      }
      return WinDefWindowProc(client, WM_COMMAND, mp1, mp2);
  }
}

MRESULT initMainMenu(HWND client, MPARAM mp1, MPARAM mp2) {
  const unsigned submenu = SHORT1FROMMP(mp1);
  // The keyboard's items of "Правка", the "Знак" and "Вид" menus; undo and
  // redo below.
  if (initKeyMenus(WinWindowFromID(editorState().windows.mainFrame, FID_MENU), submenu) &&
      submenu != IDM_EDIT) {
    return 0;
  }
  if (submenu != IDM_FILE && submenu != IDM_EDIT && submenu != IDM_OPTIONS) {
    return WinDefWindowProc(client, WM_INITMENU, mp1, mp2);
  }
  // The menu bar finds every item of its submenus.
  HWND menu = WinWindowFromID(editorState().windows.mainFrame, FID_MENU);
  if (menu == NULLHANDLE) menu = HWNDFROMMP(mp2);
  const MenuFacts facts = currentFacts();
  if (submenu == IDM_FILE) {
    const FileMenuEnabling file = fileMenuEnabling(facts);
    setItemEnabled(menu, IDM_SAVE, file.save);
    setItemEnabled(menu, IDM_SAVE_AS, file.save);
    setItemEnabled(menu, IDM_LOAD_FONT, file.fontTransfer);
    setItemEnabled(menu, IDM_UNLOAD_FONT, file.fontTransfer);
    fillHistoryMenu();
  } else if (submenu == IDM_EDIT) {
    setItemEnabled(menu, IDM_UNDO, historyAvailable() && canUndoFileChange());
    setItemEnabled(menu, IDM_REDO, historyAvailable() && canRedoFileChange());
    setItemEnabled(menu, IDM_FONT_RESIZE,
                   facts.fileData != nullptr && editorState().file.psfKind != PsfKind::None);
  } else {
    const OptionsMenuEnabling options = optionsMenuEnabling(facts);
    setItemEnabled(menu, IDM_VIEW, options.view);
    setItemEnabled(menu, IDM_VIOTBL, options.viotbl);
    setItemEnabled(menu, IDM_RECODE, options.recode);
    setItemEnabled(menu, IDM_ROM_ADDRESSING, options.rom);
    setItemEnabled(menu, IDM_CHECKSUM, options.rom);
    setItemEnabled(menu, IDM_FIND_FONTS, facts.fileData != nullptr);
  }
  return 0;
}
