// The settings profile: the window position and the five-file history, kept
// under the application title in "pmVexa.ini" (record layouts: history.h).
#include "state/profile.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "core/bytes/little_endian.h"
#include "state/editor_state.h"
#include "core/history/history.h"
#include "core/text/menu_text.h"
#include "resources/ids.h"

namespace {

constexpr PCSZ kProfileName = "pmVexa.ini";

// The key of history entry i: historyKeyFormat with its "%d" taking i. The
// key buffer is large enough for the 60-byte format and the digit.
void historyKey(int i, char* key, std::size_t keySize) {
  const EditorState& s = editorState();
  const char* mark = std::strstr(s.historyKeyFormat, "%d");
  if (mark == nullptr) {
    std::snprintf(key, keySize, "%s%d", s.historyKeyFormat, i);
    return;
  }
  std::snprintf(key, keySize, "%.*s%d%s", static_cast<int>(mark - s.historyKeyFormat),
                s.historyKeyFormat, i, mark + 2);
}

void writePosition(HINI profile) {
  EditorState& s = editorState();
  std::uint8_t record[kPositionRecordSize];
  storeWindowPosition(s.windowX, s.windowY, record);
  PrfWriteProfileData(profile, s.appTitle, s.windowPosKey, record, sizeof record);
}

void writeEntry(HINI profile, int i) {
  EditorState& s = editorState();
  char key[96];
  historyKey(i, key, sizeof key);
  const std::vector<std::uint8_t> record = storeHistoryEntry(s.history[i]);
  PrfWriteProfileData(profile, s.appTitle, key, record.data(), static_cast<ULONG>(record.size()));
}

ViewSettings currentSettings() {
  const EditorState& s = editorState();
  return ViewSettings{s.sizeChoice, s.fontOffset, s.nineChoice, s.nineOffset, s.vioCodePage};
}

}  // namespace

void readProfile(HINI profile) {
  EditorState& s = editorState();

  // A record shorter than 8 bytes fills only its own bytes: the rest keeps
  // the values already held.
  std::uint8_t position[kPositionRecordSize];
  storeWindowPosition(s.windowX, s.windowY, position);
  ULONG length = sizeof position;
  if (!PrfQueryProfileData(profile, s.appTitle, s.windowPosKey, position, &length)) {
    resetProfile(profile);
    return;
  }
  loadWindowPosition(position, &s.windowX, &s.windowY);
  if (s.windowX < 0) s.windowX = 0;
  if (s.windowY < 0) s.windowY = 0;

  // The first entry that is missing or free ends the list: it and every
  // later one become default entries, in memory and in the profile.
  bool reading = true;
  for (int i = 0; i < kHistorySize; ++i) {
    s.history[i] = defaultHistoryEntry();
    if (reading) {
      char key[96];
      historyKey(i, key, sizeof key);
      // A record shorter than 280 bytes fills only its own bytes: the rest
      // keeps the default entry's.
      std::vector<std::uint8_t> record = storeHistoryEntry(s.history[i]);
      record.resize(kHistoryRecordMaxSize, 0);
      ULONG recordLength = kHistoryRecordMaxSize;
      reading = PrfQueryProfileData(profile, s.appTitle, key, record.data(), &recordLength) != FALSE;
      if (reading)
        s.history[i] = loadHistoryEntry(record.data(), std::max<std::size_t>(recordLength, kHistoryRecordSize));
      reading = reading && !s.history[i].fileName.empty();
    }
    if (!reading) {
      s.history[i] = defaultHistoryEntry();
      writeEntry(profile, i);
    }
  }
}

void resetProfile(HINI profile) {
  EditorState& s = editorState();
  PrfWriteProfileData(profile, s.appTitle, nullptr, nullptr, 0);
  s.windowX = 0;
  s.windowY = 0;
  writePosition(profile);
  for (int i = 0; i < kHistorySize; ++i) {
    s.history[i] = defaultHistoryEntry();
    writeEntry(profile, i);
  }
}

