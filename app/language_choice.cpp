/*
 * Reads the locale variables, lets chooseInterfaceLanguage decide and hands the result to the PM
 * layer; any result but English becomes Russian.
 */
#include "app/language_choice.h"

#include "core/text/interface_language.h"
#include "platform/pm.h"

namespace {

// Null when the scan fails, as for an unset variable.
const char* variable(PCSZ name) {
  PCSZ value = nullptr;
  return DosScanEnv(name, &value) == 0 ? value : nullptr;
}

}  // namespace

void chooseInterfaceLanguageFromEnvironment() {
  const LocaleVariables variables{variable("PMVEXA_LANG"), variable("LANGUAGE"), variable("LC_ALL"),
                                  variable("LC_MESSAGES"), variable("LANG")};
  const bool english = chooseInterfaceLanguage(variables) == InterfaceLanguage::English;
  PmSetInterfaceLanguage(english ? PMLANG_ENGLISH : PMLANG_RUSSIAN);
}
