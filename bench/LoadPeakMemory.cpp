// SPDX-License-Identifier: MIT
// Peak resident memory while a maze file is loaded into the model, against
// the two grids plus twice the file's size. Usage: load_peak_memory FILE
#include "SilentNotifier.h"
#include "mazefile/MazeFileReader.h"
#include "model/MazeModel.h"

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>

namespace {

long PeakKiB() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmHWM:", 0) == 0)
            return std::stol(line.substr(6));
    return -1;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2)
        return 2;
    SilentNotifier notifier;
    MazeModel maze(notifier);
    maze.SukurtiZemelapius();
    // Sets the peak so far back to the current size (Linux 4.0 and later).
    std::ofstream("/proc/self/clear_refs") << "5";
    const long before = PeakKiB();
    maze.ReplaceMap(*MazeFileReader::Read(argv[1], notifier));
    // The first search fills the search grid too.
    maze.CopyToSearchGrid();
    const double peak = (PeakKiB() - before) / 1024.0;
    const double file = std::filesystem::file_size(argv[1]) / 1048576.0;
    const double grids = 2.0 * maze.DydisX * maze.DydisY * 4 / 1048576.0;
    std::printf("load %dx%d: peak growth %.1f MiB, two grids %.1f MiB + twice the file %.1f MiB "
                "= %.1f MiB (%.0f%%)\n",
                maze.DydisX, maze.DydisY, peak, grids, 2 * file, grids + 2 * file,
                100 * peak / (grids + 2 * file));
    return 0;
}
