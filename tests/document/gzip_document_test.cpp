// gzip files of any content: a file whose gzip members fill it opens as
// their decompressed bytes, whatever those are, names itself "gzip" in the
// title and is written back compressed; saved unchanged its content is the
// same, with one pixel changed exactly one bit differs. A file that only
// begins with a gzip member, or only with 0x1F 0x8B, opens as the bytes it
// is; a file with a gzip header whose members cannot be decompressed is
// refused with message 1028 and the reason.
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

#include "core/document/font_document.h"
#include "core/gzip/gzip.h"
#include "platform/testing/pm_testing.h"
#include "state/editor_state.h"
#include "document/file_changes.h"
#include "document/font_document.h"
#include "document/working_file.h"
#include "tests/support/program_fixture.h"
#include "tests/support/file_bytes.h"

namespace {

using Bytes = std::vector<std::uint8_t>;
namespace fs = std::filesystem;

Bytes gzipOf(const Bytes& plain) {
  Bytes out;
  EXPECT_TRUE(gzipCompress(plain.data(), plain.size(), &out));
  return out;
}

Bytes operator+(Bytes a, const Bytes& b) {
  // Reserved first: GCC 12 warns falsely (-Warray-bounds) on an insert that grows
  // a vector of a size it knows.
  a.reserve(a.size() + b.size());
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// gzip's own decompression of `path`; empty when gzip refuses it.
Bytes gunzipped(const fs::path& path, const fs::path& scratch) {
  const std::string command = "gzip -dc '" + path.string() + "' > '" + scratch.string() + "' 2>/dev/null";
  if (std::system(command.c_str()) != 0) return {};
  return readFileBytes(scratch);
}

// Bytes that are no font: a ramp, so that every byte has its own place.
Bytes ramp(std::size_t size) {
  Bytes b(size);
  for (std::size_t i = 0; i < size; ++i) b[i] = static_cast<std::uint8_t>(i * 7 + i / 256);
  return b;
}

// A PSF1 font of 256 glyphs 8x16.
Bytes psf1(std::uint8_t fill) {
  Bytes b(4 + 256 * 16, fill);
  const std::uint8_t header[] = {0x36, 0x04, 0x00, 16};
  std::copy(std::begin(header), std::end(header), b.begin());
  return b;
}

struct OpenCase {
  const char* name;
  Bytes file;
  Bytes content;     // what file.bytes must hold
  bool gzip;         // written back compressed
  const char* kind;  // documentKindText()
};

void PrintTo(const OpenCase& c, std::ostream* os) { *os << c.name; }

std::vector<OpenCase> openCases() {
  std::vector<OpenCase> cases;
  const Bytes a = ramp(5000), b = ramp(3000);
  cases.push_back({"OtherBytesInGzip", gzipOf(a), a, true, "gzip"});
  cases.push_back({"TwoMembers", gzipOf(a) + gzipOf(b), a + b, true, "gzip"});
  const Bytes font = psf1(0x3C);
  const Bytes head(font.begin(), font.begin() + 1000), tail(font.begin() + 1000, font.end());
  cases.push_back({"PsfInTwoMembers", gzipOf(head) + gzipOf(tail), font, true, "PSF1 gzip"});
  // A member followed by other data: an image with a packed part, its own bytes.
  const Bytes image = gzipOf(a) + Bytes(3000, 0x5A);
  cases.push_back({"MemberThenOtherBytes", image, image, false, ""});
  const Bytes twoThenOther = gzipOf(a) + gzipOf(b) + Bytes(40, 0x00);
  cases.push_back({"MembersThenOtherBytes", twoThenOther, twoThenOther, false, ""});
  // Nothing to edit inside: the file as it is.
  const Bytes empty = gzipOf({});
  cases.push_back({"EmptyContent", empty, empty, false, ""});
  // Only the magic, no gzip header behind it.
  Bytes lookalike(4096, 0x33);
  lookalike[0] = 0x1F;
  lookalike[1] = 0x8B;
  cases.push_back({"MagicAlone", lookalike, lookalike, false, ""});
  Bytes otherMethod = gzipOf(a);
  otherMethod[2] = 7;
  cases.push_back({"MethodNotDeflate", otherMethod, otherMethod, false, ""});
  Bytes reserved = gzipOf(a);
  reserved[3] = 0x20;
  cases.push_back({"ReservedFlag", reserved, reserved, false, ""});
  const Bytes shortFile = {0x1F, 0x8B, 0x08, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00};
  cases.push_back({"ShorterThanAHeader", shortFile, shortFile, false, ""});
  return cases;
}

class GzipFileOpens : public ProgramTest, public ::testing::WithParamInterface<OpenCase> {};

TEST_P(GzipFileOpens, AsItsContentOrAsItsBytes) {
  const OpenCase& c = GetParam();
  int boxes = 0;
  PmSetModalHook([&](const PmModalInfo& m) {
    if (m.kind != PmModalInfo::MessageBox) return;
    ++boxes;
    PmPressEnter(m.hwnd);
  });
  loadFile(writeFile("file.gz", c.file));
  PmSetModalHook({});
  EXPECT_EQ(boxes, 0);
  const EditorState& s = editorState();
  ASSERT_NE(s.file.bytes.data(), nullptr);
  EXPECT_EQ(Bytes(s.file.bytes.data(), s.file.bytes.data() + s.file.bytes.size()), c.content);
  EXPECT_EQ(s.file.packing, c.gzip ? Packing::Gzip : Packing::None);
  EXPECT_EQ(documentKindText(), c.kind);
  EXPECT_FALSE(s.file.fileModified);
}

INSTANTIATE_TEST_SUITE_P(Table, GzipFileOpens, ::testing::ValuesIn(openCases()),
                         [](const auto& info) { return std::string(info.param.name); });

struct DamagedCase {
  const char* name;
  Bytes bytes;
  const char* reason;  // a part of the text shown
};

void PrintTo(const DamagedCase& c, std::ostream* os) { *os << c.name; }

std::vector<DamagedCase> damagedCases() {
  std::vector<DamagedCase> cases;
  const Bytes packed = gzipOf(ramp(20000));
  cases.push_back({"Truncated", Bytes(packed.begin(), packed.end() - 10), "обрывается"});
  Bytes crc = packed;
  crc[crc.size() - 8] ^= 0x01;
  cases.push_back({"BadChecksum", crc, "контрольная сумма"});
  Bytes length = packed;
  length[length.size() - 1] ^= 0x01;
  cases.push_back({"BadLength", length, "контрольная сумма"});
  Bytes body = packed;
  body[body.size() / 2] ^= 0xFF;
  cases.push_back({"DamagedBody", body, "gzip"});
  const Bytes second = gzipOf(ramp(300));
  cases.push_back({"SecondMemberTruncated", packed + Bytes(second.begin(), second.end() - 3), "обрывается"});
  Bytes secondCrc = second;
  secondCrc[secondCrc.size() - 6] ^= 0x40;
  cases.push_back({"SecondMemberBadChecksum", packed + secondCrc, "контрольная сумма"});
  // A gzip header with nothing behind it: a stream cut off, not other bytes.
  cases.push_back({"HeaderOnly", Bytes(packed.begin(), packed.begin() + 10), "обрывается"});
  return cases;
}

class DamagedGzipFile : public ProgramTest, public ::testing::WithParamInterface<DamagedCase> {};

TEST_P(DamagedGzipFile, IsRefusedWithTheReasonAndNothingLoaded) {
  const DamagedCase& c = GetParam();
  const std::string path = writeFile("data.bin.gz", c.bytes);
  std::vector<std::string> texts;
  PmSetModalHook([&](const PmModalInfo& m) {
    if (m.kind == PmModalInfo::MessageBox) {
      texts.push_back(m.text);
      PmPressEnter(m.hwnd);
    }
  });
  loadFile(path);
  PmSetModalHook({});
  const EditorState& s = editorState();
  EXPECT_EQ(s.file.bytes.data(), nullptr);
  EXPECT_EQ(s.file.bytes.size(), 0u);
  EXPECT_EQ(s.file.packing, Packing::None);
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0].rfind(fileErrorText(path, 0), 0), 0u) << texts[0];  // message 1028 first
  EXPECT_NE(texts[0].find(c.reason), std::string::npos) << texts[0];
  EXPECT_EQ(readFileBytes(path), c.bytes) << "the refused file was written";
}

