// Font documents: damaged PSF headers and gzip streams are refused with
// message 1028 and the reason, nothing loaded; a good one opens at its
// glyphs, and an edited pixel comes back as exactly one changed bit.
#include <gtest/gtest.h>

#include <cstring>
#include <ostream>
#include <string>
#include <vector>

#include "core/document/font_document.h"
#include "core/gzip/gzip.h"
#include "platform/testing/pm_testing.h"
#include "state/editor_state.h"
#include "document/file_changes.h"
#include "document/font_document.h"
#include "state/profile.h"
#include "state/reason_text.h"
#include "core/font/font_size.h"
#include "resources/ids.h"
#include "tests/support/damaged_fonts.h"
#include "tests/support/program_fixture.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// Stores v low byte first, as PSF2 header fields are: 512 becomes 00 02 00 00. It overwrites and
// does not grow b, so at + 3 must already lie inside.
void put32(Bytes& b, std::size_t at, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) b[at + i] = static_cast<std::uint8_t>(v >> (8 * i));
}

// A PSF2 font of `count` glyphs width x height, glyph i filled with byte i,
// a Unicode table of one byte per glyph behind it.
Bytes psf2(int width, int height, int count, bool table = true) {
  // Rows are padded to whole bytes: width 12 takes 2 bytes, so 12x24 gives 48 bytes per glyph, and
  // 16x32 gives 64.
  const int glyphBytes = (width + 7) / 8 * height;
  // Zero-filled, so the version field at offset 4, which is not written below, stays 0.
  Bytes b(32 + static_cast<std::size_t>(glyphBytes) * count, 0);
  const std::uint8_t magic[4] = {0x72, 0xB5, 0x4A, 0x86};
  std::memcpy(b.data(), magic, 4);
  put32(b, 8, 32);
  // Bit 0 of the flags announces the Unicode table; it has to agree with the block that appends
  // the table.
  put32(b, 12, table ? 1 : 0);
  put32(b, 16, static_cast<std::uint32_t>(count));
  put32(b, 20, static_cast<std::uint32_t>(glyphBytes));
  put32(b, 24, static_cast<std::uint32_t>(height));
  put32(b, 28, static_cast<std::uint32_t>(width));
  // The mask makes the fill repeat every 128 glyphs: glyph 130 is filled with 2, like glyph 2.
  for (int g = 0; g < count; ++g) {
    std::memset(b.data() + 32 + g * glyphBytes, g & 0x7F, static_cast<std::size_t>(glyphBytes));
  }
  if (table) {
    // Each entry is one character from 0x20 to 0x5F, a complete UTF-8 sequence in one byte, and
    // the 0xFF that ends the entry. Glyphs 0 and 64 share a character.
    for (int g = 0; g < count; ++g) {
      b.push_back(static_cast<std::uint8_t>(0x20 + g % 64));
      b.push_back(0xFF);
    }
  }
  return b;
}

Bytes gzipOf(const Bytes& plain) {
  Bytes out;
  EXPECT_TRUE(gzipCompress(plain.data(), plain.size(), &out));
  return out;
}

struct DamagedCase {
  const char* name;
  Bytes bytes;
  const char* reason;  // a part of the text shown
};

// GoogleTest finds this by argument lookup and prints the case name instead of dumping the struct.
void PrintTo(const DamagedCase& c, std::ostream* os) { *os << c.name; }

