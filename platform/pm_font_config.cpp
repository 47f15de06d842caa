// Fontconfig's start: the first font any window asks for makes fontconfig
// read its configuration files and every font cache, several milliseconds
// before the first window can be laid out. Nothing of that needs the
// display, so it runs on a thread of its own while Qt opens the display.
#include "platform/pm_font_config.h"

#include <fontconfig/fontconfig.h>
#include <pthread.h>
#include <sched.h>

namespace {

void* setUpFontConfig(void*) {
  // FcInit sets up fontconfig's current configuration once for the whole
  // process; Qt's font database finds it ready.
  FcInit();
  return nullptr;
}

}  // namespace

PmFontConfigStart::PmFontConfigStart() {
  pthread_attr_t attributes;
  if (pthread_attr_init(&attributes) != 0) return;
  // A new thread starts on its creator's processor and would take turns
  // with it there until the scheduler moves one of them; it is to run
  // beside it, so it starts on any other processor the process may use.
  cpu_set_t cpus;
  const int here = sched_getcpu();
  if (here >= 0 && sched_getaffinity(0, sizeof cpus, &cpus) == 0 && CPU_COUNT(&cpus) > 1) {
    CPU_CLR(here, &cpus);
    pthread_attr_setaffinity_np(&attributes, sizeof cpus, &cpus);
  }
  started_ = pthread_create(&thread_, &attributes, setUpFontConfig, nullptr) == 0;
  pthread_attr_destroy(&attributes);
}

void PmFontConfigStart::join() {
  if (started_) pthread_join(thread_, nullptr);
  started_ = false;
}

PmFontConfigStart::~PmFontConfigStart() { join(); }
