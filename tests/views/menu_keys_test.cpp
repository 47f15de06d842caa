// The menu tables: every submenu and item of the menu bars has a mnemonic
// that no other item of its menu shares, and every key shown beside an item
// is an accelerator of the same frame that runs the item's command.
#include <gtest/gtest.h>

#include <gtest/gtest-spi.h>

#include <cctype>
#include <ostream>
#include <set>
#include <string>

#include "dialogs/keys_help.h"
#include "resources/keys_help_text.h"
#include "resources/ids.h"
#include "resources/resource_parts.h"
#include "resources/resources.h"

namespace {

// The mnemonic after "~", as a lower-case UTF-8 letter; "" when none.
std::string mnemonicOf(const std::string& text) {
  const std::size_t at = text.find('~');
  // A tilde that ends the text marks no letter and counts as no mnemonic.
  if (at == std::string::npos || at + 1 >= text.size()) return "";
  std::size_t length = 1;
  const auto lead = static_cast<unsigned char>(text[at + 1]);
  // The lead byte gives the letter's length in UTF-8: below 0xC0 one byte, from 0xC0 two, from
  // 0xE0 three.
  if (lead >= 0xC0) length = lead >= 0xE0 ? 3 : 2;
  std::string letter = text.substr(at + 1, length);
  // Cyrillic А..Я (U+0410..U+042F) to а..я, Latin to lower case.
  if (letter.size() == 1) {
    letter[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(letter[0])));
  } else if (letter.size() == 2) {
    // The code point is rebuilt because the lead byte can change with the case: А is D0 90,
    // U+0410, and becomes D0 B0, but Р is D0 A0, U+0420, and becomes D1 80.
    unsigned code = ((static_cast<unsigned char>(letter[0]) & 0x1F) << 6) |
                    (static_cast<unsigned char>(letter[1]) & 0x3F);
    if (code >= 0x410 && code <= 0x42F) code += 0x20;
    letter = {static_cast<char>(0xC0 | (code >> 6)), static_cast<char>(0x80 | (code & 0x3F))};
  }
  return letter;
}

// Spells a key as the menus show it. The modifiers come in the fixed order Ctrl, Shift, Alt, and
// the result is compared as a whole string, so a menu text in another order does not match.
std::string keyName(const PmAccelDef& a) {
  std::string name;
  if (a.fs & AF_CONTROL) name += "Ctrl+";
  if (a.fs & AF_SHIFT) name += "Shift+";
  if (a.fs & AF_ALT) name += "Alt+";
  // With AF_CHAR the key is a character code, not a virtual key, so it must return before the VK_
  // comparisons.
  if (a.fs & AF_CHAR) return name + static_cast<char>(std::toupper(a.key));
  switch (a.key) {
    case VK_DELETE: return name + "Delete";
    case VK_INSERT: return name + "Insert";
    case VK_LEFT: return name + "Left";
    case VK_RIGHT: return name + "Right";
    case VK_UP: return name + "Up";
    case VK_DOWN: return name + "Down";
    default: break;
  }
  if (a.key >= VK_F1 && a.key <= VK_F12) return name + "F" + std::to_string(a.key - VK_F1 + 1);
  return name + "?";
}

// Gives null for a frame without a table; checkMenu then finds no match for a key shown in that
// menu.
const PmAccelTableDef* accelTable(ULONG id) {
  for (ULONG i = 0; i < programAccelTableCount; ++i) {
    if (programAccelTables[i].id == id) return &programAccelTables[i];
  }
  return nullptr;
}

// Checks one menu's items; recurses into submenus.
void checkMenu(const PmMenuItemDef* items, ULONG count, bool bar, const PmAccelTableDef* accels,
               const std::string& where) {
  // A new set for each call: a letter must be unique within its own menu but may come back in a
  // submenu.
  std::set<std::string> letters;
  for (ULONG i = 0; i < count; ++i) {
    const PmMenuItemDef& item = items[i];
    if (item.style & MIS_SEPARATOR) continue;
    const std::string text = item.text ? item.text : "";
    const bool status = bar && !(item.style & MIS_SUBMENU);  // the bar's status fields
    if (status) continue;
    const std::string letter = mnemonicOf(text);
    EXPECT_FALSE(letter.empty()) << where << ": no mnemonic in \"" << text << "\"";
    EXPECT_TRUE(letters.insert(letter).second) << where << ": \"" << letter << "\" twice";
    const std::size_t tab = text.find('\t');
    if (tab != std::string::npos) {
      const std::string shown = text.substr(tab + 1);
      bool found = false;
      for (ULONG k = 0; accels && k < accels->count; ++k) {
        // Both the command and the spelled key must agree; the right key on another command is not
        // a match.
        found = found || (accels->entries[k].cmd == item.id && keyName(accels->entries[k]) == shown);
      }
      EXPECT_TRUE(found) << where << ": \"" << shown << "\" beside \"" << text.substr(0, tab)
                         << "\" is not an accelerator of its command";
    }
    if ((item.style & MIS_SUBMENU) && item.submenu) {
      // Passing false for the bar makes plain items count here; on the bar itself they are status
      // fields and are skipped.
      checkMenu(item.submenu, item.submenuCount, false, accels, where + " / " + text);
    }
  }
}

