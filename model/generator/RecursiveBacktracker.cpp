// SPDX-License-Identifier: MIT
#include "model/generator/RecursiveBacktracker.h"

#include "model/generator/LatticeFields.h"
#include "speed/UninitializedArray.h"

#include <cstddef>
#include <cstdint>

namespace MazeGenerator {
namespace {

// Depth-first growth from the visited cell `root`: carve into a random
// unvisited neighbour, or step back along the way it came when there is none,
// until the growth is back at the root with nowhere to go. The way back is a
// stack of directions, read in order, which the caches like better than a
// way back kept in each cell; `way` has room for every cell.
void Backtrack(Lattice& lattice, LatticeBits& visited, std::size_t root, RandomDraws& draws,
               std::uint8_t* way) {
    std::size_t at = root;
    std::size_t depth = 0;
    for (;;) {
        const unsigned free = ~lattice.Around(visited, at) & 15;
        if (free == 0) {
            if (depth == 0)
                return;
            at -= lattice.step(way[--depth]);
            continue;
        }
        const unsigned k = kPick[free][draws.Byte()];
        lattice.Open(at, k);
        at += lattice.step(k);
        visited.Add(at, 1);
        way[depth++] = static_cast<std::uint8_t>(k);
    }
}

} // namespace

void RecursiveBacktracker(Lattice& lattice, RandomDraws& draws) {
    // The border counts as visited, so that the growth never enters it.
    LatticeBits visited(lattice.size(), 0);
    lattice.Frame(visited, 1, 1);
    const auto way = UninitializedArray<std::uint8_t>(lattice.size());
    // First the growth stays inside the search region, every cell outside it
    // counted as visited, so that the region alone holds a perfect maze.
    lattice.MarkRegion(visited, 0, 1);
    visited.Add(lattice.Index(0, 0), 1);
    Backtrack(lattice, visited, lattice.Index(0, 0), draws, way.get());
    // Then the region's cells count as visited and the cells outside as not,
    // and the growth goes on from every cell of the region out into the rest.
    lattice.MarkRegion(visited, 1, 0);
    for (std::int32_t i = 0; i < lattice.regionColumns(); ++i)
        for (std::int32_t j = 0; j < lattice.regionRows(); ++j)
            Backtrack(lattice, visited, lattice.Index(i, j), draws, way.get());
}

} // namespace MazeGenerator
