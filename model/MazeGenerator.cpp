#include "model/MazeGenerator.h"

#include "model/SplitMix64.h"

#include <algorithm>
#include <array>
#include <vector>

namespace MazeGenerator {
namespace {

constexpr std::int32_t kWall = 1;
constexpr std::int32_t kPathway = 0;
// A lattice cell waiting in Prim's frontier; it is a pathway by the end.
constexpr std::int32_t kFrontier = 2;

constexpr std::array<int, 4> kStepX{-1, 0, 1, 0};
constexpr std::array<int, 4> kStepY{0, -1, 0, 1};

// The lattice of maze cells, at the even columns and rows of the grid.
class Lattice {
  public:
    Lattice(Grid& grid, const Settings& settings)
        : grid_(grid), columns_((grid.columns() + 1) / 2), rows_((grid.rows() + 1) / 2),
          regionColumns_(std::min(columns_, settings.regionX / 2 + 1)),
          regionRows_(std::min(rows_, settings.regionY / 2 + 1)) {}

    bool empty() const { return columns_ <= 0 || rows_ <= 0; }
    std::int32_t& at(std::int32_t i, std::int32_t j) { return grid_[2 * i][2 * j]; }
    bool inside(std::int32_t i, std::int32_t j, bool regionOnly) const {
        return i >= 0 && j >= 0 && i < (regionOnly ? regionColumns_ : columns_) &&
               j < (regionOnly ? regionRows_ : rows_);
    }
    // Opens the cell (i, j) and the wall between it and its neighbour in
    // direction k.
    void Carve(std::int32_t i, std::int32_t j, int k) {
        at(i, j) = kPathway;
        grid_[2 * i + kStepX[k]][2 * j + kStepY[k]] = kPathway;
    }
    // The directions from (i, j) to lattice cells of the given value.
    int Neighbours(std::int32_t i, std::int32_t j, std::int32_t value, bool regionOnly,
                   std::array<int, 4>& found) {
        int count = 0;
        for (int k = 0; k < 4; ++k) {
            const std::int32_t ni = i + kStepX[k];
            const std::int32_t nj = j + kStepY[k];
            if (inside(ni, nj, regionOnly) && at(ni, nj) == value)
                found[count++] = k;
        }
        return count;
    }

    std::int32_t columns() const { return columns_; }
    std::int32_t rows() const { return rows_; }

  private:
    Grid& grid_;
    std::int32_t columns_;
    std::int32_t rows_;
    std::int32_t regionColumns_;
    std::int32_t regionRows_;
};

struct Cell {
    std::int32_t i;
    std::int32_t j;
};

// Depth-first growth with an explicit stack: from the cell on top, carve into
// a random unvisited neighbour, or step back when there is none.
void Backtrack(Lattice& lattice, std::vector<Cell>& stack, bool regionOnly, SplitMix64& random) {
    std::array<int, 4> found{};
    while (!stack.empty()) {
        const Cell cell = stack.back();
        const int count = lattice.Neighbours(cell.i, cell.j, kWall, regionOnly, found);
        if (count == 0) {
            stack.pop_back();
            continue;
        }
        const int k = found[random.Below(count)];
        const Cell next{cell.i + kStepX[k], cell.j + kStepY[k]};
        lattice.Carve(next.i, next.j, (k + 2) % 4);
        stack.push_back(next);
    }
}

void RecursiveBacktracker(Lattice& lattice, SplitMix64& random) {
    lattice.at(0, 0) = kPathway;
    std::vector<Cell> stack{{0, 0}};
    Backtrack(lattice, stack, true, random);
    // Every cell of the region may lead out of it.
    for (std::int32_t i = lattice.columns() - 1; i >= 0; --i)
        for (std::int32_t j = lattice.rows() - 1; j >= 0; --j)
            if (lattice.inside(i, j, true))
                stack.push_back({i, j});
    Backtrack(lattice, stack, false, random);
}

// Prim's growth over cells: a random frontier cell joins a random visited
// neighbour and brings its own unvisited neighbours into the frontier.
void GrowPrim(Lattice& lattice, std::vector<Cell>& frontier, bool regionOnly, SplitMix64& random) {
    std::array<int, 4> found{};
    while (!frontier.empty()) {
        const std::size_t pick = random.Below(frontier.size());
        const Cell cell = frontier[pick];
        frontier[pick] = frontier.back();
        frontier.pop_back();
        const int count = lattice.Neighbours(cell.i, cell.j, kPathway, regionOnly, found);
        lattice.Carve(cell.i, cell.j, found[random.Below(count)]);
        const int fresh = lattice.Neighbours(cell.i, cell.j, kWall, regionOnly, found);
        for (int n = 0; n < fresh; ++n) {
            const Cell next{cell.i + kStepX[found[n]], cell.j + kStepY[found[n]]};
            lattice.at(next.i, next.j) = kFrontier;
            frontier.push_back(next);
        }
    }
}

void RandomizedPrim(Lattice& lattice, SplitMix64& random) {
    std::vector<Cell> frontier;
    std::array<int, 4> found{};
    const auto addFrontierOf = [&](std::int32_t i, std::int32_t j, bool regionOnly) {
        const int count = lattice.Neighbours(i, j, kWall, regionOnly, found);
        for (int n = 0; n < count; ++n) {
            lattice.at(i + kStepX[found[n]], j + kStepY[found[n]]) = kFrontier;
            frontier.push_back({i + kStepX[found[n]], j + kStepY[found[n]]});
        }
    };
    lattice.at(0, 0) = kPathway;
    addFrontierOf(0, 0, true);
    GrowPrim(lattice, frontier, true, random);
    for (std::int32_t i = 0; i < lattice.columns(); ++i)
        for (std::int32_t j = 0; j < lattice.rows(); ++j)
            if (lattice.inside(i, j, true))
                addFrontierOf(i, j, false);
    GrowPrim(lattice, frontier, false, random);
}

// Opens walls that stand between two maze cells, each with the given chance.
void OpenWalls(Grid& grid, int percent, SplitMix64& random) {
    for (std::int32_t x = 0; x < grid.columns(); ++x) {
        for (std::int32_t y = (x + 1) % 2; y < grid.rows(); y += 2) {
            // (x, y) with exactly one odd coordinate lies between two cells.
            const bool between = x % 2 == 1 ? x + 1 < grid.columns() : y + 1 < grid.rows();
            if (between && grid[x][y] == kWall && random.Percent(percent))
                grid[x][y] = kPathway;
        }
    }
}

} // namespace

Grid Generate(const Settings& settings) {
    Grid grid(settings.columns, settings.rows);
    SplitMix64 random(settings.seed);
    if (settings.algorithm == Algorithm::RandomWalls) {
        for (std::int32_t x = 0; x < grid.columns(); ++x)
            for (std::int32_t y = 0; y < grid.rows(); ++y)
                grid[x][y] = random.Percent(settings.wallDensityPercent) ? kWall : kPathway;
        return grid;
    }
    for (std::int32_t x = 0; x < grid.columns(); ++x)
        std::fill_n(grid[x], grid.rows(), kWall);
    Lattice lattice(grid, settings);
    if (lattice.empty())
        return grid;
    if (settings.algorithm == Algorithm::RecursiveBacktracker)
        RecursiveBacktracker(lattice, random);
    else
        RandomizedPrim(lattice, random);
    if (settings.openingsPercent > 0)
        OpenWalls(grid, settings.openingsPercent, random);
    return grid;
}

} // namespace MazeGenerator
