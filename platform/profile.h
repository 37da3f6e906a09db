// Profile strings: one key of one section of an INI file, with the
// semantics of the Windows profile calls.
#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace plat {

// Larger files are read only this far, and never written; no write makes a
// file larger.
constexpr size_t kProfileMaxBytes = 4u << 20;

// Section and key names are case-insensitive; blanks around names and
// values are trimmed; one pair of surrounding double quotes or apostrophes
// is removed from the value. Returns `def` when the file, the section or
// the key is missing. Lines end at LF, CR LF or a lone CR; control
// characters after a value (Ctrl-Z, VT, FF) are dropped. Sections of the
// same name read as one, the first of a repeated key counting. At most
// maxLen characters come back. The file is parsed once and kept until it
// changes, so a run of reads costs one parse.
std::string GetProfileString(std::string_view section, std::string_view key,
                             std::string_view def, const std::string& path,
                             size_t maxLen = 255);

// Writes "key=value" into the section, creating the file, the section or
// the key where missing and keeping every other line. The write is atomic
// (a temporary file in the same folder, then rename) and the new file keeps
// the old one's owner, group and mode. Refused, with the file left as it
// is: a file its user may not read or write; one that belongs to someone
// else when its owner cannot be kept (EPERM); one that is or would grow
// larger than kProfileMaxBytes (EFBIG). False on failure, with errno set.
bool WriteProfileString(std::string_view section, std::string_view key,
                        std::string_view value, const std::string& path);

// Symbolic links, for reads and writes alike: a link is followed only when
// it belongs to the user or to root and, in a sticky folder that everyone
// may write, to the user or the folder's owner (the kernel's rule for
// protected links). A linked file is replaced where it really lies and the
// link stays. A link that may not be followed reads as a file that cannot
// be read (EACCES).
//
// The file a path names with its links followed that way; empty, with
// errno set, when a link may not be followed or the links go round.
std::string ProfileFile(const std::string& path);

// 0 when the file can be read or is missing; else why it cannot (errno).
int ProfileReadError(const std::string& path);

// How many times a settings file has been parsed since the program started.
size_t ProfileParses();

// Deletes the temporary files that interrupted writes of this file left
// beside it: only regular files of the current user, named as
// WriteProfileString names them.
void RemoveProfileLeftovers(const std::string& path);

}  // namespace plat
