// pmvexa-tool recode: the glyphs of an 8xN font moved from the order of one
// Cyrillic code page to another's, through the recoding library.
#include <cstdio>
#include <cstring>

#include <algorithm>

#include "core/charmap/psf_characters.h"
#include "core/tools/recoding_logic.h"
#include "platform/system/pm_system.h"
#include "cli/tool_output.h"

namespace tool {
namespace {

// Reorders the glyphs of a font from one Cyrillic code page to another, using a 256-byte map
// obtained from a library loaded at run time. runRecode calls parse, compute and print in turn and
// stops at the first that returns false, with the exit code already stored. compute applies the
// map to a copy of the file's bytes, moves a PSF's Unicode table by the same map, builds the
// report and writes last. The untouched original is kept for counting what changed.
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
    "as the same kind of file; its Unicode table moves with the glyphs, so each\n"
    "character still names the glyph that draws it.\n"
    "  --report     list, one a line, the characters of --from that --to lacks and\n"
    "               where their glyphs went, then every glyph that moved\n"
    "  --json       the report as a JSON object\n"
    "  -o OUTFILE   write the result there; FILE is left alone\n"
    "  --dry-run    say what would change, write nothing\n",
    true};

// Accepts a name only if it parses as a code page and the recoding library has a number for it;
// codePageRecodeNumber returns 0 for a page that the library does not cover. *number is set only
// on success.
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

// A linear search over all 256 codes, run once for each glyph that has a character. That is at
// most 255 searches a report, so no reverse index is kept.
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
  // The code of the glyph that ended up at "to" in this one's stead, or -1 if this glyph holds the
  // place itself.
  int lostTo;
};

// The characters of --from that --to lacks, and the other glyphs that move.
struct RecodeReport {
  // A lacking character is listed here whether or not its glyph moved, and then not in "moved" as
  // well. The moved list is therefore not a full list of changed positions.
  std::vector<Entry> missing;
  std::vector<Entry> moved;
};

// The byte map of the recoding library, or false when the library or its
// procedure is missing.
bool libraryMap(int fromNumber, int toNumber, std::uint8_t map[256]) {
  // The map is meaningful only after a return of true; on failure it is left unwritten, and the
  // caller's array is uninitialized.
  const HMODULE library = WinLoadLibrary(NULLHANDLE, "XLTKIT");
  PFN entry = library != NULLHANDLE ? WinLoadProcedure(NULLHANDLE, library, "reCode") : nullptr;
  if (entry == nullptr) {
    if (library != NULLHANDLE) WinDeleteLibrary(NULLHANDLE, library);
    return false;
  }
  // The map has to be built while the library is loaded, since entry points into it. Afterwards
  // the bytes stand on their own, so the procedure and then the library can be released.
  buildRecodeMap(reinterpret_cast<ReCodeFunction>(entry), fromNumber, toNumber, map);
  WinDeleteProcedure(NULLHANDLE, entry);
  WinDeleteLibrary(NULLHANDLE, library);
  return true;
}

