// SPDX-License-Identifier: MIT
#pragma once

#include <QCoreApplication>
#include <QString>

class MazeModel;

// What a screen reader says of the map editor's focus cell.
class FocusCell {
    Q_DECLARE_TR_FUNCTIONS(FocusCell)
  public:
    // The cell (x, y) as a sentence with its column and row counted from the
    // top left (0, 0), as the example mazes and the inspector count them:
    // "wall at column 3, row 4", or pathway, start or destination once the
    // search has chosen them.
    static QString Describe(const MazeModel& maze, int x, int y);
};
