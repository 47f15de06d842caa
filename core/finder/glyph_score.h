// The scores of the font finder: how much a block of bytes looks like a font
// of 256 glyphs, or like a 9xN record list.
//
// A font is made of letters. The score of an 8xN block rests on two kinds
// of tests:
//   - the letters (core/finder/letter_model.h): the glyphs at the codes of
//     '0'..'9', 'A'..'Z' and 'a'..'z', scaled to one canonical cell, must
//     have the shapes of those letters. Tables of numbers, code, S-boxes and
//     pointer arrays recognise a few letters by chance, fonts nearly all.
//     Too few letters recognised and the whole score falls to 0.
//   - the rows (the statistics that any drawing shows): glyph 0x20 is blank,
//     the printable glyphs have ink and differ from each other, ink
//     continues from row to row (adjacent ink rows differ in at most two
//     pixels about 0.14 of the time in random bytes, 0.7 and more in drawn
//     glyphs), glyphs keep blank top or bottom rows, ink covers a
//     glyph-like share of the rows, the glyphs of the drawn range are row
//     shaped and keep their ink inside their cells.
// The weights and thresholds are kScoreWeights below.
//
// The drawn range: from the printable glyphs 0x20..0x7E outwards, the
// codes whose glyphs are drawn: row shaped, or keeping a blank top or
// bottom row and no ink in the rows that the printable glyphs leave blank;
// a gap of a few others allowed (the shade glyphs 0xB0..0xB2 of the PC code
// pages are none of these), blank glyphs bridged. A range that gets to
// code 0 or 255 that way is taken to reach it. A font drawn over all 256 codes is
// whole; one drawn over fewer is partial (the ASCII-only fonts of boot
// loaders and firmware). A whole font followed by 256 more glyphs drawn in
// the same rows of their cells, many of which repeat rows of the first
// 256, is one font of 512, and so is one followed by a braille set.
#pragma once

#include <cstdint>

#include "core/finder/font_finder.h"

