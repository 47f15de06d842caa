// The process's memory figures from /proc/self/status, for the benchmarks
// that report memory.
#pragma once

#include <fstream>
#include <string>

namespace bench_memory {

// A memory figure of /proc/self/status ("VmHWM:" the peak resident set
// since the last reset, "VmRSS:" the resident set now), in MiB.
inline double statusMiB(const std::string& field) {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind(field, 0) == 0) return std::stod(line.substr(field.size())) / 1024.0;
  }
  return 0;
}
inline double peakMiB() { return statusMiB("VmHWM:"); }
inline double residentMiB() { return statusMiB("VmRSS:"); }
// Writing 5 to clear_refs resets the peak to the current resident set.
inline void resetPeak() { std::ofstream("/proc/self/clear_refs") << "5"; }

}  // namespace bench_memory
