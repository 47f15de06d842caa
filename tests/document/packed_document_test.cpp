// Files of the other compressed formats (xz, LZMA alone, Zstandard, bzip2,
// LZ4), as their own tools write them, are documents like gzip files: a
// PSF font or other bytes in one opens as its content, names its format in
// the kind, and saves compressed again in the same format (the tool reads
// back what was saved, one changed pixel one changed bit); a stream followed
// by other bytes opens as the bytes it is; a damaged one is refused with the
// format's name and the file left alone.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/packed/packing.h"
#include "document/working_file.h"
#include "platform/testing/pm_testing.h"
#include "state/editor_state.h"
#include "document/file_changes.h"
#include "document/font_document.h"
#include "tests/support/packed_fixtures.h"
#include "tests/support/program_fixture.h"

namespace {

using packed_fixtures::Bytes;
using packed_fixtures::readBytes;
using packed_fixtures::through;
using packed_fixtures::Tool;

// Bytes that are no font: a ramp, so that every byte has its own place.
Bytes ramp(std::size_t size) {
  Bytes b(size);
  for (std::size_t i = 0; i < size; ++i) b[i] = static_cast<std::uint8_t>(i * 7 + i / 256);
  return b;
}

std::vector<Tool> otherTools() {
  std::vector<Tool> tools;
  for (const Tool& t : packed_fixtures::kTools)
    if (t.packing != Packing::Gzip) tools.push_back(t);
  return tools;
}

class PackedFile : public ProgramTest, public testing::WithParamInterface<Tool> {
 protected:
  // Opens the file with a counter of the message boxes, each answered.
  std::vector<std::string> open(const std::string& path) {
    std::vector<std::string> texts;
    PmSetModalHook([&](const PmModalInfo& m) {
      if (m.kind != PmModalInfo::MessageBox) return;
      texts.push_back(m.text);
      PmPressEnter(m.hwnd);
    });
    loadFile(path);
    PmSetModalHook({});
    return texts;
  }
};

TEST_P(PackedFile, OpensAsItsContentAndSavesInItsFormat) {
  const Tool& t = GetParam();
  const std::string name = packingName(t.packing);
  struct Case {
    const char* what;
    Bytes content;
    std::string kind;
    std::uint32_t pixelByte;
  };
  const Case cases[] = {
      {"a PSF1 font", through("gzip -dc", readBytes("/usr/share/consolefonts/Lat2-Fixed16.psf.gz")),
       "PSF1 " + name, 4 + 0x41 * 16 + 5},
      {"other bytes", ramp(70000), name, 40000},
  };
  for (const Case& c : cases) {
    ASSERT_GT(c.content.size(), c.pixelByte) << c.what;
    const std::string path = writeFile(std::string("data.") + name, through(t.pack, c.content));
    EXPECT_TRUE(open(path).empty()) << c.what;
    EditorState& s = editorState();
    ASSERT_NE(s.file.bytes.data(), nullptr) << c.what;
    EXPECT_EQ(Bytes(s.file.bytes.data(), s.file.bytes.data() + s.file.bytes.size()), c.content) << c.what;
    EXPECT_EQ(s.file.packing, t.packing) << c.what;
    EXPECT_EQ(documentKindText(), c.kind) << c.what;
    EXPECT_EQ(s.file.fileModified, 0) << c.what;

    ASSERT_EQ(saveWorkingFile(), 0) << c.what;
    Bytes saved = readBytes(path);
    EXPECT_EQ(wholeFilePacking(saved.data(), saved.size()), t.packing) << c.what;
    EXPECT_EQ(through(t.unpack, saved), c.content) << c.what << ": saved unchanged";

    const std::uint8_t changed = static_cast<std::uint8_t>(s.file.bytes.data()[c.pixelByte] ^ 0x10);
    ASSERT_EQ(writeFileBytes(c.pixelByte, &changed, 1), 0) << c.what;
    EXPECT_EQ(s.file.fileModified, 1) << c.what;
    ASSERT_EQ(saveWorkingFile(), 0) << c.what;
    EXPECT_EQ(s.file.fileModified, 0) << c.what;
    const Bytes after = through(t.unpack, readBytes(path));
    ASSERT_EQ(after.size(), c.content.size()) << c.what;
    int bits = 0;
    for (std::size_t i = 0; i < after.size(); ++i) bits += __builtin_popcount(after[i] ^ c.content[i]);
    EXPECT_EQ(bits, 1) << c.what;
    EXPECT_EQ(after[c.pixelByte], changed) << c.what;
  }
}

TEST_P(PackedFile, FollowedByOtherBytesOpensAsItsBytes) {
  const Tool& t = GetParam();
  Bytes file = through(t.pack, ramp(5000));
  ASSERT_FALSE(file.empty());
  file.resize(file.size() + 3000, 0x5A);
  EXPECT_TRUE(open(writeFile("image.bin", file)).empty());
  const EditorState& s = editorState();
  ASSERT_NE(s.file.bytes.data(), nullptr);
  EXPECT_EQ(Bytes(s.file.bytes.data(), s.file.bytes.data() + s.file.bytes.size()), file);
  EXPECT_EQ(s.file.packing, Packing::None);
  EXPECT_EQ(documentKindText(), "");
}

TEST_P(PackedFile, DamagedIsRefusedWithTheFormatsNameAndLeftAlone) {
  const Tool& t = GetParam();
  const std::string name = packingName(t.packing);
  const Bytes whole = through(t.pack, ramp(20000));
  ASSERT_GT(whole.size(), 20u);
  const Bytes cut(whole.begin(), whole.end() - 7);
  const std::string path = writeFile("data.bin", cut);
  const std::vector<std::string> texts = open(path);
  const EditorState& s = editorState();
  EXPECT_EQ(s.file.bytes.data(), nullptr);
  EXPECT_EQ(s.file.packing, Packing::None);
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0].rfind(fileErrorText(path, 0), 0), 0u) << texts[0];
  EXPECT_NE(texts[0].find("поток " + name + " обрывается"), std::string::npos) << texts[0];
  EXPECT_EQ(readBytes(path), cut) << "the refused file was written";
}

INSTANTIATE_TEST_SUITE_P(Formats, PackedFile, testing::ValuesIn(otherTools()),
                         [](const auto& info) { return std::string(packingName(info.param.packing)); });

}  // namespace
