// Files and memory on POSIX: whole-file reads, the error texts, the
// full-path query and zero-filled memory blocks (saves: pm_save.cpp).
// Nothing here uses Qt, so that programs without windows can use it too.
//
// A file handle is the descriptor plus one, so that descriptor 0 is a valid
// handle and NULLHANDLE stays "none". Paths are byte strings; nothing here
// assumes an encoding.

#include <fcntl.h>
#include <locale.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "platform/system/pm_system.h"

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

// ---------------------------------------------------------------- mappings
// A file that another program cuts shorter while it is mapped would kill
// the reader with SIGBUS at the first page past the new end. The signal
// handler instead puts a page of zeros there and marks the mapping, so that
// the reader ends its pass and reports that the file changed.
namespace {

struct GuardedView {
  std::atomic<std::uintptr_t> start{0};
  std::atomic<std::uintptr_t> end{0};
  std::atomic<bool> shrank{false};
};
constexpr int kGuardedViews = 32;
GuardedView guardedViews[kGuardedViews];
struct sigaction previousBusAction;

void onBusError(int signal, siginfo_t* info, void* context) {
  const std::uintptr_t address = reinterpret_cast<std::uintptr_t>(info->si_addr);
  for (GuardedView& view : guardedViews) {
    if (address < view.start.load() || address >= view.end.load()) continue;
    const std::uintptr_t pageSize = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    void* page = reinterpret_cast<void*>(address & ~(pageSize - 1));
    if (mmap(page, pageSize, PROT_READ, MAP_PRIVATE | MAP_ANONYMOUS | MAP_FIXED, -1, 0) == MAP_FAILED)
      break;
    view.shrank.store(true);
    return;  // the read is tried again and finds zeros
  }
  // Not one of ours: whoever handled it before, or the default death.
  if ((previousBusAction.sa_flags & SA_SIGINFO) != 0 && previousBusAction.sa_sigaction != nullptr) {
    previousBusAction.sa_sigaction(signal, info, context);
    return;
  }
  if (previousBusAction.sa_handler != SIG_DFL && previousBusAction.sa_handler != SIG_IGN &&
      previousBusAction.sa_handler != nullptr) {
    previousBusAction.sa_handler(signal);
    return;
  }
  ::signal(SIGBUS, SIG_DFL);  // the fault comes again and ends the process
}

void installBusHandler() {
  static const bool installed = [] {
    struct sigaction action {};
    action.sa_sigaction = onBusError;
    action.sa_flags = SA_SIGINFO | SA_NODEFER;
    sigemptyset(&action.sa_mask);
    return sigaction(SIGBUS, &action, &previousBusAction) == 0;
  }();
  (void)installed;
}

void guardView(const void* view, ULONG size) {
  installBusHandler();
  const std::uintptr_t start = reinterpret_cast<std::uintptr_t>(view);
  for (GuardedView& slot : guardedViews) {
    std::uintptr_t free = 0;
    if (!slot.start.compare_exchange_strong(free, start)) continue;
    slot.shrank.store(false);
    slot.end.store(start + size);
    return;
  }
}

GuardedView* guardOf(const void* view) {
  const std::uintptr_t start = reinterpret_cast<std::uintptr_t>(view);
  for (GuardedView& slot : guardedViews)
    if (start != 0 && slot.start.load() == start) return &slot;
  return nullptr;
}

}  // namespace

BOOL DosQueryMapShrank(const void* view) {
  const GuardedView* slot = guardOf(view);
  return slot != nullptr && slot->shrank.load() ? TRUE : FALSE;
}

APIRET DosMapFileRead(HFILE file, ULONG size, const void** view) {
  if (view == nullptr) return kFailed;
  *view = nullptr;
  if (size == 0) return EINVAL;
  void* mapped = mmap(nullptr, size, PROT_READ, MAP_PRIVATE, descriptorOf(file), 0);
  if (mapped == MAP_FAILED) return errno;
  guardView(mapped, size);
  // The finder and the checks read it from start to end, several threads
  // at once: ask for the pages ahead of them.
  madvise(mapped, size, MADV_WILLNEED);
  *view = mapped;
  return 0;
}

