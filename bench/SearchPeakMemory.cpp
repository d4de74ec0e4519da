// SPDX-License-Identifier: MIT
// The most memory each search holds at once beyond the map, through every
// allocation it makes, its result included, per cell of the maze.
// Usage: search_peak_memory
#include "BenchMazes.h"
#include "model/MazeGenerator.h"
#include "model/search/PathFinder.h"
#include "model/search/SearchDescriptor.h"

#include <cstdio>
#include <cstdlib>
#include <new>

namespace {

std::size_t live = 0;
std::size_t peak = 0;

// Each block carries its size in front of it.
constexpr std::size_t kHeader = alignof(std::max_align_t);

void* Allocate(std::size_t size) {
    auto* block = static_cast<char*>(std::malloc(size + kHeader));
    if (!block)
        throw std::bad_alloc();
    *reinterpret_cast<std::size_t*>(block) = size;
    live += size;
    if (live > peak)
        peak = live;
    return block + kHeader;
}

void Free(void* memory) {
    if (!memory)
        return;
    char* block = static_cast<char*>(memory) - kHeader;
    live -= *reinterpret_cast<std::size_t*>(block);
    std::free(block);
}

void Measure(const char* maze, const Grid& map, Cell start, Cell destination, Algorithm algorithm) {
    const SearchRequest request{start, destination, {algorithm, Region::Whole, true, true}};
    peak = live;
    const std::size_t before = live;
    const SearchResult result = PathFinder::Run(map, 20, 13, request);
    const double cells = static_cast<double>(map.columns()) * map.rows();
    const double perCell = static_cast<double>(peak - before) / cells;
    std::printf("%s %s %dx%d: %.2f bytes per cell (found %d, %d steps)\n",
                std::string(NameOf(algorithm)).c_str(), maze, map.columns(), map.rows(), perCell,
                result.found ? 1 : 0, result.length());
}

} // namespace

void* operator new(std::size_t size) {
    return Allocate(size);
}
void* operator new[](std::size_t size) {
    return Allocate(size);
}
void operator delete(void* memory) noexcept {
    Free(memory);
}
void operator delete[](void* memory) noexcept {
    Free(memory);
}
void operator delete(void* memory, std::size_t) noexcept {
    Free(memory);
}
void operator delete[](void* memory, std::size_t) noexcept {
    Free(memory);
}

int main() {
    for (const BenchMazeKind kind : {BenchMazeKind::Backtracker, BenchMazeKind::RandomWalls}) {
        const BenchMaze& maze = BenchMazeOf(kind);
        for (const Algorithm algorithm : kAlgorithms)
            if (!SearchDescriptor::Of(algorithm).depthLimited)
                Measure(maze.name.c_str(), maze.map, maze.start, maze.destination, algorithm);
    }
    // A search with a depth limit (iterative deepening) searches again for
    // every depth, so it is weighed on a smaller maze; its figure is per cell
    // like the others'.
    MazeGenerator::Settings settings;
    settings.columns = settings.rows = 301;
    settings.openingsPercent = 10;
    const Grid small = MazeGenerator::Generate(settings);
    for (const Algorithm algorithm : kAlgorithms)
        if (SearchDescriptor::Of(algorithm).depthLimited)
            Measure("backtracker", small, {0, 0}, {300, 300}, algorithm);
    return 0;
}