RecodeReport reportOf(const std::uint8_t map[256], unsigned glyphs, const CodePageTable& fromTable,
                      const CodePageTable& toTable) {
  // Who ends up at each position: the later glyph wins, as in recodeGlyphs.
  int owner[256];
  // -1 marks a position that no glyph goes to. The arrays have 256 entries, so glyphs must not
  // exceed 256.
  for (int& o : owner) o = -1;
  for (unsigned i = 0; i < glyphs; ++i) owner[map[i]] = static_cast<int>(i);
  RecodeReport report;
  // Starts at 1, so code 0 gets no entry of its own, although it took part in the owner pass above
  // and can still appear as another glyph's lostTo.
  for (unsigned i = 1; i < glyphs; ++i) {
    const std::uint32_t u = fromTable.main[i];
    // If map[5] and map[9] are both 9, owner[9] ends as 9, the later one. The entry for 5 then has
    // to 9 and lostTo 9, while the entry for 9 has lostTo -1.
    const Entry e{i, u, map[i], owner[map[i]] == static_cast<int>(i) ? -1 : owner[map[i]]};
    // A code without a character (u is 0) cannot be lacking in the other page, so it is listed
    // only if its glyph moves. A glyph that stays and whose character exists in --to appears in
    // neither list.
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
    // snprintf cuts off anything beyond the buffer instead of overrunning it. An entry is far
    // shorter, for example {"from": 128, "char": "U+0410", "to": 225, "lost_to": -1}.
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

// A PSF's table follows its glyphs: glyph i's characters go where the
// glyph went (its first 256 glyphs move, the others stay).
bool moveTableWithGlyphs(const PsfHeader& layout, const std::uint8_t map[256],
                         std::vector<std::uint8_t>* content, std::string* error) {
  GlyphCharacters characters;
  PsfTableSpan span;
  Reason reason;
  // The map covers 256 glyphs, so a table that describes fewer is refused along with one that
  // cannot be read.
  if (!readPsfCharacters(content->data(), content->size(), layout, &characters, &span, &reason) ||
      glyphCount(characters) < 256) {
    *error = "the font's Unicode table is damaged";
    return false;
  }
  // Widens the byte map to the vector of ints that moveGlyphCharacters takes: target[i] is the new
  // index of glyph i.
  std::vector<int> target(256);
  for (int i = 0; i < 256; ++i) target[static_cast<std::size_t>(i)] = map[i];
  moveGlyphCharacters(&characters, target);
  // The rewritten table may differ in length, so content can grow or shrink here. Pointers into it
  // from before this call must not be used after it.
  if (!replacePsfCharacters(content, layout, characters, &reason)) {
    *error = "the font's Unicode table cannot be written again";
    return false;
  }
  return true;
}


struct Request {
  std::string path;  // FILE
  const std::string* outName = nullptr;
  Output output;
  ShapeOptions options;
  CodePage from = CodePage::None, to = CodePage::None;
  int fromNumber = 0, toNumber = 0;  // the recoding library's numbers
  bool report = false;
  bool json = false;
  bool dryRun = false;
};

struct Result {
  unsigned glyphs = 0;
  std::size_t changed = 0;  // bytes
  bool write = false;
  RecodeReport report;
};

bool parse(int argc, char** argv, const Streams& io, Arguments* args, Request* request, int* code) {
  if (!parseArguments(argc, argv, kInfo, {"--offset", "--width", "--height", "--from", "--to", "-o"},
                      {"--report", "--json", "--dry-run"}, args, code, io))
    return false;
  if (args->positional.size() != 1) {
    *code = usageError(kInfo, io, "one FILE is required");
    return false;
  }
  if (!parseShapeOptions(*args, kInfo, io, &request->options, code)) return false;
  if (!recodePage(*args, "--from", &request->from, &request->fromNumber, io, code)) return false;
  if (!recodePage(*args, "--to", &request->to, &request->toNumber, io, code)) return false;
  // Compares the parsed pages rather than the text, so two spellings of one code page are caught
  // as well.
  if (request->from == request->to) {
    *code = usageError(kInfo, io, "--from and --to name the same code page");
    return false;
  }
  request->path = args->positional[0];
  request->outName = args->value("-o");
  request->report = args->has("--report");
  request->json = args->has("--json");
  request->dryRun = args->has("--dry-run");
  // Without -o the output is FILE itself, so the list of paths to keep clear of is empty; with -o
  // it holds FILE. This comes last, when the other arguments have been accepted.
  return claimOutput(kInfo, io, *args, request->outName != nullptr ? *request->outName : request->path,
                     request->outName != nullptr ? std::vector<std::string>{request->path}
                                                 : std::vector<std::string>{},
                     &request->output, code);
}

// Reads FILE, moves its glyphs and writes the result where a byte changed
// or -o names a file.
bool compute(const Request& request, const Streams& io, Result* r, int* code) {
  FontInput input;
  std::string error;
  if (!readFontInput(request.path, &input, &error)) {
    *code = failure(kInfo, io, error);
    return false;
  }
  const std::vector<std::uint8_t>& data = input.bytes;
  std::uint32_t offset = 0;
  GlyphShape shape;
  if (!resolveShape(request.options, input, false, kInfo, io, &offset, &shape, code)) return false;
  std::uint8_t map[256];
  if (!libraryMap(request.fromNumber, request.toNumber, map)) {
    *code = failure(kInfo, io, "the recoding library libxltkit.so is not in the program's folders");
    return false;
  }
  // The glyphs are moved in this copy. data stays as it was read, because the byte count below
  // compares the two.
  std::vector<std::uint8_t> result = data;
  r->glyphs = recodeGlyphs(result.data(), static_cast<std::uint32_t>(result.size()), offset,
                           shape.glyphBytes(), map);
  if (r->glyphs == 0) {
    *code = failure(kInfo, io, "no whole glyph of the font at offset " + std::to_string(offset) +
                                   " lies inside '" + request.path + "'");
    return false;
  }
  // Only a PSF with a Unicode table needs this. Without it the table would go on naming the old
  // positions, and characters would show the wrong glyphs.
  if (input.layout.kind != PsfKind::None && input.layout.hasTable &&
      !moveTableWithGlyphs(input.layout, map, &result, &error)) {
    *code = failure(kInfo, io, error);
    return false;
  }
  // These tables serve the report alone, the glyphs having been moved by the library's map.
  // Loading them before the write means that a missing code page fails with no file touched.
  CodePageTable fromTable, toTable;
  if (!loadCodePageTable(request.from, &fromTable) || !loadCodePageTable(request.to, &toTable)) {
    *code = failure(kInfo, io, "the system's iconv lacks one of the code pages");
    return false;
  }
  r->report = reportOf(map, r->glyphs, fromTable, toTable);
  // Each comparison adds 0 or 1. Only the common length is compared, as the table may have changed
  // the size of result.
  for (std::size_t i = 0; i < std::min(data.size(), result.size()); ++i)
    r->changed += data[i] != result[i];
  // A difference in length counts as one more change, however large it is. It makes changed
  // nonzero even if the common part is identical, so the new table is still written.
  if (data.size() != result.size()) r->changed += 1;  // a table of another length
  r->write = r->changed > 0 || request.outName != nullptr;
  if (!r->write || request.dryRun) return true;
  return writeOutput(kInfo, io, request.output, result, input.packing, code);
}

void print(const Request& request, const Result& r, const Streams& io) {
  const std::string& out = request.output.path();
  if (request.json) {
    // Both lists are always part of the JSON object; --report matters only for the text form.
    std::fprintf(io.out,
                 "{\"from\": \"%s\", \"to\": \"%s\", \"glyphs\": %u, \"changed_bytes\": %zu, "
                 "%s, \"written\": %s, \"missing\": %s, \"moved\": %s}\n",
                 codePageName(request.from), codePageName(request.to), r.glyphs, r.changed,
                 jsonNameField("output", out).c_str(), r.write && !request.dryRun ? "true" : "false",
                 jsonList(r.report.missing).c_str(), jsonList(r.report.moved).c_str());
    return;
  }
  // The first count is the length of the moved list, so glyphs that moved but whose character is
  // lacking are counted only in the second number.
  std::fprintf(io.out, "recoded %u glyphs from %s to %s: %zu moved, %zu characters lacking in %s; "
               "%s %s\n",
               r.glyphs, codePageName(request.from), codePageName(request.to), r.report.moved.size(),
               r.report.missing.size(), codePageName(request.to),
               !r.write ? "nothing to write to" : request.dryRun ? "would write" : "wrote", out.c_str());
  if (request.report) {
    printEntries("missing", r.report.missing, io);
    printEntries("moved", r.report.moved, io);
  }
}

}  // namespace

// Parse the arguments, recode and write, print the report.
int runRecode(int argc, char** argv, const Streams& io) {
  // Declared before request and alive until the return, as request.outName holds the pointer that
  // args.value gave and compute still reads it.
  Arguments args;
  Request request;
  int code = kExitOk;
  if (!parse(argc, argv, io, &args, &request, &code)) return code;
  Result result;
  if (!compute(request, io, &result, &code)) return code;
  print(request, result, io);
  return kExitOk;
}

}  // namespace tool
