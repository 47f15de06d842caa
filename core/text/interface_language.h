// The language of the interface, chosen from the locale variables as
// gettext programs choose theirs: the Russian texts for a Russian locale
// and for the C or POSIX locale (no preference), English for any other.
#pragma once

enum class InterfaceLanguage { Russian, English };

// The values of the variables that decide, null where a variable is unset.
struct LocaleVariables {
  const char* pmvexaLang;  // PMVEXA_LANG: "ru" or "en" overrides the rest
  const char* language;    // LANGUAGE: a list of languages, "fr:en", first wins
  const char* lcAll;
  const char* lcMessages;
  const char* lang;
};

// The first of LC_ALL, LC_MESSAGES and LANG that is set and not empty
// names the locale; LANGUAGE counts only when that locale is not C or POSIX,
// as in the C library's message lookup. Only the values are looked at:
// whether the locale is installed does not matter.
InterfaceLanguage chooseInterfaceLanguage(const LocaleVariables& variables);
