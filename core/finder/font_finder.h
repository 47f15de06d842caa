// The font finder: every place in a byte buffer where a text-mode font lies,
// ranked by a score from 0 to 100 with the reasons behind it.
//
// What it finds:
//   direct       8xN fonts (N = 6 .. 32) at any offset: 256 glyphs, 512, or
//                a partial font that draws only some codes (the printable
//                ASCII ones, other data around them); braille sets too
//   interleaved  the same inside an interleaved ROM image (even-address bytes
//                in the first half, odd ones in the second), known by its
//                0x55 0xAA signature or by its fonts; the offset is the one
//                in the direct image
//   nine         9xN record lists: a code byte and N glyph rows per record,
//                at least three records with ascending codes
//   psf1 psf2 viotbl cpi cp
//                fonts named by a container's header (exact hits, score 100)
// and all of these inside the compressed streams of the data (gzip, xz,
// LZMA, raw LZMA1 of UEFI sections, Zstandard, bzip2, LZ4: `member`).
//
// Scores of 50 and above mean "a font"; how they are made is in
// core/finder/glyph_score.h. Neighbouring offsets of one font are merged
// into one candidate at the offset whose cells fit best.
#pragma once

#include "core/gzip/inflate_budget.h"

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "core/packed/packing.h"

namespace finder {

enum class Layout : std::uint8_t { Direct, Interleaved, Nine, Psf1, Psf2, Viotbl, Cpi, CodePage };

// "direct", "interleaved", "nine", "psf1", "psf2", "viotbl", "cpi", "cp".
const char* layoutName(Layout layout);

// A compressed stream's contents are searched up to this many bytes (a
// stream may be a bomb; a font lies near its start).
constexpr std::size_t kGzipMemberLimit = std::size_t{32} << 20;
// All the streams of one file together are decompressed up to this much
// (kUnpackBudgetFloor, and kUnpackBudgetPerByte for each byte of the file;
// InflateBudget of core/gzip/inflate_budget.h): a small file of many bombs
// cannot keep the scan busy for minutes.
constexpr std::size_t kUnpackBudgetFloor = InflateBudget::kAllowance;
constexpr std::size_t kUnpackBudgetPerByte = InflateBudget::kPerFileByte;
std::size_t unpackBudget(std::size_t fileSize);

// The tests that held for a candidate, one bit each.
enum Reason : std::uint32_t {
  kSpaceBlank = 1u << 0,        // glyph 0x20 is blank
  kPrintableDrawn = 1u << 1,    // every glyph 0x21..0x7E has ink
  kRowsContinue = 1u << 2,      // ink continues from row to row
  kBlankEdgeRows = 1u << 3,     // glyphs keep blank top or bottom rows
  kInkShare = 1u << 4,          // ink covers a glyph-like share of the rows
  kGlyphsDistinct = 1u << 5,    // the printable glyphs differ from each other
  kWholeFontDrawn = 1u << 6,    // the 256 glyphs as a whole look drawn
  kInkInsideCells = 1u << 7,    // no ink cut off at a cell's edge
  kAscendingCodes = 1u << 8,    // 9xN: codes rise from record to record
  kEndMark = 1u << 9,           // 9xN: a code byte 0 ends the list
  kHeader = 1u << 10,           // a container's header names the font
  kLettersRecognised = 1u << 11,  // the digits and letters have their shapes
  kBrailleDots = 1u << 12,        // the glyphs are the 256 braille dot patterns
};
constexpr unsigned kReasonCount = 13;
// A short English phrase per reason bit index (0 .. kReasonCount - 1).
const char* reasonText(unsigned bit);

struct Candidate {
  std::uint32_t offset = 0;  // of the font (interleaved: in the direct image)
  std::uint8_t height = 0;   // rows per glyph
  std::uint8_t width = 8;    // pixels per row
  Layout layout = Layout::Direct;
  std::uint8_t score = 0;    // 0 .. 100
  bool viewable = true;      // the program can show it (8 or 9 wide, N = 8, 14, 16)
                             // (a font in a compressed stream is shown once the stream is opened)
  std::uint16_t codePage = 0;  // 0: the container names none
  std::uint32_t reasons = 0;   // Reason bits
  std::uint32_t records = 0;   // 9xN: records in the list
  double rank = 0;             // the unrounded score, for ordering
  std::uint16_t glyphs = 256;  // 8xN: glyphs of the font (512 for a double one)
  // The codes drawn: 0 and 255 (or 511) for a whole font; a partial one
  // (printable glyphs only, other data around them) has a narrower range,
  // and offset is then where glyph firstCode starts.
  std::uint16_t firstCode = 0, lastCode = 255;
  std::uint8_t letters = 0;    // digits and letters recognised, of 62
  // Found in the compressed stream of this format whose header starts at
  // memberOffset of the file; offset then counts in the decompressed
  // stream.
  Packing member = Packing::None;
  std::uint32_t memberOffset = 0;

