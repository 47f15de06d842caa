// A piece of start-up work on a thread that runs beside its creator.
#pragma once

#include <pthread.h>

// Runs `work` on a thread of its own from construction; join() waits for it
// (the destructor too). The thread starts on another processor than the
// creator's when the creator may use more than one.
class PmThreadBeside {
 public:
  explicit PmThreadBeside(void (*work)());
  ~PmThreadBeside();
  PmThreadBeside(const PmThreadBeside&) = delete;
  PmThreadBeside& operator=(const PmThreadBeside&) = delete;
  void join();

 private:
  pthread_t thread_{};
  void (*work_)();
  bool started_ = false;
};

// Fontconfig's configuration and font caches, read once for the process.
void pmSetUpFontConfig();
