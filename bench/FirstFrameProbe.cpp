// Time from starting a program to its first painted frame on the X server: starts the program, polls one
// screen pixel until it is no longer the root window's black, prints the milliseconds and stops the program.
//
//   first-frame-probe X Y PROGRAM [ARGS...]
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

constexpr auto POLL_INTERVAL = std::chrono::microseconds(500);
constexpr auto GIVE_UP = std::chrono::seconds(30);
constexpr int EXIT_USAGE = 2;

struct DisplayCloser {
    void operator()(Display* display) const { XCloseDisplay(display); }
};
struct ImageDestroyer {
    void operator()(XImage* image) const { XDestroyImage(image); }
};

unsigned long PixelAt(Display* display, int x, int y) {
    const std::unique_ptr<XImage, ImageDestroyer> image(
        XGetImage(display, DefaultRootWindow(display), x, y, 1, 1, AllPlanes, ZPixmap));
    return image ? XGetPixel(image.get(), 0, 0) : 0;
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: first-frame-probe X Y PROGRAM [ARGS...]\n");
        return EXIT_USAGE;
    }
    const int x = std::atoi(argv[1]);
    const int y = std::atoi(argv[2]);
    const std::unique_ptr<Display, DisplayCloser> display(XOpenDisplay(nullptr));
    if (!display) {
        std::fprintf(stderr, "first-frame-probe: no X display\n");
        return EXIT_FAILURE;
    }
    const unsigned long background = PixelAt(display.get(), x, y);

    const auto start = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child == 0) {
        execvp(argv[3], argv + 3);
        _exit(127);
    }
    bool painted = false;
    while (std::chrono::steady_clock::now() - start < GIVE_UP) {
        if (PixelAt(display.get(), x, y) != background) {
            painted = true;
            break;
        }
        if (waitpid(child, nullptr, WNOHANG) == child)
            return EXIT_FAILURE;
        std::this_thread::sleep_for(POLL_INTERVAL);
    }
    const auto elapsed = std::chrono::steady_clock::now() - start;
    kill(child, SIGTERM);
    waitpid(child, nullptr, 0);
    if (!painted)
        return EXIT_FAILURE;
    std::printf("%.1f\n", std::chrono::duration<double, std::milli>(elapsed).count());
    return 0;
}
