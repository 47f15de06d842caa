// Whole fonts to and from files of their own. Out: the format by the
// chosen name (.psf PSF2, .psf.gz and .bdf.gz compressed, .bdf BDF, .c/.h C
// source, .png the glyph sheet, raw bytes otherwise); in: PSF1, PSF2, BDF,
// PCF or C, plain or gzip, by content, and raw bytes only for a file of
// exactly the font's size.
#include "file_commands/font_file.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "state/code_page_chars.h"
#include "document/document_characters.h"
#include "state/editor_state.h"
#include "state/messages.h"
#include "state/reason_text.h"
#include "state/resource_text.h"
#include "core/font/viewed_font.h"
#include "core/interchange/font_exchange.h"
#include "core/text/control_bytes.h"
#include "dialogs/code_page_dialog.h"
#include "document/file_changes.h"
#include "document/font_document.h"
#include "dialogs/file_dialog.h"
#include "document/file_io.h"
#include "document/file_on_disk.h"
#include "document/working_bytes.h"
#include "resources/ids.h"

namespace {

constexpr unsigned kTitleBytes = 59 * 4 + 1;  // 59 characters of up to 4 UTF-8 bytes

void loadTitle(ULONG id, char* title) {
  title[0] = '\0';
  WinLoadString(editorState().windows.anchorBlock, NULLHANDLE, id, kTitleBytes, title);
}

std::string shapeText(const GlyphShape& shape) {
  return std::to_string(shape.width) + "x" + std::to_string(shape.height);
}

// The font an import fills and an export writes: a font file's whole font
// (both pages of a 512-glyph font) while the view shows a page of it, else
// the 256 glyphs in view. Every reader takes any width and height.
ViewedFont wholeFontInView() {
  const EditorState& s = editorState();
  return viewedFont(s.view.fontOffset, s.view.glyphWidth, s.view.glyphHeight, documentShape(),
                    s.file.psfGlyphStart);
}

void importFontData(HWND owner, const std::uint8_t* font, std::uint32_t length) {
  EditorState& s = editorState();
  const ViewedFont into = wholeFontInView();
  const GlyphShape shape = into.shape;
  CodePage page = CodePage::None;
  CodePageTable table;
  finishCodePageTable(CodePage::None, nullptr, &table);
  // The code page matters only for a font that carries characters.
  if (fontFilePlacedByCharacter(font, length, shape) && !askFontCodePage(owner, &page, &table))
    return;
  std::vector<std::uint8_t> block =
      fontBlock(s.file.bytes.data(), s.file.bytes.size(), into.offset, shape);
  const ImportOutcome outcome =
      importFontFile(font, length, table, block.data(), shape, loadCodePageTable);
  char text[CCHMAXPATH + 300];
  if (outcome.status == ImportOutcome::Unreadable) {
    // The error may quote bytes of the file: a NUL must not cut it short.
    const std::string what =
        s.fontFiles.name + "  \n" + escapeControlBytes(reasonText(outcome.error));
    showErrorFor(IDS_FONT_UNREADABLE, what.c_str());
    return;
  }
  if (outcome.status == ImportOutcome::WrongShape) {
    std::snprintf(text, sizeof text, resourceText(IDS_FONT_HEIGHTS).c_str(),
                  shapeText(outcome.fileShape).c_str(), shapeText(shape).c_str());
    showErrorFor(IDS_FONT_OTHER_HEIGHT, text);
    return;
  }
  // Only the part of the block inside the file goes back, and only the
  // glyphs placed there count.
  unsigned placed = 0;
  if (s.file.bytes.data() != nullptr && into.offset < s.file.bytes.size()) {
    const std::uint32_t inside = std::min<std::uint32_t>(
        static_cast<std::uint32_t>(block.size()), s.file.bytes.size() - into.offset);
    replaceWorkingBytes(into.offset, block.data(), inside);
    const std::size_t fit = inside / static_cast<std::uint32_t>(shape.glyphBytes());
    for (std::size_t g = 0; g < fit && g < outcome.placedGlyphs.size(); ++g) placed += outcome.placedGlyphs[g];
  }
  if (outcome.format == FontFormat::Raw) return;  // raw bytes, as always, without a word
  if (outcome.leftOut == 0) {
    std::snprintf(text, sizeof text, "%u", placed);
    showInfoFor(IDS_FONT_PLACED, text);
    return;
  }
  std::snprintf(text, sizeof text, "%u / %u, %s", placed, outcome.leftOut,
                reasonText(outcome.leftOutReason).c_str());
  showInfoFor(IDS_FONT_PLACED_LEFT_OUT, text);
}

}  // namespace

