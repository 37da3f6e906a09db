// The program: the platform's SDL host, then the window's Load event,
// which runs the game until the window unloads.
#include <cstdio>

#include "platform/host.h"
#include "platform/system.h"
#include "shell/shell.h"

const char* const kProgramVersion = ZEPHRANE_VERSION;

namespace {

// The display is gone: the options are saved and the tunes removed all the
// same, without drawing.
void EndWithoutDisplay() {
    try {
        Form1_Unload();
    } catch (const ProgramEnd&) {
    }
}

}  // namespace

int main() {
    plat::OpenStandardFiles();
    plat::CatchEndSignals();
    plat::SetDisplayLostHandler(EndWithoutDisplay);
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
