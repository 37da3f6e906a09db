// Start-up time of a program under X: starts it and prints the milliseconds
// from exec to the first window it maps, then its pid, and leaves it running.
// The program's standard output goes to standard error.
//   start_probe PROGRAM [ARGS...]    prints "<ms> <pid>"
// Without a window manager every top-level map reaches the root window as a
// MapNotify, so listening there before the exec misses nothing.
#include <X11/Xlib.h>
#include <poll.h>
#include <unistd.h>

#include <cstdio>
#include <ctime>

namespace {

double NowMs() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: start_probe PROGRAM [ARGS...]\n");
        return 2;
    }
    Display* d = XOpenDisplay(nullptr);
    if (!d) {
        std::fprintf(stderr, "start_probe: cannot open the display\n");
        return 2;
    }
    XSelectInput(d, DefaultRootWindow(d), SubstructureNotifyMask);
    XSync(d, False);
    const double t0 = NowMs();
    const pid_t pid = fork();
    if (pid == 0) {
        close(ConnectionNumber(d));
        dup2(2, 1);  // the program's own output must not mix with the figures
        execv(argv[1], argv + 1);
        _exit(127);
    }
    if (pid < 0) return 2;
    const double limit = t0 + 20000;
    for (;;) {
        while (XPending(d)) {
            XEvent e;
            XNextEvent(d, &e);
            if (e.type == MapNotify && !e.xmap.override_redirect) {
                std::printf("%.1f %d\n", NowMs() - t0, static_cast<int>(pid));
                return 0;
            }
        }
        const double left = limit - NowMs();
        if (left <= 0) break;
        pollfd p{ConnectionNumber(d), POLLIN, 0};
        poll(&p, 1, static_cast<int>(left) + 1);
    }
    std::fprintf(stderr, "start_probe: no window within 20 s\n");
    std::printf("- %d\n", static_cast<int>(pid));
    return 1;
}