void importFont(HWND owner) {
  EditorState& s = editorState();
  char title[kTitleBytes];
  loadTitle(IDS_LOAD_FONT_TITLE, title);
  if (owner == NULLHANDLE) return;
  std::string chosen;
  if (!runFileDialog(owner, FDS_OPEN_DIALOG | FDS_CENTER, title, s.fontFiles.mask, &chosen)) return;

  s.fontFiles.name = chosen;
  s.fontFiles.mask = maskFromPath(s.fontFiles.name);

  // The whole file: a PSF or BDF font is larger than the block it fills.
  std::uint8_t* font = nullptr;
  std::uint32_t length = 0;
  if (const int failed = readWholeFile(s.fontFiles.name.c_str(), &font, &length); failed != 0) {
    // Nothing was copied, so the working data is as it was.
    showFileError(s.fontFiles.name.c_str(), readFailureReason(failed));
    return;
  }
  importFontData(owner, font, length);
  releaseFileBuffer(font);
}

void exportFont(HWND owner) {
  EditorState& s = editorState();
  char title[kTitleBytes];
  loadTitle(IDS_UNLOAD_FONT_TITLE, title);
  if (owner == NULLHANDLE) return;
  std::string chosen;
  if (!runFileDialog(owner, FDS_SAVEAS_DIALOG | FDS_CENTER, title, s.fontFiles.mask, &chosen))
    return;

  // A font file's whole font while the view shows it (every page of a
  // 512-glyph font), else the 256 glyphs in view.
  const ViewedFont font = wholeFontInView();
  if (s.file.bytes.data() == nullptr || font.offset >= s.file.bytes.size())
    return;  // no font bytes here
  const std::uint32_t count = static_cast<std::uint32_t>(
      std::min<std::uint64_t>(font.shape.fontBytes(), s.file.bytes.size() - font.offset));
  const ExportFormat format = exportFormatForName(chosen.c_str());
  int failed = 0;
  std::string keptBackup;
  if (format == ExportFormat::Raw) {
    failed = writeAskingForBackup(chosen, [&](unsigned flags) {
      return writeWholeFile(chosen.c_str(), s.file.bytes.data() + font.offset, count, &keptBackup, flags);
    });
  } else {
    CodePage page = CodePage::None;
    CodePageTable table;
    finishCodePageTable(CodePage::None, nullptr, &table);
    const bool psf = format == ExportFormat::Psf2 || format == ExportFormat::Psf1;
    const GlyphShape shape = font.shape;
    PsfChoices choices;
    GlyphCharacters own;
    const bool hasOwn = viewedFontCharacters(font, &own);
    bool useOwn = false;
    if (exportUsesCodePage(format) &&
        !askFontCodePage(owner, &page, &table, psf ? &choices : nullptr, shape.width == 8,
                         hasOwn ? &useOwn : nullptr))
      return;
    Equivalents equivalents;
    ExportOptions options;
    options.psf1 = choices.psf1;
    if (useOwn) options.characters = &own;
    if (choices.equivalents) {
      const FileReader read = [](const std::string& path, std::vector<std::uint8_t>* bytes) {
        std::uint8_t* data = nullptr;
        std::uint32_t length = 0;
        if (readWholeFile(path.c_str(), &data, &length) != 0) return false;
        bytes->assign(data, data + length);
        releaseFileBuffer(data);
        return true;
      };
      loadInstalledEquivalents(page, table, read, &equivalents);
      options.equivalents = &equivalents;
    }
    const std::vector<std::uint8_t> block =
        fontBlock(s.file.bytes.data(), s.file.bytes.size(), font.offset, shape);
    std::vector<std::uint8_t> file;
    Reason error;
    if (!exportFontFile(choices.psf1 ? ExportFormat::Psf1 : format, block.data(), shape, table, chosen.c_str(), options, &file, &error)) {
      char text[CCHMAXPATH + 300];
      std::snprintf(text, sizeof text, "%s  \n%s", chosen.c_str(), reasonText(error).c_str());
      showErrorFor(IDS_FONT_NOT_WRITTEN, text);
      return;
    }
    failed = writeAskingForBackup(chosen, [&](unsigned flags) {
      return writeWholeFile(chosen.c_str(), file.data(), static_cast<std::uint32_t>(file.size()),
                            &keptBackup, flags);
    });
  }
  if (failed != 0 && failed != kWriteDeclined) showFileError(chosen.c_str(), static_cast<unsigned long>(failed), keptBackup.c_str());
}
