// Facts about the running program and the user's private places.
#pragma once
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

namespace plat {

// The program file's name without folder (e.g. "Zephrane") and its folder
// (no trailing slash), from /proc/self/exe.
const std::string& ProgramName();
const std::string& ProgramFolder();

// Points each of the descriptors 0 to 2 that is closed at /dev/null, so
// that no file opened later (the lock, the display) takes its place.
void OpenStandardFiles();

// SIGTERM, SIGINT, SIGHUP and SIGQUIT end the program the clean way: the
// window's message pump turns the signal into a close event. A second
// signal of the same kind ends it at once. A signal ignored when the game
// starts stays ignored. SIGPIPE is ignored.
void CatchEndSignals();
// True once after one of those signals arrived.
bool TakeEndSignal();

// Runs when the connection to the display is lost; the program then ends
// with status 1. The handler must not draw.
void SetDisplayLostHandler(void (*handler)());

// Takes the single-instance lock keyed by the program's name and the user,
// in $XDG_RUNTIME_DIR or else the user's cache folder, whichever only the
// user can write. False when another copy holds it. The kernel frees it
// when the process ends, however it ends.
bool AcquireInstanceLock();

// The user's private temporary folder (mode 0700, owned by the user) under
// $TEMP, else $TMPDIR, else /tmp, held open for the rest of the run. When
// the usual name is taken by something not safe to use, a fresh folder is
// made beside it. Empty when there is none (said on stderr); callers then
// skip their temporary files.
std::string PrivateTempFolder();

// Files in that folder, by plain name, always through the held folder and
// never through a link. A write goes to a new file first, then takes the
// name, so a reader never sees half a file.
bool WritePrivateFile(const std::string& name, const uint8_t* data, size_t size);
void RemovePrivateFile(const std::string& name);
// Removes the folder when nothing is left in it, and lets it go.
void ReleasePrivateTempFolder();

// Opens a file for reading in binary mode; null when it cannot. A path in
// the private temporary folder is read through the held folder, so a swap
// of the folder's name cannot change what is read.
FILE* OpenFileForReading(const std::string& path);

// True when the folder exists and the user can create files in it.
bool FolderWritable(const std::string& folder);
// True when every user may create files in the folder, sticky or not.
bool FolderOpenToAll(const std::string& folder);

}  // namespace plat
