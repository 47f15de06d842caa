#include "core/document/font_document.h"

bool isGzipStream(const std::uint8_t* data, std::size_t size) {
  return data != nullptr && size >= 10 && data[0] == 0x1F && data[1] == 0x8B && data[2] == 8 &&
         (data[3] & 0xE0) == 0;
}

DocumentRead readFontDocument(const std::uint8_t* data, std::size_t size, InflateFunction inflate,
                              FontDocument* document, std::string* reason) {
  *document = FontDocument{};
  const std::uint8_t* content = data;
  std::size_t contentSize = size;
  if (isGzipStream(data, size) && inflate != nullptr) {
    std::vector<std::uint8_t> inflated;
    std::size_t used = 0;
    if (!inflate(data, size, kMaxInflatedBytes, &inflated, reason, &used)) return DocumentRead::Refused;
    PsfLayout layout;
    const PsfCheck check = readPsfLayout(inflated.data(), inflated.size(), &layout, reason);
    if (check == PsfCheck::NotPsf) return DocumentRead::Raw;
    if (check == PsfCheck::Damaged) return DocumentRead::Refused;
    if (used != size) {
      *reason = "за потоком gzip лишние байты";
      return DocumentRead::Refused;
    }
    document->gzip = true;
    document->layout = layout;
    document->inflated = std::move(inflated);
    return DocumentRead::Font;
  }
  const PsfCheck check = readPsfLayout(content, contentSize, &document->layout, reason);
  if (check == PsfCheck::NotPsf) return DocumentRead::Raw;
  if (check == PsfCheck::Damaged) {
    *document = FontDocument{};
    return DocumentRead::Refused;
  }
  return DocumentRead::Font;
}

std::string documentFormatName(const FontDocument& document) {
  std::string name = psfKindName(document.layout.kind);
  if (document.gzip && !name.empty()) name += " gzip";
  return name;
}
