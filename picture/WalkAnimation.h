// SPDX-License-Identifier: MIT
#pragma once

#include "platform/ImageList.h"

class QImage;
class Walk;

// The frames of the walk: the running and spinning sprite and the
// destination marker, drawn over a fresh copy of the maze picture each tick.
class WalkAnimation {
  public:
    WalkAnimation();

    // Loads the frames from the program's bitmaps.
    void LoadFrames();

    // Draws the marker and then the sprite where the walk has them, each with
    // its next frame, and advances both frame counters.
    void DrawFrames(const Walk& walk, QImage& shown);

    // Draws the sprite's first running frame at the walk's position.
    void DrawSprite(const Walk& walk, QImage& shown) const;
    // Draws the marker's first frame at the walk's marker position.
    void DrawMarker(const Walk& walk, QImage& shown) const;

    ImageList BegimoSarasas{Bitmaps::SmallRunning};
    ImageList SukimosiSarasas{Bitmaps::SmallSpinning};
    ImageList MorkiukoSarasas{Bitmaps::Marker};
    // The frames the next tick draws.
    int MashimaroKadras = 0;
    int MorkiukoKadras = 0;
};
