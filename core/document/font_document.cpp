/*
 * Sorts a working file's bytes into raw, font or refused, looking through one gzip layer. The
 * magic is tested before the header is parsed, so bytes without it stay raw instead of being
 * refused for a bad header. For a gzip stream, *document is filled only after the last check.
 */
#include "core/document/font_document.h"

namespace {

// Raw, Font or Refused by the header at the start of the bytes.
DocumentRead readLayout(const std::uint8_t* data, std::size_t size, PsfHeader* layout,
                        Reason* reason) {
  if (psfMagicKind(data, size) == PsfKind::None) return DocumentRead::Raw;
  if (parsePsfHeader(data, size, PsfStrictness::Document, layout, reason)) return DocumentRead::Font;
  *layout = PsfHeader{};
  return DocumentRead::Refused;
}

}  // namespace

DocumentRead readFontDocument(const std::uint8_t* data, std::size_t size, FontDocument* document,
                              Reason* reason, std::size_t limit) {
  *document = FontDocument{};
  if (!isGzipStream(data, size)) return readLayout(data, size, &document->layout, reason);
  std::vector<std::uint8_t> inflated;
  std::size_t used = 0;
  if (Reason why = gunzipFirst(data, size, limit, &inflated, &used); !why.ok()) {
    *reason = std::move(why);
    return DocumentRead::Refused;
  }
  PsfHeader layout;
  const DocumentRead read = readLayout(inflated.data(), inflated.size(), &layout, reason);
  if (read != DocumentRead::Font) return read;
  // Compared only once the content has proved to be a font: a 90-byte stream in a 100-byte file is
  // refused with the value 10.
  if (used != size) {
    *reason = Reason(ReasonCode::GzipTrailingBytes, {reasonValue(size - used)});
    return DocumentRead::Refused;
  }
  document->gzip = true;
  document->layout = layout;
  document->inflated = std::move(inflated);
  return DocumentRead::Font;
}

PsfHeader documentLayout(const std::uint8_t* data, std::size_t size) {
  PsfHeader layout;
  // A gzip stream is not unpacked here, so it gives kind None even with a font inside.
  if (readLayout(data, size, &layout, nullptr) != DocumentRead::Font) return PsfHeader{};
  return layout;
}

std::string documentFormatName(const FontDocument& document) {
  std::string name = psfKindName(document.layout.kind);
  if (document.gzip && !name.empty()) name += " gzip";
  return name;
}
