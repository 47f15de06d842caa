// The file and memory services: whole-file reads, zero-filled blocks, atomic
// saves and the full-path query, run against real files in a private folder.

#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <signal.h>
#include <sys/inotify.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "platform/system/pm_system.h"
#include "tests/platform/system/as_nobody.h"
#include "tests/support/file_bytes.h"

namespace fs = std::filesystem;

namespace {

using Bytes = std::vector<std::uint8_t>;

class FilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    folder = fs::temp_directory_path() /
             ("pmvexa-files-" + std::string(info->name()) + "-" + std::to_string(getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    // The temporary folder of the saves, where a backup goes when the
    // file's own folder refuses it.
    temporary = folder.string() + ".tmp";
    fs::remove_all(temporary);
    fs::create_directories(temporary);
    fs::permissions(temporary, fs::perms::all);
    setenv("TMPDIR", temporary.c_str(), 1);
  }
  void TearDown() override {
    unsetenv("TMPDIR");
    fs::permissions(folder, fs::perms::owner_all, fs::perm_options::add);
    fs::remove_all(folder);
    fs::remove_all(temporary);
  }

  std::string put(const std::string& name, const Bytes& bytes) {
    const fs::path path = folder / name;
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return path.string();
  }

  // Every name in the folder, to see that no temporary file stays behind.
  std::vector<std::string> names() const {
    std::vector<std::string> all;
    for (const auto& entry : fs::directory_iterator(folder)) all.push_back(entry.path().filename());
    std::sort(all.begin(), all.end());
    return all;
  }

  static std::vector<std::string> namesIn(const fs::path& where) {
    std::vector<std::string> all;
    for (const auto& entry : fs::directory_iterator(where)) all.push_back(entry.path().filename());
    std::sort(all.begin(), all.end());
    return all;
  }

  fs::path folder;
  fs::path temporary;
};

// Hands a fixture path to nobody when we are root, so that the saves below
// run as its owner.
void giveToNobody(const fs::path& path) {
  if (geteuid() == 0) {
    ASSERT_EQ(chown(path.c_str(), nobodyUser(), nobodyGroup()), 0) << path;
  }
}

int saveAsNobody(const fs::path& path, const Bytes& bytes) {
  return asNobody([&] {
    return static_cast<int>(DosReplaceFile(path.c_str(), bytes.data(), static_cast<ULONG>(bytes.size())));
  });
}

ino_t inodeOf(const fs::path& path) {
  struct stat info{};
  stat(path.c_str(), &info);
  return info.st_ino;
}

// Records the names created and deleted in a folder while it is watched.
class FolderWatch {
 public:
  explicit FolderWatch(const fs::path& folder) : fd_(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
    if (fd_ >= 0) inotify_add_watch(fd_, folder.c_str(), IN_CREATE | IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO);
  }
  ~FolderWatch() {
    if (fd_ >= 0) close(fd_);
  }
  // "+name" for each creation, "-name" for each removal or rename away,
  // ">name" for a name a rename gave, in order.
  std::vector<std::string> events() {
    std::vector<std::string> seen;
    alignas(inotify_event) char buffer[8192];
    for (;;) {
      const ssize_t got = read(fd_, buffer, sizeof buffer);
      if (got <= 0) break;
      for (ssize_t at = 0; at < got;) {
        const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
        const char* kind = (event->mask & IN_CREATE) ? "+" : (event->mask & IN_MOVED_TO) ? ">" : "-";
        std::string entry(kind);
        entry += event->name;
        seen.push_back(entry);
        at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
      }
    }
    return seen;
  }

