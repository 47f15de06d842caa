// Whole-file saves that keep what the user has.
//
// A save replaces the file by a rename where that keeps everything the
// user has: a temporary file beside the target, named after the target and
// the writing process (".<name>.pmvexa-<pid>-<random>"), flushed and
// renamed over it. Where the rename would break something (other hard
// links, an owner or group the saver cannot give the new file, a folder
// that refuses new files or the rename, a symbolic link in the user's
// path, an extended attribute or ACL the new file cannot be given), the new
// bytes are written over the old ones in place, and only when there is a
// way back: a whole, flushed backup copy. Otherwise nothing is written,
// unless the caller allows a write without one (REPLACE_NO_BACKUP): then
// the room for every new byte is reserved first, so that the write cannot
// run out of space half-way.
//
// The backup is written under a temporary name of the same form and
// renamed to "<name>~" (beside the file, or a new name in the temporary
// folder) only once it is flushed, so a file of the backup's name is
// always a whole copy; a killed save leaves only a temporary name, which a
// later save removes.
//
// Links are followed by the kernel only: the folder is opened by the
// user's path, the final name is looked at without following it, and a
// final name that is a link is opened by the user's path again, so that a
// save through a link is allowed exactly where a plain open of that path
// would be (fs.protected_symlinks included).

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <stdio.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <random>
#include <string>
#include <vector>

#include "platform/system/pm_system.h"

namespace {

// When this process started: a temporary file older than that whose
// writer is no longer running was left by a save that was killed.
const std::time_t kStartedAt = std::time(nullptr);

constexpr std::size_t kCopyChunk = 64 * 1024;

// The error of the call that just failed, never 0.
APIRET lastError() { return errno != 0 ? static_cast<APIRET>(errno) : static_cast<APIRET>(EIO); }

class Descriptor {
 public:
  explicit Descriptor(int fd = -1) : fd_(fd) {}
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  ~Descriptor() { reset(); }
  int get() const { return fd_; }
  bool valid() const { return fd_ >= 0; }
  void reset(int fd = -1) {
    if (fd_ >= 0) close(fd_);
    fd_ = fd;
  }
  // Closes and reports a failed close (an error the writes did not show).
  bool closeChecked() {
    const int fd = fd_;
    fd_ = -1;
    return fd < 0 || close(fd) == 0 || errno == EINTR;
  }

