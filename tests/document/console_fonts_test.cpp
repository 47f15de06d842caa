// Every console font of the distribution (console-setup-linux, console-data,
// console-cyrillic: 650 PSF1 and PSF2 fonts, all gzip-compressed) opens with
// the shape and count of its own header, at its glyphs, and is written back
// unchanged: gzip again, with the same decompressed bytes. gzip itself
// decompresses the files for the comparison.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/interchange/psf_header.h"
#include "state/editor_state.h"
#include "document/font_document.h"
#include "tests/support/program_fixture.h"
#include "tests/support/file_bytes.h"

namespace {

namespace fs = std::filesystem;

// gzip's own decompression of `path`.
std::vector<std::uint8_t> gunzipped(const fs::path& path, const fs::path& scratch) {
  const std::string command = "gzip -dc '" + path.string() + "' > '" + scratch.string() + "'";
  if (std::system(command.c_str()) != 0) return {};
  return readFileBytes(scratch);
}

std::uint32_t le32(const std::vector<std::uint8_t>& b, std::size_t at) {
  return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (std::uint32_t{b[at + 3]} << 24);
}

struct HeaderShape {
  int width, height, count;
  std::uint32_t glyphStart;
};

// Read here from the header's fields directly, not through the program.
bool headerShape(const std::vector<std::uint8_t>& b, HeaderShape* shape) {
  if (b.size() >= 4 && b[0] == 0x36 && b[1] == 0x04) {
    *shape = {8, b[3], (b[2] & 1) ? 512 : 256, 4};
    return true;
  }
  if (b.size() >= 32 && b[0] == 0x72 && b[1] == 0xB5 && b[2] == 0x4A && b[3] == 0x86) {
    *shape = {static_cast<int>(le32(b, 28)), static_cast<int>(le32(b, 24)),
              static_cast<int>(le32(b, 16)), le32(b, 8)};
    return true;
  }
  return false;
}

class ConsoleFonts : public ProgramTest {};

TEST_F(ConsoleFonts, EachOpensWithItsShapeAndSavesBackUnchanged) {
  const fs::path fonts = "/usr/share/consolefonts";
  if (!fs::is_directory(fonts)) GTEST_SKIP() << "no console fonts installed";
  int checked = 0;
  const fs::path scratch = folder / "plain";
  for (const auto& entry : fs::directory_iterator(fonts)) {
    if (entry.path().extension() != ".gz") continue;
    const std::vector<std::uint8_t> plain = gunzipped(entry.path(), scratch);
    HeaderShape header{};
    if (!headerShape(plain, &header)) continue;  // no PSF font: the next test
    SCOPED_TRACE(entry.path().filename().string());
    loadFile(entry.path().string());
    const EditorState& s = editorState();
    ASSERT_NE(s.file.bytes.data(), nullptr);
    EXPECT_EQ(s.file.packing, Packing::Gzip);
    EXPECT_EQ(s.view.glyphWidth, header.width);
    EXPECT_EQ(s.view.glyphHeight, header.height);
    EXPECT_EQ(s.view.glyphCount, header.count);
    EXPECT_EQ(s.view.fontOffset, header.glyphStart);
    ASSERT_EQ(std::vector<std::uint8_t>(s.file.bytes.data(), s.file.bytes.data() + s.file.bytes.size()), plain);

    const fs::path copy = folder / "copy.psf.gz";
    ASSERT_EQ(writeWorkingDocument(copy.string().c_str()), 0);
    const std::vector<std::uint8_t> written = readFileBytes(copy);
    ASSERT_GE(written.size(), 2u);
    EXPECT_EQ(written[0], 0x1F);
    EXPECT_EQ(written[1], 0x8B);
    EXPECT_EQ(gunzipped(copy, scratch), plain);
    ++checked;
  }
  // console-setup-linux, console-data and console-cyrillic as of Debian 12.
  EXPECT_EQ(checked, 650);
}

// The other gzip files there (console-data's .sbf fonts, a text of the
// glyphs' pixels) open as their decompressed content and save back the same.
TEST_F(ConsoleFonts, TheOtherGzipFilesOpenAsTheirContent) {
  const fs::path fonts = "/usr/share/consolefonts";
  if (!fs::is_directory(fonts)) GTEST_SKIP() << "no console fonts installed";
  int checked = 0;
  const fs::path scratch = folder / "plain";
  for (const auto& entry : fs::directory_iterator(fonts)) {
    if (entry.path().extension() != ".gz") continue;
    const std::vector<std::uint8_t> plain = gunzipped(entry.path(), scratch);
    HeaderShape header{};
    if (plain.empty() || headerShape(plain, &header)) continue;
    SCOPED_TRACE(entry.path().filename().string());
    loadFile(entry.path().string());
    const EditorState& s = editorState();
    ASSERT_NE(s.file.bytes.data(), nullptr);
    EXPECT_EQ(s.file.packing, Packing::Gzip);
    EXPECT_EQ(s.file.psfKind, PsfKind::None);
    EXPECT_EQ(documentKindText(), "gzip");
    ASSERT_EQ(
        std::vector<std::uint8_t>(s.file.bytes.data(), s.file.bytes.data() + s.file.bytes.size()),
        plain);
    const fs::path copy = folder / "copy.gz";
    ASSERT_EQ(writeWorkingDocument(copy.string().c_str()), 0);
    EXPECT_EQ(gunzipped(copy, scratch), plain);
    ++checked;
  }
  // lat0-16.sbf.gz and lat1u-16.sbf.gz (console-data).
  EXPECT_EQ(checked, 2);
}

}  // namespace
