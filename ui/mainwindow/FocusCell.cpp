// SPDX-License-Identifier: MIT
#include "ui/mainwindow/FocusCell.h"

#include "model/MazeModel.h"

QString FocusCell::Describe(const MazeModel& maze, int x, int y) {
    // The start stays chosen while the destination is chosen and the walk runs.
    const bool startChosen =
        maze.Rezimas == Mode::ChooseDestination || maze.Rezimas == Mode::Walking;
    const bool start = startChosen && x == maze.PradziaX && y == maze.PradziaY;
    const bool destination =
        maze.Rezimas == Mode::Walking && x == maze.TikslasX && y == maze.TikslasY;
    // Whole sentences, so that a translation can order the words its own way.
    QString text;
    if (start && destination)
        text = tr("start and destination at column %1, row %2");
    else if (start)
        text = tr("start at column %1, row %2");
    else if (destination)
        text = tr("destination at column %1, row %2");
    else if (maze.Zemelapis.contains(x, y) && maze.Zemelapis[x][y] == 1)
        text = tr("wall at column %1, row %2");
    else
        text = tr("pathway at column %1, row %2");
    return text.arg(x).arg(y);
}