 private:
  int fd_;
};

// *reached (when given) tells how far the bytes got before a failure.
bool writeAllAt(int fd, const void* data, std::size_t length, off_t offset,
                std::size_t* reached = nullptr) {
  const char* in = static_cast<const char*>(data);
  std::size_t done = 0;
  if (reached != nullptr) *reached = 0;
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
    if (reached != nullptr) *reached = done;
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

// The folder a save writes in, opened by the user's path (the kernel
// follows its links), and the final name in it.
struct Place {
  Descriptor folder;  // O_PATH: enough for the *at calls, needs no read right
  std::string name;
};

APIRET openPlace(const std::string& path, const std::string& folderPath, Place* place) {
  int fd;
  do {
    fd = open(folderPath.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
  } while (fd < 0 && errno == EINTR);
  if (fd < 0) return lastError();
  place->folder.reset(fd);
  const std::size_t slash = path.rfind('/');
  place->name = slash == std::string::npos ? path : path.substr(slash + 1);
  return 0;
}

std::string folderOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

void syncFolder(int folder) {
  // Makes a rename durable; a folder that cannot be opened for reading or
  // synced does not undo a save that has already replaced the file.
  const int fd = openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  fsync(fd);
  close(fd);
}

std::string temporaryFolder() {
  const char* tmp = std::getenv("TMPDIR");
  return tmp != nullptr && tmp[0] == '/' ? std::string(tmp) : std::string("/tmp");
}

// The start of every temporary name of this target, the save's own and the
// backup's. The name's own part is cut so that a file name near the
// system's limit still leaves room.
std::string temporaryPrefix(const std::string& name) {
  std::string prefix = ".";
  prefix.append(name, 0, 200).append(".pmvexa-");
  return prefix;
}

// Removes the temporary files of this target that a killed save left: ours
// to remove, older than this process, and their writer no longer running.
void removeStaleTemporaries(int folder, const std::string& name) {
  const int fd = openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  DIR* listing = fdopendir(fd);
  if (listing == nullptr) {
    close(fd);
    return;
  }
  const std::string prefix = temporaryPrefix(name);
  while (const dirent* entry = readdir(listing)) {
    const std::string found = entry->d_name;
    if (found.compare(0, prefix.size(), prefix) != 0) continue;
    // "<pid>-<random>" follows the prefix.
    char* end = nullptr;
    const long pid = std::strtol(found.c_str() + prefix.size(), &end, 10);
    if (end == found.c_str() + prefix.size() || *end != '-' || pid <= 0 || pid > INT32_MAX) continue;
    const bool writerGone = pid == getpid() || (kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH);
    struct stat info;
    if (!writerGone || fstatat(fd, found.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0 ||
        !S_ISREG(info.st_mode))
      continue;
    if (info.st_uid != geteuid() || info.st_mtime >= kStartedAt) continue;
    unlinkat(fd, found.c_str(), 0);
  }
  closedir(listing);
}

// A new file of a name no other file has, "<prefix><pid>-<random><suffix>"
// in `folder`; its name in *name. -1 with errno set when none could be made.
int createTemporary(int folder, const std::string& prefix, const char* suffix, mode_t mode,
                    std::string* name) {
  std::random_device seed;
  std::mt19937 random(seed());
  int fd = -1;
  for (int attempt = 0; attempt < 16 && fd < 0; ++attempt) {
    char part[32];
    std::snprintf(part, sizeof part, "%ld-%08x", static_cast<long>(getpid()),
                  static_cast<unsigned>(random()));
    *name = prefix + part + suffix;
    fd = openat(folder, name->c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY,
                mode);
    if (fd < 0 && errno != EEXIST && errno != EINTR) break;
  }
  return fd;
}

// Gives a file a new name in the same folder without replacing a file
// that has that name already (EEXIST then).
int renameNoReplace(int folder, const std::string& from, const std::string& to) {
  if (renameat2(folder, from.c_str(), folder, to.c_str(), RENAME_NOREPLACE) == 0) return 0;
  if (errno != EINVAL && errno != ENOSYS) return -1;
  // A file system without the flag: a second name, then the first goes.
  if (linkat(folder, from.c_str(), folder, to.c_str(), 0) != 0) return -1;
  unlinkat(folder, from.c_str(), 0);
  return 0;
}

// A whole, flushed copy of the first `size` bytes of `from`, written under
// a temporary name in `folder` and given one of `finalNames` only then.
// 0 and the copy's name in *made, else the error.
APIRET backupInto(int folder, const std::string& folderPath, const std::string& prefix,
                  const std::vector<std::string>& finalNames, int from, off_t size, std::string* made) {
  std::string temporary;
  Descriptor out(createTemporary(folder, prefix, "~", 0600, &temporary));
  if (!out.valid()) return lastError();
  if (!copyBytes(from, out.get(), size) || fsync(out.get()) != 0 || !out.closeChecked()) {
    const APIRET error = lastError();
    unlinkat(folder, temporary.c_str(), 0);
    return error;
  }
  APIRET error = EEXIST;
  for (const std::string& finalName : finalNames) {
    if (renameNoReplace(folder, temporary, finalName) == 0) {
      syncFolder(folder);
      *made = (folderPath == "/" ? "" : folderPath) + "/" + finalName;
      return 0;
    }
    error = lastError();
    if (error != EEXIST) break;
  }
  unlinkat(folder, temporary.c_str(), 0);
  return error;
}

// Copies the open file (size bytes) to "<name>~" beside it, or to a new
// name in the temporary folder when the file's folder refuses it or a file
// of that name exists already. 0 and the backup's path in *backup, else
// the error of the last attempt.
APIRET makeBackup(const Place& place, const std::string& folderPath, int fd, off_t size,
                  std::string* backup) {
  const std::string prefix = temporaryPrefix(place.name);
  APIRET error = backupInto(place.folder.get(), folderPath, prefix, {place.name + "~"}, fd, size, backup);
  if (error == 0) return 0;
  const std::string tmpPath = temporaryFolder();
  Descriptor tmp(open(tmpPath.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
  if (!tmp.valid()) return error;
  removeStaleTemporaries(tmp.get(), place.name);
  std::random_device seed;
  std::mt19937 random(seed());
  std::vector<std::string> names;
  for (int i = 0; i < 16; ++i) {
    char part[16];
    std::snprintf(part, sizeof part, ".%06x~", static_cast<unsigned>(random() & 0xFFFFFF));
    names.push_back(place.name.substr(0, 200) + part);
  }
  return backupInto(tmp.get(), tmpPath, prefix, names, fd, size, backup);
}

// Whether writing `length` bytes from the start of the open file cannot
// fail for want of space: the blocks are reserved first where the file
// system can, otherwise only a write into blocks the file already has
// qualifies. 0 when it cannot fail, else ENOSPC or the system's error.
APIRET reserveSpace(int fd, const struct stat& old, ULONG length) {
  if (length == 0) return 0;  // cutting a file takes no space
  if (fallocate(fd, FALLOC_FL_KEEP_SIZE, 0, static_cast<off_t>(length)) == 0) return 0;
  if (errno != EOPNOTSUPP && errno != ENOSYS) return lastError();
  const bool allAllocated = static_cast<std::uint64_t>(old.st_blocks) * 512u >=
                            static_cast<std::uint64_t>(old.st_size);
  return allAllocated && static_cast<off_t>(length) <= old.st_size ? 0 : static_cast<APIRET>(ENOSPC);
}

// Opens the file to be written where it stands: by the user's path when
// its final name is a symbolic link (the kernel follows it, or refuses to),
// else by the name itself, which must then not have become a link. A file
// the user may write but not read is opened for writing only.
int openInPlace(const Place& place, const std::string& path, bool throughLink, bool* readable) {
  auto openAs = [&](int access) {
    int fd;
    do {
      fd = throughLink ? open(path.c_str(), access | O_CREAT | O_CLOEXEC | O_NOCTTY, 0666)
                       : openat(place.folder.get(), place.name.c_str(),
                                access | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY);
    } while (fd < 0 && errno == EINTR);
    return fd;
  };
  *readable = true;
  int fd = openAs(O_RDWR);
  if (fd < 0 && errno == EACCES) {
    // No backup is possible then.
    *readable = false;
    fd = openAs(O_WRONLY);
  }
  return fd;
}

// After a failed write in place: the old bytes back over the first
// `changed` bytes (only those the new ones reached, whose blocks are there,
// so that this needs no room the write did not have), and the old length.
// An empty file needs no backup: it is cut again.
bool putOldBytesBack(const Place& place, const std::string& path, bool throughLink, Descriptor* file,
                     const std::string& backup, off_t changed, off_t oldSize) {
  if (backup.empty()) {
    return oldSize == 0 && file->valid() && ftruncate(file->get(), 0) == 0 && fsync(file->get()) == 0;
  }
  Descriptor copy(open(backup.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY));
  if (!file->valid()) {
    bool readable = true;
    file->reset(openInPlace(place, path, throughLink, &readable));
  }
  const int to = file->get();
  return to >= 0 && copy.valid() && copyBytes(copy.get(), to, changed) && ftruncate(to, oldSize) == 0 &&
         fsync(to) == 0;
}

// Writes the new bytes over the old ones, never truncated first, flushed,
// and only then cut (or grown) to the new length. A failed write puts the
// old bytes back from the backup; where that fails too, the backup stays
// and *keptBackup names it.
APIRET writeInPlace(const Place& place, const std::string& path, bool throughLink, const void* data,
                    ULONG length, ULONG flags, std::string* keptBackup) {
  bool readable = true;
  Descriptor file(openInPlace(place, path, throughLink, &readable));
  if (!file.valid()) return lastError();
  struct stat old;
  if (fstat(file.get(), &old) != 0) return lastError();
  if (S_ISDIR(old.st_mode)) return EISDIR;
  if (!S_ISREG(old.st_mode)) return EINVAL;

  // The way back: an empty file needs none (it is cut again); any other
  // needs a whole backup, or the caller's leave to go on without one, and
  // then room for every new byte made sure of.
  std::string backup;
  if (old.st_size > 0) {
    const APIRET backupError =
        readable ? makeBackup(place, folderOf(path), file.get(), old.st_size, &backup)
                 : static_cast<APIRET>(EACCES);
    if (backupError != 0) {
      if ((flags & REPLACE_NO_BACKUP) == 0) return ERROR_NO_BACKUP;
      if (const APIRET spaceError = reserveSpace(file.get(), old, length); spaceError != 0)
        return spaceError;
    }
  }

  std::size_t reached = 0;
  APIRET errorOfWrite = 0;
  bool ok = writeAllAt(file.get(), data, length, 0, &reached);
  if (!ok) {
    errorOfWrite = lastError();
  } else {
    reached = length;  // a flush or a cut that fails may have reached every byte
  }
  ok = ok && fsync(file.get()) == 0;
  if (ok && old.st_size != static_cast<off_t>(length))
    ok = ftruncate(file.get(), static_cast<off_t>(length)) == 0 && fsync(file.get()) == 0;
  const APIRET error = ok ? 0 : errorOfWrite != 0 ? errorOfWrite : lastError();
  if (ok) {
    if (!file.closeChecked()) ok = false;
    else {
      if (!backup.empty()) unlink(backup.c_str());
      return 0;
    }
  }
  const APIRET failure = error != 0 ? error : lastError();
  const off_t changed = std::min<off_t>(old.st_size, static_cast<off_t>(reached));
  const bool restored = putOldBytesBack(place, path, throughLink, &file, backup, changed, old.st_size);
  if (restored && !backup.empty()) unlink(backup.c_str());
  if (!restored && !backup.empty() && keptBackup != nullptr) *keptBackup = backup;
  return failure;
}

// A failed rename or temporary file that writing in place can still get
// around: the folder (or its sticky bit) refuses it, not the file.
bool refusedByFolder(int error) { return error == EACCES || error == EPERM; }

constexpr APIRET kWriteInPlace = 0xFFFFFFFFu;

// The names of a file's extended attributes (ACLs among them): of the open
// file `fd`, or where it is -1 of the file at `procPath`; false where they
// cannot be listed.
bool listAttributes(int fd, const std::string& procPath, std::vector<std::string>* names) {
  names->clear();
  std::vector<char> list;
  auto listInto = [&](char* buffer, std::size_t size) {
    return fd >= 0 ? flistxattr(fd, buffer, size) : llistxattr(procPath.c_str(), buffer, size);
  };
  for (int attempt = 0; attempt < 4; ++attempt) {
    const ssize_t size = listInto(nullptr, 0);
    if (size < 0) return errno == ENOTSUP;  // a file system without them has none
    list.resize(static_cast<std::size_t>(size));
    const ssize_t got = size == 0 ? 0 : listInto(list.data(), list.size());
    if (got >= 0) {
      list.resize(static_cast<std::size_t>(got));
      break;
    }
    if (errno != ERANGE) return false;  // ERANGE: it grew in between
    list.clear();
    if (attempt == 3) return false;
  }
  for (std::size_t at = 0; at < list.size();) {
    const std::string name(list.data() + at);
    if (!name.empty()) names->push_back(name);
    at += name.size() + 1;
  }
  return true;
}

// Gives the new file the old one's extended attributes (its POSIX ACL,
// user.* and the others) and only those: one inherited from the folder's
// default ACL goes. False when one cannot be copied or removed: the new
// file would then let other people do other things than the old one.
bool copyAttributes(const Place& place, int to) {
  const std::string oldPath =
      "/proc/self/fd/" + std::to_string(place.folder.get()) + "/" + place.name;
  std::vector<std::string> oldNames, newNames;
  if (!listAttributes(-1, oldPath, &oldNames)) return false;
  if (!listAttributes(to, "", &newNames)) return false;
  for (const std::string& name : newNames) {
    if (std::find(oldNames.begin(), oldNames.end(), name) != oldNames.end()) continue;
    if (fremovexattr(to, name.c_str()) != 0 && errno != ENODATA) return false;
  }
  std::vector<char> value;
  for (const std::string& name : oldNames) {
    const ssize_t size = lgetxattr(oldPath.c_str(), name.c_str(), nullptr, 0);
    if (size < 0) return false;
    value.resize(static_cast<std::size_t>(size));
    const ssize_t got = size == 0 ? 0 : lgetxattr(oldPath.c_str(), name.c_str(), value.data(), value.size());
    if (got < 0) return false;
    if (fsetxattr(to, name.c_str(), value.data(), static_cast<std::size_t>(got), 0) != 0) return false;
  }
  return true;
}

// The atomic way: a temporary file beside the target, renamed over it.
// kWriteInPlace where only a write in place can keep what the user has.
APIRET replaceByRename(const Place& place, const struct stat* old, const void* data, ULONG length) {
  const int folder = place.folder.get();
  // A new file gets the usual 0666 less the umask, through open's mode.
  const mode_t mode = old != nullptr ? (old->st_mode & 07777) : 0666;
  std::string temporary;
  Descriptor out(createTemporary(folder, temporaryPrefix(place.name), "", mode, &temporary));
  if (!out.valid()) {
    const int openError = errno;
    if (old != nullptr && refusedByFolder(openError)) return kWriteInPlace;
    return openError != 0 ? static_cast<APIRET>(openError) : static_cast<APIRET>(EIO);
  }
  auto discard = [&](APIRET result) {
    out.reset();
    unlinkat(folder, temporary.c_str(), 0);
    return result;
  };
  // The new file could not carry the old owner and group: the old file
  // keeps them only when it is written where it stands.
  if (old != nullptr && fchown(out.get(), old->st_uid, old->st_gid) != 0) return discard(kWriteInPlace);
  // The exact mode, which the umask may have trimmed at creation; then the
  // ACL, which carries the group bits of the mode as its mask.
  bool ok = old == nullptr || fchmod(out.get(), mode) == 0;
  if (ok && old != nullptr && !copyAttributes(place, out.get())) return discard(kWriteInPlace);
  ok = ok && writeAllAt(out.get(), data, length, 0) && fsync(out.get()) == 0;
  if (!ok) return discard(lastError());
  if (!out.closeChecked()) {
    const APIRET error = lastError();
    unlinkat(folder, temporary.c_str(), 0);
    return error;
  }
  if (renameat(folder, temporary.c_str(), folder, place.name.c_str()) != 0) {
    const int renameError = errno;
    unlinkat(folder, temporary.c_str(), 0);
    // A sticky folder lets only the owners replace a name in it.
    if (old != nullptr && refusedByFolder(renameError)) return kWriteInPlace;
    return static_cast<APIRET>(renameError);
  }
  syncFolder(folder);
  return 0;
}

}  // namespace

APIRET DosReplaceFileWith(PCSZ path, const void* data, ULONG length, ULONG flags,
                          std::string* keptBackup) {
  if (keptBackup != nullptr) keptBackup->clear();
  if (path == nullptr || *path == '\0') return EINVAL;
  if (data == nullptr && length != 0) return EINVAL;
  const std::string target = path;
  // A name ending in "/" can only name a folder.
  if (target.back() == '/') return EISDIR;

  Place place;
  if (const APIRET error = openPlace(target, folderOf(target), &place); error != 0) return error;
  struct stat old;
  const bool exists = fstatat(place.folder.get(), place.name.c_str(), &old, AT_SYMLINK_NOFOLLOW) == 0;
  if (!exists && errno != ENOENT) return lastError();
  removeStaleTemporaries(place.folder.get(), place.name);
  // Through a link the file is written where the link leads, by the path.
  if (exists && S_ISLNK(old.st_mode)) return writeInPlace(place, target, true, data, length, flags, keptBackup);
  // Only a regular file is replaced; renaming over a device or a folder
  // would do harm or fail half-way.
  if (exists && S_ISDIR(old.st_mode)) return EISDIR;
  if (exists && !S_ISREG(old.st_mode)) return EINVAL;
  // A file the user may not write stays as it is, whatever the folder allows.
  if (exists && faccessat(place.folder.get(), place.name.c_str(), W_OK, AT_EACCESS) != 0)
    return lastError();
  // A rename would part the other names of the file from the new bytes.
  if (exists && old.st_nlink > 1) return writeInPlace(place, target, false, data, length, flags, keptBackup);
  const APIRET result = replaceByRename(place, exists ? &old : nullptr, data, length);
  if (result == kWriteInPlace) return writeInPlace(place, target, false, data, length, flags, keptBackup);
  return result;
}

APIRET DosReplaceFileKeepingBackup(PCSZ path, const void* data, ULONG length, std::string* keptBackup) {
  return DosReplaceFileWith(path, data, length, 0, keptBackup);
}

APIRET DosReplaceFile(PCSZ path, const void* data, ULONG length) {
  return DosReplaceFileWith(path, data, length, 0, nullptr);
}
