// What the commands of pmvexa-tool share: their argument grammar, whole-file
// reading (writing: tool_output.h), code-page tables, messages.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/document/font_document.h"
#include "core/font/glyph_shape.h"
#include "core/interchange/code_pages.h"
#include "cli/json_text.h"
#include "cli/tool_command.h"
#include "core/interchange/font_exchange.h"

namespace tool {

// One command's arguments: words starting with "-" are options; those in
// `valued` take the next word as their value.
struct Arguments {
  std::vector<std::string> positional;
  std::vector<std::pair<std::string, std::string>> options;  // name, value ("" for flags)

  bool has(const char* name) const;
  const std::string* value(const char* name) const;
};

struct CommandInfo {
  const char* name;
  const char* synopsis;
  const char* help;  // the body of --help, lines ending in "\n"
  // A command that writes files: it takes --no-backup, and its help says so.
  bool writes = false;
};

// Parses argv[1..argc) of a command. Unknown options, a missing value, a
// repeated option and --help are answered here: the result is then false
// and *exitCode what the command returns.
bool parseArguments(int argc, char** argv, const CommandInfo& info,
                    const std::vector<std::string>& valued,
                    const std::vector<std::string>& flags, Arguments* args, int* exitCode,
                    const Streams& io);

// A usage error: the message and the synopsis on stderr; returns kExitUsage.
int usageError(const CommandInfo& info, const Streams& io, const std::string& message);
// A failure: "pmvexa-tool NAME: message" on stderr; returns kExitFailure.
int failure(const CommandInfo& info, const Streams& io, const std::string& message);

// Decimal or 0x-hexadecimal, without sign, below 2^32.
bool parseUnsigned(const std::string& text, std::uint32_t* value);
// A file read by its content: a PSF1 or PSF2 font, plain or compressed
// (gzip, xz, ...), gives its decompressed bytes and its header; any other
// file its bytes.
struct FontInput {
  std::vector<std::uint8_t> bytes;
  Packing packing = Packing::None;
  PsfHeader layout;  // kind None for raw bytes
};
// False with a message for an unreadable file and for a damaged PSF
// header or compressed stream, or a PSF font that import and convert refuse.
bool readFontInput(const std::string& path, FontInput* input, std::string* error);
// The one PSF rule of every command: a file read as a PSF font (its header,
// plain or gzip) is refused where the font reader of import and convert
// refuses it (a PSF1 mode byte above 0x04, a damaged Unicode table, ...).
// Read::Refused with the reason then; else what readFontDocument says.
DocumentRead readFontDocumentChecked(const std::uint8_t* data, std::size_t size,
                                     FontDocument* document, Reason* why);
// A font file to take glyphs from: its bytes, decompressed when it is a
// gzip stream; its format is left to the reader of font files.
bool readGlyphSource(const std::string& path, std::vector<std::uint8_t>* bytes, std::string* error);
// --offset, --width (default 8) and --height of the font to work on, read
// before the file: numbers checked, --offset and --height given both or
// neither (a usage error otherwise).
struct ShapeOptions {
  bool given = false;  // --offset and --height
  std::uint32_t offset = 0;
  int width = 0;       // 0: not given
  int height = 0;
};
bool parseShapeOptions(const Arguments& args, const CommandInfo& info, const Streams& io,
                       ShapeOptions* options, int* exitCode);
// The font to work on: what the options give; where they give nothing, a
// PSF input's glyphs and header shape. Raw bytes without --offset and
// --height are a usage error. The count is always 256: the commands work
// on the 256 glyphs at the offset. eightWide: any other width is a usage
// error (the commands that read and write 8-wide glyphs only).
bool resolveShape(const ShapeOptions& options, const FontInput& input, bool eightWide,
                  const CommandInfo& info, const Streams& io, std::uint32_t* offset,
                  GlyphShape* shape, int* exitCode);

// --codepage (or another option name): None when absent, a usage error
// listing the known names when unknown.
bool codePageOption(const Arguments& args, const char* option, const CommandInfo& info,
                    const Streams& io, CodePage* page, int* exitCode);

// The whole file; false with a message for a missing, unreadable or empty
// file, or one of 4 GiB or more, with the system's reason.
bool readFile(const std::string& path, std::vector<std::uint8_t>* bytes, std::string* error);
// The system's text for an error number.
std::string systemReason(unsigned long error);

// --width: 8 when absent, 1 to 32, a usage error otherwise.
bool widthOption(const Arguments& args, const CommandInfo& info, const Streams& io, int* width,
                 int* exitCode);

// The table of a code page (empty for None); false when iconv lacks it.
bool loadCodePageTable(CodePage page, CodePageTable* table);
// loadCodePageTable as a font reader wants it, for legacy X11 charsets.
CodePageLoader codePageLoader();
// A BDF or PCF font in a legacy 8-bit charset: its glyphs get the
// characters of their bytes (a built-in code page, else any charset the
// system's iconv knows) and stand at their bytes, 256 glyphs. Unicode fonts
// and others stay as they are. False when iconv does not know the charset
// (the glyphs then stand at their bytes without characters).
bool giveFontItsCharset(FontGlyphs* font);
// The console tools' equivalents for a code page from the installed data
// files; the paths used.
std::vector<std::string> loadEquivalents(CodePage page, const CodePageTable& table,
                                         Equivalents* equivalents);

std::string hexByte(unsigned value);       // "0x4F"
std::string codePointText(std::uint32_t u);  // "U+0401"
std::string utf8Of(std::uint32_t u);

}  // namespace tool
