// Files and memory on POSIX: whole-file reads, whole-file saves that keep
// what the user has, the full-path query and zero-filled memory blocks.
// Nothing here uses Qt, so that programs without windows can use it too.
//
// A file handle is the descriptor plus one, so that descriptor 0 is a valid
// handle and NULLHANDLE stays "none". Paths are byte strings; nothing here
// assumes an encoding.

#include <dirent.h>
#include <fcntl.h>
#include <locale.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <random>
#include <string>
#include <vector>

#include "platform/pm.h"

namespace {

constexpr APIRET kFailed = 1;

int descriptorOf(HFILE file) {
  // Handles come from DosOpenRead only: anything else maps to an invalid
  // descriptor, which the system calls below reject.
  if (file == NULLHANDLE || file > static_cast<HFILE>(INT32_MAX)) return -1;
  return static_cast<int>(file - 1);
}

// ---------------------------------------------------------------- memory
// Every block starts with this header; the caller sees the bytes behind it.
// Large blocks are mapped directly: fresh anonymous pages are already zero,
// so a file of hundreds of megabytes costs one mapping and no page is touched
// before the read fills it.
struct BlockHeader {
  std::uint64_t mappedBytes;  // 0: from calloc; else the length of the mapping
  std::uint64_t magic;
};
static_assert(sizeof(BlockHeader) == 16, "keeps the caller's bytes 16-byte aligned");
constexpr std::uint64_t kBlockMagic = 0x706d56657861426cULL;
constexpr std::size_t kMapThreshold = 1u << 20;

}  // namespace

APIRET DosAllocMem(PVOID* memory, ULONG size) {
  if (memory == nullptr) return kFailed;
  *memory = nullptr;
  // size is 32-bit and size_t 64-bit here, so the header cannot overflow it.
  const std::size_t total = std::size_t{size} + sizeof(BlockHeader);
  BlockHeader* header = nullptr;
  if (total >= kMapThreshold) {
    void* mapped = mmap(nullptr, total, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapped == MAP_FAILED) return kFailed;
    header = static_cast<BlockHeader*>(mapped);
    header->mappedBytes = total;
  } else {
    header = static_cast<BlockHeader*>(std::calloc(1, total));
    if (header == nullptr) return kFailed;
    header->mappedBytes = 0;
  }
  header->magic = kBlockMagic;
  *memory = header + 1;
  return 0;
}

APIRET DosFreeMem(PVOID memory) {
  if (memory == nullptr) return kFailed;
  BlockHeader* header = static_cast<BlockHeader*>(memory) - 1;
  if (header->magic != kBlockMagic) return kFailed;
  header->magic = 0;  // a second free of the same block is refused
  if (header->mappedBytes != 0) return munmap(header, header->mappedBytes) == 0 ? 0 : kFailed;
  std::free(header);
  return 0;
}

