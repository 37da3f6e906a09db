// The sanitizer build's leak check, for tests/sanitizer/leaks.sh: opens and
// closes a window on the SDL host as the game does and, given "leak",
// first loses a block of its own, which LeakSanitizer must still report.
#include <cstdlib>
#include <cstring>

#include "platform/host.h"
#include "platform/window.h"

namespace {

void* volatile kept = nullptr;

[[gnu::noinline]] void LoseABlockOfOurOwn() {
    kept = std::malloc(4000);
    kept = nullptr;
}

}  // namespace

int main(int argc, char** argv) {
    plat::PlatformInit(plat::Host::Sdl);
    if (!plat::WindowCreate(320, 240)) return 2;
    if (argc > 1 && std::strcmp(argv[1], "leak") == 0) LoseABlockOfOurOwn();
    plat::WindowDestroy();
    plat::PlatformQuit();
    return 0;
}
