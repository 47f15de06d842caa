// A save keeps the file's POSIX ACL and extended attributes: getfacl and
// getfattr show the same before and after, as root and as nobody, and the
// group gains no write access through the ACL's mask.

#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/system/pm_system.h"
#include "tests/platform/system/as_nobody.h"

namespace fs = std::filesystem;

namespace {

using Bytes = std::vector<std::uint8_t>;

// What a shell command prints, and whether it ran.
bool run(const std::string& command, std::string* out = nullptr) {
  FILE* pipe = popen((command + " 2>/dev/null").c_str(), "r");
  if (pipe == nullptr) return false;
  std::string text;
  std::array<char, 512> chunk;
  while (std::size_t got = std::fread(chunk.data(), 1, chunk.size(), pipe)) text.append(chunk.data(), got);
  const int status = pclose(pipe);
  if (out != nullptr) *out = text;
  return status == 0;
}

std::string quoted(const fs::path& path) { return "'" + path.string() + "'"; }

// The file's ACL and attributes as the tools print them, names left out.
std::string permissionsOf(const fs::path& file) {
  std::string acl, attributes;
  run("getfacl -n --omit-header " + quoted(file), &acl);
  run("getfattr -d -m - --absolute-names " + quoted(file) + " | tail -n +2", &attributes);
  return acl + "--\n" + attributes;
}

struct AttributeCase {
  const char* name;
  const char* setup;  // commands on the file, "%s" its path
  bool asNobody;      // nobody saves its own file
};

void PrintTo(const AttributeCase& c, std::ostream* os) { *os << c.name; }

class SaveAttributesTest : public ::testing::TestWithParam<AttributeCase> {
 protected:
  void SetUp() override {
    if (!run("command -v getfacl && command -v setfattr")) GTEST_SKIP() << "getfacl/setfattr (acl, attr) missing";
    folder_ = fs::temp_directory_path() / ("pmvexa-acl-" + std::to_string(getpid()));
    fs::create_directories(folder_);
    fs::permissions(folder_, fs::perms::all);
    const fs::path probe = folder_ / "probe";
    std::ofstream(probe) << "x";
    if (!run("setfacl -m u:nobody:r " + quoted(probe)) || !run("setfattr -n user.probe -v 1 " + quoted(probe)))
      GTEST_SKIP() << folder_ << " has no ACL or user attribute support";
    fs::remove(probe);
  }
  void TearDown() override {
    std::error_code ignored;
    fs::remove_all(folder_, ignored);
  }
  fs::path folder_;
};

TEST_P(SaveAttributesTest, KeepsTheAclAndAttributes) {
  const AttributeCase& c = GetParam();
  if (c.asNobody && geteuid() != 0) GTEST_SKIP() << "a file of nobody's needs root to set up";
  const fs::path file = folder_ / "font.psf";
  std::ofstream(file, std::ios::binary) << "old bytes";
  ASSERT_EQ(chmod(file.c_str(), 0640), 0);
  if (c.asNobody) {
    ASSERT_EQ(chown(file.c_str(), nobodyUser(), nobodyGroup()), 0);
  }
  std::string setup = c.setup;
  for (std::size_t at; (at = setup.find("%s")) != std::string::npos;) setup.replace(at, 2, quoted(file));
  ASSERT_TRUE(run(setup)) << setup;
  const std::string before = permissionsOf(file);
  struct stat old {};
  ASSERT_EQ(stat(file.c_str(), &old), 0);

  const Bytes bytes{'n', 'e', 'w'};
  const auto save = [&] { return static_cast<int>(DosReplaceFile(file.c_str(), bytes.data(), 3)); };
  ASSERT_EQ(c.asNobody ? asNobody(save) : save(), 0);

  std::ifstream in(file, std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "new");
  EXPECT_EQ(permissionsOf(file), before);
  struct stat now {};
  ASSERT_EQ(stat(file.c_str(), &now), 0);
  EXPECT_EQ(now.st_mode, old.st_mode) << "the group bits (the ACL's mask) stay";
  EXPECT_EQ(now.st_uid, old.st_uid);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SaveAttributesTest,
    ::testing::ValuesIn(std::vector<AttributeCase>{
        {"AclAsRoot", "setfacl -m u:nobody:rw %s", false},
        {"AclMaskNarrowerThanAnEntryAsRoot", "setfacl -m u:nobody:rw,m::r %s", false},
        {"UserAttributesAsRoot", "setfattr -n user.origin -v rom %s && setfattr -n user.empty %s", false},
        {"AclAndAttributeAsNobody", "setfacl -m u:root:rw %s && setfattr -n user.origin -v rom %s", true},
    }),
    [](const auto& info) { return std::string(info.param.name); });

// A folder's default ACL would give a new file entries the old one did not
// have: the saved file has exactly the old one's.
TEST_F(SaveAttributesTest, AFoldersDefaultAclIsNotAddedToTheSavedFile) {
  const fs::path file = folder_ / "plain.bin";
  std::ofstream(file, std::ios::binary) << "old";
  const std::string before = permissionsOf(file);
  ASSERT_TRUE(run("setfacl -d -m u:nobody:rwx " + quoted(folder_)));
  const Bytes bytes{'n', 'e', 'w'};
  ASSERT_EQ(DosReplaceFile(file.c_str(), bytes.data(), 3), 0u);
  EXPECT_EQ(permissionsOf(file), before);
}

// nobody may read the security.* attribute that root gave nobody's file,
// but may not give it to a new file: the save writes the file in place (the
// same inode, with its backup) rather than lose the attribute.
TEST_F(SaveAttributesTest, AnAttributeTheSaverCannotCopyIsKeptByAnInPlaceWrite) {
  if (geteuid() != 0) GTEST_SKIP() << "a security attribute needs root to set up";
  const fs::path file = folder_ / "marked.bin";
  std::ofstream(file, std::ios::binary) << "old";
  ASSERT_EQ(chown(file.c_str(), nobodyUser(), nobodyGroup()), 0);
  if (!run("setfattr -n security.pmvexa -v marked " + quoted(file)))
    GTEST_SKIP() << "the file system takes no security.pmvexa attribute";
  const std::string before = permissionsOf(file);
  struct stat old {};
  ASSERT_EQ(stat(file.c_str(), &old), 0);
  const Bytes bytes{'n', 'e', 'w'};
  ASSERT_EQ(asNobody([&] { return static_cast<int>(DosReplaceFile(file.c_str(), bytes.data(), 3)); }), 0);
  std::ifstream in(file, std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "new");
  EXPECT_EQ(permissionsOf(file), before);
  struct stat now {};
  ASSERT_EQ(stat(file.c_str(), &now), 0);
  EXPECT_EQ(now.st_ino, old.st_ino) << "written in place";
  EXPECT_FALSE(fs::exists(folder_ / "marked.bin~")) << "the backup is removed after the write";
}

}  // namespace
