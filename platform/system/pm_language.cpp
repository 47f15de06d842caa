// The interface language and the environment it is chosen from.
#include <cstdlib>

#include "platform/system/pm_system.h"

namespace {
ULONG interfaceLanguage = PMLANG_RUSSIAN;
}  // namespace

APIRET DosScanEnv(PCSZ name, PCSZ* value) {
  if (value == nullptr) return ERROR_ENVVAR_NOT_FOUND;
  *value = name != nullptr ? std::getenv(name) : nullptr;
  return *value != nullptr ? 0 : ERROR_ENVVAR_NOT_FOUND;
}

void PmSetInterfaceLanguage(ULONG language) {
  interfaceLanguage = language == PMLANG_ENGLISH ? PMLANG_ENGLISH : PMLANG_RUSSIAN;
}

ULONG PmQueryInterfaceLanguage() { return interfaceLanguage; }
