// pmvexa-tool export: the 8xN font at an offset of a file to a PSF2, BDF,
// PNG or raw file, by the output's extension.
#include <cstdio>

#include "core/interchange/font_exchange.h"
#include "cli/same_file.h"
#include "cli/tool_io.h"

namespace tool {
namespace {

const CommandInfo kInfo = {
    "export", "FILE [--offset N --height H [--width 8]] [--codepage CP] [--dry-run] [--json] OUT",
    "Writes the 256 glyphs of H rows at byte offset N of FILE to OUT, in the format\n"
    "that OUT's extension names: .psf a PSF2 font with a Unicode table, .bdf a BDF 2.1\n"
    "font, .png a picture of the 16x16 glyph sheet, anything else the raw bytes.\n"
    "Glyph bytes past the end of FILE are written as zeros (a warning says so).\n"
    "  --codepage CP  the code page of the glyphs, for the PSF Unicode table and the\n"
    "                 BDF encodings (437, 850, 855, 866, 1251, koi8-r, iso-8859-5,\n"
    "                 mac-cyrillic, none; default none)\n"
    "  --dry-run      say what would be written, write nothing\n"
    "  --json         the result as a JSON object\n"
    "A PSF1 or PSF2 FILE, plain or gzip, gives N and H from its header (its first\n"
    "256 glyphs). Only 8-wide glyphs are exported.\n"};

}  // namespace

int runExport(int argc, char** argv, const Streams& io) {
  Arguments args;
  int code = kExitOk;
  if (!parseArguments(argc, argv, kInfo, {"--offset", "--width", "--height", "--codepage"},
                      {"--dry-run", "--json"}, &args, &code, io))
    return code;
  if (args.positional.size() != 2) return usageError(kInfo, io, "FILE and OUT are required");
  const std::string& in = args.positional[0];
  const std::string& out = args.positional[1];
  if (!outputIsNoInput(kInfo, io, out, {in}, &code)) return code;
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
  if (!resolveShape(options, input, true, kInfo, io, &offset, &shape, &code)) return code;
  const int height = shape.height;
  if (offset >= data.size())
    return failure(kInfo, io, "offset " + std::to_string(offset) + " lies past the end of '" +
                                  in + "' (" + std::to_string(data.size()) + " bytes)");
  const std::uint64_t blockEnd = std::uint64_t{offset} + 256u * static_cast<unsigned>(height);
  if (blockEnd > data.size())
    std::fprintf(io.err, "pmvexa-tool export: the font runs %llu bytes past the end of '%s'; "
                 "they are written as zeros\n",
                 static_cast<unsigned long long>(blockEnd - data.size()), in.c_str());

  CodePageTable table;
  if (!loadCodePageTable(page, &table))
    return failure(kInfo, io, std::string("the system's iconv lacks ") + codePageIconvName(page));
  const ExportFormat format = exportFormatForName(out.c_str());
  const std::vector<std::uint8_t> block =
      fontBlock(data.data(), static_cast<std::uint32_t>(data.size()), offset, height);
  std::vector<std::uint8_t> file;
  if (format == ExportFormat::Raw) {
    // The whole font, the bytes past the end of FILE as zeros.
    file = block;
  } else {
    file = exportFontFile(format, block.data(), height, table, out.c_str());
  }
  const bool dryRun = args.has("--dry-run");
  if (!dryRun && !saveFile(out, file, &error)) return failure(kInfo, io, error);
  if (args.has("--json")) {
    std::fprintf(io.out,
                 "{%s, \"format\": \"%s\", \"bytes\": %zu, \"codepage\": \"%s\", "
                 "\"written\": %s}\n",
                 jsonNameField("output", out).c_str(), exportFormatName(format), file.size(),
                 codePageName(page), dryRun ? "false" : "true");
  } else {
    std::fprintf(io.out, "%s %s: %s, %zu bytes, code page %s\n", dryRun ? "would write" : "wrote",
                 out.c_str(), exportFormatName(format), file.size(), codePageName(page));
  }
  return kExitOk;
}

}  // namespace tool
