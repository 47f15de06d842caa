// Feeds arbitrary bytes to the profile reader as the settings file itself:
// write them as pmVexa.ini, open, query, change a record, close (which
// writes the file back), and reopen. Any bytes must neither crash nor
// overflow; a record written must read back exactly; a query never reports
// more bytes than its buffer holds.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "platform/pm.h"

namespace {

std::string folderPath;
std::string iniPath;

void removeFolder() {
  std::error_code ignored;
  std::filesystem::remove_all(folderPath, ignored);
}

void check(bool condition, const char* what) {
  if (!condition) {
    std::fprintf(stderr, "fuzz_profile_file: %s\n", what);
    std::abort();
  }
}

// The application name and key of the file's first record, read from the
// raw bytes (8-byte magic, three 32-bit little-endian lengths, then the
// texts), so that queries also reach records that exist.
void firstRecordNames(const std::uint8_t* data, std::size_t size, std::string& app, std::string& key) {
  app = "pmVexa";
  key = "key";
  if (size < 20) return;
  auto u32 = [&](std::size_t at) {
    return std::uint32_t{data[at]} | std::uint32_t{data[at + 1]} << 8 |
           std::uint32_t{data[at + 2]} << 16 | std::uint32_t{data[at + 3]} << 24;
  };
  const std::uint64_t appLength = u32(8), keyLength = u32(12);
  if (appLength + keyLength > size - 20) return;  // texts must lie inside the input
  app.assign(reinterpret_cast<const char*>(data + 20), appLength);
  key.assign(reinterpret_cast<const char*>(data + 20 + appLength), keyLength);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  // Every input is saved with a flush to disk; a memory file system keeps
  // that cheap where there is one.
  char shm[] = "/dev/shm/pmvexa-fuzz-profile.XXXXXX";
  char tmp[] = "/tmp/pmvexa-fuzz-profile.XXXXXX";
  const char* folder = mkdtemp(shm);
  if (folder == nullptr) folder = mkdtemp(tmp);
  check(folder != nullptr, "no temporary folder");
  folderPath = folder;
  std::atexit(removeFolder);
  setenv("XDG_CONFIG_HOME", folder, 1);
  iniPath = std::string(folder) + "/pmVexa/pmVexa.ini";
  // Opening creates the settings folder.
  HINI ini = PrfOpenProfile(NULLHANDLE, "pmVexa.ini");
  check(ini != NULLHANDLE, "first open failed");
  PrfCloseProfile(ini);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::FILE* file = std::fopen(iniPath.c_str(), "wb");
  check(file != nullptr, "cannot write the profile file");
  if (size > 0) std::fwrite(data, 1, size, file);
  std::fclose(file);

  HINI ini = PrfOpenProfile(NULLHANDLE, "pmVexa.ini");
  check(ini != NULLHANDLE, "a damaged file must still open");
  std::string app, key;
  firstRecordNames(data, size, app, key);
  char buffer[300];
  for (ULONG room : {ULONG{0}, ULONG{8}, ULONG{sizeof buffer}}) {
    ULONG length = room;
    if (PrfQueryProfileData(ini, app.c_str(), key.c_str(), buffer, &length))
      check(length <= room, "query filled more than the buffer");
    else
      check(length == 0, "a failed query reported bytes");
  }
  // Names with a zero byte inside cannot be passed as texts: use a fixed one.
  const std::string writeApp = app.empty() || app.find('\0') != std::string::npos ? "pmVexa" : app;
  static const char record[] = {1, 0, 2, 0, 3};
  check(PrfWriteProfileData(ini, writeApp.c_str(), "fuzz", record, sizeof record), "write refused");
  if (size > 0 && data[0] & 1) PrfWriteProfileData(ini, writeApp.c_str(), nullptr, nullptr, 0);
  const bool deleted = size > 0 && (data[0] & 1);
  check(PrfCloseProfile(ini), "close failed");

  ini = PrfOpenProfile(NULLHANDLE, "pmVexa.ini");
  check(ini != NULLHANDLE, "reopen failed");
  ULONG length = sizeof buffer;
  const BOOL found = PrfQueryProfileData(ini, writeApp.c_str(), "fuzz", buffer, &length);
  if (deleted) {
    check(!found, "a deleted section came back");
  } else {
    check(found && length == sizeof record && std::memcmp(buffer, record, sizeof record) == 0,
          "a written record did not read back");
  }
  PrfCloseProfile(ini);
  return 0;
}
