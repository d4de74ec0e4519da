#pragma once

#include "model/Grid.h"

#include <cstddef>
#include <cstdint>
#include <vector>

// One change of the map that can be undone: a stroke's cells, each with its
// value before and after, or a whole map that a command replaced.
struct EditStep {
    enum class Kind { Stroke, New, Open, Generate };

    struct CellChange {
        std::int32_t x;
        std::int32_t y;
        std::int32_t before;
        std::int32_t after;
    };

    Kind kind = Kind::Stroke;
    std::vector<CellChange> cells;
    // For New, Open and Generate: the map on the other side of the step (the
    // former one while it can be undone, the newer one while it can be redone).
    Grid map;

    // What the step holds, in bytes.
    std::size_t Bytes() const {
        return sizeof(EditStep) + cells.capacity() * sizeof(CellChange) +
               static_cast<std::size_t>(map.columns()) * static_cast<std::size_t>(map.rows()) *
                   sizeof(std::int32_t);
    }
};
