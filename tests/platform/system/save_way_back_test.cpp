// Saves that must write in place on a file system out of space, and saves
// through symbolic links that the kernel's link rules forbid: run on a
// small tmpfs of their own, as nobody where permissions matter.

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/system/pm_system.h"
#include "tests/platform/system/as_nobody.h"
#include "tests/platform/system/small_tmpfs.h"
#include "tests/support/file_bytes.h"

namespace fs = std::filesystem;

namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes patternBytes(std::size_t count, unsigned seed) {
  Bytes bytes(count);
  for (std::size_t i = 0; i < count; ++i) bytes[i] = static_cast<std::uint8_t>(i * 7 + seed) | 1;
  return bytes;
}

constexpr std::size_t kRomBytes = 250000;
constexpr std::size_t kDataAtStart = 64 * 1024;

// A ROM of 250,000 bytes: dense, or with only its first 64 KiB allocated
// and the rest a hole (what `truncate` or a sparse copy leaves).
Bytes makeRom(const fs::path& path, bool sparse) {
  Bytes rom(kRomBytes, 0);
  const Bytes head = patternBytes(sparse ? kDataAtStart : kRomBytes, 3);
  std::copy(head.begin(), head.end(), rom.begin());
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(head.data()), static_cast<std::streamsize>(head.size()));
  out.close();
  fs::resize_file(path, kRomBytes);
  return rom;
}

std::vector<std::string> namesIn(const fs::path& where) {
  std::vector<std::string> all;
  for (const auto& entry : fs::directory_iterator(where)) all.push_back(entry.path().filename());
  std::sort(all.begin(), all.end());
  return all;
}

struct WayBackCase {
  const char* name;
  bool sparse;            // the new bytes need blocks the file lacks
  bool foreignInSticky;   // root's file in a sticky folder, saved by nobody; else two hard links
  bool backupElsewhere;   // TMPDIR on another file system with room for the backup
  std::uint64_t freeBytes;
  ULONG flags;            // REPLACE_NO_BACKUP: the caller allows a write without a backup
  int result;
  bool newBytesExpected;  // the file holds the new bytes (else the old ones)
};

void PrintTo(const WayBackCase& c, std::ostream* os) { *os << c.name; }

class WayBackTest : public ::testing::TestWithParam<WayBackCase> {};

