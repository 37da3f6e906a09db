// Loops one tune through the music commands as the game does, with no sound
// effects: every frame it asks for the tune's status and plays it from the
// start when it reads "stopped". For hearing the loop through SDL's disk
// audio driver:  tune_loop_probe TUNE.mid SECONDS [FRAME_MS]
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/host.h"
#include "platform/mci.h"
#include "platform/timer.h"

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s TUNE.mid SECONDS [FRAME_MS]\n", argv[0]);
        return 2;
    }
    const uint32_t runMs = static_cast<uint32_t>(std::atof(argv[2]) * 1000);
    const uint32_t frameMs = argc > 3 ? static_cast<uint32_t>(std::atoi(argv[3])) : 60;
    plat::PlatformInit(plat::Host::Sdl);
    if (plat::mciSendString(std::string("open \"") + argv[1] + "\" alias MIDI_1", nullptr) != 0) {
        std::fprintf(stderr, "%s: cannot open %s\n", argv[0], argv[1]);
        plat::PlatformQuit();
        return 1;
    }
    int plays = 0;
    const uint32_t start = plat::TimeGetTime();
    while (!plat::TimeReached(plat::TimeGetTime(), start + runMs)) {
        std::string reply(256, ' ');
        plat::mciSendString("status MIDI_1 mode", &reply);
        if (reply.compare(0, 7, "stopped") == 0) {
            plat::mciSendString("play MIDI_1 from 0 notify", nullptr);
            std::printf("play %u ms\n", plat::TimeGetTime() - start);
            std::fflush(stdout);
            plays++;
        }
        plat::Sleep(frameMs);
    }
    plat::mciSendString("close MIDI_1 ", nullptr);
    plat::PlatformQuit();
    return plays > 0 ? 0 : 1;
}
