#pragma once

#include "platform/ImageList.h"

class MazeModel;
class QImage;

// The frames of the walk: the running and spinning sprite and the
// destination marker, drawn over a fresh copy of the maze picture each tick.
class WalkAnimation {
  public:
    WalkAnimation();

    // Loads the frames from the program's bitmaps.
    void UzkrautiKadrus();

    // Draws the marker and then the sprite where they stand, each with its
    // next frame, and advances both frame counters.
    void NupiestiKadrus(MazeModel& maze, QImage& shown) const;

    ImageList BegimoSarasas{30, 30};
    ImageList SukimosiSarasas{30, 41};
    ImageList MorkiukoSarasas{30, 45};
};
