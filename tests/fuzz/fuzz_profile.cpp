// Fuzz target: arbitrary bytes as the settings file, read the way start-up
// reads it. Afterwards the history must keep its shape: the named entries
// first, no name with a zero byte in it, positions not negative.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "core/profile_records/profile_records.h"
#include "state/editor_state.h"
#include "state/profile.h"
#include "platform/pm.h"
#include "resources/resource_parts.h"

namespace {

std::filesystem::path profilePath;

// The base text of a string id, as the table holds it.
std::string tableString(ULONG id) {
  for (ULONG i = 0; i < programStringCount; ++i) {
    if (programStrings[i].id == id) return programStrings[i].text;
  }
  std::abort();  // the string table lacks a profile text
}

// Reads bytes from the input, zeros once it is used up.
struct Input {
  const std::uint8_t* data;
  std::size_t size;
  std::size_t at = 0;
  std::uint8_t byte() { return at < size ? data[at++] : 0; }
};

void putU32(std::string& out, std::uint32_t v) {
  for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<char>(v >> shift));
}

void putRecord(std::string& out, const std::string& app, const std::string& key,
               const std::string& data) {
  putU32(out, static_cast<std::uint32_t>(app.size()));
  putU32(out, static_cast<std::uint32_t>(key.size()));
  putU32(out, static_cast<std::uint32_t>(data.size()));
  out += app + key + data;
}

// A well-formed settings file whose records come from the input, so that
// the fuzzer reaches the history rules rather than stopping at the file's
// own framing: records may be missing, short, long, nameless or unterminated.
std::string structuredProfile(Input& in, const EditorState& s) {
  std::string file = "pmVxPrf1";
  auto take = [&in](std::size_t n) {
    std::string bytes;
    for (std::size_t i = 0; i < n; ++i) bytes.push_back(static_cast<char>(in.byte()));
    return bytes;
  };
  std::uint8_t positionLength = in.byte();
  if (positionLength != 0xFF)
    putRecord(file, s.profile.appTitle, s.profile.windowPosKey, take(positionLength % 16));
  for (int i = 0; i < kHistorySize; ++i) {
    std::uint16_t length = static_cast<std::uint16_t>(in.byte() | in.byte() << 8);
    if (length == 0xFFFF) continue;  // this key is missing
    char key[96];
    std::snprintf(key, sizeof key, s.profile.historyKeyFormat.c_str(), i);
    putRecord(file, s.profile.appTitle, key, take(length % 320));
  }
  return file;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  std::filesystem::path config = std::filesystem::temp_directory_path() /
                                 ("pmvexa-fuzz-profile-" + std::to_string(std::rand()) +
                                  std::to_string(reinterpret_cast<std::uintptr_t>(&profilePath)));
  std::filesystem::create_directories(config / "pmVexa");
  setenv("XDG_CONFIG_HOME", config.c_str(), 1);
  profilePath = config / "pmVexa" / "pmVexa.ini";
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  initEditorState();
  EditorState& s = editorState();
  s.profile.appTitle = tableString(1020);
  s.profile.windowPosKey = tableString(1030);
  s.profile.historyKeyFormat = tableString(1031);

  // First byte odd: the rest is the file as it stands; even: records built
  // from the rest.
  Input in{data, size};
  const bool raw = (in.byte() & 1) != 0;
  std::string file = raw ? std::string(reinterpret_cast<const char*>(data) + in.at, size - in.at)
                         : structuredProfile(in, s);
  {
    std::ofstream out(profilePath, std::ios::binary | std::ios::trunc);
    out.write(file.data(), static_cast<std::streamsize>(file.size()));
  }

  HINI profile = PrfOpenProfile(NULLHANDLE, "pmVexa.ini");
  if (profile == NULLHANDLE) return 0;
  readProfile(profile);
  PrfCloseProfile(profile);

  if (s.profile.windowX < 0 || s.profile.windowY < 0) std::abort();
  bool free = false;
  for (const HistoryEntry& entry : s.profile.history) {
    // A name never holds its own terminator, and is never longer than a
    // record can carry.
    if (entry.fileName.find('\0') != std::string::npos) std::abort();
    if (entry.fileName.size() >= kHistoryRecordMaxSize - kHistoryNumbersSize) std::abort();
    if (entry.fileName.empty()) {
      free = true;
    } else if (free) {
      std::abort();  // a named entry behind a free one
    }
  }
  return 0;
}
