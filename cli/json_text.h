// JSON texts of pmvexa-tool's --json output that stay valid for any bytes.
#pragma once

#include <string>

namespace tool {

// A JSON string of text: quotes, backslashes and control bytes escaped, and
// bytes that are not UTF-8 written as U+FFFD.
std::string jsonString(const std::string& text);
// `"key": "text"` for a file name; when the name is not UTF-8, its bytes
// follow too, so that it can be recovered: `"key": "...", "key_bytes": [..]`.
std::string jsonNameField(const char* key, const std::string& name);

}  // namespace tool
