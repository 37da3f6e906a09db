// The blitter beside SDL2's own software blits, in one run:
//   masked sprite: mask AND then picture XOR, against a colour-keyed SDL_BlitSurface;
//   mirrored stretch 128 -> 256 and the zoom copy 512 x 422 -> 800 x 574, against SDL_BlitScaled.
// After the table it prints each pair's ratio, ours / SDL (below 1: ours is faster).
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "platform/surface.h"

namespace {

// Times the same synthetic picture through the plat blitter and through SDL's software blits.
// Picture paints a centred disc, as colours on black or as a black-on-white mask, and SdlCopy
// hands the SDL runs identical pixels. Set-up stays outside the timed loops. The runs are
// registered in ours/sdl pairs, and the reporter gathers their times by name, so the closing
// ratios depend on the two names differing in that part only.
plat::Surface Picture(int w, int h, bool mask) {
    plat::Surface s;
    s.Resize(w, h);
    for (int y = 0; y < h; y++)
        for (int x = 0; x < w; x++) {
            // Compares squared distances: at 64 x 64 the limit is 4096 / 5 = 819, so the disc
            // reaches 28 pixels from the centre (784) but not 29 (841).
            const bool on = (x - w / 2) * (x - w / 2) + (y - h / 2) * (y - h / 2) < w * h / 5;
            s.Row(y)[x] = mask ? (on ? 0x000000 : 0xFFFFFF) : (on ? 0x3080F0u + static_cast<unsigned>(x ^ y) : 0);
        }
    return s;
}

// An SDL surface of the same 0x00BBGGRR pixels.
SDL_Surface* SdlCopy(const plat::Surface& s) {
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, s.width, s.height, 32, SDL_PIXELFORMAT_XBGR8888);
    // Goes row by row because SDL's pitch may be wider than four bytes a pixel.
    for (int y = 0; y < s.height; y++)
        std::memcpy(static_cast<uint8_t*>(out->pixels) + static_cast<size_t>(y) * out->pitch, s.Row(y),
                    static_cast<size_t>(s.width) * 4);
    // The caller owns the surface and must free it.
    return out;
}

void MaskedOurs(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    const plat::Surface mask = Picture(n, n, true), pic = Picture(n, n, false);
    plat::Surface screen;
    screen.Resize(800, 600);
    for (auto _ : state) {
        // The AND clears the disc and keeps the screen around it; the XOR then fills the zeros,
        // and its black surround changes nothing. In the other order the AND would wipe the disc
        // just drawn.
        plat::BitBlt(screen, 300, 200, n, n, mask, 0, 0, plat::Rop::SrcAnd);
        plat::BitBlt(screen, 300, 200, n, n, pic, 0, 0, plat::Rop::SrcInvert);
        benchmark::DoNotOptimize(screen.pixels.data());
    }
}

void MaskedSdl(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    SDL_Surface* pic = SdlCopy(Picture(n, n, false));
    // Key 0 matches only the surround, since disc colours start at 0x3080F0.
    SDL_SetColorKey(pic, SDL_TRUE, 0);
    plat::Surface blank;
    blank.Resize(800, 600);
    SDL_Surface* screen = SdlCopy(blank);
    SDL_Rect at{300, 200, n, n};
    for (auto _ : state) {
        // SDL writes the clipped rectangle back, so each pass starts from a fresh copy.
        SDL_Rect r = at;
        SDL_BlitSurface(pic, nullptr, screen, &r);
        benchmark::DoNotOptimize(screen->pixels);
    }
    SDL_FreeSurface(pic);
    SDL_FreeSurface(screen);
}

// Both sizes of one stretch; the target must fit the 800 x 600 surface. Only StretchOurs reads
// mirror, as SDL_BlitScaled has no flip.
struct Stretch {
    int sw, sh, dw, dh;
    bool mirror;
};
const Stretch kMirror{128, 128, 256, 256, true};
const Stretch kZoom{512, 422, 800, 574, false};

void StretchOurs(benchmark::State& state, Stretch s) {
    const plat::Surface src = Picture(s.sw, s.sh, false);
    plat::Surface dst;
    dst.Resize(800, 600);
    for (auto _ : state) {
        // The negative width asks for the mirroring: kMirror starts at x 256 with width -257.
        if (s.mirror) plat::StretchBlt(dst, s.dw, 0, -(s.dw + 1), s.dh, src, 0, 0, s.sw, s.sh);
        else plat::StretchBlt(dst, 0, 0, s.dw, s.dh, src, 0, 0, s.sw, s.sh);
        benchmark::DoNotOptimize(dst.pixels.data());
    }
}

void StretchSdl(benchmark::State& state, Stretch s) {
    SDL_Surface* src = SdlCopy(Picture(s.sw, s.sh, false));
    plat::Surface blank;
    blank.Resize(800, 600);
    SDL_Surface* dst = SdlCopy(blank);
    for (auto _ : state) {
        SDL_Rect r{0, 0, s.dw, s.dh};
        SDL_BlitScaled(src, nullptr, dst, &r);
        benchmark::DoNotOptimize(dst->pixels);
    }
    SDL_FreeSurface(src);
    SDL_FreeSurface(dst);
}

// Keeps each run's time per iteration for the ratios.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    // Colour codes go only to a terminal, so redirected output stays plain text.
    RatioReporter() : ConsoleReporter(isatty(STDOUT_FILENO) ? OO_ColorTabular : OO_Tabular) {}
    // Skips aggregates and failed runs; a repeated name keeps its last time. The base call still
    // prints the table.
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& r : runs)
            if (r.run_type == Run::RT_Iteration && r.error_occurred == false)
                times[r.benchmark_name()] = r.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> times;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::RegisterBenchmark("masked_64x64/ours", MaskedOurs)->Arg(64);
    benchmark::RegisterBenchmark("masked_64x64/sdl", MaskedSdl)->Arg(64);
    benchmark::RegisterBenchmark("masked_256x256/ours", MaskedOurs)->Arg(256);
    benchmark::RegisterBenchmark("masked_256x256/sdl", MaskedSdl)->Arg(256);
    benchmark::RegisterBenchmark("mirrored_stretch_128_to_256/ours", StretchOurs, kMirror);
    benchmark::RegisterBenchmark("mirrored_stretch_128_to_256/sdl", StretchSdl, kMirror);
    benchmark::RegisterBenchmark("zoom_512x422_to_800x574/ours", StretchOurs, kZoom);
    benchmark::RegisterBenchmark("zoom_512x422_to_800x574/sdl", StretchSdl, kZoom);
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);

    std::printf("\nratio ours / SDL (below 1: ours is faster)\n");
    for (const auto& [name, ours] : reporter.times) {
        const size_t slash = name.rfind("/ours");
        if (slash == std::string::npos) continue;
        // For "masked_64x64/ours/64" the base is "masked_64x64" and the tail "/64", so it pairs
        // with "masked_64x64/sdl/64". Stretch names have an empty tail. If a filter left one side
        // out, no ratio is printed.
        const std::string base = name.substr(0, slash);
        // Benchmark names carry the argument: "masked_64x64/ours/64".
        for (const auto& [other, sdl] : reporter.times)
            if (other.rfind(base + "/sdl", 0) == 0 && other.substr(base.size() + 4) == name.substr(slash + 5))
                std::printf("  %-32s %.2f\n", base.c_str(), ours / sdl);
    }
    benchmark::Shutdown();
    return 0;
}
