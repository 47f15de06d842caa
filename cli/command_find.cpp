// pmvexa-tool find FILE [--json] [--all]: the fonts in a file, best first.
#include <cstring>
#include <string>

#include "core/finder/font_finder.h"
#include "cli/file_bytes.h"
#include "cli/tool_command.h"

namespace tool {
namespace {

constexpr unsigned kFontScore = 50;

void printFindHelp(std::FILE* to) {
  std::fprintf(to,
               "Usage: pmvexa-tool find FILE [--json] [--all]\n"
               "Lists the text-mode fonts found in FILE, best first, one a line:\n"
               "  offset<TAB>height<TAB>layout<TAB>score\n"
               "layout is one of direct, interleaved, nine, psf1, psf2, viotbl, cpi, cp;\n"
               "offsets are decimal, interleaved ones counted in the direct image.\n"
               "Only candidates scoring 50 or more (of 100) are listed unless --all.\n"
               "  --json  an array of objects: offset, height, width, layout, score,\n"
               "          reasons, viewable, and codepage where a container names it\n"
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
  FileBytes file;
  if (file.read(path) != 0) {
    std::fprintf(io.err, "pmvexa-tool find: cannot read '%s'\n", path);
    return kExitFailure;
  }
  const finder::ScanResult result = finder::findFonts(file.data(), file.size());
  std::vector<finder::Candidate> shown;
  for (const finder::Candidate& c : result.candidates)
    if (all || c.score >= kFontScore) shown.push_back(c);
  if (json) {
    printJson(io.out, shown);
  } else {
    for (const finder::Candidate& c : shown)
      std::fprintf(io.out, "%u\t%u\t%s\t%u\n", c.offset, c.height, finder::layoutName(c.layout),
                   c.score);
  }
  return kExitOk;
}

}  // namespace tool
