#include "core/interchange/font_exchange.h"

#include <cstring>

namespace {

bool endsWithNoCase(const char* path, const char* suffix) {
  const std::size_t n = std::strlen(path), m = std::strlen(suffix);
  if (n < m) return false;
  for (std::size_t i = 0; i < m; ++i) {
    char c = path[n - m + i];
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (c != suffix[i]) return false;
  }
  return true;
}

// The file name without folders and extension.
std::string baseName(const char* path) {
  const char* slash = std::strrchr(path, '/');
  std::string base = slash != nullptr ? slash + 1 : path;
  const std::size_t dot = base.rfind('.');
  if (dot != std::string::npos && dot > 0) base.erase(dot);
  return base;
}

}  // namespace

ExportFormat exportFormatForName(const char* path) {
  if (path == nullptr) return ExportFormat::Raw;
  if (endsWithNoCase(path, ".psf")) return ExportFormat::Psf2;
  if (endsWithNoCase(path, ".bdf")) return ExportFormat::Bdf;
  if (endsWithNoCase(path, ".png")) return ExportFormat::Png;
  return ExportFormat::Raw;
}

const char* exportFormatName(ExportFormat format) {
  switch (format) {
    case ExportFormat::Psf2: return "PSF2";
    case ExportFormat::Bdf: return "BDF";
    case ExportFormat::Png: return "PNG";
    case ExportFormat::Raw: break;
  }
  return "raw";
}

bool exportUsesCodePage(ExportFormat format) {
  return format == ExportFormat::Psf2 || format == ExportFormat::Bdf;
}

std::vector<std::uint8_t> fontBlock(const std::uint8_t* data, std::uint32_t size,
                                    std::uint32_t offset, int height) {
  std::vector<std::uint8_t> block(256 * static_cast<std::size_t>(height), 0);
  if (data == nullptr || offset >= size) return block;
  const std::size_t available = size - offset;
  std::memcpy(block.data(), data + offset, available < block.size() ? available : block.size());
  return block;
}

std::vector<std::uint8_t> exportFontFile(ExportFormat format, const std::uint8_t* block,
                                         int height, const CodePageTable& table,
                                         const char* name) {
  switch (format) {
    case ExportFormat::Psf2: return writePsf2(block, height, table);
    case ExportFormat::Bdf: return writeBdf(block, height, table, baseName(name).c_str());
    case ExportFormat::Png: return writeGlyphSheetPng(block, height);
    case ExportFormat::Raw: break;
  }
  return std::vector<std::uint8_t>(block, block + 256 * height);
}

ImportOutcome importFontFile(const std::uint8_t* file, std::size_t fileSize,
                             const CodePageTable& table, std::uint8_t* block, int height) {
  ImportOutcome outcome;
  outcome.format = detectFontFormat(file, fileSize);
  if (outcome.format == FontFormat::Raw) {
    const std::size_t blockBytes = 256 * static_cast<std::size_t>(height);
    const std::size_t n = fileSize < blockBytes ? fileSize : blockBytes;
    if (n == 0) {
      outcome.error = "the file is empty";
      return outcome;
    }
    std::memcpy(block, file, n);
    outcome.status = ImportOutcome::Placed;
    outcome.placed = static_cast<unsigned>((n + static_cast<std::size_t>(height) - 1) /
                                           static_cast<std::size_t>(height));
    return outcome;
  }
  FontGlyphs font;
  if (!readFontFile(file, fileSize, &font, &outcome.error)) return outcome;
  if (font.height != height) {
    outcome.status = ImportOutcome::WrongHeight;
    outcome.fileHeight = font.height;
    return outcome;
  }
  outcome.status = ImportOutcome::Placed;
  outcome.placed = placeFontGlyphs(font, table, block, height);
  return outcome;
}

bool fontFilePlacedByCharacter(const std::uint8_t* file, std::size_t fileSize) {
  if (detectFontFormat(file, fileSize) == FontFormat::Raw) return false;
  FontGlyphs font;
  std::string error;
  return readFontFile(file, fileSize, &font, &error) && font.byCharacter;
}
