/*
 * Answers modal windows from inside the hook, so that the program calls waiting on them can
 * return, and keeps what they showed for the test.
 */
#include "tests/support/modal_answers.h"

void ModalAnswers::install() {
  PmSetModalHook([this](const PmModalInfo& info) { answer(info); });
}

void ModalAnswers::answer(const PmModalInfo& info) {
  // Runs before the answer below, while the window still waits for it.
  if (onEvery) onEvery(info);
  switch (info.kind) {
    case PmModalInfo::MessageBox:
      messages.push_back(info.text);
      PmPressEnter(info.hwnd);
      return;
    case PmModalInfo::FileDialog:
      fileDialogs.push_back(info);
      PmAnswerFileDialog(info.hwnd, fileAnswer.empty() ? nullptr : fileAnswer.c_str());
      return;
    case PmModalInfo::Dialog:
      if (const auto found = dialogs.find(info.templateId); found != dialogs.end()) {
        found->second(info);
      } else {
        PmPressEscape(info.hwnd);
      }
      return;
  }
}
