// The multimedia command interpreter for MIDI tunes:
//   open "<path>" alias <name>       play <name> from 0 notify
//   stop <name>                      close <name>
//   status <name> mode               ("playing", or "stopped" once the
//                                     tune has played to its loop point)
//   setaudio <name> volume to <0..1000>
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace plat {

// Error codes of mciSendString.
enum : int32_t {
    kMciUnknownCommand = 1,  // not one of the forms above
    kMciUnknownAlias = 2,    // no device is open under that alias
    kMciBadArgument = 3,     // a missing or malformed word
    kMciCannotOpen = 4,      // the file is missing or not a MIDI file
    kMciAliasInUse = 5,      // open with an alias that is already open
};

// Runs one command; returns 0 on success, else a non-zero error code.
// The reply (status only) is written to `reply` when it is not null.
int32_t mciSendString(const std::string& command, std::string* reply);

// Where a Standard MIDI File's tune loops: the end of the bar in which its
// last note ends, in seconds; 0 when the bytes hold no such tune.
double MidiLoopSeconds(const uint8_t* bytes, size_t size);

// Closes every open device (program end).
void MciCloseAll();

// Test hook: while set, every command string is appended to the log.
void MciSetRecorder(std::vector<std::string>* log);

}  // namespace plat
