// What the user reads about the mouse names its buttons as a Linux mouse
// has them: the left and the right button, never "button 1" or "button 2"
// (which reads as the middle button, and that does nothing here).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "resources/keys_help_text.h"
#include "tests/support/file_bytes.h"

namespace {

struct Text {
  const char* name;
  std::string text;
  const char* right;  // how the text names the right button
};

TEST(ButtonNames, TheKeyListAndTheReadmeSayLeftAndRightButton) {
  std::string keys;
  for (unsigned i = 0; i < keysHelpLineCount; ++i) keys += std::string(keysHelpLines[i]) + "\n";
  const Text texts[] = {
      {"key list", keys, "правой кнопкой"},
      {"README", readFileText(std::filesystem::path(PMVEXA_SOURCE_DIR) / "README.md"),
       "right-button"},
  };
  const char* const numbered[] = {"button 1", "button 2", "button-1", "button-2", "Button 1",
                                   "Button 2", "кнопкой 1", "кнопкой 2", "Кнопка 1", "Кнопка 2",
                                   "кнопка 1", "кнопка 2", "кнопки 1", "кнопки 2"};
  for (const Text& t : texts) {
    SCOPED_TRACE(t.name);
    ASSERT_FALSE(t.text.empty());
    for (const char* name : numbered) EXPECT_EQ(t.text.find(name), std::string::npos) << name;
    EXPECT_NE(t.text.find(t.right), std::string::npos);
  }
}

}  // namespace
