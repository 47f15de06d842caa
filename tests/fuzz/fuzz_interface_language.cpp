// Fuzz target: arbitrary bytes as the five locale variables (split at zero
// bytes; fewer parts leave the rest unset). The choice must be one of the
// two languages, and a PMVEXA_LANG of "ru" or "en" must win whatever the rest.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/text/interface_language.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::vector<std::string> parts(1);
  for (std::size_t i = 0; i < size && parts.size() <= 5; ++i) {
    if (data[i] == 0) {
      parts.emplace_back();
    } else {
      parts.back() += static_cast<char>(data[i]);
    }
  }
  const char* values[5] = {};
  for (std::size_t i = 0; i < parts.size() && i < 5; ++i) values[i] = parts[i].c_str();
  const LocaleVariables variables{values[0], values[1], values[2], values[3], values[4]};
  const InterfaceLanguage chosen = chooseInterfaceLanguage(variables);
  if (chosen != InterfaceLanguage::Russian && chosen != InterfaceLanguage::English) std::abort();
  const std::string wanted = values[0] != nullptr ? values[0] : "";
  if (wanted == "ru" && chosen != InterfaceLanguage::Russian) std::abort();
  if (wanted == "en" && chosen != InterfaceLanguage::English) std::abort();
  return 0;
}
