// Whole-file reading with its limit and zero tail, and whole-file writing.
#include <cerrno>
#include <gtest/gtest.h>

#include <ostream>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/pm.h"
#include "document/file_io.h"
#include "tests/support/file_bytes.h"

namespace {

// Checks reading into a buffer the caller releases and writing over a file, on real files under
// the system's temporary folder. SetUp gives each test an empty folder named after it, which
// write() fills with input; TearDown removes it. A parameterised test's name contains a slash, so
// its folder is nested, which create_directories allows. Failure cases compare the returned error
// number and also what the call left in its output arguments or on disk.
class FileIoTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    folder = std::filesystem::temp_directory_path() / ("pmvexa-io-" + std::string(info->name()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
  }
  void TearDown() override {
    // Restores the owner's rights first, since remove_all cannot empty a folder that lacks write
    // permission.
    std::filesystem::permissions(folder, std::filesystem::perms::owner_all);
    std::filesystem::remove_all(folder);
  }

  // The stream closes when the function returns, so the file is complete before the caller opens
  // the path.
  std::string write(const std::string& name, const std::vector<std::uint8_t>& bytes) {
    std::filesystem::path path = folder / name;
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return path.string();
  }

  std::filesystem::path folder;
};

// Ten bytes 1..10: distinct non-zero values, so the zero tail stands out.
std::vector<std::uint8_t> tenBytes() { return {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}; }

struct LimitCase {
  const char* name;
  std::uint32_t limit;
  std::uint32_t expectedCount;  // the limit when it is not 0 and at most the size, else the size
};

void PrintTo(const LimitCase& c, std::ostream* os) { *os << c.name; }

const LimitCase kLimits[] = {
    {"WholeFile", 0, 10},
    {"LimitBelowSize", 4, 4},
    {"LimitEqualsSize", 10, 10},
    {"LimitAboveSize", 4096, 10},
};

class ReadLimitTest : public FileIoTest, public ::testing::WithParamInterface<LimitCase> {};

TEST_P(ReadLimitTest, ReadsCountBytesFollowedBySeventeenZeros) {
  const LimitCase& c = GetParam();
  std::string path = write("ten.bin", tenBytes());
  std::uint8_t* buffer = nullptr;
  // Goes in as the limit and comes back as the count: 4096 in gives 10 out for the ten-byte file.
  std::uint32_t length = c.limit;
  ASSERT_EQ(readWholeFile(path.c_str(), &buffer, &length), 0);
  ASSERT_NE(buffer, nullptr);
  // Fatal on a mismatch because both loops index by length. With limit 4 the tail is bytes 4 to
  // 20, so the file's values 5 to 10 would show there if the read passed its limit.
  ASSERT_EQ(length, c.expectedCount);
  for (std::uint32_t i = 0; i < length; ++i) EXPECT_EQ(buffer[i], i + 1) << "byte " << i;
  // The buffer holds count + 17 bytes; the sanitizer checks that reading
  // all of them stays inside it.
  for (std::uint32_t i = length; i < length + 17; ++i) EXPECT_EQ(buffer[i], 0) << "tail byte " << i;
  releaseFileBuffer(buffer);
}

INSTANTIATE_TEST_SUITE_P(Table, ReadLimitTest, ::testing::ValuesIn(kLimits),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FileIoTest, EmptyMissingAndFolderFail) {
  const std::string empty = write("empty.bin", {});
  const std::string missing = (folder / "missing.bin").string();
  const struct {
    std::string path;
    int result;  // the system's error number, or no reason at all
  } cases[] = {{empty, static_cast<int>(ERROR_FILE_EMPTY)}, {missing, ENOENT}, {folder.string(), EISDIR}, {"", ENOENT}};
  for (const auto& c : cases) {
    std::uint8_t* buffer = reinterpret_cast<std::uint8_t*>(&buffer);  // must be reset
    // Starts non-zero, so the 0 checked below can only come from the call.
    std::uint32_t length = 99;
    EXPECT_EQ(readWholeFile(c.path.c_str(), &buffer, &length), c.result) << c.path;
    EXPECT_EQ(buffer, nullptr) << c.path;
    EXPECT_EQ(length, 0u) << c.path;
  }
}

TEST_F(FileIoTest, WriteReplacesTheWholeFile) {
  // A hundred old bytes against four new ones: without truncation 96 bytes of 0xAA would remain
  // and the comparison would fail.
  std::string path = write("out.bin", std::vector<std::uint8_t>(100, 0xAA));
  const std::uint8_t bytes[] = {0x55, 0xAA, 0x00, 0x7F};
  ASSERT_EQ(writeWholeFile(path.c_str(), bytes, sizeof bytes), 0);
  EXPECT_EQ(readFileBytes(path), (std::vector<std::uint8_t>{0x55, 0xAA, 0x00, 0x7F}));
}

TEST_F(FileIoTest, WriteIntoMissingFolderFailsAndCreatesNothing) {
  const std::uint8_t bytes[] = {1};
  std::string path = (folder / "no-such-folder" / "x.bin").string();
  EXPECT_EQ(writeWholeFile(path.c_str(), bytes, sizeof bytes), ENOENT);
  EXPECT_FALSE(std::filesystem::exists(folder / "no-such-folder"));
}

}  // namespace
