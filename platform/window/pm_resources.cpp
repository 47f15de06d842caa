// The registry of the program's resource set and lookups by id, in the
// interface language.
#include <QImage>

#include <map>
#include <utility>
#include <vector>

#include "platform/window/pm_internal.h"

namespace {

// A menu bar with its submenus, copied so that other texts can go in.
struct MenuCopy {
  // Its items pointer leads into the buffers held by levels, so the two must live and die
  // together.
  PmMenuDef def{};
  std::vector<std::vector<PmMenuItemDef>> levels;  // levels[0]: the bar
};

// A dialog's items form one flat list, so a single vector is enough. def points into it, so the
// vector must not be resized once def is set.
struct DialogCopy {
  PmDialogDef def{};
  std::vector<PmDlgItemDef> items;
};

// The set is borrowed, not copied: it must stay alive as long as it is registered. Pointers into
// the maps are handed out to callers and hold until the next PmRegisterResources.
struct Registry {
  const PmResourceSet* set = nullptr;
  std::map<ULONG, QImage> bitmaps;  // parsed once per registered set
  // Templates in a language other than the base one, made on first use;
  // the keys are (language, id). std::map keeps them in place.
  std::map<std::pair<ULONG, ULONG>, MenuCopy> menus;
  std::map<std::pair<ULONG, ULONG>, DialogCopy> dialogs;
};

Registry& registry() {
  static Registry r;
  return r;
}

// Null means that there is no table for the current interface language, and callers then use the
// base texts.
const PmLanguageDef* languageTable(const PmResourceSet* r) {
  const ULONG language = PmQueryInterfaceLanguage();
  if (r == nullptr || r->languages == nullptr) return nullptr;
  for (ULONG i = 0; i < r->languageCount; ++i) {
    if (r->languages[i].language == language) return &r->languages[i];
  }
  return nullptr;
}

// The first entry with both ids and a text wins. An entry without a text is passed over, so an
// untranslated item keeps its base text.
PCSZ itemText(const PmItemTextDef* texts, ULONG count, ULONG owner, ULONG item, PCSZ base) {
  for (ULONG i = 0; texts != nullptr && i < count; ++i) {
    if (texts[i].owner == owner && texts[i].item == item && texts[i].text != nullptr) return texts[i].text;
  }
  return base;
}

// Copies items (and their submenus, depth first) into copy.levels[level]
// with the language's texts.
const PmMenuItemDef* copyMenuItems(MenuCopy& copy, const PmLanguageDef& lang, ULONG menuId,
                                   const PmMenuItemDef* items, ULONG count) {
  std::vector<PmMenuItemDef> level(items, items + count);
  for (PmMenuItemDef& item : level) {
    // Texts are looked up by item id, so an item with id 0 keeps the text it has.
    if (item.text != nullptr && item.id != 0) {
      item.text = itemText(lang.menuTexts, lang.menuTextCount, menuId, item.id, item.text);
    }
    // The recursion appends to copy.levels while this level is still a local vector, so the item
    // reference stays valid.
    if (item.submenu != nullptr) item.submenu = copyMenuItems(copy, lang, menuId, item.submenu, item.submenuCount);
  }
  // A level is appended after its submenus: a bar with two plain submenus gives first submenu,
  // second submenu, bar. The start of the bar is therefore taken from the return value, not from a
  // fixed index.
  copy.levels.push_back(std::move(level));
  return copy.levels.back().data();
}

const PmMenuDef* baseMenu(const PmResourceSet* r, ULONG id) {
  if (!r || !r->menus) return nullptr;
  for (ULONG i = 0; i < r->menuCount; ++i) {
    if (r->menus[i].id == id) return &r->menus[i];
  }
  return nullptr;
}

const PmDialogDef* baseDialog(const PmResourceSet* r, ULONG id) {
  if (!r || !r->dialogs) return nullptr;
  for (ULONG i = 0; i < r->dialogCount; ++i) {
    if (r->dialogs[i].id == id) return &r->dialogs[i];
  }
  return nullptr;
}

// Without a language table the registered template itself is returned, otherwise a copy that is
// made once per language and id. A change of language thus picks another key and leaves earlier
// copies intact.
const PmMenuDef* menuInLanguage(const PmResourceSet* r, ULONG id) {
  const PmMenuDef* base = baseMenu(r, id);
  const PmLanguageDef* lang = languageTable(r);
  if (base == nullptr || lang == nullptr) return base;
  Registry& reg = registry();
  const auto key = std::make_pair(lang->language, id);
  auto found = reg.menus.find(key);
  if (found != reg.menus.end()) return &found->second.def;
  MenuCopy& copy = reg.menus[key];
  // The items point into the levels' buffers, which a move of a level
  // (as levels grows) keeps where they are.
  const PmMenuItemDef* bar = copyMenuItems(copy, *lang, id, base->items, base->count);
  copy.def = PmMenuDef{base->id, bar, base->count};
  return &copy.def;
}

const PmDialogDef* dialogInLanguage(const PmResourceSet* r, ULONG id) {
  const PmDialogDef* base = baseDialog(r, id);
  const PmLanguageDef* lang = languageTable(r);
  // A dialog without an item array has nothing to translate or move, and the copy below needs a
  // valid range.
  if (base == nullptr || lang == nullptr || base->items == nullptr) return base;
  Registry& reg = registry();
  const auto key = std::make_pair(lang->language, id);
  auto found = reg.dialogs.find(key);
  if (found != reg.dialogs.end()) return &found->second.def;
  DialogCopy& copy = reg.dialogs[key];
  copy.items.assign(base->items, base->items + base->count);
  for (PmDlgItemDef& item : copy.items) {
    // A text that begins with '#' names a bitmap and is not for reading, so it is never
    // translated.
    const bool bitmap = item.text != nullptr && item.text[0] == '#';
    if (item.text != nullptr && !bitmap) {
      item.text = itemText(lang->dialogTexts, lang->dialogTextCount, id, item.id, item.text);
    }
    // The search does not stop at a match: if an item is listed twice, the last place counts. All
    // four values are replaced together.
    for (ULONG i = 0; lang->dialogPlaces != nullptr && i < lang->dialogPlaceCount; ++i) {
      const PmItemPlaceDef& place = lang->dialogPlaces[i];
      if (place.dialog != id || place.item != item.id) continue;
      item.x = place.x;
      item.y = place.y;
      item.cx = place.cx;
      item.cy = place.cy;
    }
  }
  copy.def = PmDialogDef{base->id, copy.items.data(), static_cast<ULONG>(copy.items.size())};
  return &copy.def;
}

}  // namespace