// Each case starts from a good font or stream and damages one place, so the expected reason points
// to that place. The good PSF2 font has a 32-byte header, 512 glyphs of 64 bytes and a 1024-byte
// table, 33824 bytes together.
std::vector<DamagedCase> damagedCases() {
  std::vector<DamagedCase> cases;
  const Bytes good = psf2(16, 32, 512);
  // 20 bytes keep the magic but end before the 32-byte header does.
  cases.push_back({"Psf2HeaderTruncated", Bytes(good.begin(), good.begin() + 20), "заголовок обрезан"});
  // The header still announces 512 glyphs, but only 300 are there.
  cases.push_back({"Psf2GlyphsTruncated", Bytes(good.begin(), good.begin() + 32 + 64 * 300),
                   "не помещаются"});
  Bytes wide = good;
  // One above the widest allowed. Width 33 also contradicts the 64 bytes per glyph, so the
  // expected text shows that the width is what gets reported.
  put32(wide, 28, 33);
  cases.push_back({"Psf2Width33", wide, "от 1 до 32"});
  Bytes charSize = good;
  // 16x32 needs 2 * 32 = 64 bytes per glyph; 63 is one short.
  put32(charSize, 20, 63);
  cases.push_back({"Psf2GlyphBytesDisagree", charSize, "байт на знак"});
  Bytes header = good;
  put32(header, 8, 0x7FFFFFFF);
  cases.push_back({"Psf2HeaderSizePastEnd", header, "размер заголовка"});
  // Cut exactly behind the last glyph with the table flag still set, so only the table is missing.
  const Bytes noTable(good.begin(), good.begin() + 32 + 64 * 512);
  cases.push_back({"Psf2TableAnnouncedButMissing", noTable, "таблица Unicode"});
  // Mode bit 0 announces 512 glyphs, and the last byte is their height, 16.
  Bytes psf1 = {0x36, 0x04, 0x01, 16};
  psf1.resize(4 + 256 * 16);  // 512 glyphs announced, 256 present
  cases.push_back({"Psf1GlyphsTruncated", psf1, "не помещаются"});

  const Bytes packed = gzipOf(psf2(8, 16, 256));
  // The last 8 bytes of a gzip stream are its checksum and length; cutting 10 also takes the end
  // of the compressed data.
  cases.push_back({"GzipTruncated", Bytes(packed.begin(), packed.end() - 10), "обрывается"});
  Bytes crc = packed;
  // The checksum starts 8 bytes before the end. One flipped bit there leaves the compressed data
  // intact, so only the comparison can fail.
  crc[crc.size() - 8] ^= 0x01;
  cases.push_back({"GzipBadChecksum", crc, "контрольная сумма"});
  Bytes trailing = packed;
  trailing.push_back(0);
  cases.push_back({"GzipTrailingGarbage", trailing, "лишние байты"});
  Bytes body = packed;
  // A flipped byte in the middle may show as an invalid code, an early end or a wrong checksum, so
  // only the word gzip is expected.
  body[body.size() / 2] ^= 0xFF;
  cases.push_back({"GzipDamagedBody", body, "gzip"});
  // The stream itself is sound; the font inside stops after 68 bytes of glyphs. The header checks
  // must therefore run on the decompressed bytes too.
  cases.push_back({"GzipOfDamagedPsf", gzipOf(Bytes(good.begin(), good.begin() + 100)),
                   "не помещаются"});
  return cases;
}

// The program loads a file as from the command line; the texts of the
// message boxes it shows, each answered with Enter.
class LoadTest : public ProgramTest {
 protected:
  // The hook answers each message box while loadFile is still running, as the box would otherwise
  // wait for a user.
  std::vector<std::string> messagesOfLoading(const std::string& path) {
    std::vector<std::string> texts;
    PmSetModalHook([&](const PmModalInfo& m) {
      if (m.kind == PmModalInfo::MessageBox) {
        texts.push_back(m.text);
        PmPressEnter(m.hwnd);
      }
    });
    loadFile(path);
    // The hook refers to the local texts, so it must be removed before this method returns.
    PmSetModalHook({});
    return texts;
  }
};

class DamagedFont : public LoadTest, public ::testing::WithParamInterface<DamagedCase> {};

TEST_P(DamagedFont, IsRefusedWithTheReasonAndNothingLoaded) {
  const DamagedCase& c = GetParam();
  // Plain PSF cases get the .gz name as well; their PSF reasons show that the content decides, not
  // the extension.
  const std::string path = writeFile("font.psf.gz", c.bytes);
  const std::vector<std::string> texts = messagesOfLoading(path);
  const EditorState& s = editorState();
  EXPECT_EQ(s.file.bytes.data(), nullptr);
  EXPECT_EQ(s.file.bytes.size(), 0u);
  EXPECT_EQ(s.file.psfKind, PsfKind::None);
  // An ASSERT, because the lines below read texts[0].
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0].rfind(fileErrorText(path, 0), 0), 0u) << texts[0];  // message 1028 first
  EXPECT_NE(texts[0].find(c.reason), std::string::npos) << texts[0];
}

