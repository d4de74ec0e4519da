// SPDX-License-Identifier: MIT
// Preloaded into a Qt program running on X: at the first image the program
// puts on the screen, prints the milliseconds since ORVANTA_PROBE_T0_NS (a
// CLOCK_MONOTONIC time set by the launcher) and the peak resident memory so
// far, then ends the program. The frame has been painted by then.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <unistd.h>

namespace {

long PeakKiB() {
    std::FILE* status = std::fopen("/proc/self/status", "r");
    char line[256];
    long kib = -1;
    while (status && std::fgets(line, sizeof line, status))
        if (std::strncmp(line, "VmHWM:", 6) == 0)
            kib = std::strtol(line + 6, nullptr, 10);
    if (status)
        std::fclose(status);
    return kib;
}

[[noreturn]] void Report() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    const char* start = std::getenv("ORVANTA_PROBE_T0_NS");
    const double t0 = start ? std::strtod(start, nullptr) : 0.0;
    const double ms = (now.tv_sec * 1e9 + now.tv_nsec - t0) / 1e6;
    std::fprintf(stderr, "first-paint-ms %.2f peak-kib %ld\n", ms, PeakKiB());
    _exit(0);
}

} // namespace

// The calls Qt's X backing store makes to show a painted frame.
extern "C" void xcb_shm_put_image() {
    Report();
}
extern "C" void xcb_put_image() {
    Report();
}
extern "C" void xcb_copy_area() {
    Report();
}
