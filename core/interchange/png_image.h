// A colour image as a PNG: 8-bit RGB, stored deflate blocks as the glyph
// sheet's (png.cpp).
#pragma once

#include <cstdint>
#include <vector>

// `pixels`: width * height values 0xRRGGBB, rows top to bottom.
std::vector<std::uint8_t> writeRgbPng(int width, int height, const std::vector<std::uint32_t>& pixels);
