#pragma once

#include "model/EditStep.h"

#include <cstdint>
#include <optional>
#include <vector>

class MazeModel;

// A stroke of the map editor: the press toggles its cell, and every cell the
// pointer then enters gets the value the press gave, the cells between two
// pointer positions included, so that the stroke is 4-connected.
class MapStroke {
  public:
    // Toggles (x, y) with the editor's toggle and starts a stroke with the
    // value it gave; a cell outside the map starts no stroke.
    void Begin(MazeModel& maze, std::int32_t x, std::int32_t y);
    // Paints the cells from the last one up to (x, y); returns the cells that
    // changed. Nothing while no stroke runs.
    std::vector<EditStep::CellChange> ExtendTo(MazeModel& maze, std::int32_t x, std::int32_t y);
    // Ends the stroke; returns it as a step if it changed any cell.
    std::optional<EditStep> End();

    bool active() const { return active_; }

  private:
    bool active_ = false;
    std::int32_t value_ = 0;
    std::int32_t lastX_ = 0;
    std::int32_t lastY_ = 0;
    EditStep step_;
};
