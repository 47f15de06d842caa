// pmvexa-tool table: the characters of each glyph of a font file, in the
// text form of kbd's psfxtable; with --set, a PSF written with a new table
// (psfaddtable's job).
#include <cstdio>

#include "core/charmap/glyph_characters.h"
#include "core/charmap/psf_characters.h"
#include "core/interchange/font_formats.h"
#include "cli/tool_io.h"
#include "cli/tool_output.h"
#include "resources/reason_english.h"

namespace tool {
namespace {

// Name, synopsis and help text, handed to the argument parser and to every error report here. A
// new option has to be added both to this text and to the lists in runTable.
const CommandInfo kInfo = {
    "table",
    "FILE [--json] | FILE --set TABLE -o OUT [--json] [--dry-run]",
    "Prints the characters of each glyph of font file FILE (PSF1, PSF2, BDF or\n"
    "PCF, plain or gzip) as kbd's psfxtable writes them: one line a glyph,\n"
    "\"0x041\\tU+0041 U+0391 U+0410\", a sequence's code points joined by \", \".\n"
    "  --set TABLE  write the PSF FILE to OUT with the characters of TABLE\n"
    "               instead of its own (a psfxtable or psfaddtable text file:\n"
    "               \"<glyph> <character>...\", glyph and character ranges such as\n"
    "               \"0x20-0x7e idem\" or \"0x80-0x9f U+0410-U+042F\", sequences\n"
    "               \"U+0041,U+0301\", '#' comments); a PSF without a table gets\n"
    "               one. As with psfaddtable, a character may be given to several\n"
    "               glyphs.\n"
    "  -o OUT       where --set writes; FILE is left alone\n"
    "  --json       the table as a JSON object: {\"glyphs\": N, \"characters\":\n"
    "               [[\"U+0041\", \"U+0041 U+0301\"], ...]}, or what --set wrote\n"
    "  --dry-run    with --set: say what would be written, write nothing\n"};

// Builds one inner array per glyph and one string per character or sequence. A glyph with A and
// the sequence A plus U+0301 becomes ["U+0041", "U+0041 U+0301"]; a glyph without characters
// becomes [], so positions still match glyph numbers.
std::string jsonTable(const GlyphCharacters& characters) {
  std::string text = "[";
  for (std::size_t g = 0; g < characters.glyphs.size(); ++g) {
    text += g == 0 ? "[" : ", [";
    bool first = true;
    for (const auto& c : characters.glyphs[g]) {
      std::string points;
      for (std::size_t i = 0; i < c.size(); ++i) points += (i == 0 ? "" : " ") + ::codePointText(c[i]);
      text += (first ? "" : ", ") + jsonString(points);
      first = false;
    }
    text += "]";
  }
  return text + "]";
}

// Either output form is made from the same GlyphCharacters, and nothing is printed to io.out until
// the font has been read in full.
int printTable(const std::string& path, bool json, const Streams& io) {
  std::vector<std::uint8_t> bytes;
  std::string error;
  if (!readFile(path, &bytes, &error)) return failure(kInfo, io, error);
  FontGlyphs font;
  if (Reason why; !readFontFile(bytes.data(), bytes.size(), ReadRequest{}, &font, &why))
    return failure(kInfo, io, "'" + path + "': " + englishReasonText(why));
  // Has to come before the lists are combined, since the table is built from the font as this call
  // leaves it.
  giveFontItsCharset(&font);
  const GlyphCharacters characters = charactersFromLists(font.chars, font.psf.sequences);
  if (json) {
    std::fprintf(io.out, "{%s, \"glyphs\": %zu, \"characters\": %s}\n",
                 jsonNameField("file", path).c_str(), glyphCount(characters),
                 jsonTable(characters).c_str());
    return kExitOk;
  }
  std::fputs(formatCharacterTable(characters).c_str(), io.out);
  return kExitOk;
}

// Every check of the font and the table comes before writeOutput, so a bad table line or a failed
// replacement ends the command with no content written.
int setTable(const Arguments& args, const Streams& io) {
  const std::string& path = args.positional[0];
  // Dereferenced below without a test: runTable comes here only when --set was given.
  const std::string* tableName = args.value("--set");
  const std::string* outName = args.value("-o");
  if (outName == nullptr) return usageError(kInfo, io, "--set needs -o OUT");
  int code = kExitOk;
  Output output;
  if (!claimOutput(kInfo, io, args, *outName, {path, *tableName}, &output, &code)) return code;
  FontInput input;
  std::string error;
  if (!readFontInput(path, &input, &error)) return failure(kInfo, io, error);
  // Narrower than printTable, which also takes BDF and PCF: the new table is put into the PSF
  // bytes themselves.
  if (input.layout.kind == PsfKind::None)
    return failure(kInfo, io, "'" + path + "' is no PSF font: only a PSF carries a table");
  std::vector<std::uint8_t> text;
  if (!readFile(*tableName, &text, &error)) return failure(kInfo, io, error);
  GlyphCharacters characters;
  std::size_t badLine = 0;
  // The font's own glyph count goes to the parser and into the error message, so the table is
  // judged against this font.
  const std::size_t count = static_cast<std::size_t>(input.layout.shape.count);
  if (!parseCharacterTable(std::string(text.begin(), text.end()), count, &characters, &badLine))
    return failure(kInfo, io, "'" + *tableName + "' line " + std::to_string(badLine) +
                                  ": not \"<glyph> <character>...\" for a font of " +
                                  std::to_string(count) + " glyphs");
  // The edit is made on a copy, guided by the layout found in the unedited bytes. The packing read
  // with the input travels separately to writeOutput.
  std::vector<std::uint8_t> content = input.bytes;
  if (Reason why; !replacePsfCharacters(&content, input.layout, characters, &why))
    return failure(kInfo, io, "'" + path + "': " + englishReasonText(why));
  const bool dryRun = args.has("--dry-run");
  // A dry run skips only this call, so it still reports the errors of reading, parsing and
  // replacing, and the same counts.
  if (!dryRun && !writeOutput(kInfo, io, output, content, input.packing, &code)) return code;
  // Counts list entries, not distinct characters: one given to two glyphs adds 2, and a sequence
  // of several code points adds 1.
  std::size_t total = 0;
  for (const auto& list : characters.glyphs) total += list.size();
  if (args.has("--json")) {
    std::fprintf(io.out, "{%s, \"glyphs\": %zu, \"characters\": %zu, \"written\": %s}\n",
                 jsonNameField("output", *outName).c_str(), count, total,
                 dryRun ? "false" : "true");
    return kExitOk;
  }
  std::fprintf(io.out, "%s %s: %s, %zu glyphs with %zu characters\n",
               dryRun ? "would write" : "wrote", outName->c_str(),
               psfKindName(input.layout.kind), count, total);
  return kExitOk;
}

}  // namespace

// The presence of --set alone chooses between printing and writing.
int runTable(int argc, char** argv, const Streams& io) {
  Arguments args;
  int code = kExitOk;
  if (!parseArguments(argc, argv, kInfo, {"--set", "-o"}, {"--json", "--dry-run"}, &args, &code, io))
    return code;
  if (args.positional.size() != 1) return usageError(kInfo, io, "one FILE is required");
  if (args.value("--set") == nullptr) {
    // Without --set these two would have no effect, so they are refused instead of being silently
    // ignored.
    if (args.value("-o") != nullptr || args.has("--dry-run"))
      return usageError(kInfo, io, "-o and --dry-run go with --set");
    return printTable(args.positional[0], args.has("--json"), io);
  }
  return setTable(args, io);
}

}  // namespace tool