 private:
  int fd_;
};

Bytes patternBytes(std::size_t count) {
  Bytes bytes(count);
  for (std::size_t i = 0; i < count; ++i) bytes[i] = static_cast<std::uint8_t>(i * 7 + 3);
  return bytes;
}

// ---------------------------------------------------------------- reading

TEST_F(FilesTest, ReadsAWholeFileAndReportsEndOfFile) {
  // Zero bytes, 0xFF and a non-text name: paths and data are plain bytes.
  const Bytes bytes = {0x00, 0xFF, 0x55, 0xAA, 0x00, 0x0A, 0x0D, 0x1A};
  const std::string path = put("rom\xE9.bin", bytes);
  HFILE file = NULLHANDLE;
  ASSERT_EQ(DosOpenRead(path.c_str(), &file), 0u);
  ASSERT_NE(file, NULLHANDLE);
  ULONG size = 0;
  ASSERT_EQ(DosQueryFileSize(file, &size), 0u);
  EXPECT_EQ(size, bytes.size());

  // Ask for more than there is: the read stops at the end and says so.
  Bytes buffer(bytes.size() + 5, 0xEE);
  ULONG actual = 99;
  ASSERT_EQ(DosRead(file, buffer.data(), static_cast<ULONG>(buffer.size()), &actual), 0u);
  EXPECT_EQ(actual, bytes.size());
  EXPECT_TRUE(std::equal(bytes.begin(), bytes.end(), buffer.begin()));
  EXPECT_EQ(buffer[bytes.size()], 0xEE) << "nothing written past what was read";
  ASSERT_EQ(DosRead(file, buffer.data(), 4, &actual), 0u);
  EXPECT_EQ(actual, 0u);
  EXPECT_EQ(DosClose(file), 0u);
}

TEST_F(FilesTest, OpeningAMissingFileFails) {
  HFILE file = 12345;
  EXPECT_NE(DosOpenRead((folder / "absent.bin").c_str(), &file), 0u);
  EXPECT_EQ(file, NULLHANDLE);
  EXPECT_NE(DosOpenRead("", &file), 0u);
}

TEST_F(FilesTest, ReadGathersDataThatArrivesInPieces) {
  // A pipe hands out what has been written so far; a single read() would
  // return the first piece only.
  int ends[2];
  ASSERT_EQ(pipe(ends), 0);
  const Bytes bytes = patternBytes(300);
  ASSERT_EQ(write(ends[1], bytes.data(), 100), 100);
  HFILE file = NULLHANDLE;
  ASSERT_EQ(DosOpenRead(("/proc/self/fd/" + std::to_string(ends[0])).c_str(), &file), 0u);
  std::thread writer([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_EQ(write(ends[1], bytes.data() + 100, 150), 150);
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_EQ(write(ends[1], bytes.data() + 250, 50), 50);
    close(ends[1]);
  });
  Bytes buffer(400, 0);
  ULONG actual = 0;
  EXPECT_EQ(DosRead(file, buffer.data(), 300, &actual), 0u);
  writer.join();
  EXPECT_EQ(actual, 300u);
  EXPECT_TRUE(std::equal(bytes.begin(), bytes.end(), buffer.begin()));
  DosClose(file);
  close(ends[0]);
}

struct SizeCase {
  const char* name;
  std::uint64_t bytes;  // length of a sparse regular file
  bool ok;
};

void PrintTo(const SizeCase& c, std::ostream* os) { *os << c.name; }

class FileSizeTest : public FilesTest, public ::testing::WithParamInterface<SizeCase> {};

// 2^32 - 1 is the largest size a 32-bit count can hold; 2^32 is one too many.
TEST_P(FileSizeTest, SizeFitsIn32Bits) {
  const std::string path = put("sparse.bin", {});
  ASSERT_EQ(truncate(path.c_str(), static_cast<off_t>(GetParam().bytes)), 0);
  HFILE file = NULLHANDLE;
  ASSERT_EQ(DosOpenRead(path.c_str(), &file), 0u);
  ULONG size = 7;
  EXPECT_EQ(DosQueryFileSize(file, &size) == 0, GetParam().ok);
  EXPECT_EQ(size, GetParam().ok ? GetParam().bytes : 0u);
  DosClose(file);
}

INSTANTIATE_TEST_SUITE_P(Sizes, FileSizeTest,
                         ::testing::ValuesIn(std::vector<SizeCase>{
                             {"Empty", 0, true},
                             {"LargestThatFits", 0xFFFFFFFFull, true},
                             {"FourGiB", 0x100000000ull, false},
                             {"FiveGiB", 0x140000000ull, false},
                         }),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FilesTest, SizeQueryRefusesFoldersAndPipes) {
  HFILE file = NULLHANDLE;
  ULONG size = 0;
  ASSERT_EQ(DosOpenRead(folder.c_str(), &file), 0u) << "a folder opens read-only";
  EXPECT_NE(DosQueryFileSize(file, &size), 0u);
  DosClose(file);

  // A FIFO without a writer must neither block the open nor pass for a file.
  const fs::path fifo = folder / "fifo";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  ASSERT_EQ(DosOpenRead(fifo.c_str(), &file), 0u);
  EXPECT_NE(DosQueryFileSize(file, &size), 0u);
  DosClose(file);
}

TEST_F(FilesTest, ClosedOrBogusHandlesAreRefused) {
  const std::string path = put("a.bin", {1, 2, 3});
  HFILE file = NULLHANDLE;
  ASSERT_EQ(DosOpenRead(path.c_str(), &file), 0u);
  ASSERT_EQ(DosClose(file), 0u);
  char byte;
  ULONG actual = 0, size = 0;
  EXPECT_NE(DosRead(file, &byte, 1, &actual), 0u);
  EXPECT_NE(DosQueryFileSize(file, &size), 0u);
  EXPECT_NE(DosClose(NULLHANDLE), 0u);
}

// ---------------------------------------------------------------- memory

TEST_F(FilesTest, AllocatedBlocksAreZeroAndWritable) {
  // A small block and one above the size where blocks are mapped directly.
  for (ULONG size : {ULONG{1}, ULONG{27}, ULONG{4096 + 17}, ULONG{(8u << 20) + 17}}) {
    PVOID memory = nullptr;
    ASSERT_EQ(DosAllocMem(&memory, size), 0u) << size;
    ASSERT_NE(memory, nullptr);
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(memory) % 16, 0u);
    auto* bytes = static_cast<std::uint8_t*>(memory);
    bool allZero = true;
    for (ULONG i = 0; i < size; ++i) allZero = allZero && bytes[i] == 0;
    EXPECT_TRUE(allZero) << size;
    std::memset(bytes, 0x5A, size);  // the sanitizer sees any overrun
    EXPECT_EQ(DosFreeMem(memory), 0u);
  }
  EXPECT_NE(DosFreeMem(nullptr), 0u);
}

