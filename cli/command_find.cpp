// pmvexa-tool find FILE [--json] [--all]: the fonts in a file, best first.
#include <cstring>
#include <string>

#include "core/finder/font_finder.h"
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
               "layout is one of direct, interleaved, nine, psf1, psf2, viotbl, cpi, cp;\n"
               "offsets are decimal, interleaved ones counted in the direct image.\n"
               "notes: \"partial FIRST-LAST\" for a font that draws only those codes\n"
               "(offset is then where glyph FIRST starts), \"512 glyphs\", and\n"
               "\"in FORMAT at N\" for a font inside the compressed stream that starts at\n"
               "byte N of FILE (FORMAT gzip, xz, lzma, lzma-raw, zstd, bzip2 or lz4;\n"
               "offset counted in the stream's decompressed bytes).\n"
               "Only candidates scoring 50 or more (of 100) are listed unless --all.\n"
               "  --json  an array of objects: offset, height, width, layout, score,\n"
               "          reasons, viewable, letters (of 62 recognised), codepage where\n"
               "          a container names it, glyphs (512), partial [first, last],\n"
               "          and a field named for the compression (\"xz\": N, ...) that\n"
               "          holds the offset of the compressed stream holding the font\n"
               "  --all   list the candidates below 50 too\n"
               "Exit codes: 0 done, 1 the file cannot be read, 2 wrong arguments.\n");
}

void printJson(std::FILE* out, const std::vector<finder::Candidate>& list) {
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
    if (c.packed()) std::fprintf(out, ", \"%s\": %u", packingName(c.member), c.memberOffset);
    std::fprintf(out, "}");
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
  if (json) {
    printJson(io.out, shown);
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
      if (c.packed())
        std::fprintf(io.out, "%sin %s at %u", separator, packingName(c.member), c.memberOffset);
      std::fprintf(io.out, "\n");
    }
  }
  return kExitOk;
}

}  // namespace tool