INSTANTIATE_TEST_SUITE_P(Table, DamagedFont, ::testing::ValuesIn(damagedCases()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ProgramTest, AStreamLargerThanTheLimitIsRefusedWithTheLimitInTheReason) {
  // One byte more than the limit of 4096 passed below. The second call allows 4097 and succeeds,
  // so a stream exactly as large as the limit is accepted.
  const Bytes packed = gzipOf(Bytes(4097, 0));
  Bytes out;
  const Reason why = gunzipWhole(packed.data(), packed.size(), GzipMembers::One, &out, 4096);
  EXPECT_EQ(why.code, ReasonCode::GzipTooLarge);
  EXPECT_NE(reasonText(why).find("1 ГиБ"), std::string::npos) << reasonText(why);
  // A refused stream leaves no partly decompressed bytes behind.
  EXPECT_TRUE(out.empty());
  EXPECT_TRUE(gunzipWhole(packed.data(), packed.size(), GzipMembers::One, &out, 4097).ok());
  EXPECT_EQ(out, Bytes(4097, 0));
}

class FontDocumentTest : public ProgramTest {};

TEST_F(FontDocumentTest, GzipFontOpensAtItsGlyphsAndOnePixelIsOneBit) {
  const Bytes plain = psf2(12, 24, 512);
  const std::string path = writeFile("font.psf.gz", gzipOf(plain));
  loadFile(path);
  EditorState& s = editorState();
  ASSERT_NE(s.file.bytes.data(), nullptr);
  EXPECT_EQ(s.file.psfKind, PsfKind::Psf2);
  EXPECT_EQ(s.file.packing, Packing::Gzip);
  EXPECT_EQ(s.view.glyphWidth, 12);
  EXPECT_EQ(s.view.glyphHeight, 24);
  EXPECT_EQ(s.view.glyphCount, 512);
  EXPECT_EQ(s.view.fontOffset, 32u);
  EXPECT_EQ(documentKindText(), "PSF2 gzip");
  ASSERT_EQ(Bytes(s.file.bytes.data(), s.file.bytes.data() + s.file.bytes.size()), plain);

  // The rightmost pixel of glyph 3's last row: bit 4 of its row's second byte.
  const std::uint32_t at = 32 + 3 * 48 + 23 * 2 + 1;
  // Twelve pixels use bits 7 to 4 of the second byte, the low four being padding. The place is 32
  // + 144 + 46 + 1 = 223, and glyph 3's fill 0x03 becomes 0x13.
  const std::uint8_t changed = static_cast<std::uint8_t>(s.file.bytes.data()[at] ^ 0x10);
  ASSERT_EQ(writeFileBytes(at, &changed, 1), 0);
  ASSERT_EQ(writeWorkingDocument(path.c_str()), 0);
  Bytes saved;
  {
    std::vector<std::uint8_t> raw;
    std::FILE* f = std::fopen(path.c_str(), "rb");
    ASSERT_NE(f, nullptr);
    // ch is an int so that a 0xFF byte in the file is not taken for EOF.
    for (int ch; (ch = std::fgetc(f)) != EOF;) raw.push_back(static_cast<std::uint8_t>(ch));
    std::fclose(f);
    ASSERT_TRUE(gunzipWhole(raw.data(), raw.size(), GzipMembers::One, &saved).ok());
  }
  ASSERT_EQ(saved.size(), plain.size());
  int bits = 0;
  // XOR leaves the differing bits, and popcount adds them up over the whole file, header and table
  // included. The equal sizes asserted above keep the index inside both.
  for (std::size_t i = 0; i < plain.size(); ++i) bits += __builtin_popcount(plain[i] ^ saved[i]);
  EXPECT_EQ(bits, 1);
  EXPECT_EQ(saved[at], changed);
}

TEST_F(FontDocumentTest, HistoryKeepsThePageButNotAnotherShapeOrTheHeader) {
  const std::string path = writeFile("font.psf.gz", gzipOf(psf2(12, 24, 512)));
  loadFile(path);
  EditorState& s = editorState();
  // The second page, remembered: it comes back.
  s.view.fontOffset = 32 + 256 * 48;
  // Records the current view for this path; the next loadFile is expected to take it up again. The
  // second page starts at 32 + 256 * 48 = 12320.
  rememberWorkingFile();
  loadFile(path);
  EXPECT_EQ(s.view.fontOffset, 32u + 256 * 48);
  EXPECT_EQ(s.view.glyphWidth, 12);
  // A view of another shape, or one starting inside the header, gives way
  // to the header's shape at the glyphs.
  for (const auto& [choice, remembered] : {std::pair{static_cast<std::int32_t>(IDC_SIZE_8X16), 4096u},
                                           std::pair{sizeChoiceOfShape(12, 24), 0u}}) {
    // First another shape, 8x16 at 4096, then the font's own shape at offset 0, inside the 32-byte
    // header. Both must end at 12x24 and offset 32.
    s.view.sizeChoice = choice;
    normaliseGlyphSize(s);
    s.view.fontOffset = remembered;
    rememberWorkingFile();
    loadFile(path);
    EXPECT_EQ(s.view.sizeChoice, sizeChoiceOfShape(12, 24)) << choice;
    EXPECT_EQ(s.view.fontOffset, 32u) << choice;
  }
}

// (gzip files of other bytes, and files that only begin like one:
// gzip_document_test.cpp.)
TEST_F(FontDocumentTest, PlainPsf1StaysPlain) {
  // Mode 0 means 256 glyphs. With 14 rows of one byte each, the file is 4 + 3584 bytes, and its
  // glyphs start right behind the 4-byte header.
  Bytes psf1 = {0x36, 0x04, 0x00, 14};
  psf1.resize(4 + 256 * 14, 0x3C);
  const std::string path = writeFile("font.psf", psf1);
  loadFile(path);
  EditorState& s = editorState();
  EXPECT_EQ(s.file.psfKind, PsfKind::Psf1);
  EXPECT_EQ(s.file.packing, Packing::None);
  EXPECT_EQ(s.view.glyphWidth, 8);
  EXPECT_EQ(s.view.glyphHeight, 14);
  EXPECT_EQ(s.view.fontOffset, 4u);
  EXPECT_EQ(documentKindText(), "PSF1");
}

}  // namespace