long residentPages() {
  std::ifstream statm("/proc/self/statm");
  long total = 0, resident = 0;
  statm >> total >> resident;
  return resident;
}

TEST_F(FilesTest, AHugeBlockIsNotTouchedUntilUsed) {
  // A 256 MiB file is loaded into one block; getting that block must not
  // commit (and so zero or copy) 256 MiB of pages by itself.
  const long before = residentPages();
  PVOID memory = nullptr;
  ASSERT_EQ(DosAllocMem(&memory, (256u << 20) + 17), 0u);
  const long grown = residentPages() - before;
  const long pageBytes = sysconf(_SC_PAGESIZE);
  EXPECT_LT(grown * pageBytes, 16l << 20);
  auto* bytes = static_cast<std::uint8_t*>(memory);
  EXPECT_EQ(bytes[(256u << 20) + 16], 0);
  EXPECT_EQ(DosFreeMem(memory), 0u);
}

// ---------------------------------------------------------------- saving

TEST_F(FilesTest, SaveCreatesANewFileWithTheUsualMode) {
  const fs::path path = folder / "new.bin";
  const mode_t mask = umask(022);
  const Bytes bytes = {0, 1, 2, 0xFE, 0xFF};
  EXPECT_EQ(DosReplaceFile(path.c_str(), bytes.data(), static_cast<ULONG>(bytes.size())), 0u);
  umask(mask);
  EXPECT_EQ(readFileBytes(path), bytes);
  struct stat info;
  ASSERT_EQ(stat(path.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0644u);  // 0666 less the umask
  EXPECT_EQ(names(), std::vector<std::string>{"new.bin"});
}

TEST_F(FilesTest, SaveReplacesTheWholeFileAndKeepsItsMode) {
  const std::string path = put("rom.bin", patternBytes(5000));
  ASSERT_EQ(chmod(path.c_str(), 0640), 0);
  const Bytes shorter = {9, 8, 7};
  EXPECT_EQ(DosReplaceFile(path.c_str(), shorter.data(), 3), 0u);
  EXPECT_EQ(readFileBytes(path), shorter) << "no old bytes left behind the new ones";
  struct stat info;
  ASSERT_EQ(stat(path.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 07777, 0640u);
  EXPECT_EQ(DosReplaceFile(path.c_str(), nullptr, 0), 0u);
  EXPECT_EQ(fs::file_size(path), 0u);
  EXPECT_EQ(names(), std::vector<std::string>{"rom.bin"});
}

TEST_F(FilesTest, SaveWorksForANameAtTheSystemsLengthLimit) {
  // 255 bytes is the longest file name Linux file systems take; the
  // temporary file beside it must still find a legal name.
  const std::string name(255, 'n');
  const std::string path = put(name, {1, 2});
  const Bytes bytes = {7, 7, 7};
  EXPECT_EQ(DosReplaceFile(path.c_str(), bytes.data(), 3), 0u);
  EXPECT_EQ(readFileBytes(path), bytes);
  EXPECT_EQ(names(), std::vector<std::string>{name});
}

TEST_F(FilesTest, SaveWritesThroughSymbolicLinks) {
  // link -> sub/hop (relative) -> ../real.bin (relative to sub/)
  const std::string real = put("real.bin", {1, 2, 3});
  fs::create_directories(folder / "sub");
  fs::create_symlink("../real.bin", folder / "sub" / "hop");
  fs::create_symlink("sub/hop", folder / "link");
  const Bytes bytes = {4, 5, 6, 7};
  EXPECT_EQ(DosReplaceFile((folder / "link").c_str(), bytes.data(), 4), 0u);
  EXPECT_TRUE(fs::is_symlink(folder / "link"));
  EXPECT_TRUE(fs::is_symlink(folder / "sub" / "hop"));
  EXPECT_EQ(readFileBytes(real), bytes);
  EXPECT_EQ(names(), (std::vector<std::string>{"link", "real.bin", "sub"}));
}

TEST_F(FilesTest, ALinkToAMissingFileCreatesItsTarget) {
  fs::create_symlink("made.bin", folder / "link");
  const Bytes bytes = {42};
  EXPECT_EQ(DosReplaceFile((folder / "link").c_str(), bytes.data(), 1), 0u);
  EXPECT_TRUE(fs::is_symlink(folder / "link"));
  EXPECT_EQ(readFileBytes(folder / "made.bin"), bytes);
}

TEST_F(FilesTest, AFailedSaveLeavesTheOldFileWholeAndNoTemporaryFile) {
  // The file size limit makes the kernel stop the write part-way: a short
  // write, which must fail the save and keep the old contents.
  const Bytes old = patternBytes(3000);
  const std::string path = put("rom.bin", old);
  signal(SIGXFSZ, SIG_IGN);
  rlimit limit{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &limit), 0);
  const rlimit saved = limit;
  limit.rlim_cur = 1000;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);
  const Bytes bytes = patternBytes(2000);
  const APIRET result = DosReplaceFile(path.c_str(), bytes.data(), 2000);
  setrlimit(RLIMIT_FSIZE, &saved);
  EXPECT_EQ(result, static_cast<APIRET>(EFBIG));
  EXPECT_EQ(readFileBytes(path), old);
  EXPECT_EQ(names(), std::vector<std::string>{"rom.bin"});
}

