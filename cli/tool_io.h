// What the commands of pmvexa-tool share: their argument grammar, whole-file
// reading and the program's own atomic save, code-page tables, messages.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/interchange/code_pages.h"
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
// --offset and --height, both required: a usage error otherwise.
bool offsetAndHeight(const Arguments& args, const CommandInfo& info, const Streams& io,
                     std::uint32_t* offset, int* height, int* exitCode);
// --codepage (or another option name): None when absent, a usage error
// listing the known names when unknown.
bool codePageOption(const Arguments& args, const char* option, const CommandInfo& info,
                    const Streams& io, CodePage* page, int* exitCode);

// The whole file; false with a message for a missing, unreadable or empty
// file, or one of 4 GiB or more.
bool readFile(const std::string& path, std::vector<std::uint8_t>* bytes, std::string* error);
// Through the program's atomic replace; false with a message on failure.
bool saveFile(const std::string& path, const std::vector<std::uint8_t>& bytes,
              std::string* error);

// --width: 8 when absent, 1 to 32, a usage error otherwise.
bool widthOption(const Arguments& args, const CommandInfo& info, const Streams& io, int* width,
                 int* exitCode);

// The table of a code page (empty for None); false when iconv lacks it.
bool loadCodePageTable(CodePage page, CodePageTable* table);
// loadCodePageTable as a font reader wants it, for legacy X11 charsets.
CodePageLoader codePageLoader();
// The console tools' equivalents for a code page from the installed data
// files; the paths used.
std::vector<std::string> loadEquivalents(CodePage page, const CodePageTable& table,
                                         Equivalents* equivalents);

std::string hexByte(unsigned value);       // "0x4F"
std::string codePointText(std::uint32_t u);  // "U+0401"
std::string utf8Of(std::uint32_t u);
std::string jsonString(const std::string& text);

}  // namespace tool
