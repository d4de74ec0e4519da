// SPDX-License-Identifier: MIT
#pragma once

#include "model/CostMap.h"
#include "model/Grid.h"

#include <cstddef>
#include <cstdint>
#include <vector>

// One change of the map that can be undone: a stroke's cells, each with its
// value or its cost before and after, or a whole map with its costs that a
// command replaced.
struct EditStep {
    enum class Kind { Stroke, New, Open, Generate };

    struct CellChange {
        std::int32_t x;
        std::int32_t y;
        std::int32_t before;
        std::int32_t after;
    };

    // A cost brush's change of one cell's cost.
    struct CostChange {
        std::int32_t x;
        std::int32_t y;
        std::uint8_t before;
        std::uint8_t after;
    };

    Kind kind = Kind::Stroke;
    std::vector<CellChange> cells;
    std::vector<CostChange> costCells;
    // For New, Open and Generate: the map and its costs on the other side of
    // the step (the former ones while it can be undone, the newer ones while
    // it can be redone).
    Grid map;
    CostMap costs;

    // What the step holds, in bytes.
    std::size_t Bytes() const {
        return sizeof(EditStep) + cells.capacity() * sizeof(CellChange) +
               costCells.capacity() * sizeof(CostChange) + costs.Bytes() +
               static_cast<std::size_t>(map.columns()) * static_cast<std::size_t>(map.rows()) *
                   sizeof(std::int32_t);
    }
};