namespace finder {

// The finder's weights (points of 100) and thresholds. They were set by
// hand against two sets: the console fonts of console-setup-linux,
// console-data and console-cyrillic and the SeaBIOS VGA images (which must
// score 80 and more), and the executables, shared libraries and synthetic
// tables of tests/core/finder/font_finder_test.cpp (which must stay below 50).
// Letter recognition separates the two; the row tests order the views of
// one font and keep a blurred or broken reading below a clean one.
struct ScoreWeights {
  // Points.
  double spaceBlank = 4;
  double printableDrawn = 8;
  double rowsContinue = 14;
  double blankEdgeRows = 8;
  double inkShare = 6;
  double glyphsDistinct = 8;
  double wholeFontDrawn = 8;
  double inkInsideCells = 8;
  double letters = 36;
  // Row continuity: the share of smooth ink row pairs that earns nothing,
  // and the width of the ramp above it to full points.
  double smoothFloor = 0.3, smoothRamp = 0.4;
  // The row tests other than continuity count in proportion to a gate that
  // opens from smoothFloor over this width.
  double smoothGateRamp = 0.3;
  // Letters recognised (share of 62): below lettersFloor the score is 0;
  // it opens fully at lettersFloor + lettersGateRamp; the letter points
  // grow from lettersFloor to lettersFull.
  double lettersFloor = 0.3, lettersGateRamp = 0.3, lettersFull = 0.85;
  // Views scoring below this on the row tests alone get no letter test
  // (their score cannot reach 50 with every letter recognised).
  double letterStage = 14;
  // Glyphs whose last row runs on into the next one's first: a share above
  // runOnFloor (over runOnRamp) marks a view of a taller font as a shorter
  // one, which loses up to runOnPenalty of its score.
  double runOnFloor = 0.15, runOnRamp = 0.25, runOnPenalty = 0.4;
  // A braille set (core/finder/braille.h) has no letters; its 256 glyphs
  // are the dot patterns exactly, which no other data is.
  double braille = 95;
  // The printable glyphs drawn: all of them earn printableDrawn, at least
  // nearlyDrawnGlyphs of the 94 two thirds of it.
  unsigned nearlyDrawnGlyphs = 90;
  double printableNearlyDrawn = 16.0 / 3;
  // Drawn glyphs with a blank top or bottom row: the share that earns
  // nothing and the ramp above it.
  double edgeRowsFloor = 0.5, edgeRowsRamp = 0.4;
  // The share of a drawn glyph's rows with ink: full points from inkShareLow
  // to inkShareHigh, none below inkShareLowest or above inkShareHighest.
  double inkShareLowest = 0.15, inkShareLow = 0.3, inkShareHigh = 0.9, inkShareHighest = 0.97;
  // Distinct printable glyphs (share of 94), and row-shaped glyphs of the
  // drawn range (share of it): the floor and the ramp above it.
  double distinctFloor = 0.8, distinctRamp = 0.15;
  double rowShapedFloor = 0.5, rowShapedRamp = 0.4;
  // Glyphs with ink cut off at a cell edge: this many per 256 take all of
  // the points of inkInsideCells.
  double cutGlyphsPer256 = 24;
  // A row is in a font's margin when fewer than one in this many inked
  // printable glyphs have ink in it.
  unsigned marginRowShare = 32;
  // Consecutive glyphs that are not drawn which the drawn range may bridge.
  unsigned drawnRangeGap = 8;
};
constexpr ScoreWeights kScoreWeights{};

// The same for 9xN record lists (points of 100, set by hand against the
// lists of the finder's tests and the fpc unit files of the build machine,
// whose records of ascending codes without letters must stay below 50).
struct NineWeights {
  double ascendingCodes = 35;  // in full from fullRecords records on
  unsigned fullRecords = 12;
  double endMark = 15;
  double rowsContinue = 25;
  double blankEdgeRows = 15;
  double inkShare = 10;
  double smoothFloor = 0.3, smoothRamp = 0.4, smoothGateRamp = 0.3;
  // Lists shorter than this lose points in proportion.
  unsigned trustedRecords = 8;
};
constexpr NineWeights kNineWeights{};

// Row statistics of a run of glyphs of one height.
struct RowStats {
  unsigned glyphs = 0;       // glyphs looked at
  unsigned drawnGlyphs = 0;  // with at least one ink row
  unsigned inkRows = 0;
  unsigned inkPairs = 0;     // adjacent rows that both have ink
  unsigned smoothPairs = 0;  // of those, differing in at most two pixels
  unsigned marginGlyphs = 0; // drawn glyphs with a blank top or bottom row
  unsigned cutGlyphs = 0;    // drawn glyphs with ink at an edge cut off by a blank row
  unsigned rowShapedGlyphs = 0;  // blank, or drawn with mostly smooth row pairs
};

// Adds one glyph of height rows to stats.
void addGlyph(const std::uint8_t* rows, unsigned height, RowStats& stats);

// Quick test before scoring: glyph 0x20 (at space) blank, at least 18 of
// the capitals A..Z with a blank top or bottom row, at most 2 of them blank
// in the cell's middle row, at least 26 * (height -
// 3) / 3 ink row pairs among them (a third of a pair per row and capital) and two in
// five of those smooth, at most four blank glyphs among 0x21..0x7E. Reads
// the glyphs 0x20..0x7F (0x60 * height bytes from space).
bool mayBeFont(const std::uint8_t* space, unsigned height);
// mayBeFont for a view that has passed marginViews.
bool mayBeFontPastMargins(const std::uint8_t* space, unsigned height);

// The capitals' tests of mayBeFont for the count views (at most 32) whose
// glyph 0x20 lies at space, space + 1, ...: bit i set when the view at
// space + i has at most 8 capitals without a blank top or bottom row and
// at most 2 blank in the middle row.
// Each view's glyphs to 0x7F must be readable.
std::uint32_t marginViews(const std::uint8_t* space, unsigned count, unsigned height);

// A first test for the count views whose glyph 0x20 lies at space, space +
// 1, ..., space + count - 1 (each with its glyphs to 0x7F readable)
// together: false when none of them can pass mayBeFont, because the row
// pairs of all their capitals together are too few or too rough. True says
// nothing about any one of them.
bool anyMayBeFont(const std::uint8_t* space, unsigned count, unsigned height);

// The row tests of the 8xN font whose glyph 0x20 lies at spaceAt in the
// data (spaceAt + 0x5F * height <= size): a candidate with its drawn range,
// glyph count and offset (of its first drawn glyph), and a rank from the
// row tests alone, as if every letter were recognised.
Candidate scoreRows(const std::uint8_t* data, std::uint32_t size, std::uint32_t spaceAt,
                    unsigned height);
// The letters recognised of the font whose glyph 0x20 lies at space.
unsigned fontLetters(const std::uint8_t* space, unsigned height);
// A quick first look at the letters: at least kLetterSampleFloor of the 12
// letters of kLetterSample recognised. A font passes with room to spare,
// and the shifted views of one font alike; most blocks of other data fail.
constexpr std::uint64_t kLetterSample = 0x0421'0842'1084'2108ull;  // every fifth letter
constexpr unsigned kLetterSampleFloor = 4;
bool mayHaveLetters(const std::uint8_t* space, unsigned height);
// Makes c (a whole 8xN font) one of 512 glyphs when the 256 glyphs behind
// it are drawn in the same rows of their cells, at least 32 of them share
// rows with its own glyphs and they are no font of letters of their own,
// or when they are a braille set.
void findSecondHalf(const std::uint8_t* data, std::uint32_t size, Candidate& c);
// The candidate of a braille set of 256 glyphs at offset.
Candidate brailleCandidate(std::uint32_t offset, unsigned height);
// Completes a candidate of scoreRows with its letters: the final score.
void addLetters(Candidate& c, unsigned recognised);

// Both steps: the score of the 8xN font whose glyph 0x20 lies at spaceAt.
Candidate scoreGlyphView(const std::uint8_t* data, std::uint32_t size, std::uint32_t spaceAt,
                         unsigned height);

// How a view's cell boundaries sit, to choose between views of one font
// shifted by a few rows (which score alike):
//   - neighbouring glyphs whose last and next first rows have ink and
//     differ in at most two pixels: rows of one letter do that all the
//     time, rows of two unrelated glyphs seldom (fewer is better);
//   - the share of the capitals' blank rows that lies above them: about a
//     third in the console fonts of every height (the rest is room for
//     descenders), so that of two views whose boundaries both fall in
//     blank rows the one nearer a third is the font's;
//   - then glyphs whose ink merely touches across the boundary, then ink in
//     the cells' last rows (fewer is better).
// Before all of these, glyphs of one row repeated from the first row to
// the last (the full, left and right half blocks, a vertical line): in the
// font's own view they fill the cell; shifted by a row, most of them take
// a row of a different neighbour (more is better). This tells the views of
// a font apart whose letters keep a blank top row and no blank bottom one,
// where the other tests favour the view shifted by that row.
struct Alignment {
  unsigned solid = 0;
  unsigned smoothTouching = 0, touching = 0, lastInk = 0;
  double topShare = 0;
};
constexpr double kTypicalTopShare = 0.35;
// Differences up to these count as equal.
constexpr unsigned kSolidSlack = 1;
constexpr unsigned kTouchingSlack = 2;
constexpr double kShareSlack = 0.05;
Alignment alignmentOf(const std::uint8_t* data, const Candidate& c);
bool betterAlignment(const Alignment& a, const Alignment& b);

// The score of a 9xN list at data + offset whose records lie inside size
// bytes; 0 records when the list has fewer than three.
Candidate scoreNineList(const std::uint8_t* data, std::uint32_t size, std::uint32_t offset,
                        unsigned height);

}  // namespace finder
