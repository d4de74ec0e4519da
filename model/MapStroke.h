// SPDX-License-Identifier: MIT
#pragma once

#include "model/EditStep.h"

#include <cstdint>
#include <optional>
#include <vector>

class MazeModel;

// A stroke of the map editor: the press toggles its cell, and every cell the
// pointer then enters gets the value the press gave, the cells between two
// pointer positions included, so that the stroke is 4-connected. A cost
// stroke paints a cost instead, on the pathways it passes; walls and the
// other values stay as they are.
class MapStroke {
  public:
    // Toggles (x, y) with the editor's toggle and starts a stroke with the
    // value it gave; a cell outside the map starts no stroke.
    void Begin(MazeModel& maze, std::int32_t x, std::int32_t y);
    // Starts a cost stroke at (x, y) with `cost`, 1 to 9; a cell outside the
    // map or another cost starts no stroke.
    void BeginCost(MazeModel& maze, std::int32_t x, std::int32_t y, std::uint8_t cost);
    // Paints the cells from the last one up to (x, y); returns the cells whose
    // value changed (none for a cost stroke). Nothing while no stroke runs.
    std::vector<EditStep::CellChange> ExtendTo(MazeModel& maze, std::int32_t x, std::int32_t y);
    // Ends the stroke; returns it as a step if it changed any cell.
    std::optional<EditStep> End();

    bool active() const { return active_; }

  private:
    // Paints (x, y) with the stroke's cost, when it is a pathway of another.
    void PaintCost(MazeModel& maze, std::int32_t x, std::int32_t y);

    bool active_ = false;
    std::int32_t value_ = 0;
    // The cost a cost stroke paints; 0 for a stroke of the toggle.
    std::uint8_t cost_ = 0;
    std::int32_t lastX_ = 0;
    std::int32_t lastY_ = 0;
    EditStep step_;
};
