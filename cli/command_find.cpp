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

// Lists the fonts found in a file, as tab-separated lines or JSON. compute maps the file and fills
// a Result from two sources: the finder's scored candidates, cut at kFontScore unless --all is
// given, and the fonts of a Windows .fnt or .fon, which are listed after them without that cut.
// print sends the list to the output stream and the notes on skipped gzip members to the error
// stream, so the list can be piped on. A file that changed during the scan gives no list.
constexpr unsigned kFontScore = 50;

// The caller picks the stream: the output stream when help was asked for, the error stream after a
// wrong argument.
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
               "compressed streams are decompressed within a budget of 24 MiB plus four\n"
               "times the file's size, each stream once however many headers lead to it;\n"
               "streams skipped or cut short are named on standard error.\n"
               "Exit codes: 0 done, 1 the file cannot be read or changed while it was\n"
               "read, 2 wrong arguments.\n");
}

// The fonts of a Windows .fnt or .fon: the finder does not look for them.
struct WindowsFont {
  // Where the font's first glyph lies, or 0 when the font has no glyph offsets.
  std::uint32_t offset;
  PlacedFont font;
  // Points at a string literal, "fnt" or "fon", so nobody has to free it.
  const char* layout;
};

std::vector<WindowsFont> windowsFonts(const std::uint8_t* data, std::uint32_t size) {
  std::vector<WindowsFont> out;
  const FontFormat format = detectFontFormat(data, size);
  // Any other kind of file gives an empty list, and compute can therefore call this for whatever
  // it has mapped.
  if (format != FontFormat::Fnt && format != FontFormat::Fon) return out;
  const FileFonts found = findPlacedFonts(data, size, format);
  for (const PlacedFont& font : found.fonts)
    out.push_back({font.glyphOffsets.empty() ? 0 : font.glyphOffsets[0], font,
                   format == FontFormat::Fon ? "fon" : "fnt"});
  return out;
}

// Returns the text with its quotes around it. A quote or backslash gets a backslash before it, so
// A"B becomes "A\"B".
std::string jsonString(const std::string& text) {
  std::string out = "\"";
  for (char c : text) {
    if (c == '"' || c == '\\') out += '\\';
    // Control characters below 0x20 are dropped. The cast matters where char is signed: a byte
    // such as 0xE9 would be negative there and be dropped with them.
    if (static_cast<unsigned char>(c) >= 0x20) out += c;
  }
  return out + "\"";
}

void printJson(std::FILE* out, const std::vector<finder::Candidate>& list,
               const std::vector<WindowsFont>& windows) {
  std::fprintf(out, "[");
  // Shared by both loops, so the comma before the first Windows font depends on whether any
  // candidate was printed.
  bool first = true;
  for (const finder::Candidate& c : list) {
    std::fprintf(out, "%s\n  {\"offset\": %u, \"height\": %u, \"width\": %u, \"layout\": \"%s\", "
                      "\"score\": %u, \"viewable\": %s, \"reasons\": [",
                 first ? "" : ",", c.offset, c.height, c.width, finder::layoutName(c.layout),
                 c.score, c.viewable ? "true" : "false");
    bool firstReason = true;
    // Bit n of reasons stands for reasonText(n): a value of 5 has bits 0 and 2 set and prints two
    // texts.
    for (unsigned bit = 0; bit < finder::kReasonCount; ++bit) {
      if ((c.reasons & (1u << bit)) == 0) continue;
      std::fprintf(out, "%s\"%s\"", firstReason ? "" : ", ", finder::reasonText(bit));
      firstReason = false;
    }
    std::fprintf(out, "]");
    // From here to the closing brace a field appears only when it says something: a code page or
    // letter count other than 0, a glyph count other than 256, a partial range, a packed source. A
    // reader must take a missing field as the usual case.
    if (c.codePage != 0) std::fprintf(out, ", \"codepage\": %u", c.codePage);
    if (c.letters != 0) std::fprintf(out, ", \"letters\": %u", c.letters);
    if (c.glyphs != 256) std::fprintf(out, ", \"glyphs\": %u", c.glyphs);
    if (c.partial()) std::fprintf(out, ", \"partial\": [%u, %u]", c.firstCode, c.lastCode);
    // The field's name is itself the packing's name, and its value is where the compressed stream
    // starts in FILE.
    if (c.packed()) std::fprintf(out, ", \"%s\": %u", packingName(c.member), c.memberOffset);
    std::fprintf(out, "}");
    first = false;
  }
  for (const WindowsFont& w : windows) {
    // These fonts have no score of their own, so a fixed 100 and viewable are printed. Their
    // codePage value goes out under the name charset.
    std::fprintf(out, "%s\n  {\"offset\": %u, \"height\": %d, \"width\": %d, \"layout\": \"%s\", "
                      "\"score\": 100, \"viewable\": true, \"charset\": %d, \"glyphs\": %d, \"face\": %s}",
                 first ? "" : ",", w.offset, w.font.shape.height, w.font.shape.width, w.layout,
                 w.font.codePage, w.font.shape.count, jsonString(w.font.name).c_str());
    first = false;
  }
  // With no entry at all this gives "[]" on one line; otherwise the bracket goes on a line of its
  // own.
  std::fprintf(out, first ? "]\n" : "\n]\n");
}

}  // namespace