TEST_F(FilesTest, SavesThatCannotWorkFailWithoutHarm) {
  const Bytes bytes = {1};
  // Each failure returns the system's error number for its cause.
  EXPECT_EQ(DosReplaceFile((folder / "no" / "such" / "folder.bin").c_str(), bytes.data(), 1),
            static_cast<APIRET>(ENOENT));
  fs::create_directories(folder / "dir");
  EXPECT_EQ(DosReplaceFile((folder / "dir").c_str(), bytes.data(), 1), static_cast<APIRET>(EISDIR));
  EXPECT_TRUE(fs::is_directory(folder / "dir"));
  EXPECT_EQ(DosReplaceFile("", bytes.data(), 1), static_cast<APIRET>(EINVAL));
  EXPECT_EQ(DosReplaceFile((folder / "x").c_str(), nullptr, 1), static_cast<APIRET>(EINVAL));
  EXPECT_EQ(names(), std::vector<std::string>{"dir"});
}

struct InPlaceCase {
  const char* name;
  std::size_t oldBytes;
  std::size_t newBytes;
};

void PrintTo(const InPlaceCase& c, std::ostream* os) { *os << c.name; }

class InPlaceTest : public FilesTest, public ::testing::WithParamInterface<InPlaceCase> {};

// The folder refuses new files (mode 0555, as its owner nobody), so no
// temporary file can be made: the file is written where it stands and
// ends at exactly the new length, with no backup left anywhere.
TEST_P(InPlaceTest, AFolderThatRefusesNewFilesIsWrittenInPlace) {
  const std::string path = put("rom.bin", patternBytes(GetParam().oldBytes));
  giveToNobody(folder);
  giveToNobody(path);
  ASSERT_EQ(chmod(folder.c_str(), 0555), 0);
  const ino_t inode = inodeOf(path);
  Bytes bytes(GetParam().newBytes, 0x5A);
  EXPECT_EQ(saveAsNobody(path, bytes), 0);
  chmod(folder.c_str(), 0755);
  EXPECT_EQ(readFileBytes(path), bytes);
  EXPECT_EQ(inodeOf(path), inode);
  EXPECT_EQ(names(), std::vector<std::string>{"rom.bin"});
  EXPECT_EQ(namesIn(temporary), std::vector<std::string>{}) << "the backup is removed after the write";
}

