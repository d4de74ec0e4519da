// SPDX-License-Identifier: MIT
#include "MonkeyInvariants.h"

#include "model/Walk.h"
#include "ui/mainwindow/TPagrindineForm.h"

#include <QTimer>

#include <cstdlib>

namespace MonkeyInvariants {
namespace {

// Reads the main window's model, timer, walk and picture and returns the first broken rule as a
// sentence, or an empty string. Broken checks the mode, timer, grids, path and picture in turn.
// The path length has to be checked before BrokenPath runs, because BrokenPath uses it to index
// KelioX and KelioY.
std::string Str(std::int64_t n) {
    return std::to_string(n);
}

std::string BrokenGrid(const char* name, const Grid& grid, const MazeModel& w) {
    if (grid.columns() == w.DydisX && grid.rows() == w.DydisY)
        return "";
    return std::string(name) + " is " + Str(grid.columns()) + " x " + Str(grid.rows()) +
           ", the sizes say " + Str(w.DydisX) + " x " + Str(w.DydisY);
}

// Points 1 to KelioIlgis lie in the search region, each next to the one
// before; the start, point 0, may lie anywhere.
std::string BrokenPath(const MazeModel& w) {
    // A length of 0 leaves only the start and passes unchecked.
    for (int i = 1; i <= w.KelioIlgis; ++i) {
        const int x = w.KelioX[i], y = w.KelioY[i];
        const auto at = " at point " + Str(i) + " (" + Str(x) + ", " + Str(y) + ")";
        // The bounds belong to the region: with PaieskosRibaX at 20, x may be 20 but not 21.
        if (x < 0 || y < 0 || x > w.PaieskosRibaX || y > w.PaieskosRibaY)
            return "the path leaves the search region" + at;
        // A repeated cell gives 0 and a diagonal step 2, so both count as jumps.
        if (std::abs(x - w.KelioX[i - 1]) + std::abs(y - w.KelioY[i - 1]) != 1)
            return "the path jumps" + at;
    }
    return "";
}

} // namespace

std::string Broken(TPagrindineForm& window) {
    const MazeModel& w = window.maze();
    const int mode = static_cast<int>(w.Rezimas);
    if (mode != 1 && mode != -1 && mode != -2 && mode != 0)
        return "mode " + Str(mode);
    if (window.Timer1->isActive() && mode != 0)
        return "the timer runs in mode " + Str(mode);
    for (const std::string& grid : {BrokenGrid("the map", w.Zemelapis, w),
                                    BrokenGrid("the search grid", w.PaieskosZemelapis, w)})
        if (!grid.empty())
            return grid;
    // Points 0 to KelioIlgis take KelioIlgis + 1 places, so a length equal to the capacity is
    // already too long.
    if (w.KelioIlgis < 0 || w.KelioIlgis >= MazeModel::kPathCapacity)
        return "path length " + Str(w.KelioIlgis);
    const int position = window.walk().KelioPozicija;
    if (position < 0 || position >= MazeModel::kPathCapacity)
        return "path position " + Str(position);
    if (std::string path = BrokenPath(w); !path.empty())
        return path;
    const QSize shown = window.EkranasImage->picture().size();
    if (shown != QSize(640, 480))
        return "the shown picture is " + Str(shown.width()) + " x " + Str(shown.height());
    return "";
}

} // namespace MonkeyInvariants
