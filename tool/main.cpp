/*
 * Passes the command line and standard streams to runTool, whose result becomes the exit status.
 */
#include <cstdio>

#include "tool/tool_command.h"

int main(int argc, char** argv) { return tool::runTool(argc, argv, {stdout, stderr}); }
