/*
 * Runs the tool on the process's own standard output streams.
 */
#include <cstdio>

#include "cli/tool_command.h"

int main(int argc, char** argv) { return tool::runTool(argc, argv, {stdout, stderr}); }
