// startup_probe RUNS PROGRAM [ARGS...]: starts the program RUNS times on the X display of
// $DISPLAY and tells, for each start, the milliseconds from the start to the mapping of
// its first top-level window and to its first painted pixel, then the medians. The
// display must be an X server without a window manager, whose root is black (Xvfb): a
// window's contents are black until its program paints them.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <sys/wait.h>
#include <unistd.h>
#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double Ms(Clock::time_point from) { return std::chrono::duration<double, std::milli>(Clock::now() - from).count(); }

bool Painted(Display* d, Window w) {
    XWindowAttributes a;
    if (!XGetWindowAttributes(d, w, &a) || a.map_state != IsViewable) return false;
    XImage* image = XGetImage(d, w, 0, 0, unsigned(a.width), unsigned(a.height), AllPlanes, ZPixmap);
    if (!image) return false;
    bool any = false;
    for (int y = 0; y < a.height && !any; y += 2)
        for (int x = 0; x < a.width && !any; x += 2) any = XGetPixel(image, x, y) != 0;
    XDestroyImage(image);
    return any;
}

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3 || std::atoi(argv[1]) <= 0) {
        std::fprintf(stderr, "usage: startup_probe RUNS PROGRAM [ARGS...]\n");
        return 2;
    }
    Display* d = XOpenDisplay(nullptr);
    if (!d) {
        std::fprintf(stderr, "startup_probe: no X display\n");
        return 1;
    }
    const Window root = DefaultRootWindow(d);
    XSelectInput(d, root, SubstructureNotifyMask);
    std::vector<double> mapped, painted;
    for (int run = 0, runs = std::atoi(argv[1]); run < runs; ++run) {
        XSync(d, True);
        const auto start = Clock::now();
        const pid_t child = fork();
        if (child == 0) {
            execvp(argv[2], argv + 2);
            _exit(127);
        }
        Window w = 0;
        double atMap = -1, atPaint = -1;
        while (atPaint < 0 && Ms(start) < 10000) {
            while (XPending(d)) {
                XEvent e;
                XNextEvent(d, &e);
                if (e.type == MapNotify && !w) {
                    w = e.xmap.window;
                    atMap = Ms(start);
                }
            }
            if (w && Painted(d, w)) atPaint = Ms(start);
            if (!w) usleep(200);
        }
        kill(child, SIGTERM);
        waitpid(child, nullptr, 0);
        std::printf("run %d: mapped %.1f ms, first paint %.1f ms\n", run + 1, atMap, atPaint);
        mapped.push_back(atMap);
        painted.push_back(atPaint);
        usleep(200000);
    }
    std::printf("median: mapped %.1f ms, first paint %.1f ms\n", Median(mapped), Median(painted));
    XCloseDisplay(d);
    return 0;
}
