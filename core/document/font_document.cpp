#include "core/document/font_document.h"

#include "core/packed/unpack.h"

namespace {

// Raw, Font or Refused by the header at the start of the bytes.
DocumentRead readLayout(const std::uint8_t* data, std::size_t size, PsfHeader* layout,
                        Reason* reason) {
  if (psfMagicKind(data, size) == PsfKind::None) return DocumentRead::Raw;
  if (parsePsfHeader(data, size, PsfStrictness::Document, layout, reason)) return DocumentRead::Font;
  *layout = PsfHeader{};
  return DocumentRead::Refused;
}

// The content of the gzip members at the start of the bytes, one after
// another while another member header follows, at most `limit` bytes in
// all; *used is where the last one ended. Refused when a member cannot be
// decompressed.
Reason inflateMembers(const std::uint8_t* data, std::size_t size, std::size_t limit,
                      std::vector<std::uint8_t>* content, std::size_t* used) {
  content->clear();
  *used = 0;
  std::vector<std::uint8_t> member;
  do {
    std::size_t memberSize = 0;
    if (Reason why = gunzipFirst(data + *used, size - *used, limit - content->size(), &member, &memberSize);
        !why.ok()) {
      content->clear();
      return why;
    }
    if (content->empty()) {
      content->swap(member);
    } else {
      content->insert(content->end(), member.begin(), member.end());
    }
    *used += memberSize;
  } while (*used < size && isGzipStream(data + *used, size - *used));
  return Reason();
}

}  // namespace

DocumentRead readFontDocument(const std::uint8_t* data, std::size_t size, FontDocument* document,
                              Reason* reason, std::size_t limit, GzipContent content) {
  *document = FontDocument{};
  const Packing packing = wholeFilePacking(data, size);
  if (packing == Packing::None) return readLayout(data, size, &document->layout, reason);
  std::vector<std::uint8_t> inflated;
  std::size_t used = 0;
  Reason why = packing == Packing::Gzip ? inflateMembers(data, size, limit, &inflated, &used)
                                        : unpackStreams(packing, data, size, limit, &inflated, &used);
  if (!why.ok()) {
    if (reason != nullptr) *reason = std::move(why);
    return DocumentRead::Refused;
  }
  PsfHeader layout;
  const DocumentRead read = readLayout(inflated.data(), inflated.size(), &layout, reason);
  if (read == DocumentRead::Refused) return read;
  const bool whole = used == size;
  if (read == DocumentRead::Raw) {
    // An empty content has nothing to edit: the file opens as it is.
    if (!whole || content == GzipContent::FontOnly || inflated.empty()) return DocumentRead::Raw;
    document->packing = packing;
    document->inflated = std::move(inflated);
    return DocumentRead::Raw;
  }
  if (!whole) {
    if (reason != nullptr) {
      *reason = packing == Packing::Gzip
                    ? Reason(ReasonCode::GzipTrailingBytes, {reasonValue(size - used)})
                    : Reason(ReasonCode::PackedTrailingBytes, {packingName(packing), reasonValue(size - used)});
    }
    return DocumentRead::Refused;
  }
  document->packing = packing;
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
  if (document.packed()) name += std::string(name.empty() ? "" : " ") + packingName(document.packing);
  return name;
}
