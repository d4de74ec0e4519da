// SPDX-License-Identifier: MIT
#include "picture/WalkAnimation.h"

#include "model/Walk.h"

WalkAnimation::WalkAnimation() = default;

// LoadSeries appends, so call this once: a second call would store each frame twice, though
// DrawNext would never reach the copies. Before it runs the lists are empty and nothing is drawn,
// yet DrawFrames still moves the counters.
void WalkAnimation::LoadFrames() {
    BegimoSarasas.LoadSeries(Bitmaps::SmallRunning);
    SukimosiSarasas.LoadSeries(Bitmaps::SmallSpinning);
    MorkiukoSarasas.LoadSeries(Bitmaps::Marker);
}

namespace {

// Draws the next frame of `series` at (x, y) plus the series' offset and
// advances `frame`, which starts over after the last.
void DrawNext(const ImageList& list, const BitmapSeries& series, QImage& shown, int x, int y,
              int& frame) {
    // Checked before drawing because the running and spinning series share one counter. After a
    // switch to a shorter series it can lie past the end: a counter of 7 with 6 frames draws frame
    // 0 and becomes 1.
    if (frame >= series.frames)
        frame = 0;
    list.Draw(shown, x + series.offsetX, y + series.offsetY, frame);
    ++frame;
}

} // namespace

void WalkAnimation::DrawFrames(const Walk& walk, QImage& shown) {
    DrawNext(MorkiukoSarasas, Bitmaps::Marker, shown, walk.MorkiukoX, walk.MorkiukoY,
             MorkiukoKadras);
    if (walk.Atejo != 0)
        DrawNext(SukimosiSarasas, Bitmaps::SmallSpinning, shown, walk.MashimaroX, walk.MashimaroY,
                 MashimaroKadras);
    else
        DrawNext(BegimoSarasas, Bitmaps::SmallRunning, shown, walk.MashimaroX, walk.MashimaroY,
                 MashimaroKadras);
}

void WalkAnimation::DrawSprite(const Walk& walk, QImage& shown) const {
    BegimoSarasas.Draw(shown, walk.MashimaroX, walk.MashimaroY, 0);
}

void WalkAnimation::DrawMarker(const Walk& walk, QImage& shown) const {
    MorkiukoSarasas.Draw(shown, walk.MorkiukoX, walk.MorkiukoY, 0);
}
