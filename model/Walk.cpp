// SPDX-License-Identifier: MIT
#include "model/Walk.h"

// Moves a sprite along a path in whole-pixel steps. Prepare must come first; each Tick then adds
// the step and lets the turn compare the position with the target it set earlier. A path of length
// 0 leaves no step, so its first Tick already reports arrival.
void Walk::Prepare(const WalkPath& path) {
    const std::int32_t L = path.cellSize;
    MashimaroX = path.x[0] * L;
    MashimaroY = path.y[0] * L;
    if (path.length >= 1) {
        MashimaroDX = (path.x[1] - path.x[0]) * path.speed;
        MashimaroDY = (path.y[1] - path.y[0]) * path.speed;
        KitasTaskasX = path.x[1] * L;
        KitasTaskasY = path.y[1] * L;
        KelioPozicija = 1;
    } else {
        MashimaroDX = 0;
        MashimaroDY = 0;
        KitasTaskasX = MashimaroX;
        KitasTaskasY = MashimaroY;
        KelioPozicija = 0;
    }
    Atejo = 0;
}

bool Walk::Tick(const WalkPath& path) {
    MashimaroX += MashimaroDX;
    MashimaroY += MashimaroDY;
    return PakeistiMashimaroEjimoKrypti(path);
}

bool Walk::PakeistiMashimaroEjimoKrypti(const WalkPath& path) {
    // The step's sign picks the comparison, and an overshoot is kept: from 0 towards 20 at speed
    // 3, x stops at 21.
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
    MashimaroDX = (path.x[n] - path.x[p]) * path.speed;
    MashimaroDY = (path.y[n] - path.y[p]) * path.speed;
    KelioPozicija = n;
    KitasTaskasX = path.cellSize * path.x[n];
    KitasTaskasY = path.cellSize * path.y[n];
    // Past the last buffer entry the walk starts over from point 0.
    if (n >= path.capacity - 1) {
        KelioPozicija = 0;
        n = 0;
    }
    // With length 3, the turn made on point 3 gives n = 4 and ends the walk.
    if (n <= path.length)
        return false;
    Atejo = 1;
    MashimaroDX = 0;
    MashimaroDY = 0;
    return true;
}
