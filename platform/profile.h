// Profile strings: one key of one section of an INI file, with the
// semantics of the Windows profile calls.
#pragma once
#include <string>
#include <string_view>

namespace plat {

// Section and key names are case-insensitive; blanks around names and
// values are trimmed; one pair of surrounding double quotes or apostrophes
// is removed from the value. Returns `def` when the file, the section or
// the key is missing. Lines end at LF, CR LF or a lone CR; control
// characters after a value (Ctrl-Z, VT, FF) are dropped. Sections of the
// same name read as one, the first of a repeated key counting. At most
// maxLen characters come back.
std::string GetProfileString(std::string_view section, std::string_view key,
                             std::string_view def, const std::string& path,
                             size_t maxLen = 255);

// Writes "key=value" into the section, creating the file, the section or
// the key where missing and keeping every other line. The write is atomic
// (a temporary file in the same folder, then rename). A symbolic link is
// written through: its target is replaced and the link stays. A file its
// user may not write is left alone. False on failure, with errno set.
bool WriteProfileString(std::string_view section, std::string_view key,
                        std::string_view value, const std::string& path);

// Deletes the temporary files that interrupted writes of this file left
// beside it: only regular files of the current user, named as
// WriteProfileString names them.
void RemoveProfileLeftovers(const std::string& path);

}  // namespace plat
