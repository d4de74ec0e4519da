// SPDX-License-Identifier: MIT
#pragma once

#include "resources/BitmapTable.h"

#include <QImage>

#include <functional>

class MazeModel;

// The maze picture: a white 640 x 480 background with one 30 x 30 tile per
// cell, the wall texture where the map holds 1 and the pathway texture
// everywhere else, and after a walk the path as a red line.
class MazePicture {
  public:
    static constexpr int kWidth = 640;
    static constexpr int kHeight = 480;

    MazePicture();

    // Loads the textures that SienosTekstura and TakoTekstura select; any
    // number outside 1 to 9 selects texture 1.
    void PakeistiLabirintoTeksturas();

    // Composes LabirintoBitmap anew from the background and the map.
    void ComposeMaze(const MazeModel& maze);
    // Draws the tile of cell (x, y) anew onto LabirintoBitmap, as composing
    // the whole picture would.
    void RedrawCell(const MazeModel& maze, int x, int y);
    // The same onto `target`, a picture of LabirintoBitmap's size and format.
    void RedrawCell(const MazeModel& maze, int x, int y, QImage& target) const;

    // Draws the path of `maze` onto LabirintoBitmap: a red dot on the start
    // and a red line from centre to centre, calling `afterSegment` after each
    // segment. Sets LinijaNupiesta.
    void DrawPathLine(const MazeModel& maze, const std::function<void()>& afterSegment);

    QImage FonoBitmap;
    QImage TakoBitmap;
    QImage SienosBitmap;
    QImage LabirintoBitmap;
    int SienosTekstura = 1;
    int TakoTekstura = 1;
    // The found path has been drawn into LabirintoBitmap.
    bool LinijaNupiesta = false;

  private:
    static QImage LoadTexture(const BitmapSeries& series, int number);
};