  bool partial() const { return firstCode != 0 || lastCode + 1u != glyphs; }
  bool packed() const { return member != Packing::None; }
};

struct ScanOptions {
  unsigned threads = 0;  // 0: one per core
  // Bytes done so far (of a total of about size, twice that for an
  // interleaved image) and a request to stop; either may be null.
  std::atomic<std::uint64_t>* progress = nullptr;
  const std::atomic<bool>* cancel = nullptr;
};

// A compressed stream inside the data that the scan did not look into, or only
// in part: the inflate work of one file is bounded (InflateBudget).
struct SkippedMember {
  enum Why {
    SameStream,   // its compressed data is that of the member at `first`
    BudgetSpent,  // the file's inflate budget was spent before it
    BudgetCut,    // inflated only until the budget ran out
  } why;
  std::uint32_t offset;
  std::uint32_t first = 0;
};

struct ScanResult {
  std::vector<Candidate> candidates;  // best first
  std::vector<SkippedMember> skipped;  // in the order of their offsets
  std::size_t inflateBudget = 0;       // the bytes the members could inflate to in all
  bool cancelled = false;
};

// True when the data has the signature of an interleaved ROM image: 0x55 at
// 0, 0xAA at size / 2 and not at 1. Such data (up to 16 MiB) is scanned
// interleaved too, and so is data whose direct scan finds readings of one
// height half the file apart (the even and odd rows of its fonts).
bool looksInterleaved(const std::uint8_t* data, std::uint32_t size);
// The bytes a scan goes through, the total that progress counts up to
// (an interleaved image found by its fonts adds its size again beyond it).
std::uint64_t scanWork(const std::uint8_t* data, std::uint32_t size);

// Scans size bytes at data (read only; nothing past size is read).
ScanResult findFonts(const std::uint8_t* data, std::uint32_t size, const ScanOptions& options = {});

// Parts of the scan, for the tests and the benchmark.
// The 8xN scan of a direct image, unmerged.
std::vector<Candidate> scanDirect(const std::uint8_t* data, std::uint32_t size,
                                  const ScanOptions& options);
// The score of a 256-glyph 8xN font at offset (offset + 256 * height <= size).
Candidate scoreFont(const std::uint8_t* data, std::uint32_t size, std::uint32_t offset,
                    unsigned height);
// Fonts named by container headers (PSF1, PSF2, VIOTBL, CPI, a code-page entry).
std::vector<Candidate> findContainerFonts(const std::uint8_t* data, std::uint32_t size);
// Best first, then neighbouring candidates of one font merged; size is the
// scanned data's.
std::vector<Candidate> mergeCandidates(std::vector<Candidate> all, std::uint32_t size);

// The reasons of a candidate as a comma-separated list.
std::string reasonList(std::uint32_t reasons);

}  // namespace finder
