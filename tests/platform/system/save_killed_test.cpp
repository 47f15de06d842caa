// A save killed in the middle of an in-place write: a whole copy of the
// file must be left, the file itself or its backup. The writer is a child
// process whose file size limit (RLIMIT_FSIZE) lies between the old and the
// new length, so the kernel ends it with SIGXFSZ half-way through the new
// bytes, on a small tmpfs where the file has a second hard link.

#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/system/pm_system.h"
#include "tests/platform/system/small_tmpfs.h"

namespace fs = std::filesystem;

namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes contents(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(in), {});
}

Bytes pattern(std::size_t count, unsigned seed) {
  Bytes bytes(count);
  for (std::size_t i = 0; i < count; ++i) bytes[i] = static_cast<std::uint8_t>(i * 13 + seed);
  return bytes;
}

constexpr std::size_t kOldBytes = 200 * 1024;
constexpr std::size_t kNewBytes = 300 * 1024;
constexpr rlim_t kKilledAt = 250 * 1024;

struct KilledCase {
  const char* name;
  std::uint64_t freeBytes;  // on the tmpfs, after the file and its link
  bool tmpElsewhere;        // TMPDIR on /tmp (room for a backup) instead of the tmpfs
  bool killed;              // the write starts and is killed half-way
};

void PrintTo(const KilledCase& c, std::ostream* os) { *os << c.name; }

class KilledSaveTest : public ::testing::TestWithParam<KilledCase> {};

// Whether `old` is whole somewhere a user finds it: the file itself, or a
// backup ("<name>~" beside it or "<name>.*~" in the temporary folder).
bool wholeCopyLeft(const fs::path& file, const fs::path& tmp, const Bytes& old, const Bytes& now) {
  if (contents(file) == old || contents(file) == now) return true;
  for (const fs::path& where : {file.parent_path(), tmp})
    for (const auto& entry : fs::directory_iterator(where)) {
      const std::string name = entry.path().filename();
      if (name.rfind("f", 0) == 0 && name.back() == '~' && contents(entry.path()) == old) return true;
    }
  return false;
}

TEST_P(KilledSaveTest, LeavesAWholeCopy) {
  const KilledCase& c = GetParam();
  SmallTmpfs disk("size=700k");
  if (!disk.mounted()) GTEST_SKIP() << disk.why();
  const fs::path folder = disk.path() / "roms";
  fs::create_directories(folder);
  const fs::path file = folder / "f";
  const Bytes old = pattern(kOldBytes, 1);
  std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(old.data()), old.size());
  fs::create_hard_link(file, folder / "g");
  const fs::path elsewhere = fs::temp_directory_path() / ("pmvexa-killed-" + std::to_string(getpid()));
  fs::create_directories(elsewhere);
  const fs::path tmp = c.tmpElsewhere ? elsewhere : disk.path();
  disk.leaveFree(c.freeBytes);
  const Bytes bytes = pattern(kNewBytes, 2);

  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    setenv("TMPDIR", tmp.c_str(), 1);
    const rlimit limit{kKilledAt, kKilledAt};
    signal(SIGXFSZ, SIG_DFL);
    if (setrlimit(RLIMIT_FSIZE, &limit) != 0) _exit(250);
    _exit(static_cast<int>(DosReplaceFile(file.c_str(), bytes.data(), kNewBytes) & 0xFF));
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);

  if (c.killed) {
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGXFSZ)
        << "the write was to be killed half-way; status " << status;
  } else {
    ASSERT_TRUE(WIFEXITED(status)) << "status " << status;
    EXPECT_EQ(WEXITSTATUS(status), static_cast<int>(ERROR_NO_BACKUP & 0xFF)) << "refused: no backup fits";
    EXPECT_EQ(contents(file), old) << "a refused save writes nothing";
  }
  EXPECT_TRUE(wholeCopyLeft(file, tmp, old, bytes))
      << "neither the file nor a backup holds the old bytes whole";
  fs::remove_all(elsewhere);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, KilledSaveTest,
    ::testing::ValuesIn(std::vector<KilledCase>{
        // Room for the new bytes but not for a backup, anywhere.
        {"NoRoomForABackupWritesNothing", 150 * 1024, false, false},
        {"BackupInTheTemporaryFolder", 150 * 1024, true, true},
        {"BackupBesideTheFile", 400 * 1024, false, true},
    }),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
