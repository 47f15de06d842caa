// How large the text-mode screen's window shows a screen: sizes of the
// 8x16 (720x400), 16x32 (1280x800) and 32x32 (2560x800) screens against
// the work areas of a 1280x1024 screen at scale 1 and 2 (1280x1000 and
// 640x500 window pixels under a panel).
#include "core/screen/screen_fit.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct FitCase {
  const char* name;
  int width, height, scale, roomWidth, roomHeight;
  ScreenFit expected;
};

class ScreenFitting : public testing::TestWithParam<FitCase> {};

TEST_P(ScreenFitting, TakesTheLargestDrawingThatFits) {
  const FitCase& c = GetParam();
  EXPECT_EQ(fitTextScreen(c.width, c.height, c.scale, c.roomWidth, c.roomHeight), c.expected);
}

const FitCase kFits[] = {
    {"Vga8x16Scale1", 720, 400, 1, 1280, 1000, {false, 1, 720, 400}},
    {"Vga8x16Scale2Large", 720, 400, 2, 1000, 800, {false, 1, 720, 400}},
    {"Vga8x16Scale2DevicePixels", 720, 400, 2, 640, 500, {true, 1, 360, 200}},
    {"Wide16x32Scale1", 1280, 800, 1, 1280, 1000, {false, 1, 1280, 800}},
    {"Wide16x32Scale2", 1280, 800, 2, 640, 500, {true, 1, 640, 400}},
    {"Wide32x32Scale1Shrunk", 2560, 800, 1, 1280, 1000, {false, 2, 1280, 400}},
    {"Wide32x32Scale2", 2560, 800, 2, 640, 500, {true, 2, 640, 200}},
    {"RoomUnknown", 2560, 800, 1, 0, 0, {false, 1, 2560, 800}},
};
INSTANTIATE_TEST_SUITE_P(Screen, ScreenFitting, testing::ValuesIn(kFits),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
