// Fontconfig set up beside the opening of the display (pm_font_config.cpp).
#pragma once

#include <pthread.h>

// Reads fontconfig's configuration and caches on a thread of its own from
// construction; join() waits for it (the destructor too).
class PmFontConfigStart {
 public:
  PmFontConfigStart();
  ~PmFontConfigStart();
  PmFontConfigStart(const PmFontConfigStart&) = delete;
  PmFontConfigStart& operator=(const PmFontConfigStart&) = delete;
  void join();

 private:
  pthread_t thread_{};
  bool started_ = false;
};