INSTANTIATE_TEST_SUITE_P(Lengths, InPlaceTest,
                         ::testing::ValuesIn(std::vector<InPlaceCase>{
                             {"Shorter", 100, 3},
                             {"SameLength", 100, 100},
                             {"Longer", 100, 300},
                             {"ToEmpty", 100, 0},
                         }),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FilesTest, AFailedInPlaceWriteKeepsTheOldBytes) {
  // The file size limit stops the write after 4000 of 5000 bytes. A write
  // that truncated first would leave 4000 new bytes; this one puts the old
  // 3000 back from the backup and removes the backup.
  const Bytes old = patternBytes(3000);
  const std::string path = put("rom.bin", old);
  giveToNobody(folder);
  giveToNobody(path);
  ASSERT_EQ(chmod(folder.c_str(), 0555), 0);
  const Bytes bytes(5000, 0x5A);
  const int result = asNobody([&] {
    signal(SIGXFSZ, SIG_IGN);
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    const rlimit saved = limit;
    limit.rlim_cur = 4000;
    setrlimit(RLIMIT_FSIZE, &limit);
    const APIRET rc = DosReplaceFile(path.c_str(), bytes.data(), 5000);
    setrlimit(RLIMIT_FSIZE, &saved);
    return static_cast<int>(rc);
  });
  chmod(folder.c_str(), 0755);
  EXPECT_EQ(result, EFBIG);
  EXPECT_EQ(readFileBytes(path), old);
  EXPECT_EQ(names(), std::vector<std::string>{"rom.bin"});
  EXPECT_EQ(namesIn(temporary), std::vector<std::string>{});
}

// A backup is written under a temporary name and takes its own name only
// once it is whole and flushed: a killed save never leaves a partial file
// under the backup's name.
TEST_F(FilesTest, AnInPlaceWriteKeepsABackupBesideTheFileUntilDone) {
  // Two hard links force the write in place; the folder takes new files.
  const std::string path = put("rom.bin", patternBytes(100));
  fs::create_hard_link(path, folder / "other.bin");
  FolderWatch watch(folder);
  const Bytes bytes = {1, 2, 3};
  ASSERT_EQ(DosReplaceFile(path.c_str(), bytes.data(), 3), 0u);
  const std::vector<std::string> events = watch.events();
  ASSERT_EQ(events.size(), 4u);
  const std::string partial = events[0].substr(1);
  EXPECT_EQ(events[0], "+" + partial);
  EXPECT_EQ(partial.rfind(".rom.bin.pmvexa-" + std::to_string(getpid()) + "-", 0), 0u) << partial;
  EXPECT_EQ(events[1], "-" + partial);
  EXPECT_EQ(events[2], ">rom.bin~");
  EXPECT_EQ(events[3], "-rom.bin~");
  EXPECT_EQ(names(), (std::vector<std::string>{"other.bin", "rom.bin"}));
}

