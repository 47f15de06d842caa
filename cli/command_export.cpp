// pmvexa-tool export: the font at an offset of a file to a PSF, BDF, PNG, C
// or raw file, by the output's name.
#include <cstdio>

#include "core/interchange/font_exchange.h"
#include "cli/tool_output.h"
#include "resources/reason_english.h"

namespace tool {
namespace {

const CommandInfo kInfo = {
    "export",
    "FILE [--offset N --height H [--width W]] [--glyphs 256|512] [--codepage CP] [--psf1] "
    "[--equivalents] [--dry-run] [--json] OUT",
    "Writes the 256 (or 512) glyphs of W x H pixels at byte offset N of FILE to OUT, in\n"
    "the format that OUT's name asks for: .psf a PSF2 font with a Unicode table (PSF1\n"
    "with --psf1), .bdf a BDF 2.1 font, .psf.gz and .bdf.gz the same compressed,\n"
    ".c or .h a C array, .png a picture of the 16x16 glyph sheet, anything else the\n"
    "raw bytes. Glyph bytes past the end of FILE are written as zeros (a warning\n"
    "says so).\n"
    "  --width W      the glyph width in pixels (default 8)\n"
    "  --glyphs 512   a 512-glyph font (the glyphs past 256 have no character)\n"
    "  --codepage CP  the code page of the glyphs, for the PSF Unicode table, the\n"
    "                 BDF encodings and the C comments (437, 850, 855, 866, 1251,\n"
    "                 koi8-r, iso-8859-5, mac-cyrillic, none; default none)\n"
    "  --psf1         a .psf in PSF1 (8 pixels wide only)\n"
    "  --equivalents  add to the PSF Unicode table the characters the console\n"
    "                 tools add: kbd's table of the code page and console-setup's\n"
    "                 standard.equivalents, where installed\n"
    "  --dry-run      say what would be written, write nothing\n"
    "  --json         the result as a JSON object\n"
    "A PSF1 or PSF2 FILE, plain or gzip, gives N, W, H and the glyph count from its\n"
    "header (--glyphs 256 writes its first 256 glyphs).\n",
    true};

}  // namespace

int runExport(int argc, char** argv, const Streams& io) {
  Arguments args;
  int code = kExitOk;
  if (!parseArguments(argc, argv, kInfo, {"--offset", "--width", "--height", "--glyphs", "--codepage"},
                      {"--psf1", "--equivalents", "--dry-run", "--json"}, &args, &code, io))
    return code;
  if (args.positional.size() != 2) return usageError(kInfo, io, "FILE and OUT are required");
  const std::string& in = args.positional[0];
  const std::string& out = args.positional[1];
  Output output;
  if (!claimOutput(kInfo, io, args, out, {in}, &output, &code)) return code;
  ShapeOptions options;
  CodePage page = CodePage::None;
  if (!parseShapeOptions(args, kInfo, io, &options, &code)) return code;
  if (!codePageOption(args, "--codepage", kInfo, io, &page, &code)) return code;
  FontInput input;
  std::string error;
  if (!readFontInput(in, &input, &error)) return failure(kInfo, io, error);
  const std::vector<std::uint8_t>& data = input.bytes;
  std::uint32_t offset = 0;
  GlyphShape shape;
  // Every writer takes glyphs of any width.
  if (!resolveShape(options, input, false, kInfo, io, &offset, &shape, &code)) return code;
  // A PSF font read by its header is written whole, as import fills it.
  if (input.layout.kind != PsfKind::None && !options.given) shape.count = input.layout.shape.count;
  if (const std::string* g = args.value("--glyphs")) {
    if (*g != "256" && *g != "512") return usageError(kInfo, io, "--glyphs is 256 or 512");
    shape.count = *g == "512" ? 512 : 256;
  }
  if (offset >= data.size())
    return failure(kInfo, io, "offset " + std::to_string(offset) + " lies past the end of '" +
                                  in + "' (" + std::to_string(data.size()) + " bytes)");
  const std::uint64_t blockEnd = std::uint64_t{offset} + shape.fontBytes();
  if (blockEnd > data.size())
    std::fprintf(io.err, "pmvexa-tool export: the font runs %llu bytes past the end of '%s'; "
                 "they are written as zeros\n",
                 static_cast<unsigned long long>(blockEnd - data.size()), in.c_str());

  CodePageTable table;
  if (!loadCodePageTable(page, &table))
    return failure(kInfo, io, std::string("the system's iconv lacks ") + codePageIconvName(page));
  const ExportFormat format = exportFormatForName(out.c_str(), args.has("--psf1"));
  if (args.has("--psf1") && format != ExportFormat::Psf1)
    return usageError(kInfo, io, "--psf1 needs a .psf or .psf.gz output");
  Equivalents equivalents;
  ExportOptions exportOptions;
  exportOptions.psf1 = args.has("--psf1");
  if (args.has("--equivalents")) {
    loadEquivalents(page, table, &equivalents);
    exportOptions.equivalents = &equivalents;
  }
  const std::vector<std::uint8_t> block =
      fontBlock(data.data(), static_cast<std::uint32_t>(data.size()), offset, shape);
  std::vector<std::uint8_t> file;
  if (format == ExportFormat::Raw) {
    // The whole font, the bytes past the end of FILE as zeros.
    file = block;
  } else if (Reason why; !exportFontFile(format, block.data(), shape, table, out.c_str(),
                                         exportOptions, &file, &why)) {
    return failure(kInfo, io, englishReasonText(why));
  }
  const bool dryRun = args.has("--dry-run");
  if (!dryRun && !writeOutput(kInfo, io, output, file, false, &code)) return code;
  const std::string formatText =
      std::string(exportFormatName(format)) + (exportNameIsGzip(out.c_str()) ? ", gzip" : "");
  if (args.has("--json")) {
    std::fprintf(io.out,
                 "{%s, \"format\": \"%s\", \"bytes\": %zu, \"codepage\": \"%s\", "
                 "\"written\": %s}\n",
                 jsonNameField("output", out).c_str(), formatText.c_str(), file.size(), codePageName(page),
                 dryRun ? "false" : "true");
  } else {
    std::fprintf(io.out, "%s %s: %s, %zu bytes, code page %s\n", dryRun ? "would write" : "wrote",
                 out.c_str(), formatText.c_str(), file.size(), codePageName(page));
  }
  return kExitOk;
}

}  // namespace tool
