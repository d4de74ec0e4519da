// SPDX-License-Identifier: MIT
#include "model/generator/RecursiveDivision.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace MazeGenerator {
namespace {

// A rectangle of lattice cells: its top-left cell and its size.
struct Chamber {
    std::int32_t i = 0;
    std::int32_t j = 0;
    std::int32_t columns = 0;
    std::int32_t rows = 0;
};

// A number from 0 to bound - 1; bound must be positive.
std::int32_t Below(SplitMix64& random, std::int32_t bound) {
    return static_cast<std::int32_t>(random.Below(static_cast<std::uint32_t>(bound)));
}

// Splits `c` by a wall after its first `before` columns (`byColumns`) or
// rows, with one gap at a random place along the wall, and returns the two
// chambers on either side.
std::pair<Chamber, Chamber> Split(Lattice& lattice, const Chamber& c, bool byColumns,
                                  std::int32_t before, SplitMix64& random) {
    if (byColumns) {
        lattice.Open(lattice.Index(c.i + before - 1, c.j + Below(random, c.rows)), 2);
        return {{c.i, c.j, before, c.rows}, {c.i + before, c.j, c.columns - before, c.rows}};
    }
    lattice.Open(lattice.Index(c.i + Below(random, c.columns), c.j + before - 1), 3);
    return {{c.i, c.j, c.columns, before}, {c.i, c.j + before, c.columns, c.rows - before}};
}

} // namespace

// Chambers are split across their longer side until they are one cell wide,
// and such a corridor is open along its length. A stack of chambers stands
// in for the recursion, which on a wide grid would go thousands of calls
// deep.
void RecursiveDivision(Lattice& lattice, SplitMix64& random) {
    std::vector<Chamber> chambers;
    Chamber field{0, 0, lattice.columns(), lattice.rows()};
    if (lattice.regionColumns() < field.columns) {
        const auto [region, beside] = Split(lattice, field, true, lattice.regionColumns(), random);
        chambers.push_back(beside);
        field = region;
    }
    if (lattice.regionRows() < field.rows) {
        const auto [region, below] = Split(lattice, field, false, lattice.regionRows(), random);
        chambers.push_back(below);
        field = region;
    }
    chambers.push_back(field);
    while (!chambers.empty()) {
        const Chamber c = chambers.back();
        chambers.pop_back();
        if (c.columns == 1) {
            for (std::int32_t n = 0; n + 1 < c.rows; ++n)
                lattice.Open(lattice.Index(c.i, c.j + n), 3);
        } else if (c.rows == 1) {
            for (std::int32_t n = 0; n + 1 < c.columns; ++n)
                lattice.Open(lattice.Index(c.i + n, c.j), 2);
        } else {
            // A square chamber is split either way, by a coin toss.
            const bool byColumns =
                c.columns > c.rows || (c.columns == c.rows && Below(random, 2) == 1);
            const std::int32_t length = byColumns ? c.columns : c.rows;
            const auto [first, second] =
                Split(lattice, c, byColumns, 1 + Below(random, length - 1), random);
            chambers.push_back(second);
            chambers.push_back(first);
        }
    }
}

} // namespace MazeGenerator
