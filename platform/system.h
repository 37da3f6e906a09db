// Facts about the running program and the user's private places.
#pragma once
#include <string>

namespace plat {

// The program file's name without folder (e.g. "Zephrane") and its folder
// (no trailing slash), from /proc/self/exe.
const std::string& ProgramName();
const std::string& ProgramFolder();

// Takes the single-instance lock keyed by the program's name and the user.
// False when another copy holds it. The kernel frees it when the process
// ends, however it ends.
bool AcquireInstanceLock();

// The user's private temporary folder (mode 0700, owned by the user),
// created on first use under $TEMP, else $TMPDIR, else /tmp. Empty when it
// cannot be made safe; callers then skip their temporary files.
std::string PrivateTempFolder();

// True when the folder exists and the user can create files in it.
bool FolderWritable(const std::string& folder);

}  // namespace plat
