// The multimedia command interpreter for MIDI tunes:
//   open "<path>" alias <name>       play <name> from 0 notify
//   stop <name>                      close <name>
//   status <name> mode               (replies "playing" or "stopped")
//   setaudio <name> volume to <0..1000>
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace plat {

// Runs one command; returns 0 on success, else a non-zero error code.
// The reply (status only) is written to `reply` when it is not null.
int32_t mciSendString(const std::string& command, std::string* reply);

// Closes every open device (program end).
void MciCloseAll();

// Test hook: while set, every command string is appended to the log.
void MciSetRecorder(std::vector<std::string>* log);

}  // namespace plat
