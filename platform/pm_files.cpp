// Files and memory on POSIX: whole-file reads, atomic whole-file saves, the
// full-path query and zero-filled memory blocks.
//
// A file handle is the descriptor plus one, so that descriptor 0 is a valid
// handle and NULLHANDLE stays "none". Paths are byte strings; nothing here
// assumes an encoding.

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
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
  if (path == nullptr || *path == '\0') return kFailed;
  // O_NONBLOCK keeps the open of a FIFO from waiting for a writer; it is
  // cleared again, so reads of regular files behave as usual.
  int fd;
  do {
    fd = open(path, O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
  } while (fd < 0 && errno == EINTR);
  if (fd < 0) return kFailed;
  const int flags = fcntl(fd, F_GETFL);
  if (flags >= 0) fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
  *file = static_cast<HFILE>(fd) + 1;
  return 0;
}

APIRET DosQueryFileSize(HFILE file, ULONG* size) {
  if (size == nullptr) return kFailed;
  *size = 0;
  struct stat info;
  if (fstat(descriptorOf(file), &info) != 0) return kFailed;
  // Only regular files have a size that a whole-file read can rely on.
  if (!S_ISREG(info.st_mode)) return kFailed;
  if (info.st_size < 0 || static_cast<std::uint64_t>(info.st_size) > UINT32_MAX) return kFailed;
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
      return kFailed;
    }
    if (got == 0) break;  // end of file
    done += static_cast<ULONG>(got);
    if (actual != nullptr) *actual = done;
  }
  if (length == 0) {
    // A zero-length read still reports an invalid handle.
    struct stat info;
    if (fstat(fd, &info) != 0) return kFailed;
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
namespace {

bool writeAll(int fd, const void* data, std::size_t length) {
  const char* in = static_cast<const char*>(data);
  std::size_t done = 0;
  while (done < length) {
    const ssize_t put = write(fd, in + done, length - done);
    if (put < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    if (put == 0) return false;  // no progress: treat as a short write
    done += static_cast<std::size_t>(put);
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

// Writes over the file itself: the fallback for folders that refuse a new
// file. Not atomic, but still reports every short write and failed flush.
APIRET writeInPlace(const std::string& target, const void* data, ULONG length) {
  int fd;
  do {
    fd = open(target.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOCTTY, 0666);
  } while (fd < 0 && errno == EINTR);
  if (fd < 0) return kFailed;
  bool ok = writeAll(fd, data, length) && fsync(fd) == 0;
  if (close(fd) != 0 && errno != EINTR) ok = false;
  return ok ? 0 : kFailed;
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

}  // namespace

APIRET DosReplaceFile(PCSZ path, const void* data, ULONG length) {
  if (path == nullptr || *path == '\0') return kFailed;
  if (data == nullptr && length != 0) return kFailed;
  const std::string target = resolveLinks(path);

  struct stat old;
  const bool exists = stat(target.c_str(), &old) == 0;
  // Only a regular file is replaced; renaming over a device or a folder
  // would do harm or fail half-way.
  if (exists && !S_ISREG(old.st_mode)) return kFailed;
  // A new file gets the usual 0666 less the umask, through open's mode.
  const mode_t mode = exists ? (old.st_mode & 07777) : 0666;

  const std::string folder = folderOf(target);
  std::random_device seed;
  std::mt19937 random(seed());
  std::string temporary;
  int fd = -1;
  int openError = 0;
  for (int attempt = 0; attempt < 16 && fd < 0; ++attempt) {
    char suffix[16];
    std::snprintf(suffix, sizeof suffix, "%08x", static_cast<unsigned>(random()));
    // The name's own part is cut so that a file name near the system's
    // limit still leaves room for the temporary name.
    temporary = folder + "/." + baseOf(target).substr(0, 200) + ".save-" + suffix;
    fd = open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY, mode);
    openError = fd < 0 ? errno : 0;
    if (fd < 0 && openError != EEXIST && openError != EINTR) break;
  }
  if (fd < 0) {
    // The folder refuses a new file (no write permission on it): the only
    // way left is to write the file where it stands.
    if (openError == EACCES || openError == EPERM) return writeInPlace(target, data, length);
    return kFailed;
  }

  bool ok = true;
  if (exists) {
    // Keep owner and group where we may (best effort), then the exact mode,
    // which the umask may have trimmed at creation.
    if (fchown(fd, old.st_uid, old.st_gid) != 0) { /* not ours to give away */ }
    ok = fchmod(fd, mode) == 0;
  }
  ok = ok && writeAll(fd, data, length) && fsync(fd) == 0;
  if (close(fd) != 0 && errno != EINTR) ok = false;
  if (ok && rename(temporary.c_str(), target.c_str()) != 0) ok = false;
  if (!ok) {
    unlink(temporary.c_str());
    return kFailed;
  }
  syncFolder(folder);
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
  const std::string full = normalisePath(absolute);
  // The text and its terminating zero must fit.
  if (full.size() >= bufferSize) return kFailed;
  std::memcpy(buffer, full.c_str(), full.size() + 1);
  return 0;
}
