// The program's modal windows answered the way a test case sets: every
// message box's text recorded and closed with Enter; every file dialog
// recorded and answered with `fileAnswer` (empty: cancelled); a dialog with
// an answer for its template id in `dialogs` answered by it, any other one
// closed with Escape.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/testing/pm_testing.h"

struct ModalAnswers {
  using Answer = std::function<void(const PmModalInfo&)>;

  // Sets the layer's modal hook to answer(); the object must outlive it
  // (ProgramTest's TearDown removes the hook).
  void install();
  void answer(const PmModalInfo& info);

  std::string fileAnswer;
  std::map<ULONG, Answer> dialogs;  // by template id
  Answer onEvery;                   // called first for every modal window, when set

  std::vector<std::string> messages;     // the texts of the message boxes, in order
  std::vector<PmModalInfo> fileDialogs;  // the file dialogs, in order
};
