/*
 * Looks up the layer's own wording in a two-language table and puts a path or mask into it. The
 * language is asked for on every call, so a switch shows in texts fetched afterwards, while
 * pointers already handed out keep their old wording.
 */
#include "platform/window/pm_layer_texts.h"

#include "platform/window/pm_window.h"

namespace {

struct LayerTexts {
  PmLayerText id;
  const char* russian;
  const char* english;
};

const LayerTexts kTexts[] = {
    {PmLayerText::Yes, "Да", "Yes"},
    {PmLayerText::No, "Нет", "No"},
    {PmLayerText::Cancel, "Отмена", "Cancel"},
    {PmLayerText::FileNameLabel, "&Имя файла:", "File &name:"},
    {PmLayerText::FolderLabel, "Папка:", "Folder:"},
    {PmLayerText::FilesLabel, "&Файлы:", "&Files:"},
    {PmLayerText::FoldersLabel, "&Папки:", "F&olders:"},
    {PmLayerText::MaskFormat, "Маска: %s", "Mask: %s"},
    {PmLayerText::FileExistsFormat, "Файл уже существует:\n%s\nЗаменить его?",
     "The file already exists:\n%s\nReplace it?"},
    {PmLayerText::FileNotFoundFormat, "Файл не найден:\n%s", "File not found:\n%s"},
    {PmLayerText::FolderUnreadableFormat, "Папка не доступна:\n%s", "The folder cannot be read:\n%s"},
};

}  // namespace

const char* pmLayerText(PmLayerText text) {
  const bool english = PmQueryInterfaceLanguage() == PMLANG_ENGLISH;
  // Rows are matched by id, so their order is free.
  for (const LayerTexts& t : kTexts) {
    if (t.id == text) return english ? t.english : t.russian;
  }
  return "";
}

std::string pmLayerTextWith(PmLayerText text, const std::string& value) {
  std::string result = pmLayerText(text);
  const std::size_t at = result.find("%s");
  // Only the first marker is replaced and value goes in literally, so a path containing "%s"
  // survives intact.
  if (at != std::string::npos) result.replace(at, 2, value);
  return result;
}