// Clearing the maps frees every translated template and parsed image, so pointers obtained earlier
// must not be used afterwards. With a null set the lookups find nothing.
void PmRegisterResources(const PmResourceSet* resources) {
  Registry& reg = registry();
  reg.set = resources;
  reg.bitmaps.clear();
  reg.menus.clear();
  reg.dialogs.clear();
}

const PmMenuDef* PmQueryMenuTemplate(ULONG id) { return menuInLanguage(registry().set, id); }

const PmDialogDef* PmQueryDialogTemplate(ULONG id) { return dialogInLanguage(registry().set, id); }

// The language's strings are searched first, then the base ones, so a string missing from the
// translation still appears in the base language.
PCSZ pmFindString(HMODULE module, ULONG id) {
  const PmResourceSet* r = pmResources(module);
  if (!r) return nullptr;
  if (const PmLanguageDef* lang = languageTable(r)) {
    for (ULONG i = 0; lang->strings != nullptr && i < lang->stringCount; ++i) {
      if (lang->strings[i].id == id && lang->strings[i].text) return lang->strings[i].text;
    }
  }
  for (ULONG i = 0; r->strings != nullptr && i < r->stringCount; ++i) {
    if (r->strings[i].id == id && r->strings[i].text) return r->strings[i].text;
  }
  return nullptr;
}

// Only the program's own set exists; other module handles name nothing.
const PmResourceSet* pmResources(HMODULE module) {
  return module == NULLHANDLE ? registry().set : nullptr;
}

const PmMenuDef* pmFindMenu(HMODULE module, ULONG id) { return menuInLanguage(pmResources(module), id); }

const PmAccelTableDef* pmFindAccelTable(HMODULE module, ULONG id) {
  const PmResourceSet* r = pmResources(module);
  if (!r || !r->accelTables) return nullptr;
  for (ULONG i = 0; i < r->accelTableCount; ++i) {
    if (r->accelTables[i].id == id) return &r->accelTables[i];
  }
  return nullptr;
}

const PmDialogDef* pmFindDialog(HMODULE module, ULONG id) { return dialogInLanguage(pmResources(module), id); }

const PmBitmapDef* pmFindBitmap(HMODULE module, ULONG id) {
  const PmResourceSet* r = pmResources(module);
  if (!r || !r->bitmaps) return nullptr;
  for (ULONG i = 0; i < r->bitmapCount; ++i) {
    if (r->bitmaps[i].id == id && r->bitmaps[i].xpm) return &r->bitmaps[i];
  }
  return nullptr;
}

const QImage* pmBitmapImage(HMODULE module, ULONG id) {
  // The cache key holds only the id, so other modules are turned away before the cache is read.
  if (module != NULLHANDLE) return nullptr;
  Registry& reg = registry();
  auto it = reg.bitmaps.find(id);
  // A null image marks an id that was tried without success, so it is not searched for or parsed
  // again.
  if (it != reg.bitmaps.end()) return it->second.isNull() ? nullptr : &it->second;
  const PmBitmapDef* def = pmFindBitmap(module, id);
  QImage image;
  if (def) {
    image = QImage(def->xpm);
    // RGB32 has no alpha channel, so transparency in the XPM is not kept.
    if (!image.isNull()) image = image.convertToFormat(QImage::Format_RGB32);
  }
  auto [pos, ok] = reg.bitmaps.emplace(id, image);
  (void)ok;
  return pos->second.isNull() ? nullptr : &pos->second;
}