namespace {

// The gzip members the bounded inflate work left out, on standard error:
// the output (and --json's list) stays the candidates only.
void printSkipped(std::FILE* err, const finder::ScanResult& result) {
  for (const finder::SkippedMember& m : result.skipped) {
    // SameStream and BudgetSpent members were not searched at this offset. A BudgetCut one was
    // searched up to the point where the budget ran out, so fonts from its first part may be in
    // the list.
    switch (m.why) {
      case finder::SkippedMember::SameStream:
        // m.first is the offset of the member whose identical data was searched, which is where
        // its fonts are listed.
        std::fprintf(err, "pmvexa-tool find: gzip member at %u skipped: its compressed data is that "
                     "of the member at %u, searched once\n", m.offset, m.first);
        break;
      case finder::SkippedMember::BudgetSpent:
        std::fprintf(err, "pmvexa-tool find: gzip member at %u skipped: the file's inflate budget "
                     "(%zu bytes) is spent\n", m.offset, result.inflateBudget);
        break;
      case finder::SkippedMember::BudgetCut:
        std::fprintf(err, "pmvexa-tool find: gzip member at %u searched in part: the file's inflate "
                     "budget (%zu bytes) ran out inside it\n", m.offset, result.inflateBudget);
        break;
    }
  }
}

}  // namespace