TEST_F(FilesTest, AnExistingTildeFileIsLeftAndTheBackupGoesToTheTemporaryFolder) {
  const std::string path = put("rom.bin", patternBytes(100));
  fs::create_hard_link(path, folder / "other.bin");
  const Bytes users = {'m', 'i', 'n', 'e'};
  put("rom.bin~", users);
  FolderWatch watch(temporary);
  const Bytes bytes = {1, 2, 3};
  ASSERT_EQ(DosReplaceFile(path.c_str(), bytes.data(), 3), 0u);
  EXPECT_EQ(readFileBytes(folder / "rom.bin~"), users);
  const std::vector<std::string> events = watch.events();
  ASSERT_EQ(events.size(), 4u);
  EXPECT_EQ(events[0].rfind("+.rom.bin.pmvexa-", 0), 0u) << events[0];
  EXPECT_EQ(events[1], std::string("-").append(events[0], 1));
  EXPECT_EQ(events[2].rfind(">rom.bin.", 0), 0u) << events[2];
  EXPECT_EQ(events[2].back(), '~') << events[2];
  EXPECT_EQ(events[3], std::string("-").append(events[2], 1));
  EXPECT_EQ(readFileBytes(path), bytes);
}

TEST_F(FilesTest, AllHardLinksOfAFileSeeTheNewBytes) {
  const std::string path = put("a.bin", patternBytes(50));
  fs::create_hard_link(path, folder / "b.bin");
  const Bytes bytes = {9, 9};
  ASSERT_EQ(DosReplaceFile(path.c_str(), bytes.data(), 2), 0u);
  EXPECT_EQ(readFileBytes(folder / "b.bin"), bytes)
      << "a rename would leave b.bin with the old bytes";
  EXPECT_EQ(inodeOf(path), inodeOf(folder / "b.bin"));
  EXPECT_EQ(fs::hard_link_count(path), 2u);
}