INSTANTIATE_TEST_SUITE_P(Table, DamagedGzipFile, ::testing::ValuesIn(damagedCases()),
                         [](const auto& info) { return std::string(info.param.name); });

// Saving: unchanged, the content is the original's (gzip itself reads the
// file back); one pixel changed, exactly that bit differs.
struct SaveCase {
  const char* name;
  Bytes (*file)(const fs::path& scratch);  // the gzip file; empty: skip
  std::uint32_t pixelByte;                 // the byte of the changed pixel
};

void PrintTo(const SaveCase& c, std::ostream* os) { *os << c.name; }

Bytes seabiosGzip(const fs::path&) { return gzipOf(seabiosVgaImage()); }
Bytes twoMembers(const fs::path&) { return gzipOf(ramp(5000)) + gzipOf(ramp(7000)); }
Bytes sbfFont(const fs::path&) { return readFileBytes("/usr/share/consolefonts/lat0-16.sbf.gz"); }
// The system's own gzip, at its fastest, with the file's name in the header.
Bytes systemGzip(const fs::path& scratch) {
  const Bytes plain = seabiosVgaImage();
  std::ofstream(scratch, std::ios::binary).write(reinterpret_cast<const char*>(plain.data()),
                                                 static_cast<std::streamsize>(plain.size()));
  const std::string command = "gzip -1 -f -k '" + scratch.string() + "'";
  if (std::system(command.c_str()) != 0) return {};
  return readFileBytes(scratch.string() + ".gz");
}

