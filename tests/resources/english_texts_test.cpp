// Every Russian text has its English counterpart and the other way round:
// the string tables hold the same ids with the same format conversions,
// every menu or dialog item with a Russian text has an English one (and
// every English one names an item that exists), the key lists have the
// same lines. A text added later without its English side fails here.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <utility>

#include "resources/ids.h"
#include "resources/keys_help_text.h"
#include "resources/resource_parts.h"
#include "resources/resources.h"

namespace {

bool hasCyrillic(const std::string& text) {
  for (std::size_t i = 0; i + 1 < text.size(); ++i) {
    const auto lead = static_cast<unsigned char>(text[i]);
    if (lead == 0xD0 || lead == 0xD1 || lead == 0xD2 || lead == 0xD3) return true;  // U+0400..U+04FF
  }
  return false;
}

// The printf conversions of a text in order ("%s", "%d", "%%", ...).
std::string conversions(const std::string& text) {
  std::string found;
  for (std::size_t at = text.find('%'); at != std::string::npos; at = text.find('%', at + 2)) {
    if (at + 1 >= text.size()) break;
    std::size_t end = at + 1;
    while (end < text.size() && std::string("0123456789.-+ #lhz").find(text[end]) != std::string::npos) ++end;
    found += text.substr(at, end - at + 1) + " ";
  }
  return found;
}

// The profile's keys are the same in both languages.
const std::set<ULONG> kProfileKeys = {IDS_WINDOW_POS_KEY, IDS_HISTORY_KEY_FORMAT, IDS_CODE_PAGE_KEY,
                                      IDS_PREVIEW_CODE_PAGE_KEY};

std::map<ULONG, std::string> table(const PmStringDef* strings, ULONG count) {
  std::map<ULONG, std::string> texts;
  for (ULONG i = 0; i < count; ++i) {
    EXPECT_TRUE(texts.emplace(strings[i].id, strings[i].text ? strings[i].text : "").second)
        << "string " << strings[i].id << " twice";
  }
  return texts;
}

TEST(EnglishTexts, TheStringTablesHoldTheSameIds) {
  const auto russian = table(programStrings, programStringCount);
  const auto english = table(englishStrings, englishStringCount);
  ASSERT_FALSE(russian.empty());
  for (const auto& [id, text] : russian) {
    const auto other = english.find(id);
    if (other == english.end()) {
      ADD_FAILURE() << "string " << id << " \"" << text << "\" has no English text";
      continue;
    }
    EXPECT_EQ(conversions(other->second), conversions(text)) << "string " << id;
    if (kProfileKeys.count(id) != 0) {
      EXPECT_EQ(other->second, text) << "profile key " << id << " differs by language";
    } else {
      EXPECT_FALSE(hasCyrillic(other->second)) << "string " << id << ": \"" << other->second << "\"";
    }
  }
  for (const auto& [id, text] : english) {
    EXPECT_EQ(russian.count(id), 1u) << "English string " << id << " \"" << text << "\" has no Russian text";
  }
}

// (owner, item) -> text of every menu item or dialog item of the base tables.
using ItemTexts = std::map<std::pair<ULONG, ULONG>, std::string>;

void addMenuItems(ItemTexts& texts, ULONG menu, const PmMenuItemDef* items, ULONG count) {
  for (ULONG i = 0; i < count; ++i) {
    if (items[i].id != 0 && items[i].text != nullptr) texts[{menu, items[i].id}] = items[i].text;
    if (items[i].submenu != nullptr) addMenuItems(texts, menu, items[i].submenu, items[i].submenuCount);
  }
}

ItemTexts menuItems() {
  ItemTexts texts;
  for (ULONG i = 0; i < programMenuCount; ++i) {
    addMenuItems(texts, programMenus[i].id, programMenus[i].items, programMenus[i].count);
  }
  return texts;
}

ItemTexts dialogItems() {
  ItemTexts texts;
  const PmResourceSet& set = *programResources();
  for (ULONG d = 0; d < set.dialogCount; ++d) {
    const PmDialogDef& dialog = set.dialogs[d];
    for (ULONG i = 0; i < dialog.count; ++i) {
      const PmDlgItemDef& item = dialog.items[i];
      EXPECT_TRUE(texts.emplace(std::make_pair(dialog.id, item.id), item.text ? item.text : "").second)
          << "dialog " << dialog.id << ": control " << item.id << " twice";
    }
  }
  return texts;
}

// The part after the tab: the key shown beside a menu item.
std::string shownKey(const std::string& text) {
  const std::size_t tab = text.find('\t');
  return tab == std::string::npos ? "" : text.substr(tab + 1);
}

void checkItems(const char* kind, const ItemTexts& base, const PmItemTextDef* english, ULONG count) {
  ItemTexts translated;
  for (ULONG i = 0; i < count; ++i) {
    const std::string text = english[i].text ? english[i].text : "";
    const auto key = std::make_pair(english[i].owner, english[i].item);
    EXPECT_TRUE(translated.emplace(key, text).second) << kind << " " << key.first << "/" << key.second << " twice";
    const auto original = base.find(key);
    if (original == base.end()) {
      ADD_FAILURE() << kind << " " << key.first << "/" << key.second << " \"" << text << "\" names no item";
      continue;
    }
    EXPECT_FALSE(text.empty()) << kind << " " << key.first << "/" << key.second;
    EXPECT_FALSE(hasCyrillic(text)) << kind << " " << key.first << "/" << key.second << ": \"" << text << "\"";
    EXPECT_EQ(shownKey(text), shownKey(original->second)) << kind << " " << key.first << "/" << key.second;
  }
  for (const auto& [key, text] : base) {
    if (hasCyrillic(text)) {
      EXPECT_EQ(translated.count(key), 1u)
          << kind << " " << key.first << "/" << key.second << " \"" << text << "\" has no English text";
    }
  }
}

TEST(EnglishTexts, EveryRussianMenuItemHasAnEnglishText) {
  const ItemTexts base = menuItems();
  ASSERT_GT(base.count({ID_MAIN_WINDOW, IDM_OPEN}), 0u);
  checkItems("menu item", base, englishMenuTexts, englishMenuTextCount);
}

TEST(EnglishTexts, EveryRussianDialogTextHasAnEnglishText) {
  const ItemTexts base = dialogItems();
  ASSERT_GT(base.count({IDD_CHECKSUM, IDC_CK_EXIT}), 0u);
  checkItems("dialog item", base, englishDialogTexts, englishDialogTextCount);
  for (ULONG i = 0; i < englishDialogPlaceCount; ++i) {
    const PmItemPlaceDef& place = englishDialogPlaces[i];
    EXPECT_EQ(base.count({place.dialog, place.item}), 1u) << "place of " << place.dialog << "/" << place.item;
  }
}

TEST(EnglishTexts, TheKeyListsHaveTheSameLines) {
  ASSERT_EQ(englishKeysHelpLineCount, keysHelpLineCount);
  for (unsigned i = 0; i < keysHelpLineCount; ++i) {
    const std::string russian = keysHelpLines[i];
    const std::string english = englishKeysHelpLines[i];
    EXPECT_FALSE(hasCyrillic(english)) << "line " << i << ": " << english;
    // The same indent: the headings and the continuation lines stay in step.
    EXPECT_EQ(english.find_first_not_of(' '), russian.find_first_not_of(' ')) << "line " << i << ": " << english;
  }
}

// The checks above see what they look for: a Cyrillic letter, the
// conversions of a format.
TEST(EnglishTexts, TheHelpersFindCyrillicAndConversions) {
  EXPECT_TRUE(hasCyrillic("Файл"));
  EXPECT_TRUE(hasCyrillic("Mодуль"));
  EXPECT_FALSE(hasCyrillic("File — 8x16 ←"));
  EXPECT_EQ(conversions("Found: %zu, %u%% of \"%s\""), "%zu %u %% %s ");
  EXPECT_EQ(conversions("no format"), "");
}

}  // namespace
