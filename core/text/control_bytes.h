// Texts from outside data shown in messages: control bytes (a NUL that
// would cut the message short, a line break, an escape sequence) written
// as \xNN.
#pragma once

#include <string>

std::string escapeControlBytes(const std::string& text);
