// Shared set-up of the layer tests: the layer, a small resource set of the
// tests' own, and a spy window procedure that records the messages it
// receives as {window, message, sent or posted, parameters}.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "platform/pm.h"

struct SpyRecord {
  HWND hwnd;
  ULONG msg;
  bool posted;
  ULONG mp1;
  ULONG mp2;
  bool operator==(const SpyRecord&) const = default;
};
std::ostream& operator<<(std::ostream& out, const SpyRecord& r);

// The class "spyWindow" records every message in `watched` into the log;
// `reaction`, when set, may handle a message (return true) before the
// default processing.
struct Spy {
  std::vector<SpyRecord> log;
  std::set<ULONG> watched;
  std::function<bool(HWND, ULONG, MPARAM, MPARAM, MRESULT*)> reaction;
};
Spy& spy();
MRESULT spyWindowProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);
MRESULT spyDialogProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);

// Resource ids of the tests' own set.
constexpr ULONG kTestMenu = 10;
constexpr ULONG kTestSubmenu = 11;
constexpr ULONG kTestItemOpen = 12;
constexpr ULONG kTestItemDisabled = 13;
constexpr ULONG kTestStatus = 14;
constexpr ULONG kTestSecondSubmenu = 15;
constexpr ULONG kTestItemDeep = 16;
constexpr ULONG kTestBitmap = 20;  // 3 by 2 pixels, see layer_fixture.cpp
constexpr ULONG kTestStringAscii = 30;
constexpr ULONG kTestStringCyrillic = 31;
constexpr ULONG kTestDialog = 40;

class LayerTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  // A visible frame with title bar, menu kTestMenu and a "spyWindow" client,
  // placed at the given desktop position with the given whole-frame size.
  HWND openFrame(LONG x, LONG y, LONG cx, LONG cy, HWND* client, ULONG flags = 0);
  // Keeps only the records of the given window.
  static std::vector<SpyRecord> recordsOf(HWND hwnd);

  HAB hab = NULLHANDLE;
  HMQ hmq = NULLHANDLE;
  std::vector<HWND> frames;  // destroyed in TearDown
};

// Packs a window point as the pointer messages carry it.
inline ULONG packPoint(int x, int y) {
  return static_cast<ULONG>(static_cast<USHORT>(static_cast<SHORT>(x))) |
         (static_cast<ULONG>(static_cast<USHORT>(static_cast<SHORT>(y))) << 16);
}
