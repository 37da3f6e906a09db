// The program: the platform's SDL host, then the window's Load event,
// which runs the game until the window unloads.
#include <cstdio>

#include "platform/host.h"
#include "platform/system.h"
#include "shell/shell.h"

const char* const kProgramVersion = ZEPHRANE_VERSION;

int main() {
    // Before anything opens a file that could land on 0, 1 or 2.
    plat::OpenStandardFiles();
    plat::CatchEndSignals();
    plat::PlatformInit(plat::Host::Sdl);
    int code = 0;
    try {
        Form1_Load();
    } catch (const ProgramEnd& end) {
        code = end.code;
    }
    plat::SetDisplayLostHandler(nullptr);  // the game has ended already
    plat::PlatformQuit();
    return code;
}