// ---------------------------------------------------------------- reading
APIRET DosOpenRead(PCSZ path, HFILE* file) {
  if (file == nullptr) return kFailed;
  *file = NULLHANDLE;
  if (path == nullptr) return kFailed;
  if (*path == '\0') return ENOENT;
  // O_NONBLOCK keeps the open of a FIFO from waiting for a writer; it is
  // cleared again, so reads of regular files behave as usual.
  int fd;
  do {
    fd = open(path, O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
  } while (fd < 0 && errno == EINTR);
  if (fd < 0) return errno;
  const int flags = fcntl(fd, F_GETFL);
  if (flags >= 0) fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
  *file = static_cast<HFILE>(fd) + 1;
  return 0;
}

APIRET DosMapFileRead(HFILE file, ULONG size, const void** view) {
  if (view == nullptr) return kFailed;
  *view = nullptr;
  if (size == 0) return EINVAL;
  void* mapped = mmap(nullptr, size, PROT_READ, MAP_PRIVATE, descriptorOf(file), 0);
  if (mapped == MAP_FAILED) return errno;
  // The finder and the checks read it from start to end, several threads
  // at once: ask for the pages ahead of them.
  madvise(mapped, size, MADV_WILLNEED);
  *view = mapped;
  return 0;
}

APIRET DosUnmapFile(const void* view, ULONG size) {
  if (view == nullptr || size == 0) return kFailed;
  return munmap(const_cast<void*>(view), size) == 0 ? 0 : errno;
}

APIRET DosQueryFileSize(HFILE file, ULONG* size) {
  if (size == nullptr) return kFailed;
  *size = 0;
  struct stat info;
  if (fstat(descriptorOf(file), &info) != 0) return errno;
  // Only regular files have a size that a whole-file read can rely on.
  if (S_ISDIR(info.st_mode)) return EISDIR;
  if (!S_ISREG(info.st_mode)) return EINVAL;
  if (info.st_size < 0 || static_cast<std::uint64_t>(info.st_size) > UINT32_MAX) return EFBIG;
  *size = static_cast<ULONG>(info.st_size);
  return 0;
}

APIRET DosRead(HFILE file, PVOID buffer, ULONG length, ULONG* actual) {
  if (actual != nullptr) *actual = 0;
  if (buffer == nullptr && length != 0) return kFailed;
  const int fd = descriptorOf(file);
  char* out = static_cast<char*>(buffer);
  ULONG done = 0;
  while (done < length) {
    const ssize_t got = read(fd, out + done, length - done);
    if (got < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    if (got == 0) break;  // end of file
    done += static_cast<ULONG>(got);
    if (actual != nullptr) *actual = done;
  }
  if (length == 0) {
    // A zero-length read still reports an invalid handle.
    struct stat info;
    if (fstat(fd, &info) != 0) return errno;
  }
  return 0;
}

APIRET DosClose(HFILE file) {
  const int fd = descriptorOf(file);
  if (fd < 0) return kFailed;
  // Linux releases the descriptor even when close reports EINTR: no retry.
  return close(fd) == 0 || errno == EINTR ? 0 : kFailed;
}

// ---------------------------------------------------------------- saving
//
// A save replaces the file by a rename where that keeps everything the
// user has: a temporary file beside the target, named after the target and
// the writing process (".<name>.pmvexa-<pid>-<random>"), flushed and
// renamed over it. Where the rename would break something (other hard
// links, an owner or group the saver cannot give the new file, a folder
// that refuses new files or the rename), the new bytes are written over the
// old ones in place: a backup copy comes first ("<name>~" beside the file,
// or in the temporary folder), the file is never truncated before the new
// bytes are in it, and a failed write puts the old bytes back.
namespace {

// When this process started: a temporary file older than that whose
// writer is no longer running was left by a save that was killed.
const std::time_t kStartedAt = std::time(nullptr);

constexpr std::size_t kCopyChunk = 64 * 1024;

// The error of the call that just failed, never 0.
APIRET lastError() { return errno != 0 ? static_cast<APIRET>(errno) : static_cast<APIRET>(EIO); }

bool writeAllAt(int fd, const void* data, std::size_t length, off_t offset) {
  const char* in = static_cast<const char*>(data);
  std::size_t done = 0;
  while (done < length) {
    const ssize_t put = pwrite(fd, in + done, length - done, offset + static_cast<off_t>(done));
    if (put < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    if (put == 0) {  // no progress: treat as a short write
      errno = EIO;
      return false;
    }
    done += static_cast<std::size_t>(put);
  }
  return true;
}

// Copies the first `size` bytes of one open file over the start of another.
bool copyBytes(int from, int to, off_t size) {
  std::vector<char> buffer(kCopyChunk);
  off_t done = 0;
  while (done < size) {
    const std::size_t want = static_cast<std::size_t>(std::min<off_t>(size - done, kCopyChunk));
    const ssize_t got = pread(from, buffer.data(), want, done);
    if (got < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    if (got == 0) {  // the source shrank
      errno = EIO;
      return false;
    }
    if (!writeAllAt(to, buffer.data(), static_cast<std::size_t>(got), done)) return false;
    done += got;
  }
  return true;
}

std::string folderOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

std::string baseOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

void syncFolder(const std::string& folder) {
  // Makes the rename itself durable; a folder that cannot be opened or
  // synced does not undo a save that has already replaced the file.
  const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  fsync(fd);
  close(fd);
}

std::string temporaryFolder() {
  const char* tmp = std::getenv("TMPDIR");
  return tmp != nullptr && tmp[0] == '/' ? std::string(tmp) : std::string("/tmp");
}

// The start of every temporary name of this target. The name's own part is
// cut so that a file name near the system's limit still leaves room.
std::string temporaryPrefix(const std::string& target) {
  return "." + baseOf(target).substr(0, 200) + ".pmvexa-";
}

// Removes the temporary files of this target that a killed save left: ours
// to remove, older than this process, and their writer no longer running.
void removeStaleTemporaries(const std::string& folder, const std::string& target) {
  DIR* listing = opendir(folder.c_str());
  if (listing == nullptr) return;
  const std::string prefix = temporaryPrefix(target);
  while (const dirent* entry = readdir(listing)) {
    const std::string name = entry->d_name;
    if (name.compare(0, prefix.size(), prefix) != 0) continue;
    // "<pid>-<random>" follows the prefix.
    char* end = nullptr;
    const long pid = std::strtol(name.c_str() + prefix.size(), &end, 10);
    if (end == name.c_str() + prefix.size() || *end != '-' || pid <= 0 || pid > INT32_MAX) continue;
    const bool writerGone = pid == getpid() || (kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH);
    struct stat info;
    const std::string path = folder + "/" + name;
    if (!writerGone || lstat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) continue;
    if (info.st_uid != geteuid() || info.st_mtime >= kStartedAt) continue;
    unlink(path.c_str());
  }
  closedir(listing);
}

// Copies the file open as `fd` (size bytes) to "<target>~", or to a new
// name in the temporary folder when the file's folder refuses it or a file
// of that name exists already. Returns the backup's name, empty when none
// could be made.
std::string makeBackup(const std::string& target, int fd, off_t size) {
  std::string name = target + "~";
  int out = open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY, 0600);
  if (out >= 0 && !(copyBytes(fd, out, size) && fsync(out) == 0)) {
    close(out);
    unlink(name.c_str());
    out = -1;
  }
  if (out < 0) {
    std::string pattern = temporaryFolder() + "/" + baseOf(target).substr(0, 200) + ".XXXXXX~";
    std::vector<char> text(pattern.begin(), pattern.end());
    text.push_back('\0');
    out = mkostemps(text.data(), 1, O_CLOEXEC);
    if (out < 0) return std::string();
    name = text.data();
    if (!(copyBytes(fd, out, size) && fsync(out) == 0)) {
      close(out);
      unlink(name.c_str());
      return std::string();
    }
  }
  close(out);
  return name;
}

// Writes the new bytes over the old ones: never truncated first, flushed,
// and only then cut (or grown) to the new length.
APIRET writeInPlace(const std::string& target, const void* data, ULONG length) {
  int fd;
  bool readable = true;
  do {
    fd = open(target.c_str(), O_RDWR | O_CLOEXEC | O_NOCTTY);
  } while (fd < 0 && errno == EINTR);
  if (fd < 0 && errno == EACCES) {
    // A file the user may write but not read: no backup is possible.
    readable = false;
    do {
      fd = open(target.c_str(), O_WRONLY | O_CLOEXEC | O_NOCTTY);
    } while (fd < 0 && errno == EINTR);
  }
  if (fd < 0) return lastError();
  struct stat old;
  if (fstat(fd, &old) != 0 || !S_ISREG(old.st_mode)) {
    const APIRET error = S_ISREG(old.st_mode) ? lastError() : static_cast<APIRET>(EINVAL);
    close(fd);
    return error;
  }
  const std::string backup = readable ? makeBackup(target, fd, old.st_size) : std::string();

  bool ok = writeAllAt(fd, data, length, 0) && fsync(fd) == 0;
  if (ok && old.st_size != static_cast<off_t>(length)) {
    ok = ftruncate(fd, static_cast<off_t>(length)) == 0 && fsync(fd) == 0;
  }
  APIRET error = ok ? 0 : lastError();
  if (close(fd) != 0 && errno != EINTR && ok) {
    ok = false;
    error = lastError();
  }
  if (ok) {
    if (!backup.empty()) unlink(backup.c_str());
    return 0;
  }
  if (backup.empty()) return error;
  // Put the old bytes back; the backup stays wherever that fails too.
  const int file = open(target.c_str(), O_WRONLY | O_CLOEXEC | O_NOCTTY);
  const int copy = open(backup.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY);
  bool restored = file >= 0 && copy >= 0 && copyBytes(copy, file, old.st_size) &&
                  ftruncate(file, old.st_size) == 0 && fsync(file) == 0;
  if (copy >= 0) close(copy);
  if (file >= 0 && close(file) != 0 && errno != EINTR) restored = false;
  if (restored) unlink(backup.c_str());
  return error;
}

std::string resolveLinks(const std::string& path) {
  // Follows a chain of symbolic links (a bounded number, as the kernel
  // does) so that a save replaces the file a link points to and keeps the
  // link. A link to a file that does not exist yet resolves to that name.
  std::string current = path;
  for (int hop = 0; hop < 40; ++hop) {
    struct stat info;
    if (lstat(current.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return current;
    std::vector<char> text(static_cast<std::size_t>(info.st_size > 0 ? info.st_size : 255) + 2);
    const ssize_t got = readlink(current.c_str(), text.data(), text.size());
    if (got <= 0 || static_cast<std::size_t>(got) >= text.size()) return current;
    std::string target(text.data(), static_cast<std::size_t>(got));
    if (target[0] != '/') target = folderOf(current) + "/" + target;
    current = target;
  }
  return current;
}

// A failed rename or temporary file that writing in place can still get
// around: the folder (or its sticky bit) refuses it, not the file.
bool refusedByFolder(int error) { return error == EACCES || error == EPERM; }

}  // namespace

APIRET DosReplaceFile(PCSZ path, const void* data, ULONG length) {
  if (path == nullptr || *path == '\0') return EINVAL;
  if (data == nullptr && length != 0) return EINVAL;
  const std::string target = resolveLinks(path);

  struct stat old;
  const bool exists = stat(target.c_str(), &old) == 0;
  if (!exists && errno != ENOENT) return lastError();
  // Only a regular file is replaced; renaming over a device or a folder
  // would do harm or fail half-way.
  if (exists && S_ISDIR(old.st_mode)) return EISDIR;
  if (exists && !S_ISREG(old.st_mode)) return EINVAL;
  // A file the user may not write stays as it is, whatever the folder allows.
  if (exists && faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0) return lastError();
  // A new file gets the usual 0666 less the umask, through open's mode.
  const mode_t mode = exists ? (old.st_mode & 07777) : 0666;

  const std::string folder = folderOf(target);
  removeStaleTemporaries(folder, target);
  // A rename would part the other names of the file from the new bytes.
  if (exists && old.st_nlink > 1) return writeInPlace(target, data, length);

  std::random_device seed;
  std::mt19937 random(seed());
  std::string temporary;
  int fd = -1;
  int openError = 0;
  for (int attempt = 0; attempt < 16 && fd < 0; ++attempt) {
    char suffix[32];
    std::snprintf(suffix, sizeof suffix, "%ld-%08x", static_cast<long>(getpid()),
                  static_cast<unsigned>(random()));
    temporary = folder + "/" + temporaryPrefix(target) + suffix;
    fd = open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY, mode);
    openError = fd < 0 ? errno : 0;
    if (fd < 0 && openError != EEXIST && openError != EINTR) break;
  }
  if (fd < 0) {
    if (exists && refusedByFolder(openError)) return writeInPlace(target, data, length);
    return openError != 0 ? static_cast<APIRET>(openError) : static_cast<APIRET>(EIO);
  }

  if (exists && fchown(fd, old.st_uid, old.st_gid) != 0) {
    // The new file could not carry the old owner and group: the old file
    // keeps them only when it is written where it stands.
    close(fd);
    unlink(temporary.c_str());
    return writeInPlace(target, data, length);
  }
  // The exact mode, which the umask may have trimmed at creation.
  bool ok = !exists || fchmod(fd, mode) == 0;
  ok = ok && writeAllAt(fd, data, length, 0) && fsync(fd) == 0;
  APIRET error = ok ? 0 : lastError();
  if (close(fd) != 0 && errno != EINTR && ok) {
    ok = false;
    error = lastError();
  }
  if (ok && rename(temporary.c_str(), target.c_str()) != 0) {
    const int renameError = errno;
    unlink(temporary.c_str());
    // A sticky folder lets only the owners replace a name in it.
    if (exists && refusedByFolder(renameError)) return writeInPlace(target, data, length);
    return static_cast<APIRET>(renameError);
  }
  if (!ok) {
    unlink(temporary.c_str());
    return error;
  }
  syncFolder(folder);
  return 0;
}

APIRET DosQueryErrorText(APIRET error, PSZ buffer, ULONG bufferSize) {
  if (buffer == nullptr || bufferSize == 0) return EINVAL;
  buffer[0] = '\0';
  if (error == 0 || error > static_cast<APIRET>(INT32_MAX)) return EINVAL;
  if (PmQueryInterfaceLanguage() == PMLANG_ENGLISH) {
    // The C locale's texts are the C library's own English ones, whatever
    // locale the process runs in.
    static const locale_t english = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    if (english != static_cast<locale_t>(nullptr)) {
      std::snprintf(buffer, bufferSize, "%s", strerror_l(static_cast<int>(error), english));
      return 0;
    }
  }
  char text[256];
  // The GNU strerror_r: the text comes back in the user's language where the
  // C library has a translation for the current locale.
  const char* message = strerror_r(static_cast<int>(error), text, sizeof text);
  std::snprintf(buffer, bufferSize, "%s", message);
  return 0;
}

// ---------------------------------------------------------------- full path
namespace {

std::string normalisePath(const std::string& absolute) {
  // Lexical only: "." parts and empty parts vanish, ".." drops the part
  // before it (and stays at the root). Symbolic links are not looked at.
  std::vector<std::string> parts;
  std::size_t start = 0;
  while (start <= absolute.size()) {
    std::size_t end = absolute.find('/', start);
    if (end == std::string::npos) end = absolute.size();
    const std::string part = absolute.substr(start, end - start);
    if (part == "..") {
      if (!parts.empty()) parts.pop_back();
    } else if (!part.empty() && part != ".") {
      parts.push_back(part);
    }
    start = end + 1;
  }
  if (parts.empty()) return "/";
  std::string result;
  for (const std::string& part : parts) result += "/" + part;
  return result;
}

// The folder part goes through the file system, so that ".." after a
// symbolic link leads where the kernel (and the shell) leads; the final name
// stays as given, a link included. A folder that does not exist (yet) is
// normalised lexically.
std::string resolveFolderPart(std::string absolute) {
  while (absolute.size() > 1 && absolute.back() == '/') absolute.pop_back();
  const std::size_t slash = absolute.rfind('/');
  std::string folder = slash == 0 ? std::string("/") : absolute.substr(0, slash);
  std::string name = absolute.substr(slash + 1);
  if (name == "." || name == "..") {
    folder = absolute;
    name.clear();
  }
  char* resolved = realpath(folder.c_str(), nullptr);
  if (resolved == nullptr) return normalisePath(absolute);
  std::string result = resolved;
  std::free(resolved);
  if (name.empty()) return result;
  return result == "/" ? "/" + name : result + "/" + name;
}

}  // namespace

APIRET DosQueryFullPath(PCSZ name, PSZ buffer, ULONG bufferSize) {
  if (buffer != nullptr && bufferSize > 0) buffer[0] = '\0';
  if (name == nullptr || *name == '\0' || buffer == nullptr || bufferSize == 0) return kFailed;
  std::string absolute;
  if (name[0] == '/') {
    absolute = name;
  } else {
    std::vector<char> cwd(4096);
    while (getcwd(cwd.data(), cwd.size()) == nullptr) {
      if (errno != ERANGE || cwd.size() > (1u << 20)) return kFailed;
      cwd.resize(cwd.size() * 2);
    }
    absolute = std::string(cwd.data()) + "/" + name;
  }
  const std::string full = resolveFolderPart(absolute);
  // The text and its terminating zero must fit.
  if (full.size() >= bufferSize) return kFailed;
  std::memcpy(buffer, full.c_str(), full.size() + 1);
  return 0;
}