void writeProfile() {
  EditorState& s = editorState();
  HINI profile = PrfOpenProfile(s.anchorBlock, kProfileName);
  if (profile == NULLHANDLE) return;
  SWP swp{};
  if (WinQueryWindowPos(s.mainFrame, &swp)) {
    s.windowX = swp.x;
    s.windowY = swp.y;
  }
  writePosition(profile);
  for (int i = 0; i < kHistorySize; ++i) writeEntry(profile, i);
  PrfCloseProfile(profile);
}

void rememberWorkingFile() {
  EditorState& s = editorState();
  if (s.fileData == nullptr) return;
  moveToFront(s.history, s.fileName, currentSettings());
}

void recallViewSettings() {
  EditorState& s = editorState();
  if (s.fileData == nullptr) return;
  ViewSettings settings = currentSettings();
  if (recallSettings(s.history, s.fileName, &settings)) {
    s.sizeChoice = settings.sizeChoice;
    s.fontOffset = settings.fontOffset;
    s.nineChoice = settings.nineChoice;
    s.nineOffset = settings.nineOffset;
    s.vioCodePage = settings.vioCodePage;
  }
}

void fillHistoryMenu() {
  EditorState& s = editorState();
  HWND menuBar = WinWindowFromID(s.mainFrame, FID_MENU);
  MENUITEM fileItem{};
  WinSendMsg(menuBar, MM_QUERYITEM, MPFROM2SHORT(IDM_FILE, FALSE), MPFROMP(&fileItem));
  HWND fileMenu = fileItem.hwndSubMenu;
  if (fileMenu == NULLHANDLE) return;
  for (int i = 0; i < kHistorySize; ++i) {
    USHORT id = static_cast<USHORT>(IDM_HISTORY_FIRST + i);
    WinSendMsg(fileMenu, MM_DELETEITEM, MPFROM2SHORT(id, FALSE), MPVOID());
    if (s.history[i].fileName.empty()) break;
    MENUITEM item{};
    item.iPosition = MIT_END;
    item.afStyle = MIS_TEXT;
    item.afAttribute = 0;
    item.id = id;
    item.hwndSubMenu = NULLHANDLE;
    const std::string text = historyItemText(i, s.history[i].fileName.c_str());
    WinSendMsg(fileMenu, MM_INSERTITEM, MPFROMP(&item), MPFROMP(text.c_str()));
  }
}

namespace {

// The key of a code page record: a string of the table; the record is one
// little-endian 32-bit index.
void codePageKey(ULONG keyString, char* key, ULONG keySize) {
  key[0] = '\0';
  WinLoadString(editorState().anchorBlock, NULLHANDLE, keyString, keySize, key);
}

int rememberedCodePage(ULONG keyString) {
  EditorState& s = editorState();
  HINI profile = PrfOpenProfile(s.anchorBlock, kProfileName);
  if (profile == NULLHANDLE) return -1;
  char key[96];
  codePageKey(keyString, key, sizeof key);
  std::uint8_t record[4] = {};
  ULONG length = sizeof record;
  const bool found = PrfQueryProfileData(profile, s.appTitle, key, record, &length) != FALSE;
  PrfCloseProfile(profile);
  if (!found || length != sizeof record) return -1;
  const std::uint32_t index = readLe32(record);
  return index < 64 ? static_cast<int>(index) : -1;
}

void rememberCodePage(ULONG keyString, int index) {
  EditorState& s = editorState();
  HINI profile = PrfOpenProfile(s.anchorBlock, kProfileName);
  if (profile == NULLHANDLE) return;
  char key[96];
  codePageKey(keyString, key, sizeof key);
  std::uint8_t record[4];
  writeLe32(record, static_cast<std::uint32_t>(index));
  PrfWriteProfileData(profile, s.appTitle, key, record, sizeof record);
  PrfCloseProfile(profile);
}

}  // namespace

int rememberedFontCodePage() { return rememberedCodePage(IDS_CODE_PAGE_KEY); }
void rememberFontCodePage(int index) { rememberCodePage(IDS_CODE_PAGE_KEY, index); }
int rememberedPreviewCodePage() { return rememberedCodePage(IDS_PREVIEW_CODE_PAGE_KEY); }
void rememberPreviewCodePage(int index) { rememberCodePage(IDS_PREVIEW_CODE_PAGE_KEY, index); }
