// The settings profile: the window position and the five-file history, kept
// under the application title in "pmVexa.ini" (record layouts:
// core/profile_records/profile_records.h).
#include "state/profile.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "core/bytes/little_endian.h"
#include "state/editor_state.h"
#include "core/profile_records/profile_records.h"
#include "core/text/menu_text.h"
#include "resources/ids.h"

namespace {

constexpr PCSZ kProfileName = "pmVexa.ini";

// The key of history entry i: historyKeyFormat with its "%d" taking i (the
// number behind the format when it has none).
std::string historyKey(int i) {
  const std::string& format = editorState().profile.historyKeyFormat;
  const std::size_t mark = format.find("%d");
  if (mark == std::string::npos) return format + std::to_string(i);
  // Skips the two characters of the mark: "Key%dx" with i = 3 gives "Key3x". Only the first mark
  // is replaced, and other percent signs stay plain text.
  return format.substr(0, mark) + std::to_string(i) + format.substr(mark + 2);
}

// Stores the position held in memory; a caller that wants the window's present place must update
// windowX and windowY first.
void writePosition(HINI profile) {
  EditorState& s = editorState();
  std::uint8_t record[kPositionRecordSize];
  storeWindowPosition(s.profile.windowX, s.profile.windowY, record);
  PrfWriteProfileData(profile, s.profile.appTitle.c_str(), s.profile.windowPosKey.c_str(), record,
                      sizeof record);
}

// The index is not checked, so i must lie between 0 and kHistorySize - 1.
void writeEntry(HINI profile, int i) {
  EditorState& s = editorState();
  const std::string key = historyKey(i);
  const std::vector<std::uint8_t> record = storeHistoryEntry(s.profile.history[i]);
  PrfWriteProfileData(profile, s.profile.appTitle.c_str(), key.c_str(), record.data(),
                      static_cast<ULONG>(record.size()));
}

// The view fields a history entry keeps. recallViewSettings copies the same five back, so a
// setting added here must be added there too.
ViewSettings currentSettings() {
  const EditorState& s = editorState();
  return ViewSettings{s.view.sizeChoice, s.view.fontOffset, s.view.nineChoice, s.view.nineOffset,
                      s.view.vioCodePage};
}

}  // namespace

// Needs appTitle, windowPosKey and historyKeyFormat loaded beforehand, as initEditorState leaves
// them empty. The handle stays open for the caller to close.
void readProfile(HINI profile) {
  EditorState& s = editorState();

  // A record shorter than 8 bytes fills only its own bytes: the rest keeps
  // the values already held.
  std::uint8_t position[kPositionRecordSize];
  storeWindowPosition(s.profile.windowX, s.profile.windowY, position);
  ULONG length = sizeof position;
  if (!PrfQueryProfileData(profile, s.profile.appTitle.c_str(), s.profile.windowPosKey.c_str(),
                           position, &length)) {
    // A missing position record counts as a missing profile: the history is not read but reset
    // along with the position.
    resetProfile(profile);
    return;
  }
  loadWindowPosition(position, &s.profile.windowX, &s.profile.windowY);
  // A negative coordinate is raised to the edge: -20 becomes 0.
  if (s.profile.windowX < 0) s.profile.windowX = 0;
  if (s.profile.windowY < 0) s.profile.windowY = 0;

  // The first entry that is missing or free ends the list: it and every
  // later one become default entries, in memory and in the profile.
  bool reading = true;
  for (int i = 0; i < kHistorySize; ++i) {
    s.profile.history[i] = defaultHistoryEntry();
    if (reading) {
      const std::string key = historyKey(i);
      // A record shorter than 280 bytes fills only its own bytes: the rest
      // keeps the default entry's.
      std::vector<std::uint8_t> record = storeHistoryEntry(s.profile.history[i]);
      // The buffer is grown to the largest record size, which the query receives as its capacity
      // and replaces with the length read.
      record.resize(kHistoryRecordMaxSize, 0);
      ULONG recordLength = kHistoryRecordMaxSize;
      reading = PrfQueryProfileData(profile, s.profile.appTitle.c_str(), key.c_str(), record.data(),
                                    &recordLength) != FALSE;
      // A short record is still parsed as kHistoryRecordSize bytes, because the default entry
      // stored beforehand supplies its tail.
      if (reading)
        s.profile.history[i] = loadHistoryEntry(
            record.data(), std::max<std::size_t>(recordLength, kHistoryRecordSize));
      // Once false, the flag stays false, so later entries are no longer queried even if the
      // profile holds them.
      reading = reading && !s.profile.history[i].fileName.empty();
    }
    if (!reading) {
      s.profile.history[i] = defaultHistoryEntry();
      writeEntry(profile, i);
    }
  }
}

void resetProfile(HINI profile) {
  EditorState& s = editorState();
  // A null key deletes every key under the application, the code page records included; only the
  // position and the history are written again below.
  PrfWriteProfileData(profile, s.profile.appTitle.c_str(), nullptr, nullptr, 0);
  s.profile.windowX = 0;
  s.profile.windowY = 0;
  writePosition(profile);
  for (int i = 0; i < kHistorySize; ++i) {
    s.profile.history[i] = defaultHistoryEntry();
    writeEntry(profile, i);
  }
}

// Opens and closes its own handle, unlike readProfile. Call it while the main frame still exists:
// if its position cannot be queried, the one already in memory is saved.
void writeProfile() {
  EditorState& s = editorState();
  HINI profile = PrfOpenProfile(s.windows.anchorBlock, kProfileName);
  if (profile == NULLHANDLE) return;
  SWP swp{};
  if (WinQueryWindowPos(s.windows.mainFrame, &swp)) {
    s.profile.windowX = swp.x;
    s.profile.windowY = swp.y;
  }
  writePosition(profile);
  for (int i = 0; i < kHistorySize; ++i) writeEntry(profile, i);
  PrfCloseProfile(profile);
}

