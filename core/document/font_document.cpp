#include "core/document/font_document.h"

namespace {

// The content of the gzip members at the start of the bytes, one after
// another, while another member header follows; *used is where the last
// one ended. False with the reason when a member cannot be decompressed.
bool inflateMembers(const std::uint8_t* data, std::size_t size, InflateFunction inflate,
                    std::vector<std::uint8_t>* content, std::string* reason, std::size_t* used) {
  content->clear();
  *used = 0;
  std::vector<std::uint8_t> member;
  do {
    std::size_t memberSize = 0;
    if (!inflate(data + *used, size - *used, kMaxInflatedBytes - content->size(), &member, reason,
                 &memberSize)) {
      content->clear();
      return false;
    }
    if (content->empty()) {
      content->swap(member);
    } else {
      content->insert(content->end(), member.begin(), member.end());
    }
    *used += memberSize;
  } while (*used < size && isGzipStream(data + *used, size - *used));
  return true;
}

}  // namespace

bool isGzipStream(const std::uint8_t* data, std::size_t size) {
  return data != nullptr && size >= 10 && data[0] == 0x1F && data[1] == 0x8B && data[2] == 8 &&
         (data[3] & 0xE0) == 0;
}

DocumentRead readFontDocument(const std::uint8_t* data, std::size_t size, InflateFunction inflate,
                              FontDocument* document, std::string* reason, GzipContent content) {
  *document = FontDocument{};
  if (isGzipStream(data, size) && inflate != nullptr) {
    std::vector<std::uint8_t> inflated;
    std::size_t used = 0;
    if (!inflateMembers(data, size, inflate, &inflated, reason, &used)) return DocumentRead::Refused;
    PsfLayout layout;
    const PsfCheck check = readPsfLayout(inflated.data(), inflated.size(), &layout, reason);
    if (check == PsfCheck::Damaged) return DocumentRead::Refused;
    const bool whole = used == size;
    if (check == PsfCheck::NotPsf) {
      // An empty content has nothing to edit: the file opens as it is.
      if (!whole || content == GzipContent::FontOnly || inflated.empty()) return DocumentRead::Raw;
      reason->clear();
      document->gzip = true;
      document->inflated = std::move(inflated);
      return DocumentRead::Raw;
    }
    if (!whole) {
      *reason = "за потоком gzip лишние байты";
      return DocumentRead::Refused;
    }
    document->gzip = true;
    document->layout = layout;
    document->inflated = std::move(inflated);
    return DocumentRead::Font;
  }
  const PsfCheck check = readPsfLayout(data, size, &document->layout, reason);
  if (check == PsfCheck::NotPsf) return DocumentRead::Raw;
  if (check == PsfCheck::Damaged) {
    *document = FontDocument{};
    return DocumentRead::Refused;
  }
  return DocumentRead::Font;
}

std::string documentFormatName(const FontDocument& document) {
  std::string name = psfKindName(document.layout.kind);
  if (document.gzip) name += name.empty() ? "gzip" : " gzip";
  return name;
}
