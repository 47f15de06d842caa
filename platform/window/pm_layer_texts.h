// The layer's own texts (message box buttons, the file dialog) in the
// interface language, as a system shows its standard controls in its own.
#pragma once

#include <string>

enum class PmLayerText {
  Yes,
  No,
  Cancel,
  FileNameLabel,
  FolderLabel,
  FilesLabel,
  FoldersLabel,
  MaskFormat,          // "%s": the mask
  FileExistsFormat,    // "%s": the path
  FileNotFoundFormat,  // "%s": the path
  FolderUnreadableFormat,  // "%s": the path; the reason follows on a line of its own
};

// UTF-8, "&" before a label's mnemonic.
const char* pmLayerText(PmLayerText text);
// The text with its "%s" replaced by value.
std::string pmLayerTextWith(PmLayerText text, const std::string& value);
