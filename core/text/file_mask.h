// The initial name of the file dialogs.
#pragma once

// mask (260 bytes) = the folder of path with "/" and "*.*"; "*.*" for a path
// without folder and for the empty path.
void setMaskFromPath(char* mask, const char* path);
