// Profiles: private settings files of raw records, each under an
// application name and a key.
//
// A profile named without a folder lives in $XDG_CONFIG_HOME/pmVexa/ (an
// unset, empty or relative XDG_CONFIG_HOME means ~/.config); the folders are
// created on open. A name with a folder is used as it stands. The whole file
// is read on open and kept in memory; PrfCloseProfile writes it back, only if
// its bytes would change, by an atomic replace (DosReplaceFile), so an
// interrupted write leaves the previous file whole.
//
// File format (all numbers unsigned 32-bit little-endian):
//
//   offset 0   8 bytes  magic "pmVxPrf1"
//   offset 8   records, back to back up to the end of the file:
//                4 bytes  a = length of the application name
//                4 bytes  k = length of the key
//                4 bytes  d = length of the data
//                a bytes  application name (UTF-8 text, no terminator)
//                k bytes  key (UTF-8 text, no terminator)
//                d bytes  data (raw bytes)
//
// The file is outside input: a wrong magic, a record that runs past the end
// of the file, or bytes left over that cannot hold a record header make the
// whole file read as an empty profile. A later record with the same
// application and key replaces an earlier one.

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "core/bytes/little_endian.h"
#include "platform/system/pm_system.h"

namespace {

constexpr char kMagic[8] = {'p', 'm', 'V', 'x', 'P', 'r', 'f', '1'};
constexpr std::size_t kRecordHeader = 12;
// A settings file far beyond anything the program writes is not read: it
// would only cost memory. It then reads as empty, like any damaged file.
constexpr std::uint64_t kMaxFileBytes = 16u << 20;

using Section = std::map<std::string, std::vector<std::uint8_t>>;
using Sections = std::map<std::string, Section>;

struct OpenProfile {
  std::string path;
  Sections sections;
  std::vector<std::uint8_t> onDisk;  // the file's bytes when it was opened
  bool changed = false;
};

// Open profiles by handle; a handle that is not here is refused.
std::map<HINI, OpenProfile>& openProfiles() {
  static std::map<HINI, OpenProfile> table;
  return table;
}

OpenProfile* findProfile(HINI handle) {
  auto it = openProfiles().find(handle);
  return it == openProfiles().end() ? nullptr : &it->second;
}

// Parses a whole file image; false (and nothing in `out`) when damaged.
bool parseProfile(const std::vector<std::uint8_t>& bytes, Sections& out) {
  out.clear();
  const std::size_t size = bytes.size();
  if (size < sizeof kMagic || std::memcmp(bytes.data(), kMagic, sizeof kMagic) != 0) return false;
  Sections parsed;
  std::size_t at = sizeof kMagic;
  while (at < size) {
    // The header must fit in what is left.
    if (size - at < kRecordHeader) return false;
    const std::uint64_t appLength = readLe32(&bytes[at]);
    const std::uint64_t keyLength = readLe32(&bytes[at + 4]);
    const std::uint64_t dataLength = readLe32(&bytes[at + 8]);
    at += kRecordHeader;
    // Three 32-bit lengths add up without overflow in 64 bits; together
    // they must fit in what is left.
    if (appLength + keyLength + dataLength > size - at) return false;
    const char* text = reinterpret_cast<const char*>(bytes.data() + at);
    std::string app(text, appLength);
    std::string key(text + appLength, keyLength);
    const std::uint8_t* data = bytes.data() + at + appLength + keyLength;
    parsed[app][key].assign(data, data + dataLength);
    at += appLength + keyLength + dataLength;
  }
  out.swap(parsed);
  return true;
}

std::vector<std::uint8_t> serialiseProfile(const Sections& sections) {
  std::vector<std::uint8_t> out(kMagic, kMagic + sizeof kMagic);
  for (const auto& [app, keys] : sections) {
    for (const auto& [key, data] : keys) {
      appendLe32(out, static_cast<std::uint32_t>(app.size()));
      appendLe32(out, static_cast<std::uint32_t>(key.size()));
      appendLe32(out, static_cast<std::uint32_t>(data.size()));
      out.insert(out.end(), app.begin(), app.end());
      out.insert(out.end(), key.begin(), key.end());
      out.insert(out.end(), data.begin(), data.end());
    }
  }
  return out;
}

// The folder for profiles named without one; created when missing.
bool settingsFolder(std::string& folder) {
  const char* config = std::getenv("XDG_CONFIG_HOME");
  std::string base;
  if (config != nullptr && config[0] == '/') {
    base = config;
  } else {
    const char* home = std::getenv("HOME");
    if (home == nullptr || home[0] != '/') {
      const passwd* user = getpwuid(getuid());
      if (user == nullptr || user->pw_dir == nullptr || user->pw_dir[0] != '/') return false;
      home = user->pw_dir;
    }
    base = std::string(home) + "/.config";
  }
  folder = base + "/pmVexa";
  // Create every missing level, like mkdir -p; settings are private.
  for (std::size_t slash = 1; slash <= folder.size(); ++slash) {
    if (slash != folder.size() && folder[slash] != '/') continue;
    const std::string level = folder.substr(0, slash);
    if (mkdir(level.c_str(), 0700) != 0 && errno != EEXIST) return false;
  }
  struct stat info;
  return stat(folder.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

// Reads the file whole. A missing file is an empty profile; a file that
// exists but cannot be read fails the open, so it is never overwritten.
bool readProfileFile(const std::string& path, std::vector<std::uint8_t>& bytes) {
  bytes.clear();
  const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
  if (fd < 0) return errno == ENOENT;
  struct stat info;
  bool ok = fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
  if (ok && static_cast<std::uint64_t>(info.st_size) <= kMaxFileBytes) {
    bytes.resize(static_cast<std::size_t>(info.st_size));
    std::size_t done = 0;
    while (ok && done < bytes.size()) {
      const ssize_t got = read(fd, bytes.data() + done, bytes.size() - done);
      if (got < 0 && errno == EINTR) continue;
      if (got < 0) ok = false;
      if (got <= 0) break;
      done += static_cast<std::size_t>(got);
    }
    bytes.resize(done);  // a file that shrank meanwhile is parsed as read
  }
  close(fd);
  return ok;
}

}  // namespace

HINI PrfOpenProfile(HAB, PCSZ fileName) {
  if (fileName == nullptr || *fileName == '\0') return NULLHANDLE;
  std::string path = fileName;
  if (path.find('/') == std::string::npos) {
    std::string folder;
    if (!settingsFolder(folder)) return NULLHANDLE;
    path = folder + "/" + path;
  }
  std::vector<std::uint8_t> bytes;
  if (!readProfileFile(path, bytes)) return NULLHANDLE;
  OpenProfile profile;
  profile.path = path;
  parseProfile(bytes, profile.sections);  // damaged: stays empty
  profile.onDisk = std::move(bytes);
  static HINI lastHandle = 0;
  const HINI handle = ++lastHandle;
  openProfiles()[handle] = std::move(profile);
  return handle;
}

BOOL PrfCloseProfile(HINI handle) {
  auto it = openProfiles().find(handle);
  if (it == openProfiles().end()) return FALSE;
  BOOL ok = TRUE;
  if (it->second.changed) {
    const std::vector<std::uint8_t> bytes = serialiseProfile(it->second.sections);
    // Records written back as they were leave the file alone: no write, no
    // fsync at every start.
    if (bytes == it->second.onDisk) {
      openProfiles().erase(it);
      return TRUE;
    }
    // DosReplaceFile takes a 32-bit length; the records here are far smaller.
    if (bytes.size() > UINT32_MAX ||
        DosReplaceFile(it->second.path.c_str(), bytes.data(), static_cast<ULONG>(bytes.size())) != 0)
      ok = FALSE;
  }
  openProfiles().erase(it);
  return ok;
}

BOOL PrfQueryProfileData(HINI handle, PCSZ app, PCSZ key, PVOID buffer, ULONG* length) {
  if (length == nullptr) return FALSE;
  const ULONG room = *length;
  *length = 0;
  const OpenProfile* profile = findProfile(handle);
  if (profile == nullptr || app == nullptr || key == nullptr) return FALSE;
  const auto section = profile->sections.find(app);
  if (section == profile->sections.end()) return FALSE;
  const auto record = section->second.find(key);
  if (record == section->second.end()) return FALSE;
  const std::vector<std::uint8_t>& data = record->second;
  const ULONG fill = data.size() < room ? static_cast<ULONG>(data.size()) : room;
  if (fill > 0 && buffer == nullptr) return FALSE;
  if (fill > 0) std::memcpy(buffer, data.data(), fill);
  *length = fill;
  return TRUE;
}

BOOL PrfWriteProfileData(HINI handle, PCSZ app, PCSZ key, const void* data, ULONG length) {
  OpenProfile* profile = findProfile(handle);
  if (profile == nullptr || app == nullptr || *app == '\0') return FALSE;
  if (key == nullptr) {
    if (data != nullptr) return FALSE;  // a record needs a key
    if (profile->sections.erase(app) != 0) profile->changed = true;
    return TRUE;
  }
  if (data == nullptr) {
    // No data under a key: the key goes.
    auto section = profile->sections.find(app);
    if (section != profile->sections.end() && section->second.erase(key) != 0) {
      if (section->second.empty()) profile->sections.erase(section);
      profile->changed = true;
    }
    return TRUE;
  }
  const std::uint8_t* bytes = static_cast<const std::uint8_t*>(data);
  profile->sections[app][key].assign(bytes, bytes + length);
  profile->changed = true;
  return TRUE;
}
