// Start-up work beside the main thread. The first font any window asks for
// makes fontconfig read its configuration files and every font cache,
// several milliseconds before the first window can be laid out; nothing of
// that needs the display, so it runs while Qt opens the display.
#include "platform/window/pm_thread_beside.h"

#include <fontconfig/fontconfig.h>
#include <sched.h>

namespace {

// The argument is the creator's pointer to the work; the creator joins the
// thread before it goes.
void* runWork(void* work) {
  (*static_cast<void (**)()>(work))();
  return nullptr;
}

}  // namespace

PmThreadBeside::PmThreadBeside(void (*work)()) : work_(work) {
  pthread_attr_t attributes;
  if (pthread_attr_init(&attributes) != 0) {
    work_();
    return;
  }
  // A new thread starts on its creator's processor and takes turns with it
  // there until the scheduler moves one of them (milliseconds, here all of
  // the work); it is to run beside it, so it starts on another one.
  cpu_set_t cpus;
  const int here = sched_getcpu();
  if (here >= 0 && sched_getaffinity(0, sizeof cpus, &cpus) == 0 && CPU_COUNT(&cpus) > 1 &&
      CPU_ISSET(here, &cpus)) {
    CPU_CLR(here, &cpus);
    pthread_attr_setaffinity_np(&attributes, sizeof cpus, &cpus);
  }
  started_ = pthread_create(&thread_, &attributes, runWork, &work_) == 0;
  pthread_attr_destroy(&attributes);
  // Without a thread the work is done here, so that it is done either way.
  if (!started_) work_();
}

void PmThreadBeside::join() {
  if (started_) pthread_join(thread_, nullptr);
  started_ = false;
}

PmThreadBeside::~PmThreadBeside() { join(); }

// FcInit sets up fontconfig's current configuration once for the whole
// process; Qt's font database finds it ready.
void pmSetUpFontConfig() { FcInit(); }