APIRET DosUnmapFile(const void* view, ULONG size) {
  if (view == nullptr || size == 0) return kFailed;
  if (GuardedView* slot = guardOf(view)) {
    slot->end.store(0);
    slot->start.store(0);
  }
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

namespace {

// A regular file of size 0 that still gives bytes (the files of /proc)
// has a size that says nothing of its content.
APIRET emptyOrSizeUnknown(HFILE file) {
  char probe = 0;
  ULONG got = 0;
  if (DosRead(file, &probe, 1, &got) == 0 && got > 0) return ERROR_SIZE_UNKNOWN;
  return ERROR_FILE_EMPTY;
}

bool sizeUnchanged(HFILE file, ULONG size) {
  struct stat info;
  return fstat(descriptorOf(file), &info) == 0 && info.st_size == static_cast<off_t>(size);
}

}  // namespace

// The one whole-file reader of both programs.
APIRET DosReadWholeFile(PCSZ path, ULONG limit, ULONG zeroTail, PVOID* memory, ULONG* length) {
  if (memory == nullptr || length == nullptr) return kFailed;
  *memory = nullptr;
  *length = 0;
  HFILE file = NULLHANDLE;
  if (const APIRET rc = DosOpenRead(path, &file); rc != 0) return rc;
  ULONG size = 0;
  APIRET result = DosQueryFileSize(file, &size);
  const ULONG count = (limit != 0 && limit <= size) ? limit : size;
  PVOID block = nullptr;
  if (result == 0 && size == 0) result = emptyOrSizeUnknown(file);
  // The data and its tail must together be a 32-bit size.
  if (result == 0 && count > UINT32_MAX - zeroTail) result = EFBIG;
  if (result == 0 && (DosAllocMem(&block, count + zeroTail) != 0 || block == nullptr)) result = ENOMEM;
  ULONG actual = 0;
  if (result == 0) result = DosRead(file, block, count, &actual);
  // A short read (the file shrank after its size was taken) is a failure,
  // never a file padded with zeros.
  // A file of /sys that says 4096 and gives less has not shrunk: its size
  // is no measure of its content.
  if (result == 0 && actual != count) result = sizeUnchanged(file, size) ? ERROR_SIZE_UNKNOWN : ERROR_SHORT_READ;
  DosClose(file);
  if (result != 0) {
    if (block != nullptr) DosFreeMem(block);
    return result;
  }
  *memory = block;
  *length = count;
  return 0;
}

APIRET DosQueryFileIdentity(PCSZ path, FILEIDENTITY* identity) {
  if (path == nullptr || identity == nullptr) return kFailed;
  struct stat info;
  if (stat(path, &info) != 0) return errno;
  identity->device = static_cast<std::uint64_t>(info.st_dev);
  identity->inode = static_cast<std::uint64_t>(info.st_ino);
  return 0;
}

APIRET DosQueryFileState(PCSZ path, FILESTATE* state) {
  if (path == nullptr || state == nullptr) return kFailed;
  *state = FILESTATE{};
  struct stat info;
  if (stat(path, &info) != 0) return errno;
  state->device = static_cast<std::uint64_t>(info.st_dev);
  state->inode = static_cast<std::uint64_t>(info.st_ino);
  state->size = static_cast<std::uint64_t>(info.st_size);
  state->modifiedSeconds = static_cast<std::int64_t>(info.st_mtim.tv_sec);
  state->modifiedNanoseconds = static_cast<std::int64_t>(info.st_mtim.tv_nsec);
  return 0;
}

APIRET DosQueryErrorText(APIRET error, PSZ buffer, ULONG bufferSize) {
  if (buffer == nullptr || bufferSize == 0) return EINVAL;
  buffer[0] = '\0';
  // The layer's own results (ERROR_FILE_EMPTY, ...) have no system text.
  if (error == 0 || error >= 0x10000) return EINVAL;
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
