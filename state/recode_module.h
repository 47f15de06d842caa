// The recoding library (XLTKIT, its procedure reCode): bound once the main
// window is on the screen, released at the end.
#pragma once

// Binds the library; when it or its procedure is missing, says so once in a
// message box and leaves recoding off (recodeProc stays nullptr).
void bindRecodingLibrary();
void releaseRecodingLibrary();