// The file must be written where it stands (another hard link, or root's
// file in a sticky folder saved by nobody). Without room for a backup, the
// save is refused with ERROR_NO_BACKUP before a byte is written, unless the
// caller allows it: then it goes ahead only for a file whose blocks are all
// there, and a sparse one is refused with ENOSPC. With the backup in a
// temporary folder elsewhere, the write starts, runs out of space, and the
// old bytes go back over the ones it reached (no room needed for that);
// the backup is then removed.
TEST_P(WayBackTest, AnInPlaceWriteStartsOnlyWithAWayBack) {
  const WayBackCase& c = GetParam();
  SmallTmpfs disk("size=300k");
  if (!disk.mounted()) GTEST_SKIP() << disk.why();
  if (c.foreignInSticky && geteuid() != 0) GTEST_SKIP() << "a file of another user needs root to set up";
  const fs::path folder = disk.path() / "roms";
  fs::create_directories(folder);
  const fs::path rom = folder / "f";
  const Bytes old = makeRom(rom, c.sparse);
  if (c.foreignInSticky) {
    ASSERT_EQ(chmod(folder.c_str(), 01777), 0);
    ASSERT_EQ(chmod(rom.c_str(), 0666), 0);
  } else {
    fs::create_hard_link(rom, folder / "g");
  }
  const fs::path elsewhere = fs::temp_directory_path() / ("pmvexa-wayback-" + std::to_string(getpid()));
  fs::create_directories(elsewhere);
  fs::permissions(elsewhere, fs::perms::all);
  const fs::path tmp = c.backupElsewhere ? elsewhere : disk.path();
  disk.leaveFree(c.freeBytes);

  const Bytes bytes = patternBytes(kRomBytes, 5);
  std::string kept;
  const auto save = [&] {
    setenv("TMPDIR", tmp.c_str(), 1);
    return static_cast<int>(DosReplaceFileWith(rom.c_str(), bytes.data(),
                                               static_cast<ULONG>(bytes.size()), c.flags, &kept));
  };
  // The child's exit code carries only the low byte of the result.
  const int result = c.foreignInSticky ? asNobody(save) : save();
  const int expected = c.foreignInSticky ? (c.result & 0xFF) : c.result;
  unsetenv("TMPDIR");

  EXPECT_EQ(result, expected);
  const Bytes now = readFileBytes(rom);
  if (c.newBytesExpected) {
    EXPECT_EQ(now, bytes);
  } else {
    EXPECT_EQ(now, old) << "the file must be left as it was";
  }
  EXPECT_EQ(kept, "");
  EXPECT_EQ(namesIn(elsewhere), std::vector<std::string>{}) << "no backup or partial copy stays";
  const std::vector<std::string> names =
      c.foreignInSticky ? std::vector<std::string>{"f"} : std::vector<std::string>{"f", "g"};
  EXPECT_EQ(namesIn(folder), names) << "no partial backup beside the file";
  EXPECT_EQ(namesIn(disk.path()), (std::vector<std::string>{"filler", "roms"}));
  fs::remove_all(elsewhere);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WayBackTest,
    ::testing::ValuesIn(std::vector<WayBackCase>{
        {"SparseHardLinkWithoutRoomIsRefused", true, false, false, 88 * 1024, 0, ERROR_NO_BACKUP, false},
        {"SparseHardLinkWithoutRoomAllowedNoBackupIsRefused", true, false, false, 88 * 1024,
         REPLACE_NO_BACKUP, ENOSPC, false},
        {"SparseForeignFileWithoutRoomIsRefusedForNobody", true, true, false, 88 * 1024,
         REPLACE_NO_BACKUP, ENOSPC, false},
        {"DenseHardLinkWithoutRoomIsRefused", false, false, false, 20 * 1024, 0, ERROR_NO_BACKUP, false},
        {"DenseHardLinkWithoutRoomAllowedNoBackupIsWritten", false, false, false, 20 * 1024,
         REPLACE_NO_BACKUP, 0, true},
        {"DenseForeignFileWithoutRoomIsRefusedForNobody", false, true, false, 20 * 1024, 0,
         ERROR_NO_BACKUP, false},
        {"DenseForeignFileWithoutRoomAllowedNoBackupIsWrittenForNobody", false, true, false, 20 * 1024,
         REPLACE_NO_BACKUP, 0, true},
        {"SparseHardLinkWithTheBackupElsewhereIsPutBack", true, false, true, 88 * 1024, 0, ENOSPC, false},
    }),
    [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------- links

// Sets fs.protected_symlinks for the test's life and puts the old value back.
// The setting is the machine's: a lock keeps every test that changes it (the
// cases of this table run in parallel processes) from putting an old value
// back under another one's feet.
class ProtectedSymlinks {
 public:
  ProtectedSymlinks() {
    lock_ = open("/tmp/pmvexa-protected-symlinks.lock", O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (lock_ >= 0) flock(lock_, LOCK_EX);
    std::ifstream in(kPath);
    in >> old_;
    if (!in) {
      why_ = "fs.protected_symlinks cannot be read here";
      return;
    }
    if (old_ != "1") {
      std::ofstream out(kPath);
      out << "1\n";
      out.close();
      if (!out) {
        why_ = "fs.protected_symlinks is " + old_ + " and cannot be set to 1 here";
        return;
      }
      changed_ = true;
    }
    active_ = true;
  }
  ~ProtectedSymlinks() {
    if (changed_) std::ofstream(kPath) << old_ << "\n";
    if (lock_ >= 0) close(lock_);  // releases the lock
  }
  bool active() const { return active_; }
  const std::string& why() const { return why_; }

 private:
  static constexpr const char* kPath = "/proc/sys/fs/protected_symlinks";
  std::string old_;
  std::string why_;
  bool active_ = false;
  bool changed_ = false;
  int lock_ = -1;
};

struct LinkCase {
  const char* name;
  bool dangling;  // the link leads to a name that does not exist
};

void PrintTo(const LinkCase& c, std::ostream* os) { *os << c.name; }

class PlantedLinkTest : public ::testing::TestWithParam<LinkCase> {};

// nobody plants a link in a sticky world-writable folder of root's; root
// saves "through" it. The kernel refuses to follow such a link for anyone
// but its owner, so the save must fail as `echo > stk/out.psf` does, and
// neither the file the link leads to nor a new file there may change.
TEST_P(PlantedLinkTest, ASaveThroughSomeoneElsesLinkInAStickyFolderIsRefused) {
  if (geteuid() != 0) GTEST_SKIP() << "root must write through nobody's link";
  ProtectedSymlinks rule;
  if (!rule.active()) GTEST_SKIP() << rule.why();
  const fs::path base = fs::temp_directory_path() / ("pmvexa-links-" + std::to_string(getpid()));
  fs::remove_all(base);
  fs::create_directories(base / "stk");
  ASSERT_EQ(chmod((base / "stk").c_str(), 01777), 0);
  const fs::path victim = base / "victim.bin";
  const Bytes old = patternBytes(100, 1);
  std::ofstream(victim, std::ios::binary).write(reinterpret_cast<const char*>(old.data()), 100);
  const fs::path link = base / "stk" / "out.psf";
  const fs::path aim = GetParam().dangling ? base / "made.bin" : victim;
  ASSERT_EQ(asNobody([&] { return symlink(aim.c_str(), link.c_str()) == 0 ? 0 : 1; }), 0);

  const Bytes bytes = {1, 2, 3, 4};
  EXPECT_EQ(DosReplaceFile(link.c_str(), bytes.data(), 4), static_cast<APIRET>(EACCES));
  EXPECT_EQ(readFileBytes(victim), old);
  EXPECT_FALSE(fs::exists(base / "made.bin"));
  EXPECT_TRUE(fs::is_symlink(link)) << "the link itself stays";
  EXPECT_EQ(namesIn(base / "stk"), std::vector<std::string>{"out.psf"});
  fs::remove_all(base);
}

INSTANTIATE_TEST_SUITE_P(Links, PlantedLinkTest,
                         ::testing::ValuesIn(std::vector<LinkCase>{
                             {"ToAnotherFile", false},
                             {"ToANameNotYetThere", true},
                         }),
                         [](const auto& info) { return std::string(info.param.name); });

// The same link owned by root, who follows it: allowed, the file it leads
// to gets the bytes and the link stays a link.
TEST(SaveThroughLink, OnesOwnLinkInAStickyFolderIsFollowed) {
  const fs::path base = fs::temp_directory_path() / ("pmvexa-ownlink-" + std::to_string(getpid()));
  fs::remove_all(base);
  fs::create_directories(base / "stk");
  ASSERT_EQ(chmod((base / "stk").c_str(), 01777), 0);
  const fs::path target = base / "target.bin";
  std::ofstream(target, std::ios::binary) << "old";
  fs::create_symlink(target, base / "stk" / "out.psf");
  const Bytes bytes = {9, 8, 7};
  EXPECT_EQ(DosReplaceFile((base / "stk" / "out.psf").c_str(), bytes.data(), 3), 0u);
  EXPECT_EQ(readFileBytes(target), bytes);
  EXPECT_TRUE(fs::is_symlink(base / "stk" / "out.psf"));
  fs::remove_all(base);
}

// ---------------------------------------------------------------- long paths

// A path of any length the system takes is saved (folders nested past 260
// and 4096 bytes of path reached through the kernel); one longer than the
// system takes fails with ENAMETOOLONG.
TEST(SaveLongPath, PathsOfAnyLengthTheSystemTakes) {
  const fs::path base = fs::temp_directory_path() / ("pmvexa-long-" + std::to_string(getpid()));
  fs::remove_all(base);
  fs::path deep = base;
  while (deep.string().size() < 3800) deep /= std::string(200, 'd');
  fs::create_directories(deep);
  const std::string path = (deep / "rom.bin").string();
  ASSERT_GT(path.size(), 3800u);
  const Bytes bytes = {5, 6, 7};
  EXPECT_EQ(DosReplaceFile(path.c_str(), bytes.data(), 3), 0u);
  EXPECT_EQ(readFileBytes(path), bytes);
  PVOID memory = nullptr;
  ULONG length = 0;
  ASSERT_EQ(DosReadWholeFile(path.c_str(), 0, 0, &memory, &length), 0u);
  EXPECT_EQ(length, 3u);
  DosFreeMem(memory);
  const std::string tooLong = (deep / std::string(400, 'x')).string();
  EXPECT_EQ(DosReplaceFile(tooLong.c_str(), bytes.data(), 3), static_cast<APIRET>(ENAMETOOLONG));
  EXPECT_EQ(DosReadWholeFile(tooLong.c_str(), 0, 0, &memory, &length), static_cast<APIRET>(ENAMETOOLONG));
  fs::remove_all(base);
}

}  // namespace
