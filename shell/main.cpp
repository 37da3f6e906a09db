// The program: the platform's SDL host, then the window's Load event,
// which runs the game until the window unloads.
#include <cstdio>

#include "platform/host.h"
#include "shell/shell.h"

const char* const kProgramVersion = ZEPHRANE_VERSION;

int main() {
    plat::PlatformInit(plat::Host::Sdl);
    int code = 0;
    try {
        Form1_Load();
    } catch (const ProgramEnd& end) {
        code = end.code;
    }
    plat::PlatformQuit();
    return code;
}
