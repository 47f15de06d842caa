// A small tmpfs of its own, where a test can run a file system out of
// space. Mounting needs root (or CAP_SYS_ADMIN); without it the test says
// why it is skipped.
#pragma once

#include <sys/mount.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

class SmallTmpfs {
 public:
  // `options` as for mount -o, for example "size=300k".
  explicit SmallTmpfs(const std::string& options = "size=300k") {
    path_ = std::filesystem::temp_directory_path() / ("pmvexa-tmpfs-" + std::to_string(getpid()));
    std::filesystem::create_directories(path_);
    if (mount("tmpfs", path_.c_str(), "tmpfs", 0, (options + ",mode=0777").c_str()) == 0) {
      mounted_ = true;
    } else {
      why_ = std::string("cannot mount a tmpfs (") + std::strerror(errno) + "); run the tests as root";
    }
  }
  ~SmallTmpfs() {
    if (mounted_) umount2(path_.c_str(), MNT_DETACH);
    std::error_code ignored;
    std::filesystem::remove(path_, ignored);
  }
  SmallTmpfs(const SmallTmpfs&) = delete;
  SmallTmpfs& operator=(const SmallTmpfs&) = delete;

  bool mounted() const { return mounted_; }
  const std::string& why() const { return why_; }
  const std::filesystem::path& path() const { return path_; }

  std::uint64_t freeBytes() const {
    struct statvfs info {};
    statvfs(path_.c_str(), &info);
    return std::uint64_t{info.f_bavail} * info.f_frsize;
  }

  // A file of zeros (its pages allocated) that leaves about `bytes` free.
  void leaveFree(std::uint64_t bytes) {
    const std::uint64_t now = freeBytes();
    if (now <= bytes) return;
    std::ofstream out(path_ / "filler", std::ios::binary);
    const std::vector<char> zeros(now - bytes, 0);
    out.write(zeros.data(), static_cast<std::streamsize>(zeros.size()));
  }

 private:
  std::filesystem::path path_;
  bool mounted_ = false;
  std::string why_;
};
