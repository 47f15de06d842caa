// The initial name of the file dialogs.
#pragma once

#include <string>

// The folder of path with its "/" and "*.*"; "*.*" for a path without
// folder and for the empty path. Paths of any length.
std::string maskFromPath(const std::string& path);
