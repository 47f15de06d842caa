// The registry of the program's resource set and lookups by id.
#include <QImage>

#include <map>

#include "platform/pm_internal.h"

namespace {

// Finds menus, accelerator tables, dialogs and bitmaps by id in the one registered resource set,
// through linear scans in which the first match wins. The set is held by pointer, not copied, so
// it must outlive every lookup. Images are decoded on first request and kept, failures included,
// until a set is registered again.
struct Registry {
  const PmResourceSet* set = nullptr;
  std::map<ULONG, QImage> bitmaps;  // parsed once per registered set
};

Registry& registry() {
  static Registry r;
  return r;
}

}  // namespace

void PmRegisterResources(const PmResourceSet* resources) {
  registry().set = resources;
  // Destroys the cached images, so a pointer obtained earlier from pmBitmapImage dangles after
  // this.
  registry().bitmaps.clear();
}

// Only the program's own set exists; other module handles name nothing.
const PmResourceSet* pmResources(HMODULE module) {
  return module == NULLHANDLE ? registry().set : nullptr;
}

const PmMenuDef* pmFindMenu(HMODULE module, ULONG id) {
  const PmResourceSet* r = pmResources(module);
  if (!r || !r->menus) return nullptr;
  for (ULONG i = 0; i < r->menuCount; ++i) {
    if (r->menus[i].id == id) return &r->menus[i];
  }
  return nullptr;
}

const PmAccelTableDef* pmFindAccelTable(HMODULE module, ULONG id) {
  const PmResourceSet* r = pmResources(module);
  if (!r || !r->accelTables) return nullptr;
  for (ULONG i = 0; i < r->accelTableCount; ++i) {
    if (r->accelTables[i].id == id) return &r->accelTables[i];
  }
  return nullptr;
}

const PmDialogDef* pmFindDialog(HMODULE module, ULONG id) {
  const PmResourceSet* r = pmResources(module);
  if (!r || !r->dialogs) return nullptr;
  for (ULONG i = 0; i < r->dialogCount; ++i) {
    if (r->dialogs[i].id == id) return &r->dialogs[i];
  }
  return nullptr;
}

const PmBitmapDef* pmFindBitmap(HMODULE module, ULONG id) {
  const PmResourceSet* r = pmResources(module);
  if (!r || !r->bitmaps) return nullptr;
  for (ULONG i = 0; i < r->bitmapCount; ++i) {
    // An entry without XPM data is passed over, so a later one with the same id can still match.
    if (r->bitmaps[i].id == id && r->bitmaps[i].xpm) return &r->bitmaps[i];
  }
  return nullptr;
}

const QImage* pmBitmapImage(HMODULE module, ULONG id) {
  if (module != NULLHANDLE) return nullptr;
  Registry& reg = registry();
  auto it = reg.bitmaps.find(id);
  // A null image here records an earlier failure, so an unknown id is searched for only once.
  if (it != reg.bitmaps.end()) return it->second.isNull() ? nullptr : &it->second;
  const PmBitmapDef* def = pmFindBitmap(module, id);
  QImage image;
  if (def) {
    image = QImage(def->xpm);
    if (!image.isNull()) image = image.convertToFormat(QImage::Format_RGB32);
  }
  // Map nodes stay put, so the returned pointer survives later insertions.
  auto [pos, ok] = reg.bitmaps.emplace(id, image);
  (void)ok;
  return pos->second.isNull() ? nullptr : &pos->second;
}
