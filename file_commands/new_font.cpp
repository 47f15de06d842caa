#include "file_commands/new_font.h"

#include <vector>

#include "core/charmap/glyph_characters.h"
#include "core/reshape/blank_psf.h"
#include "document/content_buffer.h"
#include "document/file_changes.h"
#include "document/file_io.h"
#include "document/working_file.h"
#include "resources/ids.h"
#include "state/code_page_chars.h"
#include "state/editor_state.h"
#include "state/messages.h"

bool openBlankFont(const GlyphShape& shape, CodePage page) {
  EditorState& s = editorState();
  CodePageTable table;
  GlyphCharacters characters;
  if (page != CodePage::None && loadCodePageTable(page, &table))
    characters = charactersFromCodePage(table, static_cast<std::size_t>(shape.count));
  const std::vector<std::uint8_t> font = blankPsf2(shape, characters);
  std::uint8_t* buffer = bufferWithTail(font.data(), static_cast<std::uint32_t>(font.size()));
  if (buffer == nullptr) {
    showError(IDS_NEW_FONT_NO_MEMORY);
    return false;
  }
  releaseFileBuffer(s.fileData);
  s.fileData = buffer;
  s.fileSize = static_cast<std::uint32_t>(font.size());
  forgetFileChanges();
  s.fileModified = 0;
  // No name yet: Save asks for one, offering PSF files.
  s.fileName.clear();
  s.fileMask = "*.psf";
  s.documentGzip = 0;
  s.vioDetected = 0;
  s.nineOffset = 0;
  s.markedCell = -1;
  s.nineMarkedCell = -1;
  followDocumentContent();
  showMainTitle();
  return true;
}
