// The process: start-up, the message loop and shutdown. Returns the exit code
// (0 after a normal end or the help text, 1 after a start-up failure).
#pragma once

int pmVexaMain(int argc, char** argv);
