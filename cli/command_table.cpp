// The command table of pmvexa-tool. A new command: a file tool/command_<name>.cpp
// with its run function, declared here and given one row.
#include "cli/tool_command.h"

namespace tool {

// Defined in the commands' own files. The declarations must stay in namespace tool, outside an
// unnamed one, and match the type of Command::run, or the link or the table below fails.
int runFind(int argc, char** argv, const Streams& io);
int runInfo(int argc, char** argv, const Streams& io);
int runExport(int argc, char** argv, const Streams& io);
int runImport(int argc, char** argv, const Streams& io);
int runConvert(int argc, char** argv, const Streams& io);
int runChecksum(int argc, char** argv, const Streams& io);
int runRom(int argc, char** argv, const Streams& io);
int runRecode(int argc, char** argv, const Streams& io);
int runTable(int argc, char** argv, const Streams& io);
int runResize(int argc, char** argv, const Streams& io);

// Walked by runTool and printHelp until the null name, so the last row must stay last, and the
// rows before it appear in the help in this order. A const array would be local to this file but
// for the extern declaration in tool_command.h, so that include is needed. The texts here feed the
// general help, while resize --help and rom --help print their own kInfo; changed arguments need
// both edited.
const Command kCommands[] = {
    {"find", "FILE [--json] [--all]", "list the fonts in FILE, best first", runFind},
    {"info", "FILE [--json]", "print FILE's size, ROM signature, checksum and font directory", runInfo},
    {"export", "FILE [--offset N --height H [--width W]] [--codepage CP] [--psf1] [--equivalents] OUT", "a font to PSF, BDF, C, PNG or raw", runExport},
    {"import", "FILE [--offset N --height H [--width W]] [--codepage CP] IN [-o OUTFILE]", "a PSF, BDF, PCF, C or raw font into a font", runImport},
    {"convert", "IN OUT [--codepage CP] [--psf1] [--equivalents]", "a font file to PSF, BDF, C, PNG or raw", runConvert},
    {"checksum", "FILE [--write direct|inverse] [-o OUTFILE]", "a ROM image's checksums; store one", runChecksum},
    {"rom", "FILE --to direct|interleaved [-o OUTFILE]", "a ROM image between direct and interleaved order", runRom},
    {"recode", "FILE [--offset N --height H --width W] --from CP --to CP [--report] [-o OUTFILE]", "an 8xN font from one Cyrillic code page to another", runRecode},
    {"table", "FILE [--json] | FILE --set TABLE -o OUT", "print a font's characters per glyph; write a PSF with a new table", runTable},
    {"resize", "IN OUT [--width W] [--height H] [--anchor top|middle|bottom] [--glyphs 256|512]", "a PSF font in another cell or with another glyph count", runResize},
    {nullptr, nullptr, nullptr, nullptr},
};

}  // namespace tool
