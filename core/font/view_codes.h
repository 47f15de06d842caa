// The numbers a view's settings are kept in and the profile stores: the
// font size and where the 9xN font lies. They are a file format (every
// profile written so far holds them), so they never change; the program's
// own choices are checked against them where it maps its ids (state/).
#pragma once

#include <cstdint>

constexpr std::int32_t kSize8x8 = 152;
constexpr std::int32_t kSize8x14 = 153;
constexpr std::int32_t kSize8x16 = 154;

constexpr std::int32_t kNineAnywhere = 159;  // the 9xN font at its own offset
constexpr std::int32_t kNineAfterFont = 160;  // right behind the 8xN font
