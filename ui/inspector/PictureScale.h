// SPDX-License-Identifier: MIT
#pragma once

// How a search's picture draws its cells at the size it was last drawn, so
// that its legend draws them alike: large cells with the program's textures,
// sprites and values, small ones in flat colours with dots for the start and
// the destination.
struct PictureScale {
    // A cell's side in device pixels; below 1 where the maze is scaled down.
    double cell = 30;
    // The cells show the program's textures; flat colours otherwise.
    bool textured = true;
    // The creature and the carrot stand on the ends; coloured dots otherwise.
    bool sprites = true;
    // Values are written in the cells.
    bool numbers = true;
    // The values are written large, for paper: A*'s f alone, g and h left
    // out.
    bool printed = false;
    // A handout's blank cells: the numbered cells are white boxes to write
    // the numbers in (RecordedSteps::Blank).
    bool blank = false;
    bool operator==(const PictureScale&) const = default;
};