// Changes the history in memory only; writeProfile puts it on the disk.
void rememberWorkingFile() {
  EditorState& s = editorState();
  if (s.file.bytes.data() == nullptr) return;
  moveToFront(s.profile.history, s.file.name, currentSettings());
}

// The counterpart of rememberWorkingFile: a file found in the history gets its settings back, any
// other leaves the view as it is. Only sizeChoice is restored here, so glyphWidth and glyphHeight
// follow once normaliseGlyphSize runs.
void recallViewSettings() {
  EditorState& s = editorState();
  if (s.file.bytes.data() == nullptr) return;
  ViewSettings settings = currentSettings();
  if (recallSettings(s.profile.history, s.file.name, &settings)) {
    s.view.sizeChoice = settings.sizeChoice;
    s.view.fontOffset = settings.fontOffset;
    s.view.nineChoice = settings.nineChoice;
    s.view.nineOffset = settings.nineOffset;
    s.view.vioCodePage = settings.vioCodePage;
  }
}

void fillHistoryMenu() {
  EditorState& s = editorState();
  HWND menuBar = WinWindowFromID(s.windows.mainFrame, FID_MENU);
  MENUITEM fileItem{};
  // FALSE limits the search to the menu bar itself; the answer's hwndSubMenu is the File menu that
  // the loop edits.
  WinSendMsg(menuBar, MM_QUERYITEM, MPFROM2SHORT(IDM_FILE, FALSE), MPFROMP(&fileItem));
  HWND fileMenu = fileItem.hwndSubMenu;
  if (fileMenu == NULLHANDLE) return;
  for (int i = 0; i < kHistorySize; ++i) {
    USHORT id = static_cast<USHORT>(IDM_HISTORY_FIRST + i);
    // Deleting first lets a refill replace the item instead of adding a second one with the same
    // id. It also comes before the test for an empty name, so an entry that became free loses its
    // item.
    WinSendMsg(fileMenu, MM_DELETEITEM, MPFROM2SHORT(id, FALSE), MPVOID());
    if (s.profile.history[i].fileName.empty()) break;
    MENUITEM item{};
    // Each item is appended at the end, so the menu shows the entries in history order.
    item.iPosition = MIT_END;
    item.afStyle = MIS_TEXT;
    item.afAttribute = 0;
    item.id = id;
    item.hwndSubMenu = NULLHANDLE;
    const std::string text = historyItemText(i, s.profile.history[i].fileName.c_str());
    WinSendMsg(fileMenu, MM_INSERTITEM, MPFROMP(&item), MPFROMP(text.c_str()));
  }
}

namespace {

// The key of a code page record: a string of the table; the record is one
// little-endian 32-bit index.
void codePageKey(ULONG keyString, char* key, ULONG keySize) {
  // Leaves an empty key, not stray bytes, should the load write nothing.
  key[0] = '\0';
  WinLoadString(editorState().windows.anchorBlock, NULLHANDLE, keyString, keySize, key);
}

// Gives -1 when the profile cannot be opened or the record is missing, of another length or out of
// range, so callers need one test for "nothing remembered".
int rememberedCodePage(ULONG keyString) {
  EditorState& s = editorState();
  HINI profile = PrfOpenProfile(s.windows.anchorBlock, kProfileName);
  if (profile == NULLHANDLE) return -1;
  char key[96];
  codePageKey(keyString, key, sizeof key);
  std::uint8_t record[4] = {};
  ULONG length = sizeof record;
  const bool found =
      PrfQueryProfileData(profile, s.profile.appTitle.c_str(), key, record, &length) != FALSE;
  PrfCloseProfile(profile);
  // The length must match exactly: a one-byte record holding 5 would otherwise pass as index 5,
  // the other bytes being zero.
  if (!found || length != sizeof record) return -1;
  const std::uint32_t index = readLe32(record);
  // Compared while unsigned, so a stored 0xFFFFFFFF fails the test and cannot turn into a negative
  // index by the cast.
  return index < 64 ? static_cast<int>(index) : -1;
}

// Writes to the profile at once, without waiting for writeProfile. An index of -1 is stored as
// 0xFFFFFFFF and reads back as -1.
void rememberCodePage(ULONG keyString, int index) {
  EditorState& s = editorState();
  HINI profile = PrfOpenProfile(s.windows.anchorBlock, kProfileName);
  if (profile == NULLHANDLE) return;
  char key[96];
  codePageKey(keyString, key, sizeof key);
  std::uint8_t record[4];
  writeLe32(record, static_cast<std::uint32_t>(index));
  PrfWriteProfileData(profile, s.profile.appTitle.c_str(), key, record, sizeof record);
  PrfCloseProfile(profile);
}

}  // namespace

// The font and preview pages share the helpers but have separate keys, so remembering one leaves
// the other alone.
int rememberedFontCodePage() { return rememberedCodePage(IDS_CODE_PAGE_KEY); }
void rememberFontCodePage(int index) { rememberCodePage(IDS_CODE_PAGE_KEY, index); }
int rememberedPreviewCodePage() { return rememberedCodePage(IDS_PREVIEW_CODE_PAGE_KEY); }
void rememberPreviewCodePage(int index) { rememberCodePage(IDS_PREVIEW_CODE_PAGE_KEY, index); }