namespace {

// In UTF-8 the lead bytes 0xD0 and 0xD1 cover U+0400 to U+047F, which holds the Russian letters,
// and neither can be a continuation byte. The loop variable is unsigned because a signed char
// would never equal 0xD0.
bool hasCyrillic(const std::string& text) {
  for (unsigned char c : text)
    if (c == 0xD0 || c == 0xD1) return true;
  return false;
}

// Under English the reason of message 1028 is English too, and the whole
// message has no Russian word.
class DamagedFontInEnglish : public LoadTest,
                             public ::testing::WithParamInterface<damaged_fonts::Case> {
 protected:
  void SetUp() override {
    LoadTest::SetUp();
    // The language has to be set before a test loads its file, since the message is worded during
    // the load.
    PmSetInterfaceLanguage(PMLANG_ENGLISH);
  }
};

TEST_P(DamagedFontInEnglish, IsRefusedWithTheEnglishReason) {
  const std::string path = writeFile("font.psf.gz", GetParam().make());
  const std::vector<std::string> texts = messagesOfLoading(path);
  EXPECT_EQ(editorState().file.bytes.data(), nullptr);
  ASSERT_EQ(texts.size(), 1u);
  // Compared with literal English, not with the program's own text function, so a message left in
  // Russian cannot match itself.
  EXPECT_EQ(texts[0].rfind("File not accessible:", 0), 0u) << texts[0];
  EXPECT_NE(texts[0].find(GetParam().english), std::string::npos) << texts[0];
  EXPECT_FALSE(hasCyrillic(texts[0])) << texts[0];
}

INSTANTIATE_TEST_SUITE_P(Table, DamagedFontInEnglish, ::testing::ValuesIn(damaged_fonts::cases()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
