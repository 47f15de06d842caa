// Start-up marks for bench/startup.py: the wall clock at each phase, so the
// phases can be set against the moment the program was started.
#include <cstdio>
#include <cstdlib>
#include <ctime>

#include "platform/window/pm_window.h"

void PmStartupMark(const char* phase) {
  static const bool tracing = std::getenv("PMVEXA_STARTUP_TRACE") != nullptr;
  if (!tracing) return;
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  std::fprintf(stderr, "startup %s %lld\n", phase,
               static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
  std::fflush(stderr);
}
