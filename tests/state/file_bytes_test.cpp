// FileBytes, the owner of the working file's bytes: what it holds after a
// copy and a read (the content, then kFileTailBytes zero bytes), what a
// failed read leaves (nothing), and that a move hands the bytes over.
#include "state/file_bytes.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

// The content and the tail behind it, as painting reads them.
Bytes withTail(const FileBytes& file) {
  return Bytes(file.data(), file.data() + file.size() + kFileTailBytes);
}

Bytes tailed(Bytes content) {
  content.insert(content.end(), kFileTailBytes, 0);
  return content;
}

struct AssignCase {
  const char* name;
  Bytes content;
};

class FileBytesAssign : public ::testing::TestWithParam<AssignCase> {};

TEST_P(FileBytesAssign, CopiesTheContentWithAZeroTail) {
  FileBytes file;
  ASSERT_TRUE(file.assign(GetParam().content.data(),
                          static_cast<std::uint32_t>(GetParam().content.size())));
  ASSERT_TRUE(file.loaded());
  EXPECT_EQ(file.size(), GetParam().content.size());
  EXPECT_EQ(withTail(file), tailed(GetParam().content));
}

// The 0xFF bytes show that the tail is written, not left from the memory.
INSTANTIATE_TEST_SUITE_P(Contents, FileBytesAssign,
                         ::testing::Values(AssignCase{"Empty", {}},
                                           AssignCase{"OneByte", {0xFF}},
                                           AssignCase{"AGlyph", Bytes(16, 0xFF)}),
                         [](const auto& info) { return std::string(info.param.name); });

class FileBytesRead : public ::testing::Test {
 protected:
  void SetUp() override {
    folder = fs::temp_directory_path() /
             ("pmvexa-file-bytes-" + std::string(::testing::UnitTest::GetInstance()
                                                     ->current_test_info()
                                                     ->name()));
    fs::remove_all(folder);
    fs::create_directories(folder);
  }
  void TearDown() override { fs::remove_all(folder); }
  std::string write(const std::string& name, const Bytes& bytes) {
    const fs::path path = folder / name;
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return path.string();
  }
  fs::path folder;
};

TEST_F(FileBytesRead, ReadsTheWholeFileAndReplacesWhatItHeld) {
  FileBytes file;
  ASSERT_TRUE(file.assign(Bytes(40, 0xAA).data(), 40));
  const Bytes content = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
  ASSERT_EQ(file.read(write("ten.bin", content).c_str()), 0);
  EXPECT_EQ(file.size(), 10u);
  EXPECT_EQ(withTail(file), tailed(content));
}

TEST_F(FileBytesRead, AFailedReadLeavesNoBytes) {
  FileBytes file;
  ASSERT_TRUE(file.assign(Bytes(8, 0xAA).data(), 8));
  EXPECT_EQ(file.read((folder / "missing.bin").c_str()), ENOENT);
  EXPECT_FALSE(file.loaded());
  EXPECT_EQ(file.data(), nullptr);
  EXPECT_EQ(file.size(), 0u);
}

TEST(FileBytes, AMoveHandsTheBytesOverAndReleaseEmpties) {
  FileBytes first;
  ASSERT_TRUE(first.assign(Bytes(3, 7).data(), 3));
  const std::uint8_t* held = first.data();
  FileBytes second = std::move(first);
  EXPECT_EQ(second.data(), held);
  EXPECT_EQ(second.size(), 3u);
  EXPECT_FALSE(first.loaded());  // NOLINT(bugprone-use-after-move): what a move leaves
  EXPECT_EQ(first.size(), 0u);
  second.release();
  EXPECT_FALSE(second.loaded());
  EXPECT_EQ(second.size(), 0u);
}

}  // namespace
