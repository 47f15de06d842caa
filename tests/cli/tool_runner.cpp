/*
 * Calls the tool's entry function inside the test process with two temporary files as its output
 * streams, then returns their text with the exit code.
 */
#include "tests/cli/tool_runner.h"

#include <cstdio>
#include <vector>

#include "cli/tool_command.h"

namespace {

std::string readAll(std::FILE* file) {
  std::string text;
  // The tool's writes left the position at the end; reading needs it back at the start.
  std::rewind(file);
  char buffer[4096];
  for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, file)) > 0;) text.append(buffer, n);
  std::fclose(file);
  return text;
}

}  // namespace

ToolRun runToolWith(std::vector<std::string> args) {
  std::vector<std::string> words{"pmvexa-tool"};
  words.insert(words.end(), args.begin(), args.end());
  // Points into words, which must not change while argv is in use.
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  std::FILE* out = std::tmpfile();
  std::FILE* err = std::tmpfile();
  const int code = tool::runTool(static_cast<int>(words.size()), argv.data(), {out, err});
  return {code, readAll(out), readAll(err)};
}
