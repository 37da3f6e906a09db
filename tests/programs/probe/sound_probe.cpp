// Plays sound through the platform as the game does, for hearing it through
// SDL's disk audio driver:
//   sound_probe SECONDS [tune TUNE.mid] [effect EFFECT.wav EVERY_MS]
// A tune is looped as the game loops it: every 60 ms frame it asks for the
// tune's status and plays it from the start when it reads "stopped". An
// effect is played through the sound kit every EVERY_MS, restarting it
// while it still sounds.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/host.h"
#include "platform/mci.h"
#include "platform/soundkit.h"
#include "platform/timer.h"

namespace {
constexpr uint32_t kFrameMs = 60;
}

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s SECONDS [tune TUNE.mid] [effect EFFECT.wav EVERY_MS]\n", argv[0]);
        return 2;
    }
    const auto runMs = static_cast<uint32_t>(std::atof(argv[1]) * 1000);
    const char* tune = nullptr;
    const char* effect = nullptr;
    uint32_t everyMs = 0;
    for (int i = 2; i < argc; i++) {
        if (!std::strcmp(argv[i], "tune") && i + 1 < argc) {
            tune = argv[++i];
        } else if (!std::strcmp(argv[i], "effect") && i + 2 < argc) {
            effect = argv[++i];
            everyMs = static_cast<uint32_t>(std::max(1, std::atoi(argv[++i])));
        } else {
            std::fprintf(stderr, "%s: what is '%s'?\n", argv[0], argv[i]);
            return 2;
        }
    }
    plat::PlatformInit(plat::Host::Sdl);
    int32_t handle = 0;
    if (effect) {
        std::ifstream in(effect, std::ios::binary);
        const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        plat::dsInit(nullptr);
        handle = plat::dsCreateRes(bytes.data(), bytes.size(), 1);
        if (!handle) std::fprintf(stderr, "%s: cannot play %s\n", argv[0], effect);
    }
    if (tune && plat::mciSendString(std::string("open \"") + tune + "\" alias MIDI_1", nullptr) != 0) {
        std::fprintf(stderr, "%s: cannot open %s\n", argv[0], tune);
        tune = nullptr;
    }
    int plays = 0;
    const uint32_t start = plat::TimeGetTime();
    uint32_t nextTune = start, nextEffect = start;
    while (!plat::TimeReached(plat::TimeGetTime(), start + runMs)) {
        const uint32_t now = plat::TimeGetTime();
        if (tune && plat::TimeReached(now, nextTune)) {
            std::string reply(256, ' ');
            plat::mciSendString("status MIDI_1 mode", &reply);
            if (reply.compare(0, 7, "stopped") == 0) {
                plat::mciSendString("play MIDI_1 from 0 notify", nullptr);
                std::printf("play %u ms\n", now - start);
                std::fflush(stdout);
                plays++;
            }
            nextTune += kFrameMs;
        }
        if (handle && plat::TimeReached(now, nextEffect)) {
            plat::dsPlay(handle);
            plays++;
            nextEffect += everyMs;
        }
        plat::Sleep(1);
    }
    if (tune) plat::mciSendString("close MIDI_1 ", nullptr);
    if (handle) plat::dsQuit();
    plat::PlatformQuit();
    return plays > 0 ? 0 : 1;
}
