// A test fixture that runs the program's real windows on Qt's offscreen
// platform: a fresh EditorState, the layer, the program's resources, the
// four window classes and a private settings folder for every test.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/pm.h"

class ProgramTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Creates and places the main frame as start-up does, and handles the
  // queued messages so that the first paint has fitted the frame.
  void openMainWindow();
  // Writes bytes to a file in the test's folder and returns its full path.
  std::string writeFile(const std::string& name, const std::vector<std::uint8_t>& bytes);
  // Copies a font of /usr/share/consolefonts into the test's folder and
  // returns the copy's path; "" (and a failure) when it is not installed.
  std::string copyConsoleFont(const std::string& file);
  // Names the file in fileName and loads it through loadWorkingFile.
  void loadFile(const std::string& path);
  // Handles every queued message.
  void pump();

  std::filesystem::path folder;  // the test's own temporary folder
  HAB hab = NULLHANDLE;
  HMQ hmq = NULLHANDLE;
};

// The text of message 1028 for `path` as the program shows it: the path
// broken into lines of 64 characters, and the system's text for `error` on
// a third line when error is nonzero.
std::string fileErrorText(const std::string& path, int error);

// The SeaBIOS VGA BIOS image, a real ROM with 8x8, 8x14 and 8x16 fonts.
std::vector<std::uint8_t> seabiosVgaImage();
constexpr std::uint32_t kSeabios8x16Offset = 29632;
