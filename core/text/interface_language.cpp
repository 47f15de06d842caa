#include "core/text/interface_language.h"

#include <cctype>
#include <string>

namespace {

bool isSet(const char* value) { return value != nullptr && value[0] != '\0'; }

std::string lowerCase(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

// The language part of a locale name: "ru" of "ru_RU.UTF-8@latin".
std::string languageOf(const std::string& locale) {
  return lowerCase(locale.substr(0, locale.find_first_of("_.@")));
}

// C, POSIX and their variants such as C.UTF-8 state no language.
bool statesNoLanguage(const std::string& locale) {
  const std::string language = languageOf(locale);
  return language.empty() || language == "c" || language == "posix";
}

InterfaceLanguage ofLanguage(const std::string& language) {
  return language == "ru" ? InterfaceLanguage::Russian : InterfaceLanguage::English;
}

// LANGUAGE lists languages by preference: the first one that has texts of
// its own wins, and a list of only other languages gets English.
bool chooseFromList(const std::string& list, InterfaceLanguage* chosen) {
  bool any = false;
  std::size_t start = 0;
  while (start <= list.size()) {
    std::size_t end = list.find(':', start);
    if (end == std::string::npos) end = list.size();
    const std::string entry = list.substr(start, end - start);
    start = end + 1;
    if (statesNoLanguage(entry)) continue;
    any = true;
    const std::string language = languageOf(entry);
    if (language == "ru" || language == "en") {
      *chosen = ofLanguage(language);
      return true;
    }
  }
  if (any) *chosen = InterfaceLanguage::English;
  return any;
}

}  // namespace

InterfaceLanguage chooseInterfaceLanguage(const LocaleVariables& v) {
  if (isSet(v.pmvexaLang)) {
    const std::string wanted = lowerCase(v.pmvexaLang);
    if (wanted == "ru") return InterfaceLanguage::Russian;
    if (wanted == "en") return InterfaceLanguage::English;
  }
  const char* locale = isSet(v.lcAll) ? v.lcAll : isSet(v.lcMessages) ? v.lcMessages : v.lang;
  if (!isSet(locale) || statesNoLanguage(locale)) return InterfaceLanguage::Russian;
  InterfaceLanguage chosen = InterfaceLanguage::English;
  if (isSet(v.language) && chooseFromList(v.language, &chosen)) return chosen;
  return ofLanguage(languageOf(locale));
}
