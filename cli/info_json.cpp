// pmvexa-tool info --json: the facts of info as one JSON object, the file's
// name in the form every --json output gives it (json_text.h).
#include "cli/info_facts.h"
#include "cli/json_text.h"

namespace tool {

// Writes the object piece by piece on one line. Optional members bring their own leading comma, so
// file, size and rom, which are always there, must come first. Apart from the file and charset
// names the texts go out unescaped and must hold no quotes or backslashes.
void printInfoJson(std::FILE* out, const std::string& path, const InfoFacts& facts) {
  std::fprintf(out, "{%s, \"size\": %u, \"rom\": \"%s\"", jsonNameField("file", path).c_str(), facts.size,
               facts.rom);
  if (facts.hasRomLength) std::fprintf(out, ", \"romlength\": %u", facts.romLength);
  // Valid means the byte sum is 0 modulo 256; a sum of 3 gives checksum 3 and checksum_valid
  // false.
  if (facts.hasChecksum)
    std::fprintf(out, ", \"checksum\": %u, \"checksum_valid\": %s", facts.checksum,
                 facts.checksum == 0 ? "true" : "false");
  if (facts.psf) {
    std::fprintf(out, ", \"format\": \"%s\", \"gzip\": %s, \"width\": %d, \"height\": %d, \"glyphs\": %d, "
                      "\"unicode\": %s",
                 facts.format, facts.packing == Packing::Gzip ? "true" : "false", facts.width,
                 facts.height, facts.glyphs, facts.unicode ? "true" : "false");
    // "gzip" names that one; the other formats by name.
    if (facts.packing != Packing::None && facts.packing != Packing::Gzip)
      std::fprintf(out, ", \"compression\": \"%s\"", packingName(facts.packing));
    if (facts.packing != Packing::None) std::fprintf(out, ", \"content\": %u", facts.content);
  }
  // Writes format, gzip, width, height and glyphs under the same keys as the PSF branch, so facts
  // with both psf and fontFile set would repeat them.
  if (facts.fontFile) {
    std::fprintf(out, ", \"format\": \"%s\", \"gzip\": %s, \"width\": %d, \"height\": %d, \"glyphs\": %d, "
                      "%s",
                 facts.fileFormat.c_str(), facts.packing == Packing::Gzip ? "true" : "false",
                 facts.width, facts.height, facts.glyphs, jsonNameField("charset", facts.charset).c_str());
    if (facts.packing != Packing::None) std::fprintf(out, ", \"content\": %u", facts.content);
  }
  if (facts.container != nullptr) std::fprintf(out, ", \"container\": \"%s\"", facts.container);
  std::fprintf(out, ", \"fonts\": [");
  // Empty before the first font and a comma after it, so no fonts give [] and two give one comma
  // between them.
  const char* separator = "";
  for (const InfoFont& f : facts.fonts) {
    std::fprintf(out, "%s{\"offset\": %u, \"width\": %u, \"height\": %u, \"codepage\": %u, \"viewable\": %s}",
                 separator, f.offset, f.width, f.height, f.codePage, f.viewable ? "true" : "false");
    separator = ", ";
  }
  std::fprintf(out, "]}\n");
}

}  // namespace tool
