// A fixture that opens the real 9xN window on the offscreen platform, with
// a recording window standing in for the main window, so that the messages
// the 9xN window posts to mainClient can be checked one by one.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "state/editor_state.h"
#include "state/user_messages.h"
#include "platform/pm.h"
#include "tests/support/program_fixture.h"
#include "tests/support/nine_test_data.h"
#include "core/table/glyph_grid.h"

struct PostedMessage {
  ULONG msg;
  ULONG mp1;
  bool operator==(const PostedMessage&) const = default;
};

class NineWindowTest : public ProgramTest {
 public:
  // The messages of WM_USER and above that reached the stand-in main client.
  static std::vector<PostedMessage>& received();

 protected:
  void SetUp() override;

  // Creates the 9xN frame as the main window does (menu and accelerator
  // table ID_NINE_WINDOW), sized so that its client is kMainClientSide square, at (x, y). Returns
  // the frame, 0 when the window refused to open.
  HWND openNine(LONG x = 600, LONG y = 100);

  // mp1 of a pointer message at the centre of a table cell (column, row),
  // in 9xN client coordinates.
  static MPARAM atCell(int column, int row);
  static MPARAM atCode(int code) { return atCell(code / 16, code % 16); }

  MRESULT send(ULONG msg, MPARAM mp1, MPARAM mp2 = nullptr);
  std::string menuText(ULONG id);
  ULONG pixel(LONG x, LONG y);

  HWND nineFrame = NULLHANDLE;
  HWND nineClient = NULLHANDLE;
};
