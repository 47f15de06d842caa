/*
 * Builds a blank PSF2 font in memory and puts it in place of the working document. The editor's
 * state changes only once the new bytes are held, and the view and title follow last.
 */
#include "file_commands/new_font.h"

#include <vector>

#include "core/charmap/glyph_characters.h"
#include "core/reshape/blank_psf.h"
#include "document/document_content.h"
#include "document/file_changes.h"
#include "document/working_file.h"
#include "resources/ids.h"
#include "state/code_page_chars.h"
#include "state/editor_state.h"
#include "state/messages.h"

bool openBlankFont(const GlyphShape& shape, CodePage page) {
  EditorState& s = editorState();
  CodePageTable table;
  GlyphCharacters characters;
  // With CodePage::None, or when the table fails to load, characters stays empty and the font is
  // still built.
  if (page != CodePage::None && loadCodePageTable(page, &table))
    characters = charactersFromCodePage(table, static_cast<std::size_t>(shape.count));
  const std::vector<std::uint8_t> font = blankPsf2(shape, characters);
  FileBytes bytes;
  // Filled as a local first: a failure returns before s.file is touched.
  if (!bytes.assign(font.data(), static_cast<std::uint32_t>(font.size()))) {
    showError(IDS_NEW_FONT_NO_MEMORY);
    return false;
  }
  s.file.bytes = std::move(bytes);
  forgetFileChanges();
  s.file.fileModified = false;
  // No name yet: Save asks for one, offering PSF files.
  s.file.name.clear();
  s.file.mask = "*.psf";
  s.file.packing = Packing::None;
  s.vio.detected = false;
  s.view.nineOffset = 0;
  s.view.markedCell = -1;
  s.view.nineMarkedCell = -1;
  followDocumentContent();
  showMainTitle();
  return true;
}
