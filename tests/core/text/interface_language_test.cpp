// The interface language from the locale variables' values.
#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "core/text/interface_language.h"

namespace {

constexpr InterfaceLanguage kRu = InterfaceLanguage::Russian;
constexpr InterfaceLanguage kEn = InterfaceLanguage::English;

struct LanguageCase {
  // Becomes part of the test's name, so it must be unique in the table and hold only letters,
  // digits and underscores.
  const char* name;
  // Rows fill this by position, so the order of the members matters. A null pointer stands for a
  // variable that is not set, "" for one that is set but empty; the rows expect both to be passed
  // over.
  LocaleVariables variables;  // PMVEXA_LANG, LANGUAGE, LC_ALL, LC_MESSAGES, LANG
  InterfaceLanguage expected;
};

// GoogleTest finds this by its name and argument type, and prints the row's name instead of the
// raw bytes of the struct.
void PrintTo(const LanguageCase& c, std::ostream* os) { *os << c.name; }

class InterfaceLanguageTest : public ::testing::TestWithParam<LanguageCase> {};

TEST_P(InterfaceLanguageTest, ChoosesTheTexts) {
  EXPECT_EQ(chooseInterfaceLanguage(GetParam().variables), GetParam().expected);
}

// The locale is the first non-empty value of LC_ALL, LC_MESSAGES and LANG. With none, or with C or
// POSIX, the texts are Russian and LANGUAGE is not consulted. Otherwise LANGUAGE goes before the
// locale: "fr:ru:en" skips "fr" and takes "ru", while "fr:de" gives English even under a Russian
// LANG. PMVEXA_LANG beats them all, but only when it names a known language. Just the language
// part counts, in either case of letters: "uk_RU.UTF-8" is English despite its region, and
// "ru@petr1708" is Russian.
INSTANTIATE_TEST_SUITE_P(
    Locales, InterfaceLanguageTest,
    ::testing::ValuesIn(std::vector<LanguageCase>{
        {"NothingSet", {nullptr, nullptr, nullptr, nullptr, nullptr}, kRu},
        {"AllEmpty", {"", "", "", "", ""}, kRu},
        {"LangRussian", {nullptr, nullptr, nullptr, nullptr, "ru_RU.UTF-8"}, kRu},
        {"LangRussianBare", {nullptr, nullptr, nullptr, nullptr, "ru"}, kRu},
        {"LangUkrainianRegionRu", {nullptr, nullptr, nullptr, nullptr, "uk_RU.UTF-8"}, kEn},
        {"LangEnglish", {nullptr, nullptr, nullptr, nullptr, "en_US.UTF-8"}, kEn},
        {"LangGerman", {nullptr, nullptr, nullptr, nullptr, "de_DE.UTF-8"}, kEn},
        {"LangC", {nullptr, nullptr, nullptr, nullptr, "C"}, kRu},
        {"LangCUtf8", {nullptr, nullptr, nullptr, nullptr, "C.UTF-8"}, kRu},
        {"LangPosix", {nullptr, nullptr, nullptr, nullptr, "POSIX"}, kRu},
        {"LcAllBeforeLang", {nullptr, nullptr, "en_GB.UTF-8", nullptr, "ru_RU.UTF-8"}, kEn},
        {"LcAllCBeforeEnglishLang", {nullptr, nullptr, "C.UTF-8", nullptr, "en_US.UTF-8"}, kRu},
        {"LcMessagesBeforeLang", {nullptr, nullptr, nullptr, "ru_RU.KOI8-R", "en_US.UTF-8"}, kRu},
        {"EmptyLcAllSkipped", {nullptr, nullptr, "", "en_US.UTF-8", "ru_RU.UTF-8"}, kEn},
        {"LanguageBeforeLocale", {nullptr, "ru", nullptr, nullptr, "en_US.UTF-8"}, kRu},
        {"LanguageListFirstKnownWins", {nullptr, "fr:ru:en", nullptr, nullptr, "en_US.UTF-8"}, kRu},
        {"LanguageListOfOthers", {nullptr, "fr:de", nullptr, nullptr, "ru_RU.UTF-8"}, kEn},
        {"LanguageEmptyEntries", {nullptr, "::en_GB", nullptr, nullptr, "ru_RU.UTF-8"}, kEn},
        {"LanguageIgnoredInCLocale", {nullptr, "en", "C", nullptr, nullptr}, kRu},
        {"LanguageIgnoredWithoutLocale", {nullptr, "en", nullptr, nullptr, nullptr}, kRu},
        {"OverrideEnglish", {"en", "ru", "ru_RU.UTF-8", nullptr, nullptr}, kEn},
        {"OverrideRussian", {"ru", nullptr, nullptr, nullptr, "en_US.UTF-8"}, kRu},
        {"OverrideUpperCase", {"EN", nullptr, nullptr, nullptr, "C.UTF-8"}, kEn},
        {"OverrideUnknownIgnored", {"fr", nullptr, nullptr, nullptr, "ru_RU.UTF-8"}, kRu},
        {"UpperCaseLocale", {nullptr, nullptr, nullptr, nullptr, "RU_RU.UTF-8"}, kRu},
        {"ModifierOnly", {nullptr, nullptr, nullptr, nullptr, "ru@petr1708"}, kRu},
    }),
    [](const ::testing::TestParamInfo<LanguageCase>& info) { return std::string(info.param.name); });

}  // namespace
