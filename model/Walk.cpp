// SPDX-License-Identifier: MIT
#include "model/Walk.h"

#include "model/MazeModel.h"

// Sets position, step and target together from path points 0 and 1; Tick relies on all of them, so
// this must run before the first tick of each walk.
void Walk::Prepare(const MazeModel& maze) {
    const std::int32_t L = maze.LangelioDydis;
    MashimaroX = maze.KelioX[0] * L;
    MashimaroY = maze.KelioY[0] * L;
    if (maze.KelioIlgis >= 1) {
        MashimaroDX = (maze.KelioX[1] - maze.KelioX[0]) * maze.JudejimoGreitis;
        MashimaroDY = (maze.KelioY[1] - maze.KelioY[0]) * maze.JudejimoGreitis;
        KitasTaskasX = maze.KelioX[1] * L;
        KitasTaskasY = maze.KelioY[1] * L;
        KelioPozicija = 1;
    } else {
        // With point 0 alone, the zero step lets the first Tick pass straight on to point 1, which
        // lies beyond the path's end, and so arrive.
        MashimaroDX = 0;
        MashimaroDY = 0;
        KitasTaskasX = MashimaroX;
        KitasTaskasY = MashimaroY;
        KelioPozicija = 0;
    }
    Atejo = 0;
}

bool Walk::Tick(const MazeModel& maze) {
    MashimaroX += MashimaroDX;
    MashimaroY += MashimaroDY;
    return PakeistiMashimaroEjimoKrypti(maze);
}

bool Walk::PakeistiMashimaroEjimoKrypti(const MazeModel& maze) {
    // Compares by direction, not for equality, so a speed that does not divide the cell size still
    // stops: heading for 80 from 60 at 3 a tick, 78 goes on and 81 stops.
    if ((MashimaroDX > 0 && MashimaroX >= KitasTaskasX) ||
        (MashimaroDX < 0 && MashimaroX <= KitasTaskasX))
        MashimaroDX = 0;
    if ((MashimaroDY > 0 && MashimaroY >= KitasTaskasY) ||
        (MashimaroDY < 0 && MashimaroY <= KitasTaskasY))
        MashimaroDY = 0;
    if (MashimaroDX != 0 || MashimaroDY != 0)
        return false;

    const std::int32_t p = KelioPozicija;
    std::int32_t n = p + 1;
    MashimaroDX = (maze.KelioX[n] - maze.KelioX[p]) * maze.JudejimoGreitis;
    MashimaroDY = (maze.KelioY[n] - maze.KelioY[p]) * maze.JudejimoGreitis;
    KelioPozicija = n;
    KitasTaskasX = maze.LangelioDydis * maze.KelioX[n];
    KitasTaskasY = maze.LangelioDydis * maze.KelioY[n];
    // Past the last buffer entry the walk starts over from point 0.
    if (n >= MazeModel::kPathCapacity - 1) {
        KelioPozicija = 0;
        n = 0;
    }
    // KelioIlgis is the index of the last point: if it is 3, reaching point 3 makes n 4 and ends
    // the walk.
    if (n <= maze.KelioIlgis)
        return false;
    Atejo = 1;
    MashimaroDX = 0;
    MashimaroDY = 0;
    return true;
}