namespace {

struct Request {
  const char* path = nullptr;
  bool json = false;
  bool all = false;
};

// scan keeps the candidates that were found, along with the skipped members and the budget that
// printSkipped needs; shown is the part of them to list.
struct Result {
  finder::ScanResult scan;
  std::vector<finder::Candidate> shown;  // those to list, best first
  std::vector<WindowsFont> windows;      // after them
};

// False with *code for --help (0) and wrong arguments (2).
bool parse(int argc, char** argv, const Streams& io, Request* request, int* code) {
  // Arguments are taken in order, and the first one that settles the matter ends the loop:
  // "--help" after a file name prints the help, but after an unknown option it is no longer
  // reached.
  for (int i = 1; i < argc; ++i) {
    const char* arg = argv[i];
    if (std::strcmp(arg, "--help") == 0 || std::strcmp(arg, "-h") == 0) {
      printFindHelp(io.out);
      *code = kExitOk;
      return false;
    }
    // Set by the branches that refuse an argument, so that the help text and the exit code are
    // handled in one place below. A lone "-" doesn't count as an option and is taken as the file
    // name.
    const char* wrong = nullptr;
    if (std::strcmp(arg, "--json") == 0) {
      request->json = true;
    } else if (std::strcmp(arg, "--all") == 0) {
      request->all = true;
    } else if (arg[0] == '-' && arg[1] != '\0') {
      std::fprintf(io.err, "pmvexa-tool find: unknown option '%s'\n", arg);
      wrong = arg;
    } else if (request->path != nullptr) {
      std::fprintf(io.err, "pmvexa-tool find: more than one file given\n");
      wrong = arg;
    } else {
      request->path = arg;
    }
    if (wrong != nullptr) {
      printFindHelp(io.err);
      *code = kExitUsage;
      return false;
    }
  }
  if (request->path == nullptr) {
    std::fprintf(io.err, "pmvexa-tool find: no file given\n");
    printFindHelp(io.err);
    *code = kExitUsage;
    return false;
  }
  return true;
}

// Maps the file and scans it; a file that changed under the mapping gives
// no result at all.
bool compute(const Request& request, const Streams& io, Result* result, int* code) {
  const char* path = request.path;
  MappedFile file;
  // kEmpty and kSizeUnknown are MappedFile's own values and are translated to the matching error
  // codes; any other value is passed on as the code it is.
  if (const int error = file.map(path); error != 0) {
    // The same words as every other command's (readFailureText).
    const unsigned rc = error == MappedFile::kEmpty         ? ERROR_FILE_EMPTY
                        : error == MappedFile::kSizeUnknown ? ERROR_SIZE_UNKNOWN
                                                            : static_cast<unsigned>(error);
    // The path comes from the command line, so its control bytes are escaped before the message is
    // printed.
    std::fprintf(io.err, "pmvexa-tool find: %s\n", escapeControlBytes(readFailureText(path, rc)).c_str());
    *code = kExitFailure;
    return false;
  }
  // Both scans read through the mapping and must come before the changed() test, which can only
  // vouch for reads already made.
  result->scan = finder::findFonts(file.data(), file.size());
  result->windows = windowsFonts(file.data(), file.size());
  // Returns before shown is filled, so figures from a mixture of old and new bytes are not
  // printed.
  if (file.changed()) {
    std::fprintf(io.err, "pmvexa-tool find: %s\n",
                 escapeControlBytes("'" + std::string(path) + "': the file changed while it was read; "
                                    "nothing found is reported")
                     .c_str());
    *code = kExitFailure;
    return false;
  }
  // Copied in the scan's order, which keeps the best first. A score of 50 is listed, 49 only with
  // --all.
  for (const finder::Candidate& c : result->scan.candidates)
    if (request.all || c.score >= kFontScore) result->shown.push_back(c);
  return true;
}

// The skipped members are reported first and in both modes. After that the output is either the
// JSON array or the lines, not both.
void print(const Request& request, const Result& result, const Streams& io) {
  printSkipped(io.err, result.scan);
  if (request.json) {
    printJson(io.out, result.shown, result.windows);
    return;
  }
  for (const finder::Candidate& c : result.shown) {
    std::fprintf(io.out, "%u\t%u\t%s\t%u", c.offset, c.height, finder::layoutName(c.layout), c.score);
    // The first note follows a tab, later ones a comma: "partial 32-126, 512 glyphs". A candidate
    // without notes ends after its score, with no trailing tab.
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
  // The face name comes out of the file, so its control bytes are escaped before it joins a line
  // whose fields are parted by tabs.
  for (const WindowsFont& w : result.windows)
    std::fprintf(io.out, "%u\t%d\t%s\t100\twidth %d, charset %d, %d glyphs, face %s\n", w.offset,
                 w.font.shape.height, w.layout, w.font.shape.width, w.font.codePage,
                 w.font.shape.count, escapeControlBytes(w.font.name).c_str());
}

}  // namespace

// Parse the arguments, scan the file, print the candidates.
int runFind(int argc, char** argv, const Streams& io) {
  Request request;
  int code = kExitOk;
  if (!parse(argc, argv, io, &request, &code)) return code;
  Result result;
  // The mapping is local to compute and gone once it returns, so what print needs must already be
  // in result.
  if (!compute(request, io, &result, &code)) return code;
  print(request, result, io);
  // Finding no font is not a failure: the list is then empty and the exit code still 0.
  return kExitOk;
}

}  // namespace tool