const SaveCase kSaveCases[] = {
    {"SeabiosImage", seabiosGzip, kSeabios8x16Offset + 0x41 * 16 + 3},
    {"SeabiosBySystemGzip", systemGzip, kSeabios8x16Offset + 0x42 * 16 + 15},
    {"TwoMembers", twoMembers, 5000 + 17},
    {"ConsoleSbfFont", sbfFont, 20},
};

class GzipFileSaves : public ProgramTest, public ::testing::WithParamInterface<SaveCase> {};

TEST_P(GzipFileSaves, UnchangedAsItWasAndOnePixelAsOneBit) {
  const SaveCase& c = GetParam();
  const fs::path scratch = folder / "scratch";
  const Bytes file = c.file(folder / "plain.bin");
  if (file.empty()) GTEST_SKIP() << c.name << ": the file is not on this machine";
  const std::string path = writeFile("data.gz", file);
  const Bytes original = gunzipped(path, scratch);
  ASSERT_FALSE(original.empty());
  loadFile(path);
  EditorState& s = editorState();
  ASSERT_NE(s.file.bytes.data(), nullptr);
  ASSERT_EQ(s.file.packing, Packing::Gzip);
  ASSERT_EQ(Bytes(s.file.bytes.data(), s.file.bytes.data() + s.file.bytes.size()), original);
  ASSERT_LT(c.pixelByte, s.file.bytes.size());

  ASSERT_EQ(saveWorkingFile(), 0);
  Bytes saved = readFileBytes(path);
  ASSERT_GE(saved.size(), 2u);
  EXPECT_EQ(saved[0], 0x1F);
  EXPECT_EQ(saved[1], 0x8B);
  EXPECT_EQ(gunzipped(path, scratch), original) << "saved unchanged";

  const std::uint8_t changed = static_cast<std::uint8_t>(s.file.bytes.data()[c.pixelByte] ^ 0x04);
  ASSERT_EQ(writeFileBytes(c.pixelByte, &changed, 1), 0);
  EXPECT_TRUE(s.file.fileModified);
  ASSERT_EQ(saveWorkingFile(), 0);
  EXPECT_FALSE(s.file.fileModified);
  const Bytes after = gunzipped(path, scratch);
  ASSERT_EQ(after.size(), original.size());
  int bits = 0;
  for (std::size_t i = 0; i < original.size(); ++i) bits += __builtin_popcount(original[i] ^ after[i]);
  EXPECT_EQ(bits, 1);
  EXPECT_EQ(after[c.pixelByte], changed);
}

INSTANTIATE_TEST_SUITE_P(Table, GzipFileSaves, ::testing::ValuesIn(kSaveCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A save that cannot reach the disk is reported and loses nothing: the
// edit stays in memory as unsaved, and the next save that can write it
// writes it compressed.
TEST_F(ProgramTest, AFailedSaveOfAGzipFileKeepsTheChange) {
  fs::create_directories(folder / "sub");
  const Bytes plain = ramp(9000);
  const std::string path = writeFile("sub/data.gz", gzipOf(plain));
  loadFile(path);
  EditorState& s = editorState();
  ASSERT_EQ(s.file.packing, Packing::Gzip);
  const std::uint8_t changed = static_cast<std::uint8_t>(plain[4000] ^ 0x01);
  ASSERT_EQ(writeFileBytes(4000, &changed, 1), 0);
  fs::remove_all(folder / "sub");
  std::vector<std::string> texts;
  PmSetModalHook([&](const PmModalInfo& m) {
    if (m.kind != PmModalInfo::MessageBox) return;
    texts.push_back(m.text);
    PmPressEnter(m.hwnd);
  });
  EXPECT_EQ(saveWorkingFile(), 1);
  PmSetModalHook({});
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0], fileErrorText(path, ENOENT));
  EXPECT_TRUE(s.file.fileModified);
  EXPECT_EQ(s.file.packing, Packing::Gzip);
  ASSERT_EQ(s.file.bytes.size(), plain.size());
  EXPECT_EQ(s.file.bytes.data()[4000], changed);

  fs::create_directories(folder / "sub");
  ASSERT_EQ(saveWorkingFile(), 0);
  EXPECT_FALSE(s.file.fileModified);
  Bytes want = plain;
  want[4000] = changed;
  EXPECT_EQ(gunzipped(path, folder / "scratch"), want);
}

}  // namespace
