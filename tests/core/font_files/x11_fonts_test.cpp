// The PCF writer and the BDF and PCF writers over an original, checked with
// pcf2bdf (an independent PCF decoder) on our fonts and on the X11 fonts of
// xfonts-base and xfonts-terminus.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>

#include "core/font_files/bdf_over.h"
#include "core/font_files/pcf_writer.h"
#include "core/gzip/gzip.h"
#include "font_files_support.h"
#include "resources/reason_english.h"

namespace {

using namespace font_files_test;

FontGlyphs unicodeFont(int width, int height) {
  FontGlyphs font;
  font.shape = GlyphShape{width, height, 0};
  std::vector<std::uint8_t> glyph(static_cast<std::size_t>(font.shape.glyphBytes()));
  for (int g = 0; g < 96; ++g) {
    std::fill(glyph.begin(), glyph.end(), 0);
    for (int y = 1; y < height - 1; ++y) {
      // One pixel a row moves right with each row and with each glyph, so neighbouring glyphs
      // always differ and an index off by one shows. The first and last row stay blank. The
      // pattern repeats after width glyphs: at width 6, glyphs 0 and 6 look the same.
      const int x = (g + y) % width;
      glyph[static_cast<std::size_t>(y * font.shape.rowBytes() + x / 8)] |= static_cast<std::uint8_t>(0x80 >> (x % 8));
    }
    // The 96 glyphs cover U+0020 to U+007F. Glyph 10 is U+002A and also gets U+0416, which lies
    // outside that run.
    std::vector<std::uint32_t> chars = {static_cast<std::uint32_t>(0x20 + g)};
    if (g == 10) chars.push_back(0x416);  // two characters, one glyph
    font.addGlyph(glyph.data(), chars, -1);
  }
  font.byCharacter = true;
  return font;
}

// pcf2bdf's text of a PCF.
std::string pcf2bdf(const Bytes& pcf, const std::string& name) {
  writeFile(at(name + ".pcf"), pcf);
  // A failed command gives an empty string, so callers check for that before they compare
  // anything. The name goes into the command unquoted and must be a plain word.
  if (!run("pcf2bdf -o " + name + ".bdf " + name + ".pcf")) return {};
  return textOf(readFile(at(name + ".bdf")));
}

FontGlyphs readBdfText(const std::string& text, int cellWidth = 0) {
  FontGlyphs font;
  Reason error;
  const Bytes bytes = bytesOf(text);
  // A text that cannot be read is recorded as a failure, but the font is still returned, so
  // callers' own checks run on whatever it holds.
  EXPECT_TRUE(readBdf(bytes.data(), bytes.size(), cellWidth, &font, &error)) << englishReasonText(error);
  return font;
}

TEST(PcfWriter, PcfToBdfGivesTheGlyphsAndCharacters) {
  // These take 1, 1, 2 and 3 bytes a row; only width 8 fills its last byte.
  for (int width : {6, 8, 12, 17}) {
    const FontGlyphs font = unicodeFont(width, 13);
    const Bytes pcf = writePcf(font, "test-1+");
    FontGlyphs back;
    Reason error;
    ASSERT_TRUE(readPcf(pcf.data(), pcf.size(), 0, &back, &error)) << englishReasonText(error);
    const std::string bdf = pcf2bdf(pcf, "w" + std::to_string(width));
    ASSERT_FALSE(bdf.empty()) << "pcf2bdf (scripts/lib/packages.sh installs it)";
    // Hyphens separate the fields of an X11 font name, so the one in test-1+ becomes an
    // underscore. The 13 rows are 130 tenths of a point at 72 dpi, and the average width is in
    // tenths of a pixel: 60 for width 6.
    EXPECT_NE(bdf.find("FONT -pmVexa-test_1+-Medium-R-Normal--13-130-72-72-C-" + std::to_string(width * 10) +
                       "-ISO10646-1"),
              std::string::npos)
        << bdf.substr(0, 400);
    const FontGlyphs decoded = readBdfText(bdf);
    // The same checks run on our reader's result and on the independent decoder's, so an error
    // that our writer and reader share would still show in the second.
    for (const FontGlyphs* f : {static_cast<const FontGlyphs*>(&back), &decoded}) {
      ASSERT_EQ(f->shape.width, width);
      ASSERT_EQ(f->shape.height, 13);
      // Every character's glyph is the one it had.
      for (std::size_t g = 0; g < font.glyphCount(); ++g)
        for (std::uint32_t u : font.chars[g]) {
          // The glyph is looked up by character, not by index, because a decoder may order the
          // glyphs differently or list a glyph with two characters twice.
          const auto it = std::find_if(f->chars.begin(), f->chars.end(),
                                       [u](const auto& c) { return std::find(c.begin(), c.end(), u) != c.end(); });
          ASSERT_NE(it, f->chars.end()) << width << " U+" << std::hex << u;
          const std::size_t at = static_cast<std::size_t>(it - f->chars.begin());
          EXPECT_TRUE(std::equal(font.glyph(g), font.glyph(g) + font.glyphBytes(), f->glyph(at))) << width << " glyph " << g;
        }
    }
  }
}

// The lines of a BDF split into the header and its glyph blocks.
struct BdfBlocks {
  std::vector<std::string> header;
  std::vector<std::vector<std::string>> glyphs;
};

// Any line outside a glyph block counts as header, also one between two glyphs and the closing
// ENDFONT. The text must have LF line ends: getline would leave a CR on the line, and ENDCHAR
// would no longer match.
BdfBlocks blocksOf(const std::string& text) {
  BdfBlocks out;
  std::istringstream in(text);
  std::string line;
  bool inGlyph = false;
  while (std::getline(in, line)) {
    if (line.rfind("STARTCHAR", 0) == 0) {
      inGlyph = true;
      out.glyphs.emplace_back();
    }
    (inGlyph ? out.glyphs.back() : out.header).push_back(line);
    // This comes after the line is stored, so ENDCHAR itself still belongs to its glyph block.
    if (line == "ENDCHAR") inGlyph = false;
  }
  return out;
}

// Only some glyph blocks differ, and in them only BBX and the rows; in the
// header only the font's bounding box, where a glyph's box grew past it.
void expectOnlyBlocksDiffer(const BdfBlocks& a, const BdfBlocks& b, std::size_t* differing,
                            const std::string& what) {
  // A failed ASSERT leaves only this function, and here before the count is set, so callers start
  // their variable at 0.
  ASSERT_EQ(a.header.size(), b.header.size()) << what;
  for (std::size_t l = 0; l < a.header.size(); ++l) {
    if (a.header[l].rfind("FONTBOUNDINGBOX", 0) != 0) {
      EXPECT_EQ(a.header[l], b.header[l]) << what;
    }
  }
  ASSERT_EQ(a.glyphs.size(), b.glyphs.size()) << what;
  *differing = 0;
  for (std::size_t i = 0; i < a.glyphs.size(); ++i) {
    if (a.glyphs[i] == b.glyphs[i]) continue;
    ++*differing;
    // In the usual order the first four lines are STARTCHAR, ENCODING, SWIDTH and DWIDTH, which an
    // edit must not touch. The rows are not compared line by line, since a grown box shifts them.
    for (std::size_t l = 0; l < 4 && l < a.glyphs[i].size() && l < b.glyphs[i].size(); ++l) {
      if (a.glyphs[i][l].rfind("BBX", 0) != 0) {
        EXPECT_EQ(a.glyphs[i][l], b.glyphs[i][l]) << what;
      }
    }
  }
}

// Ascent 6 and descent 2 make a cell 8 rows high with the baseline below row 5. A's 3x3 box stands
// on the baseline and so fills rows 3 to 5 of the cell, with blank rows above and below it for the
// edits to grow into. B fills its whole cell.
const std::string kBdf =
    "STARTFONT 2.1\n"
    "COMMENT kept as it is\n"
    "FONT -test-fixture-medium-r-normal--8-80-75-75-c-40-iso10646-1\n"
    "SIZE 8 75 75\n"
    "FONTBOUNDINGBOX 4 8 0 -2\n"
    "STARTPROPERTIES 3\n"
    "FONT_ASCENT 6\n"
    "FONT_DESCENT 2\n"
    "COPYRIGHT \"nobody\"\n"
    "ENDPROPERTIES\n"
    "CHARS 2\n"
    "STARTCHAR A\nENCODING 65\nSWIDTH 500 0\nDWIDTH 4 0\nBBX 3 3 0 0\nBITMAP\n40\nA0\nE0\nENDCHAR\n"
    "COMMENT between glyphs\n"
    "STARTCHAR B\nENCODING 66\nSWIDTH 500 0\nDWIDTH 4 0\nBBX 4 8 0 -2\nBITMAP\n00\n00\nC0\nA0\nC0\nA0\nC0\n00\nENDCHAR\n"
    "ENDFONT\n";

TEST(BdfOver, KeepsEveryLineButTheChangedGlyphsRowsAndBox) {
  const Bytes file = bytesOf(kBdf);
  FontGlyphs font;
  Reason error;
  ASSERT_TRUE(readBdf(file.data(), file.size(), 0, &font, &error));
  Bytes out;
  ASSERT_TRUE(writeBdfOver(file.data(), file.size(), font, &out, &error));
  EXPECT_EQ(textOf(out), kBdf);
  const std::string crlf = [] {
    std::string s;
    for (char c : kBdf) s += c == '\n' ? std::string("\r\n") : std::string(1, c);
    return s;
  }();
  // Cell row 5 is the last row of A's box, so clearing x = 2 turns E0 into C0 and the box stays. A
  // pixel in row 0 stretches the box over rows 0 to 5, 6 high. A pixel at (3, 7) makes it 4 wide
  // and 5 high, and its lower edge moves to -2.
  const struct {
    const char* what;
    int x, y;
    bool on;
    std::string glyphA;  // the lines of A after the change
  } cases[] = {
      {"inside the box", 2, 5, false, "BBX 3 3 0 0\nBITMAP\n40\nA0\nC0\n"},
      {"above the box", 1, 0, true, "BBX 3 6 0 0\nBITMAP\n40\n00\n00\n40\nA0\nE0\n"},
      {"right of and below it", 3, 7, true, "BBX 4 5 0 -2\nBITMAP\n40\nA0\nE0\n00\n10\n"},
  };
  for (bool windows : {false, true}) {
    const std::string text = windows ? crlf : kBdf;
    const Bytes original = bytesOf(text);
    ASSERT_TRUE(readBdf(original.data(), original.size(), 0, &font, &error));
    for (const auto& c : cases) {
      FontGlyphs edited = font;
      setPixel(&edited, 0, c.x, c.y, c.on);
      ASSERT_TRUE(writeBdfOver(original.data(), original.size(), edited, &out, &error)) << c.what;
      std::string expected = kBdf;
      // The first match is A's box, as B has another one. Everything from there to A's ENDCHAR is
      // replaced, and the rest of the expected text stays that of the original file.
      const std::size_t from = expected.find("BBX 3 3 0 0");
      const std::size_t to = expected.find("ENDCHAR", from);
      expected.replace(from, to - from, c.glyphA);
      // The replacement lines are written with LF, so the line ends are converted only after they
      // are in place.
      if (windows) {
        std::string s;
        for (char ch : expected) s += ch == '\n' ? std::string("\r\n") : std::string(1, ch);
        expected = s;
      }
      EXPECT_EQ(textOf(out), expected) << c.what << (windows ? " CR LF" : "");
      FontGlyphs back;
      ASSERT_TRUE(readBdf(out.data(), out.size(), 0, &back, &error)) << c.what;
      EXPECT_EQ(back.rows, edited.rows) << c.what;
    }
  }
}

// Unpacks a .pcf.gz with our gzip reader.
Bytes unpacked(const std::string& path) {
  const Bytes file = readFile(path);
  // A file that is not gzip is returned as it is. Both an unreadable path and a failed unpacking
  // give empty bytes, which the callers check for.
  if (!looksLikeGzip(file.data(), file.size())) return file;
  Bytes out;
  if (!gunzipWhole(file.data(), file.size(), GzipMembers::All, &out).ok()) return {};
  return out;
}

std::vector<std::string> pcfFilesOf(const std::string& package) {
  writeFile(at("list.sh"), bytesOf("dpkg -L " + package + " | grep '\\.pcf' > list.txt\n"));
  std::vector<std::string> out;
  // The script ends with the status of grep, so a package that is not installed or has no PCF
  // gives an empty list, and the count check in checkPackage then fails.
  if (!run("sh list.sh")) return out;
  std::istringstream in(textOf(readFile(at("list.txt"))));
  std::string line;
  while (std::getline(in, line))
    if (!line.empty()) out.push_back(line);
  return out;
}

// Every PCF of a package: one glyph changed (a pixel at its cell's middle
// flipped), written over the original; pcf2bdf of the result equals
// pcf2bdf of the original but for the blocks of that glyph, and decodes to
// the edited glyphs.
void checkPackage(const std::string& package) {
  const std::vector<std::string> files = pcfFilesOf(package);
  ASSERT_GT(files.size(), 10u) << package << " (scripts/lib/packages.sh installs it)";
  std::size_t checked = 0, taller = 0;
  for (const std::string& path : files) {
    const Bytes pcf = unpacked(path);
    ASSERT_FALSE(pcf.empty()) << path;
    FontGlyphs font;
    Reason error;
    // Only a refusal for the height is accepted, and the height it reports must really be over the
    // limit. Any other reason fails the test.
    if (!readPcf(pcf.data(), pcf.size(), 0, &font, &error)) {
      // A font taller than a cell can be (arabic24's 35 rows) is refused by
      // its height.
      ASSERT_EQ(error.code, ReasonCode::PcfCellHeight) << path << ": " << englishReasonText(error);
      EXPECT_GT(std::stoi(error.values[0]), kMaxGlyphHeight) << path;
      ++taller;
      continue;
    }
    FontGlyphs edited = font;
    // Small fonts may have fewer than 66 glyphs, so the last one is taken then.
    const std::size_t g = std::min<std::size_t>(font.glyphCount() - 1, 65);
    const int x = font.shape.width / 2, y = font.shape.height / 2;
    // Setting the opposite of the present value makes sure that the glyph changes, whether it had
    // ink there or not.
    setPixel(&edited, g, x, y, !pixel(font, g, x, y));
    Bytes saved;
    ASSERT_TRUE(writePcfOver(pcf.data(), pcf.size(), edited, &saved, &error)) << path << ": " << englishReasonText(error);
    const std::string before = pcf2bdf(pcf, "before"), after = pcf2bdf(saved, "after");
    ASSERT_FALSE(before.empty()) << path;
    ASSERT_FALSE(after.empty()) << path;
    std::size_t differing = 0;
    expectOnlyBlocksDiffer(blocksOf(before), blocksOf(after), &differing, path);
    // One glyph of the file, at each of its encodings.
    std::size_t encodings = 0;
    for (std::uint32_t s : font.sources) encodings += s == font.sources[g];
    // A glyph of the file that is used at three encodings shows up as three blocks, so up to three
    // may differ. At least one must, or the edit was lost.
    EXPECT_GE(differing, 1u) << path;
    EXPECT_LE(differing, encodings) << path;
    // The original's cell width is passed on so that both fonts have the same row size and their
    // rows can be compared byte for byte.
    const FontGlyphs decoded = readBdfText(after, font.shape.width);
    ASSERT_EQ(decoded.glyphCount(), edited.glyphCount()) << path;
    EXPECT_TRUE(decoded.rows == edited.rows) << path;
    ++checked;
  }
  EXPECT_EQ(checked + taller, files.size()) << package;
}

// Each test works in a folder of its own, so the two packages can be checked side by side although
// both write files named before and after.
TEST(PcfOver, EveryPcfOfXfontsBase) { checkPackage("xfonts-base"); }
TEST(PcfOver, EveryPcfOfXfontsTerminus) { checkPackage("xfonts-terminus"); }

// Terminus's BDF, as pcf2bdf makes it of xfonts-terminus: one glyph changed
// and written over it, only that glyph's block differs.
TEST(BdfOver, TerminusBdfChangesOnlyTheEditedGlyph) {
  const std::string path = "/usr/share/fonts/X11/misc/ter-u16n_unicode.pcf.gz";
  const Bytes pcf = unpacked(path);
  ASSERT_FALSE(pcf.empty()) << path << " (xfonts-terminus)";
  const std::string bdf = pcf2bdf(pcf, "terminus");
  ASSERT_FALSE(bdf.empty());
  const Bytes file = bytesOf(bdf);
  FontGlyphs font;
  Reason error;
  ASSERT_TRUE(readBdf(file.data(), file.size(), 0, &font, &error)) << englishReasonText(error);
  EXPECT_GT(font.glyphCount(), 1000u);
  FontGlyphs edited = font;
  // The pixels lie in row 0 and row 15, so the glyph's box has to span 16 rows after the edit. The
  // check for one differing block also needs at least one of them to have been clear before.
  setPixel(&edited, 100, 0, 0, true);
  setPixel(&edited, 100, 7, 15, true);
  Bytes out;
  ASSERT_TRUE(writeBdfOver(file.data(), file.size(), edited, &out, &error)) << englishReasonText(error);
  std::size_t differing = 0;
  expectOnlyBlocksDiffer(blocksOf(bdf), blocksOf(textOf(out)), &differing, path);
  EXPECT_EQ(differing, 1u);
  FontGlyphs back;
  ASSERT_TRUE(readBdf(out.data(), out.size(), 0, &back, &error));
  EXPECT_TRUE(back.rows == edited.rows);
}

}  // namespace
