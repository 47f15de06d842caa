// Every resource id that the program's code names exists in the resource
// tables: the names are read from resources/ids.h, their uses from the
// sources, so a new id without its table entry fails here, not at run time.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "resources/ids.h"
#include "resources/resources.h"

namespace {

namespace fs = std::filesystem;

std::string readText(const fs::path& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// name -> value of every id in resources/ids.h.
std::map<std::string, unsigned> idValues() {
  std::map<std::string, unsigned> values;
  const std::string text = readText(fs::path(PMVEXA_SOURCE_DIR) / "resources/ids.h");
  const std::regex definition(R"(constexpr unsigned (\w+) = (\d+);)");
  for (std::sregex_iterator it(text.begin(), text.end(), definition), end; it != end; ++it) {
    values[(*it)[1].str()] = static_cast<unsigned>(std::stoul((*it)[2].str()));
  }
  return values;
}

// The id names used in the program's folders (the tables in resources/ are
// what is checked against, so they are not read here).
std::set<std::string> usedIdNames() {
  std::set<std::string> names;
  const std::regex idName(R"(\b(?:IDS|IDD|IDB|IDM|IDC|CMD|ID)_[A-Z0-9_]+\b)");
  for (const char* folder : {"app", "state", "controls", "dialogs", "document", "views", "core"}) {
    for (const auto& entry : fs::recursive_directory_iterator(fs::path(PMVEXA_SOURCE_DIR) / folder)) {
      const std::string ext = entry.path().extension().string();
      if (ext != ".cpp" && ext != ".h") continue;
      const std::string text = readText(entry.path());
      for (std::sregex_iterator it(text.begin(), text.end(), idName), end; it != end; ++it) {
        names.insert(it->str());
      }
    }
  }
  return names;
}

bool menuHolds(const PmMenuItemDef* items, ULONG count, unsigned id) {
  for (ULONG i = 0; i < count; ++i) {
    if (items[i].id == id) return true;
    if (items[i].submenu != nullptr && menuHolds(items[i].submenu, items[i].submenuCount, id)) return true;
  }
  return false;
}

struct Tables {
  const PmResourceSet& set = *programResources();

  bool string(unsigned id) const {
    for (ULONG i = 0; i < set.stringCount; ++i) {
      if (set.strings[i].id == id) return true;
    }
    return false;
  }
  bool dialog(unsigned id) const {
    for (ULONG i = 0; i < set.dialogCount; ++i) {
      if (set.dialogs[i].id == id) return true;
    }
    return false;
  }
  bool control(unsigned id) const {
    for (ULONG i = 0; i < set.dialogCount; ++i) {
      for (ULONG j = 1; j < set.dialogs[i].count; ++j) {
        if (set.dialogs[i].items[j].id == id) return true;
      }
    }
    return false;
  }
  bool bitmap(unsigned id) const {
    for (ULONG i = 0; i < set.bitmapCount; ++i) {
      if (set.bitmaps[i].id == id) return true;
    }
    return false;
  }
  bool menu(unsigned id) const {
    for (ULONG i = 0; i < set.menuCount; ++i) {
      if (set.menus[i].id == id) return true;
    }
    return false;
  }
  bool menuItem(unsigned id) const {
    for (ULONG i = 0; i < set.menuCount; ++i) {
      if (menuHolds(set.menus[i].items, set.menus[i].count, id)) return true;
    }
    return false;
  }
  bool accelTable(unsigned id) const {
    for (ULONG i = 0; i < set.accelTableCount; ++i) {
      if (set.accelTables[i].id == id) return true;
    }
    return false;
  }
  bool accelCommand(unsigned id) const {
    for (ULONG i = 0; i < set.accelTableCount; ++i) {
      for (ULONG j = 0; j < set.accelTables[i].count; ++j) {
        if (set.accelTables[i].entries[j].cmd == id) return true;
      }
    }
    return false;
  }
};

// Ids that name no table entry on purpose.
const std::set<std::string> kNotInTables = {
    "ID_MESSAGE_BOX",     // the window id of the message boxes
    "ID_DRAG_WINDOW",     // the window id of the drag window
    "IDM_HISTORY_FIRST",  // the history items are inserted at run time
};

// Where an id of each prefix must appear; "" when it is found.
std::string missing(const Tables& t, const std::string& name, unsigned id) {
  auto starts = [&](const char* prefix) { return name.rfind(prefix, 0) == 0; };
  if (starts("IDS_")) return t.string(id) ? "" : "no string";
  if (starts("IDD_")) return t.dialog(id) ? "" : "no dialog template";
  if (starts("IDB_")) return t.bitmap(id) ? "" : "no bitmap";
  if (starts("IDM_")) return t.menuItem(id) ? "" : "no menu item";
  if (starts("CMD_")) return t.accelCommand(id) || t.menuItem(id) ? "" : "no key or menu item";
  if (starts("IDC_")) return t.control(id) ? "" : "no control";
  if (starts("ID_")) {
    return t.menu(id) && t.accelTable(id) && (id != ID_MAIN_WINDOW || t.bitmap(id)) ? ""
                                                                                    : "no menu, keys or icon";
  }
  return "unknown kind of id";
}

TEST(ResourceIds, EveryIdTheCodeNamesIsInTheTables) {
  const auto values = idValues();
  const auto used = usedIdNames();
  const Tables tables;
  for (const std::string& name : used) {
    if (kNotInTables.count(name) != 0) continue;
    const auto value = values.find(name);
    ASSERT_NE(value, values.end()) << name << " is not defined in resources/ids.h";
    EXPECT_EQ(missing(tables, name, value->second), "") << name << " = " << value->second;
  }
}

// The scan itself: it reads the definitions and finds uses of every kind, so
// that the test above cannot pass on an empty list.
TEST(ResourceIds, TheScanFindsDefinitionsAndUses) {
  const auto values = idValues();
  EXPECT_EQ(values.at("IDS_FILE_NOT_ACCESSIBLE"), IDS_FILE_NOT_ACCESSIBLE);
  EXPECT_EQ(values.at("IDC_RC_RESULT_FIRST"), IDC_RC_RESULT_FIRST);
  const auto used = usedIdNames();
  for (const char* name : {"IDS_FILE_NOT_ACCESSIBLE", "IDD_CHECKSUM", "IDC_CK_WRITE_DIRECT", "IDB_HATCH",
                           "IDM_SAVE_AS", "CMD_NEXT_CODEPAGE", "ID_NINE_WINDOW"}) {
    EXPECT_EQ(used.count(name), 1u) << name;
  }
}

}  // namespace
