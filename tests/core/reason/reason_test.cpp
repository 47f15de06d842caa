// Reasons: the values go into the format in order and whole, and every
// code has its text in both string tables with no more "%s" than values.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "core/reason/reason.h"
#include "resources/reason_ids.h"
#include "resources/resource_parts.h"

namespace {

TEST(Reason, ValuesGoInInOrderAndWhole) {
  const Reason r(ReasonCode::BdfOutsideGlyph, {"4", std::string("A\0B", 3)});
  EXPECT_EQ(formatReason("line %s: '%s' 100%%", r), std::string("line 4: 'A\0B' 100%", 18));
  // A value the format does not name is left out; a "%s" past the values is empty.
  EXPECT_EQ(formatReason("%s", r), "4");
  EXPECT_EQ(formatReason("%s %s %s.", Reason(ReasonCode::GzipTruncated)), "  .");
  EXPECT_EQ(formatReason(nullptr, r), "");
  // A value with a conversion in it is a value, not a format.
  EXPECT_EQ(formatReason("[%s]", Reason(ReasonCode::CUnexpected, {"%s%d"})), "[%s%d]");
}

std::map<unsigned, std::string> texts(const PmStringDef* strings, ULONG count) {
  std::map<unsigned, std::string> byId;
  for (ULONG i = 0; i < count; ++i) byId[strings[i].id] = strings[i].text;
  return byId;
}

std::size_t conversions(const std::string& format) {
  std::size_t count = 0;
  for (std::size_t at = format.find('%'); at != std::string::npos; at = format.find('%', at + 2)) {
    EXPECT_TRUE(at + 1 < format.size() && (format[at + 1] == 's' || format[at + 1] == '%'))
        << "\"" << format << "\": only %s and %% are filled in";
    if (at + 1 < format.size() && format[at + 1] == 's') ++count;
  }
  return count;
}

TEST(Reason, EveryCodeHasItsTextInBothLanguages) {
  const auto russian = texts(programStrings, programStringCount);
  const auto english = texts(englishStrings, englishStringCount);
  for (auto c = static_cast<unsigned>(ReasonCode::None) + 1; c < static_cast<unsigned>(ReasonCode::Count); ++c) {
    const unsigned id = reasonStringId(static_cast<ReasonCode>(c));
    SCOPED_TRACE("reason " + std::to_string(c));
    ASSERT_EQ(russian.count(id), 1u);
    ASSERT_EQ(english.count(id), 1u);
    EXPECT_FALSE(english.at(id).empty());
    EXPECT_LE(conversions(russian.at(id)), kReasonValues);
    EXPECT_EQ(conversions(russian.at(id)), conversions(english.at(id)));
  }
  // No text stands at an id past the last code.
  EXPECT_EQ(russian.count(reasonStringId(ReasonCode::Count)), 0u);
  EXPECT_EQ(english.count(reasonStringId(ReasonCode::None)), 0u);
}

}  // namespace
