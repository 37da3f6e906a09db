// Profile strings: one key of one section of an INI file, with the
// semantics of the Windows profile calls.
#pragma once
#include <string>
#include <string_view>

namespace plat {

// Section and key names are case-insensitive; blanks around names and
// values are trimmed; one pair of surrounding double quotes or apostrophes
// is removed from the value. Returns `def` when the file, the section or
// the key is missing. CRLF and LF lines both read. At most maxLen
// characters come back.
std::string GetProfileString(std::string_view section, std::string_view key,
                             std::string_view def, const std::string& path,
                             size_t maxLen = 255);

// Writes "key=value" into the section, creating the file, the section or
// the key where missing and keeping every other line. The write is atomic
// (a temporary file in the same folder, then rename). False on failure.
bool WriteProfileString(std::string_view section, std::string_view key,
                        std::string_view value, const std::string& path);

}  // namespace plat