// Both interface languages, as the layer builds the menus in each.
struct LanguageCase {
  const char* name;
  ULONG language;
};

// GoogleTest finds this by argument type and prints the case by name instead of as raw bytes.
void PrintTo(const LanguageCase& c, std::ostream* os) { *os << c.name; }

class MenuLanguageTest : public ::testing::TestWithParam<LanguageCase> {
 protected:
  void SetUp() override {
    PmSetInterfaceLanguage(GetParam().language);
    PmRegisterResources(programResources());
  }
  // The language is shared by the whole process, so it is put back for the tests that run later.
  void TearDown() override { PmSetInterfaceLanguage(PMLANG_RUSSIAN); }
};

TEST_P(MenuLanguageTest, MnemonicsAreUniqueAndShownKeysAreAccelerators) {
  ASSERT_GT(programMenuCount, 0u);
  for (ULONG i = 0; i < programMenuCount; ++i) {
    const PmMenuDef* menu = PmQueryMenuTemplate(programMenus[i].id);
    ASSERT_NE(menu, nullptr);
    checkMenu(menu->items, menu->count, true, accelTable(menu->id), "menu " + std::to_string(menu->id));
  }
}

// The key list names every accelerator of both frames and the glyph editor.
TEST_P(MenuLanguageTest, TheKeyListNamesEveryAcceleratorKey) {
  const bool english = GetParam().language == PMLANG_ENGLISH;
  const std::string arrows = english ? "arrows" : "стрелки";
  const KeysHelpList lines = keysHelpList();
  std::string list;
  // The line breaks keep a name from matching across the end of one line and the start of the
  // next.
  for (unsigned i = 0; i < lines.count; ++i) list += std::string(lines.lines[i]) + "\n";
  for (ULONG t = 0; t < programAccelTableCount; ++t) {
    for (ULONG k = 0; k < programAccelTables[t].count; ++k) {
      const PmAccelDef& a = programAccelTables[t].entries[k];
      std::string name;
      const bool arrow = a.key == VK_LEFT || a.key == VK_RIGHT || a.key == VK_UP || a.key == VK_DOWN;
      // The list shows some keys in pairs, so either key of a pair looks for the same text.
      switch (a.key) {
        case VK_LEFT: case VK_RIGHT: name = "←  →"; break;
        case VK_UP: case VK_DOWN: name = "↑  ↓"; break;
        case VK_PAGEUP: case VK_PAGEDOWN: name = "PgUp  PgDn"; break;
        case VK_HOME: case VK_END: name = "Home  End"; break;
        case VK_NEWLINE: case VK_ENTER: name = "Enter"; break;
        case VK_ESC: name = "Esc"; break;
        default: name = keyName(a); break;
      }
      // Arrows with a modifier replace the pair chosen above: Alt+Left is looked up by its own
      // name, Ctrl with an arrow as "Ctrl+arrows" in the list's language. With Shift the list's
      // order is "Shift+Ctrl+", the reverse of keyName.
      if (arrow && (a.fs & AF_ALT)) name = keyName(a);
      if (arrow && (a.fs & AF_CONTROL)) name = ((a.fs & AF_SHIFT) ? "Shift+Ctrl+" : "Ctrl+") + arrows;
      EXPECT_NE(list.find(name), std::string::npos) << name << " (command " << a.cmd << ")";
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Languages, MenuLanguageTest,
                         ::testing::Values(LanguageCase{"Russian", PMLANG_RUSSIAN},
                                           LanguageCase{"English", PMLANG_ENGLISH}),
                         [](const ::testing::TestParamInfo<LanguageCase>& info) {
                           return std::string(info.param.name);
                         });

// Feeds checkMenu a menu with two known mistakes, to prove that the checks above can fail at all.
TEST(MenuKeys, TheCheckCatchesAClashAndAWrongKey) {
  const PmMenuItemDef clash[] = {
      {IDM_OPEN, "~Откpыть\tCtrl+O", MIS_TEXT, 0, nullptr, 0},
      {IDM_SAVE, "~отмена\tCtrl+S", MIS_TEXT, 0, nullptr, 0},
  };
  // Ctrl+O runs its item's command and passes; Ctrl+S exists but runs IDM_SAVE_AS, while the item
  // is IDM_SAVE.
  const PmAccelDef keys[] = {{AF_CHAR | AF_CONTROL, 'O', IDM_OPEN}, {AF_CHAR | AF_CONTROL, 'S', IDM_SAVE_AS}};
  const PmAccelTableDef table = {1, keys, 2};
  ::testing::TestPartResultArray failures;
  {
    ::testing::ScopedFakeTestPartResultReporter reporter(
        ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &failures);
    // The reporter collects the failures instead of failing this test. Its scope ends before the
    // count is checked, so a wrong count is reported as usual.
    checkMenu(clash, 2, false, &table, "test");
  }
  EXPECT_EQ(failures.size(), 2) << "the letter о twice, and Ctrl+S runs another command";
}

}  // namespace
