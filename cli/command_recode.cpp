// pmvexa-tool recode: the glyphs of an 8xN font moved from the order of one
// Cyrillic code page to another's, through the recoding library.
#include <cstdio>
#include <cstring>

#include "core/tools/recoding_logic.h"
#include "platform/system/pm_system.h"
#include "cli/same_file.h"
#include "cli/tool_io.h"

namespace tool {
namespace {

const CommandInfo kInfo = {
    "recode",
    "FILE [--offset N --height H [--width W]] --from CP --to CP [--report] [--json] [-o OUTFILE] [--dry-run]",
    "Moves each glyph of the 256 glyphs of W x H pixels (W 8 unless given) at byte\n"
    "offset N of FILE from its\n"
    "character's place in code page --from to that character's place in --to, as\n"
    "the program's recoding tool does, through the recoding library libxltkit.so\n"
    "beside the program. Code pages: 866, 855, 1251, koi8-r, iso-8859-5,\n"
    "mac-cyrillic (and their other spellings). A PSF1 or PSF2 FILE, plain or gzip,\n"
    "gives N, W and H from its header (its first 256 glyphs) and is written back\n"
    "as the same kind of file.\n"
    "  --report     list, one a line, the characters of --from that --to lacks and\n"
    "               where their glyphs went, then every glyph that moved\n"
    "  --json       the report as a JSON object\n"
    "  -o OUTFILE   write the result there; FILE is left alone\n"
    "  --dry-run    say what would change, write nothing\n"};

bool recodePage(const Arguments& args, const char* option, CodePage* page, int* number,
                const Streams& io, int* code) {
  const std::string* name = args.value(option);
  if (name == nullptr) {
    *code = usageError(kInfo, io, std::string(option) + " is required");
    return false;
  }
  if (!parseCodePageName(name->c_str(), page) || codePageRecodeNumber(*page) == 0) {
    *code = usageError(kInfo, io, "'" + *name + "' is not one of the recoding library's code "
                                  "pages: 866, 855, 1251, koi8-r, iso-8859-5, mac-cyrillic");
    return false;
  }
  *number = codePageRecodeNumber(*page);
  return true;
}

bool resultHas(const CodePageTable& table, std::uint32_t u) {
  for (int b = 0; b < 256; ++b)
    if (codeHasChar(table, b, u)) return true;
  return false;
}

std::string charText(std::uint32_t u) {
  return u == 0 ? std::string("(no character)") : codePointText(u) + " " + utf8Of(u);
}

// A glyph that the recoding moves: its code, its character in --from, where
// it goes, and the glyph that took that place after it (-1: none did).
struct Entry {
  unsigned code;
  std::uint32_t u;
  unsigned to;
  int lostTo;
};

// The characters of --from that --to lacks, and the other glyphs that move.
struct RecodeReport {
  std::vector<Entry> missing;
  std::vector<Entry> moved;
};

// The byte map of the recoding library, or false when the library or its
// procedure is missing.
bool libraryMap(int fromNumber, int toNumber, std::uint8_t map[256]) {
  const HMODULE library = WinLoadLibrary(NULLHANDLE, "XLTKIT");
  PFN entry = library != NULLHANDLE ? WinLoadProcedure(NULLHANDLE, library, "reCode") : nullptr;
  if (entry == nullptr) {
    if (library != NULLHANDLE) WinDeleteLibrary(NULLHANDLE, library);
    return false;
  }
  buildRecodeMap(reinterpret_cast<ReCodeFunction>(entry), fromNumber, toNumber, map);
  WinDeleteProcedure(NULLHANDLE, entry);
  WinDeleteLibrary(NULLHANDLE, library);
  return true;
}

RecodeReport reportOf(const std::uint8_t map[256], unsigned glyphs, const CodePageTable& fromTable,
                      const CodePageTable& toTable) {
  // Who ends up at each position: the later glyph wins, as in recodeGlyphs.
  int owner[256];
  for (int& o : owner) o = -1;
  for (unsigned i = 0; i < glyphs; ++i) owner[map[i]] = static_cast<int>(i);
  RecodeReport report;
  for (unsigned i = 1; i < glyphs; ++i) {
    const std::uint32_t u = fromTable.main[i];
    const Entry e{i, u, map[i], owner[map[i]] == static_cast<int>(i) ? -1 : owner[map[i]]};
    if (u != 0 && !resultHas(toTable, u))
      report.missing.push_back(e);
    else if (map[i] != i)
      report.moved.push_back(e);
  }
  return report;
}

std::string jsonList(const std::vector<Entry>& entries) {
  std::string text = "[";
  for (std::size_t k = 0; k < entries.size(); ++k) {
    const Entry& e = entries[k];
    char line[200];
    std::snprintf(line, sizeof line, "%s{\"from\": %u, \"char\": \"%s\", \"to\": %u, \"lost_to\": %d}",
                  k == 0 ? "" : ", ", e.code, e.u != 0 ? codePointText(e.u).c_str() : "", e.to,
                  e.lostTo);
    text += line;
  }
  return text + "]";
}

// "missing 0xFD U+00A4 ¤ -> 0xFD", "moved 0x80 U+0410 А -> 0xE1 (overwritten
// by the glyph of 0x..)".
void printEntries(const char* kind, const std::vector<Entry>& entries, const Streams& io) {
  for (const Entry& e : entries) {
    std::fprintf(io.out, "%s %s %s -> %s", kind, hexByte(e.code).c_str(), charText(e.u).c_str(),
                 hexByte(e.to).c_str());
    if (e.lostTo >= 0)
      std::fprintf(io.out, " (overwritten by the glyph of %s)",
                   hexByte(static_cast<unsigned>(e.lostTo)).c_str());
    std::fprintf(io.out, "\n");
  }
}

}  // namespace

int runRecode(int argc, char** argv, const Streams& io) {
  Arguments args;
  int code = kExitOk;
  if (!parseArguments(argc, argv, kInfo, {"--offset", "--width", "--height", "--from", "--to", "-o"},
                      {"--report", "--json", "--dry-run"}, &args, &code, io))
    return code;
  if (args.positional.size() != 1) return usageError(kInfo, io, "one FILE is required");
  ShapeOptions options;
  if (!parseShapeOptions(args, kInfo, io, &options, &code)) return code;
  CodePage from = CodePage::None, to = CodePage::None;
  int fromNumber = 0, toNumber = 0;
  if (!recodePage(args, "--from", &from, &fromNumber, io, &code)) return code;
  if (!recodePage(args, "--to", &to, &toNumber, io, &code)) return code;
  if (from == to) return usageError(kInfo, io, "--from and --to name the same code page");
  const std::string& path = args.positional[0];
  if (const std::string* outName = args.value("-o");
      outName != nullptr && !outputIsNoInput(kInfo, io, *outName, {path}, &code))
    return code;
  FontInput input;
  std::string error;
  if (!readFontInput(path, &input, &error)) return failure(kInfo, io, error);
  std::vector<std::uint8_t>& data = input.bytes;
  std::uint32_t offset = 0;
  GlyphShape shape;
  if (!resolveShape(options, input, false, kInfo, io, &offset, &shape, &code)) return code;

  std::uint8_t map[256];
  if (!libraryMap(fromNumber, toNumber, map))
    return failure(kInfo, io, "the recoding library libxltkit.so is not in the program's folders");
  std::vector<std::uint8_t> result = data;
  const unsigned glyphs = recodeGlyphs(result.data(), static_cast<std::uint32_t>(result.size()),
                                       offset, shape.glyphBytes(), map);
  if (glyphs == 0)
    return failure(kInfo, io, "no whole glyph of the font at offset " + std::to_string(offset) +
                                  " lies inside '" + path + "'");
  CodePageTable fromTable, toTable;
  if (!loadCodePageTable(from, &fromTable) || !loadCodePageTable(to, &toTable))
    return failure(kInfo, io, "the system's iconv lacks one of the code pages");
  const RecodeReport report = reportOf(map, glyphs, fromTable, toTable);
  std::size_t changed = 0;
  for (std::size_t i = 0; i < data.size(); ++i) changed += data[i] != result[i];

  const std::string* outName = args.value("-o");
  const std::string& out = outName != nullptr ? *outName : path;
  const bool dryRun = args.has("--dry-run");
  const bool write = changed > 0 || outName != nullptr;
  if (write && !dryRun && !saveFontOutput(out, result, input.gzip, &error))
    return failure(kInfo, io, error);

  if (args.has("--json")) {
    std::fprintf(io.out,
                 "{\"from\": \"%s\", \"to\": \"%s\", \"glyphs\": %u, \"changed_bytes\": %zu, "
                 "%s, \"written\": %s, \"missing\": %s, \"moved\": %s}\n",
                 codePageName(from), codePageName(to), glyphs, changed, jsonNameField("output", out).c_str(),
                 write && !dryRun ? "true" : "false", jsonList(report.missing).c_str(),
                 jsonList(report.moved).c_str());
    return kExitOk;
  }
  std::fprintf(io.out, "recoded %u glyphs from %s to %s: %zu moved, %zu characters lacking in %s; "
               "%s %s\n",
               glyphs, codePageName(from), codePageName(to), report.moved.size(),
               report.missing.size(), codePageName(to),
               !write ? "nothing to write to" : dryRun ? "would write" : "wrote", out.c_str());
  if (args.has("--report")) {
    printEntries("missing", report.missing, io);
    printEntries("moved", report.moved, io);
  }
  return kExitOk;
}

}  // namespace tool