TEST_F(FilesTest, AWriteProtectedFileIsRefused) {
  // Mode 0444 in nobody's own folder: the folder would allow a rename over
  // it, but the file itself may not be written.
  const Bytes old = patternBytes(40);
  const std::string path = put("rom.bin", old);
  giveToNobody(folder);
  giveToNobody(path);
  ASSERT_EQ(chmod(path.c_str(), 0444), 0);
  EXPECT_EQ(saveAsNobody(path, {1, 2, 3}), EACCES);
  EXPECT_EQ(readFileBytes(path), old);
  struct stat info{};
  ASSERT_EQ(stat(path.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 07777, 0444u);
  EXPECT_EQ(names(), std::vector<std::string>{"rom.bin"});
}

struct ForeignCase {
  const char* name;
  mode_t folderMode;
  bool folderOfNobody;
};

void PrintTo(const ForeignCase& c, std::ostream* os) { *os << c.name; }

class ForeignFileTest : public FilesTest, public ::testing::WithParamInterface<ForeignCase> {};

// A file of root's that nobody may write (mode 0666). A rename would give
// it nobody as owner (ForeignOwner) or be refused by the sticky bit
// (StickyFolder); written in place it keeps its owner, inode and mode.
TEST_P(ForeignFileTest, IsWrittenInPlace) {
  if (geteuid() != 0) GTEST_SKIP() << "a file of another user needs root to set up";
  const std::string path = put("rom.bin", patternBytes(60));
  ASSERT_EQ(chmod(path.c_str(), 0666), 0);
  if (GetParam().folderOfNobody) giveToNobody(folder);
  ASSERT_EQ(chmod(folder.c_str(), GetParam().folderMode), 0);
  const ino_t inode = inodeOf(path);
  const Bytes bytes = {4, 4, 4, 4};
  EXPECT_EQ(saveAsNobody(path, bytes), 0);
  EXPECT_EQ(readFileBytes(path), bytes);
  struct stat info{};
  ASSERT_EQ(stat(path.c_str(), &info), 0);
  EXPECT_EQ(info.st_uid, 0u);
  EXPECT_EQ(info.st_gid, 0u);
  EXPECT_EQ(info.st_ino, inode);
  EXPECT_EQ(info.st_mode & 07777, 0666u);
  EXPECT_EQ(names(), std::vector<std::string>{"rom.bin"});
}

INSTANTIATE_TEST_SUITE_P(Owners, ForeignFileTest,
                         ::testing::ValuesIn(std::vector<ForeignCase>{
                             {"ForeignOwner", 0755, true},
                             {"StickyFolder", 01777, false},
                         }),
                         [](const auto& info) { return std::string(info.param.name); });

// A process id that no process has now: a child that has ended.
pid_t endedProcess() {
  const pid_t child = fork();
  if (child == 0) _exit(0);
  int status = 0;
  waitpid(child, &status, 0);
  return child;
}

TEST_F(FilesTest, TemporaryFilesNameTheirWriterAndStaleOnesAreRemoved) {
  const std::string path = put("rom.bin", patternBytes(10));
  const std::string dead = std::to_string(endedProcess());
  const auto temporaryFile = [&](const std::string& name, long ageSeconds) {
    put(name, {7});
    const timespec times[2] = {{std::time(nullptr) - ageSeconds, 0}, {std::time(nullptr) - ageSeconds, 0}};
    utimensat(AT_FDCWD, (folder / name).c_str(), times, 0);
  };
  temporaryFile(".rom.bin.pmvexa-" + dead + "-0000000a", 3600);      // stale: removed
  temporaryFile(".rom.bin.pmvexa-1-0000000b", 3600);                 // its writer still runs
  temporaryFile(".rom.bin.pmvexa-" + dead + "-0000000c", -3600);     // newer than this process
  temporaryFile(".other.bin.pmvexa-" + dead + "-0000000d", 3600);    // another file's
  temporaryFile(".rom.bin.pmvexa-" + dead + "-0000000e~", 3600);     // a killed backup: removed
  FolderWatch watch(folder);
  const Bytes bytes = {1};
  ASSERT_EQ(DosReplaceFile(path.c_str(), bytes.data(), 1), 0u);
  std::vector<std::string> kept = {".other.bin.pmvexa-" + dead + "-0000000d",
                                   ".rom.bin.pmvexa-" + dead + "-0000000c",
                                   ".rom.bin.pmvexa-1-0000000b", "rom.bin"};
  std::sort(kept.begin(), kept.end());
  EXPECT_EQ(names(), kept);
  const std::vector<std::string> events = watch.events();
  ASSERT_GE(events.size(), 3u);
  const std::vector<std::string> removed = {events[0], events[1]};
  EXPECT_THAT(removed, ::testing::UnorderedElementsAre("-.rom.bin.pmvexa-" + dead + "-0000000a",
                                                       "-.rom.bin.pmvexa-" + dead + "-0000000e~"));
  EXPECT_EQ(events[2].rfind("+.rom.bin.pmvexa-" + std::to_string(getpid()) + "-", 0), 0u) << events[2];
}

TEST_F(FilesTest, FailuresCarryTheSystemsReason) {
  char text[256];
  ASSERT_EQ(DosQueryErrorText(ENOSPC, text, sizeof text), 0u);
  EXPECT_STREQ(text, std::strerror(ENOSPC));
  char other[256];
  ASSERT_EQ(DosQueryErrorText(EROFS, other, sizeof other), 0u);
  EXPECT_STRNE(text, other) << "a full disk and a read-only file system read differently";
  // A cut text still ends inside the buffer.
  ASSERT_EQ(DosQueryErrorText(EACCES, text, 5), 0u);
  EXPECT_EQ(std::strlen(text), 4u);
  EXPECT_NE(DosQueryErrorText(0, text, sizeof text), 0u);
}

// ---------------------------------------------------------------- full path

struct FullPathCase {
  const char* name;
  const char* input;
  // "~" at the start stands for the current folder, "^" for its parent;
  // null: the query fails.
  const char* expected;
};

void PrintTo(const FullPathCase& c, std::ostream* os) { *os << c.name; }

class FullPathTest : public FilesTest, public ::testing::WithParamInterface<FullPathCase> {};

TEST_P(FullPathTest, NormalisesTheName) {
  fs::create_directories(folder / "cwd");
  ASSERT_EQ(chdir((folder / "cwd").c_str()), 0);
  char cwd[4096];
  ASSERT_NE(getcwd(cwd, sizeof cwd), nullptr);
  const std::string here = cwd;
  char buffer[4096];
  const APIRET result = DosQueryFullPath(GetParam().input, buffer, sizeof buffer);
  ASSERT_EQ(chdir("/"), 0);
  if (GetParam().expected == nullptr) {
    EXPECT_NE(result, 0u);
    return;
  }
  std::string expected = GetParam().expected;
  if (expected[0] == '~') expected = here + expected.substr(1);
  if (expected[0] == '^') expected = here.substr(0, here.rfind('/')) + expected.substr(1);
  ASSERT_EQ(result, 0u);
  EXPECT_EQ(std::string(buffer), expected);
}

// Expected values worked out by hand from the rules: "." and empty parts
// vanish, ".." removes the part before it and stops at the root.
INSTANTIATE_TEST_SUITE_P(Paths, FullPathTest,
                         ::testing::ValuesIn(std::vector<FullPathCase>{
                             {"Absolute", "/usr/share/seabios", "/usr/share/seabios"},
                             {"DotDot", "/a/b/../c", "/a/c"},
                             {"DotsAndDoubleSlashes", "/a/./b//c/", "/a/b/c"},
                             {"AboveTheRoot", "/../../x", "/x"},
                             {"RootItself", "/", "/"},
                             {"Relative", "rom.bin", "~/rom.bin"},
                             {"RelativeWithFolders", "./sub/../rom.bin", "~/rom.bin"},
                             {"MissingFileNeedNotExist", "no/such/file", "~/no/such/file"},
                             {"ParentOfCurrent", "../up.bin", "^/up.bin"},
                             {"Empty", "", nullptr},
                         }),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FilesTest, FullPathFollowsLinksInTheFolderPartOnly) {
  // lnk -> real/sub: "lnk/.." is real/, where the shell's open goes; the
  // lexical parent of lnk is folder/ itself.
  fs::create_directories(folder / "real" / "sub");
  fs::create_symlink("real/sub", folder / "lnk");
  fs::create_symlink("real/sub", folder / "named");
  const std::string here = fs::canonical(folder).string();
  char buffer[4096];
  ASSERT_EQ(DosQueryFullPath((folder / "lnk" / ".." / "same.bin").c_str(), buffer, sizeof buffer), 0u);
  EXPECT_EQ(std::string(buffer), here + "/real/same.bin");
  // The final name stays the one given, also when it is a link.
  ASSERT_EQ(DosQueryFullPath((folder / "lnk" / ".." / ".." / "named").c_str(), buffer, sizeof buffer), 0u);
  EXPECT_EQ(std::string(buffer), here + "/named");
  ASSERT_EQ(DosQueryFullPath((folder / "lnk" / "..").c_str(), buffer, sizeof buffer), 0u);
  EXPECT_EQ(std::string(buffer), here + "/real");
}

TEST_F(FilesTest, FullPathMustFitTheBuffer) {
  const char* name = "/abc/def";  // 8 bytes and the terminator
  char buffer[16];
  std::memset(buffer, 'z', sizeof buffer);
  EXPECT_NE(DosQueryFullPath(name, buffer, 8), 0u);
  EXPECT_EQ(buffer[8], 'z') << "nothing written beyond the buffer given";
  ASSERT_EQ(DosQueryFullPath(name, buffer, 9), 0u);
  EXPECT_STREQ(buffer, "/abc/def");
}

}  // namespace
