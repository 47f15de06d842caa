// pmvexa-tool find FILE [--json] [--all]: the fonts in a file, best first.
#include <cstring>
#include <string>

#include "core/finder/font_finder.h"
#include "core/font_files/read_placed_font.h"
#include "cli/file_bytes.h"
#include "cli/mapped_file.h"
#include "core/text/control_bytes.h"
#include "cli/tool_command.h"
#include "platform/system/pm_system.h"

namespace tool {
namespace {

constexpr unsigned kFontScore = 50;

void printFindHelp(std::FILE* to) {
  std::fprintf(to,
               "Usage: pmvexa-tool find FILE [--json] [--all]\n"
               "Lists the text-mode fonts found in FILE, best first, one a line:\n"
               "  offset<TAB>height<TAB>layout<TAB>score[<TAB>notes]\n"
               "layout is one of direct, interleaved, nine, psf1, psf2, viotbl, cpi, cp,\n"
               "fnt, fon (a Windows font: notes name its width, charset and face);\n"
               "offsets are decimal, interleaved ones counted in the direct image.\n"
               "notes: \"partial FIRST-LAST\" for a font that draws only those codes\n"
               "(offset is then where glyph FIRST starts), \"512 glyphs\", and\n"
               "\"in gzip at N\" for a font inside the gzip member at byte N of FILE\n"
               "(offset counted in the member's decompressed bytes).\n"
               "Only candidates scoring 50 or more (of 100) are listed unless --all.\n"
               "  --json  an array of objects: offset, height, width, layout, score,\n"
               "          reasons, viewable, letters (of 62 recognised), codepage where\n"
               "          a container names it, glyphs (512), partial [first, last],\n"
               "          gzip (the member's offset)\n"
               "  --all   list the candidates below 50 too\n"
               "Exit codes: 0 done, 1 the file cannot be read, 2 wrong arguments.\n");
}

// The fonts of a Windows .fnt or .fon: the finder does not look for them.
struct WindowsFont {
  std::uint32_t offset;
  PlacedFont font;
  const char* layout;
};

std::vector<WindowsFont> windowsFonts(const std::uint8_t* data, std::uint32_t size) {
  std::vector<WindowsFont> out;
  const FontFormat format = detectFontFormat(data, size);
  if (format != FontFormat::Fnt && format != FontFormat::Fon) return out;
  const FileFonts found = findPlacedFonts(data, size, format);
  for (const PlacedFont& font : found.fonts)
    out.push_back({font.glyphOffsets.empty() ? 0 : font.glyphOffsets[0], font,
                   format == FontFormat::Fon ? "fon" : "fnt"});
  return out;
}

std::string jsonString(const std::string& text) {
  std::string out = "\"";
  for (char c : text) {
    if (c == '"' || c == '\\') out += '\\';
    if (static_cast<unsigned char>(c) >= 0x20) out += c;
  }
  return out + "\"";
}

void printJson(std::FILE* out, const std::vector<finder::Candidate>& list,
               const std::vector<WindowsFont>& windows) {
  std::fprintf(out, "[");
  bool first = true;
  for (const finder::Candidate& c : list) {
    std::fprintf(out, "%s\n  {\"offset\": %u, \"height\": %u, \"width\": %u, \"layout\": \"%s\", "
                      "\"score\": %u, \"viewable\": %s, \"reasons\": [",
                 first ? "" : ",", c.offset, c.height, c.width, finder::layoutName(c.layout),
                 c.score, c.viewable ? "true" : "false");
    bool firstReason = true;
    for (unsigned bit = 0; bit < finder::kReasonCount; ++bit) {
      if ((c.reasons & (1u << bit)) == 0) continue;
      std::fprintf(out, "%s\"%s\"", firstReason ? "" : ", ", finder::reasonText(bit));
      firstReason = false;
    }
    std::fprintf(out, "]");
    if (c.codePage != 0) std::fprintf(out, ", \"codepage\": %u", c.codePage);
    if (c.letters != 0) std::fprintf(out, ", \"letters\": %u", c.letters);
    if (c.glyphs != 256) std::fprintf(out, ", \"glyphs\": %u", c.glyphs);
    if (c.partial()) std::fprintf(out, ", \"partial\": [%u, %u]", c.firstCode, c.lastCode);
    if (c.inGzip) std::fprintf(out, ", \"gzip\": %u", c.gzipOffset);
    std::fprintf(out, "}");
    first = false;
  }
  for (const WindowsFont& w : windows) {
    std::fprintf(out, "%s\n  {\"offset\": %u, \"height\": %d, \"width\": %d, \"layout\": \"%s\", "
                      "\"score\": 100, \"viewable\": true, \"charset\": %d, \"glyphs\": %d, \"face\": %s}",
                 first ? "" : ",", w.offset, w.font.shape.height, w.font.shape.width, w.layout,
                 w.font.codePage, w.font.shape.count, jsonString(w.font.name).c_str());
    first = false;
  }
  std::fprintf(out, first ? "]\n" : "\n]\n");
}

}  // namespace

int runFind(int argc, char** argv, const Streams& io) {
  const char* path = nullptr;
  bool json = false, all = false;
  for (int i = 1; i < argc; ++i) {
    const char* arg = argv[i];
    if (std::strcmp(arg, "--help") == 0 || std::strcmp(arg, "-h") == 0) {
      printFindHelp(io.out);
      return kExitOk;
    }
    if (std::strcmp(arg, "--json") == 0) {
      json = true;
    } else if (std::strcmp(arg, "--all") == 0) {
      all = true;
    } else if (arg[0] == '-' && arg[1] != '\0') {
      std::fprintf(io.err, "pmvexa-tool find: unknown option '%s'\n", arg);
      printFindHelp(io.err);
      return kExitUsage;
    } else if (path != nullptr) {
      std::fprintf(io.err, "pmvexa-tool find: more than one file given\n");
      printFindHelp(io.err);
      return kExitUsage;
    } else {
      path = arg;
    }
  }
  if (path == nullptr) {
    std::fprintf(io.err, "pmvexa-tool find: no file given\n");
    printFindHelp(io.err);
    return kExitUsage;
  }
  MappedFile file;
  if (const int error = file.map(path); error != 0) {
    // The same words as every other command's (readFailureText).
    const unsigned rc = error == MappedFile::kEmpty ? ERROR_FILE_EMPTY : static_cast<unsigned>(error);
    std::fprintf(io.err, "pmvexa-tool find: %s\n", escapeControlBytes(readFailureText(path, rc)).c_str());
    return kExitFailure;
  }
  const finder::ScanResult result = finder::findFonts(file.data(), file.size());
  std::vector<finder::Candidate> shown;
  for (const finder::Candidate& c : result.candidates)
    if (all || c.score >= kFontScore) shown.push_back(c);
  const std::vector<WindowsFont> windows = windowsFonts(file.data(), file.size());
  if (json) {
    printJson(io.out, shown, windows);
  } else {
    for (const finder::Candidate& c : shown) {
      std::fprintf(io.out, "%u\t%u\t%s\t%u", c.offset, c.height, finder::layoutName(c.layout),
                   c.score);
      const char* separator = "\t";
      if (c.partial()) {
        std::fprintf(io.out, "%spartial %u-%u", separator, c.firstCode, c.lastCode);
        separator = ", ";
      }
      if (c.glyphs != 256) {
        std::fprintf(io.out, "%s%u glyphs", separator, c.glyphs);
        separator = ", ";
      }
      if (c.inGzip) std::fprintf(io.out, "%sin gzip at %u", separator, c.gzipOffset);
      std::fprintf(io.out, "\n");
    }
    for (const WindowsFont& w : windows)
      std::fprintf(io.out, "%u\t%d\t%s\t100\twidth %d, charset %d, %d glyphs, face %s\n", w.offset,
                   w.font.shape.height, w.layout, w.font.shape.width, w.font.codePage,
                   w.font.shape.count, escapeControlBytes(w.font.name).c_str());
  }
  return kExitOk;
}

}  // namespace tool
