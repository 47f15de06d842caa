// Why a reader refused its bytes: a code and the values the message names
// (numbers, a format's name, a word quoted from the file), never the
// message itself. The program turns it into a text of the interface's
// language through its string tables, pmvexa-tool into English.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>

// A code's texts stand in both string tables of resources/ at its id
// (resources/reason_ids.h); the comment names its values in order.
enum class ReasonCode : std::uint16_t {
  None,  // nothing wrong

  // Gzip streams.
  GzipNotGzip,
  GzipTruncated,
  GzipDamaged,
  GzipBadChecksum,
  GzipTrailingBytes,  // how many (not shown)
  GzipTooLarge,
  GzipNoMemory,
  GzipNoMemoryToPack,

  // Streams of the other compressed formats (core/packed), each naming
  // its format ("xz", "zstd", ...).
  PackedTruncated,       // format
  PackedDamaged,         // format
  PackedTooLarge,        // format
  PackedNoMemory,        // format
  PackedNoMemoryToPack,  // format
  PackedTrailingBytes,   // format, how many (not shown)

  // PSF headers, tables and the PSF1 writer.
  PsfNotPsf,
  PsfHeaderTruncated,  // kind
  PsfUnknownMode,  // the unknown bits
  PsfBadHeight,  // height
  PsfUnknownVersion,  // version
  PsfBadHeaderSize,  // header size
  PsfBadShape,  // width, height
  PsfBadCount,  // count
  PsfBadGlyphBytes,  // the header's bytes per glyph, width, height, the right number
  PsfGlyphsPastEnd,  // kind, count, bytes per glyph
  PsfTableTruncated,  // kind
  PsfBadUtf8,  // glyph
  Psf1CannotHold,  // count, width, height
  Psf1CharacterAbove,  // glyph

  // BDF: the line first.
  BdfNeedsNumbers,  // line, keyword, count
  BdfBadNumber,  // line, word
  BdfLineTooLong,  // line, the most bytes
  BdfNoEndFont,
  BdfNotBdf,  // line
  BdfNonsenseValue,  // line, keyword, value
  BdfBeforeChars,  // line, keyword
  BdfNoCell,  // line
  BdfCellHeight,  // line, height
  BdfOutsideGlyph,  // line, word
  BdfMoreGlyphs,  // line, CHARS
  BdfFewerGlyphs,  // line, CHARS, glyphs read
  BdfEncodingBelow,  // line
  BdfBadBox,  // line, width, height
  BdfBitmapBeforeEncoding,  // line
  BdfBitmapBeforeBox,  // line
  BdfNoBitmap,  // line, keyword
  BdfRowNotOneWord,  // line
  BdfFewerRows,  // line
  BdfRowTooLong,  // line, width
  BdfRowTooShort,  // line
  BdfNotHex,  // line, word
  BdfMoreRows,  // line

  // PCF.
  PcfNoHeader,
  PcfNoTable,  // table name
  PcfTableTruncated,  // table name
  PcfBadContents,
  PcfContentsTruncated,
  PcfTablePastEnd,
  PcfBadPropertyCount,
  PcfPropertiesTruncated,
  PcfNoAscent,
  PcfAcceleratorsTruncated,
  PcfBadMetricsCount,
  PcfBitmapsDisagree,
  PcfOffsetsTruncated,
  PcfSizesTruncated,
  PcfScanUnit,
  PcfBitmapTruncated,
  PcfNegativeSize,  // glyph
  PcfGlyphPastData,  // glyph
  PcfBadRanges,
  PcfEncodingsTruncated,
  PcfEncodingPastGlyphs,  // glyph, glyphs
  PcfCellHeight,  // height

  // C source arrays.
  CNoArray,
  CNoClosingBrace,
  CEmptyItem,
  CUnexpected,  // the character
  COver255,
  CHexWithoutDigits,
  CInsideNumber,  // the character
  CTooManyBytes,  // the font's bytes
  CNotWholeGlyphs,  // bytes, width, height
  CWrongSize,  // bytes, the font's bytes, glyphs, width, height

  // Font files as documents: Unifont hex, DOS code-page files, Windows
  // raster fonts, monobit's yaff and hexdraw text.
  FontTooLarge,  // width, height
  HexBadLine,  // line
  HexBadRows,  // line, hex digits
  CpiNoHeader,  // kind
  CpiBadEntry,  // the code page entry's number
  CpiFontPastEnd,  // code page, height
  FntNoHeader,
  FntNotFixed,  // average width, widest glyph
  FntGlyphPastEnd,  // glyph
  FonNoFonts,
  TextFontBadLine,  // kind, line
  TextFontRowWidth,  // kind, line
  TextFontNoGlyphs,  // kind

  // A file that is no font; a gzip stream of one.
  FileEmpty,
  NotAFont,  // what it is (PNG, ELF, ...)
  NotAFontUnknown,  // size
  GzipOfNotAFont,  // what it is
  GzipOfNotAFontUnknown,  // size

  // Why glyphs of an imported font were left out (not a refusal).
  LeftOutWider,  // glyphs, the cell's width
  LeftOutOutside,  // glyphs, the cell's width, height
  LeftOutBoth,  // wider glyphs, the cell's width, glyphs with ink outside, width, height

  Count  // not a reason: the number of codes
};

// The most values a reason carries.
constexpr std::size_t kReasonValues = 5;

struct Reason {
  ReasonCode code = ReasonCode::None;
  std::array<std::string, kReasonValues> values;

  Reason() = default;
  Reason(ReasonCode c, std::initializer_list<std::string> v = {});
  bool ok() const { return code == ReasonCode::None; }
};

// The number as a value.
std::string reasonValue(std::uint64_t number);

// `format` with each "%s" replaced by the next value, in order, and "%%"
// by "%"; a value goes in whole, NUL bytes and all.
std::string formatReason(const char* format, const Reason& reason);
