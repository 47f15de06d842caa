/*
 * Checks what the tool does before any command starts its work: help and version succeed on
 * standard output, while a missing or unknown command gives the usage text on standard error with
 * its own exit code. Each test runs the tool once and looks at both streams and the code.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "tests/cli/tool_runner.h"
#include "cli/tool_command.h"

namespace {

TEST(ToolDispatch, HelpGoesToStandardOutputWithEveryCommand) {
  const ToolRun run = runToolWith({"--help"});
  EXPECT_EQ(run.exitCode, tool::kExitOk);
  EXPECT_NE(run.out.find("Usage: pmvexa-tool COMMAND"), std::string::npos);
  // The table ends with an entry whose name is null. A command added to it must therefore appear
  // in the help, indented by two spaces.
  for (const tool::Command* c = tool::kCommands; c->name != nullptr; ++c)
    EXPECT_NE(run.out.find(std::string("  ") + c->name + " "), std::string::npos) << c->name;
  EXPECT_EQ(run.err, "");
}

TEST(ToolDispatch, VersionNamesTheProgram) {
  const ToolRun run = runToolWith({"--version"});
  EXPECT_EQ(run.exitCode, tool::kExitOk);
  EXPECT_EQ(run.out.rfind("pmvexa-tool ", 0), 0u);
}

struct UsageCase {
  const char* name;
  std::vector<std::string> args;
};

void PrintTo(const UsageCase& c, std::ostream* os) { *os << c.name; }

class ToolUsageError : public testing::TestWithParam<UsageCase> {};

TEST_P(ToolUsageError, GoesToStandardErrorWithExitCodeTwo) {
  const ToolRun run = runToolWith(GetParam().args);
  EXPECT_EQ(run.exitCode, tool::kExitUsage);
  // Standard output stays empty, so a script reading it never takes an error for a result.
  EXPECT_EQ(run.out, "");
  EXPECT_NE(run.err.find("Usage:"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Cases, ToolUsageError,
                         testing::Values(UsageCase{"NoCommand", {}},
                                         UsageCase{"UnknownCommand", {"frobnicate"}},
                                         UsageCase{"OptionAsCommand", {"--frobnicate"}}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
