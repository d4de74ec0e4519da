#include "model/MazeGenerator.h"

#include "model/SplitMix64.h"

#include <algorithm>
#include <array>
#include <vector>

namespace MazeGenerator {
namespace {

constexpr std::int32_t kWall = 1;
constexpr std::int32_t kPathway = 0;

constexpr std::array<int, 4> kStepX{-1, 0, 1, 0};
constexpr std::array<int, 4> kStepY{0, -1, 0, 1};

// What the growth knows of a maze cell: the low bits its state, then the
// walls to its right and below that have been opened, then the direction of
// the cell it was carved from (the depth-first growth's way back).
enum State : std::uint8_t { Unvisited, Frontier, Visited };
constexpr std::uint8_t kStateMask = 3;
constexpr std::uint8_t kOpenRight = 4;
constexpr std::uint8_t kOpenDown = 8;
constexpr int kParentShift = 4;

// The lattice of maze cells, at the even columns and rows of the grid. The
// growth works on a compact byte per cell, which stays in the caches far
// better than the grid; the grid is written in one pass at the end.
class Lattice {
  public:
    Lattice(const Grid& grid, const Settings& settings)
        : columns_((grid.columns() + 1) / 2), rows_((grid.rows() + 1) / 2),
          regionColumns_(std::min(columns_, settings.regionX / 2 + 1)),
          regionRows_(std::min(rows_, settings.regionY / 2 + 1)),
          state_(static_cast<std::size_t>(std::max(columns_, 0)) *
                     static_cast<std::size_t>(std::max(rows_, 0)),
                 Unvisited) {}

    bool empty() const { return columns_ <= 0 || rows_ <= 0; }
    std::uint8_t bits(std::int32_t i, std::int32_t j) const {
        return state_[static_cast<std::size_t>(i) * static_cast<std::size_t>(rows_) +
                      static_cast<std::size_t>(j)];
    }
    std::int32_t columns() const { return columns_; }
    std::int32_t rows() const { return rows_; }

    std::uint8_t& state(std::int32_t i, std::int32_t j) {
        return state_[static_cast<std::size_t>(i) * static_cast<std::size_t>(rows_) +
                      static_cast<std::size_t>(j)];
    }
    bool inside(std::int32_t i, std::int32_t j, bool regionOnly) const {
        return i >= 0 && j >= 0 && i < (regionOnly ? regionColumns_ : columns_) &&
               j < (regionOnly ? regionRows_ : rows_);
    }
    void SetState(std::int32_t i, std::int32_t j, State value) {
        std::uint8_t& cell = state(i, j);
        cell = static_cast<std::uint8_t>((cell & ~kStateMask) | value);
    }
    // Visits the cell (i, j) and opens the wall between it and its neighbour
    // in direction k.
    void Carve(std::int32_t i, std::int32_t j, int k) {
        SetState(i, j, Visited);
        state(i, j) |= static_cast<std::uint8_t>(k << kParentShift);
        if (k == 0)
            state(i - 1, j) |= kOpenRight;
        else if (k == 1)
            state(i, j - 1) |= kOpenDown;
        else if (k == 2)
            state(i, j) |= kOpenRight;
        else
            state(i, j) |= kOpenDown;
    }
    // The directions from (i, j) to lattice cells in the given state.
    int Neighbours(std::int32_t i, std::int32_t j, State wanted, bool regionOnly,
                   std::array<int, 4>& found) {
        int count = 0;
        for (int k = 0; k < 4; ++k) {
            const std::int32_t ni = i + kStepX[k];
            const std::int32_t nj = j + kStepY[k];
            if (inside(ni, nj, regionOnly) && (state(ni, nj) & kStateMask) == wanted)
                found[count++] = k;
        }
        return count;
    }

  private:
    std::int32_t columns_;
    std::int32_t rows_;
    std::int32_t regionColumns_;
    std::int32_t regionRows_;
    std::vector<std::uint8_t> state_;
};

struct Cell {
    std::int32_t i;
    std::int32_t j;
};

// Depth-first growth from the visited cell `root`: carve into a random
// unvisited neighbour, or step back to the cell this one was carved from when
// there is none, until the growth is back at the root with nowhere to go.
void Backtrack(Lattice& lattice, Cell root, bool regionOnly, SplitMix64& random) {
    std::array<int, 4> found{};
    Cell cell = root;
    for (;;) {
        const int count = lattice.Neighbours(cell.i, cell.j, Unvisited, regionOnly, found);
        if (count == 0) {
            if (cell.i == root.i && cell.j == root.j)
                return;
            const int back = lattice.bits(cell.i, cell.j) >> kParentShift;
            cell = {cell.i + kStepX[back], cell.j + kStepY[back]};
            continue;
        }
        const int k = found[random.Below(count)];
        cell = {cell.i + kStepX[k], cell.j + kStepY[k]};
        lattice.Carve(cell.i, cell.j, (k + 2) % 4);
    }
}

void RecursiveBacktracker(Lattice& lattice, SplitMix64& random) {
    lattice.SetState(0, 0, Visited);
    Backtrack(lattice, {0, 0}, true, random);
    // Every cell of the region may lead out of it.
    for (std::int32_t i = 0; i < lattice.columns(); ++i)
        for (std::int32_t j = 0; j < lattice.rows(); ++j)
            if (lattice.inside(i, j, true))
                Backtrack(lattice, {i, j}, false, random);
}

// Adds the unvisited neighbours of (i, j) to Prim's frontier.
void AddFrontier(Lattice& lattice, std::vector<Cell>& frontier, std::int32_t i, std::int32_t j,
                 bool regionOnly) {
    std::array<int, 4> found{};
    const int count = lattice.Neighbours(i, j, Unvisited, regionOnly, found);
    for (int n = 0; n < count; ++n) {
        const Cell next{i + kStepX[found[n]], j + kStepY[found[n]]};
        lattice.SetState(next.i, next.j, Frontier);
        frontier.push_back(next);
    }
}

// Prim's growth over cells: a random frontier cell joins a random visited
// neighbour and brings its own unvisited neighbours into the frontier.
void GrowPrim(Lattice& lattice, std::vector<Cell>& frontier, bool regionOnly, SplitMix64& random) {
    std::array<int, 4> found{};
    while (!frontier.empty()) {
        const std::size_t pick = random.Below(static_cast<std::uint32_t>(frontier.size()));
        const Cell cell = frontier[pick];
        frontier[pick] = frontier.back();
        frontier.pop_back();
        const int count = lattice.Neighbours(cell.i, cell.j, Visited, regionOnly, found);
        lattice.Carve(cell.i, cell.j, found[random.Below(count)]);
        AddFrontier(lattice, frontier, cell.i, cell.j, regionOnly);
    }
}

void RandomizedPrim(Lattice& lattice, SplitMix64& random) {
    std::vector<Cell> frontier;
    lattice.SetState(0, 0, Visited);
    AddFrontier(lattice, frontier, 0, 0, true);
    GrowPrim(lattice, frontier, true, random);
    for (std::int32_t i = 0; i < lattice.columns(); ++i)
        for (std::int32_t j = 0; j < lattice.rows(); ++j)
            if (lattice.inside(i, j, true))
                AddFrontier(lattice, frontier, i, j, false);
    GrowPrim(lattice, frontier, false, random);
}

// Writes the grown maze into the grid, column by column: cells on even
// columns and rows, the walls between them where the growth opened them or,
// with the given chance, where it did not, and walls elsewhere.
void WriteMaze(const Lattice& lattice, Grid& grid, int openingsPercent, SplitMix64& random) {
    const auto between = [&](bool opened, bool inside) {
        if (opened)
            return kPathway;
        return inside && openingsPercent > 0 && random.Percent(openingsPercent) ? kPathway : kWall;
    };
    for (std::int32_t x = 0; x < grid.columns(); ++x) {
        std::int32_t* column = grid[x];
        const std::int32_t i = x / 2;
        const bool inside = x % 2 == 0 || i + 1 < lattice.columns();
        for (std::int32_t y = 0; y < grid.rows(); ++y) {
            const std::int32_t j = y / 2;
            if (x % 2 == 0 && y % 2 == 0)
                column[y] = kPathway;
            else if (x % 2 == 0)
                column[y] = between(lattice.bits(i, j) & kOpenDown, j + 1 < lattice.rows());
            else if (y % 2 == 0)
                column[y] = between(lattice.bits(i, j) & kOpenRight, inside);
            else
                column[y] = kWall;
        }
    }
}

} // namespace

Grid Generate(const Settings& settings) {
    Grid grid(settings.columns, settings.rows);
    SplitMix64 random(settings.seed);
    if (settings.algorithm == Algorithm::RandomWalls) {
        for (std::int32_t x = 0; x < grid.columns(); ++x) {
            std::int32_t* column = grid[x];
            for (std::int32_t y = 0; y < grid.rows(); ++y)
                column[y] = random.Percent(settings.wallDensityPercent) ? kWall : kPathway;
        }
        return grid;
    }
    Lattice lattice(grid, settings);
    if (lattice.empty()) {
        for (std::int32_t x = 0; x < grid.columns(); ++x)
            std::fill_n(grid[x], grid.rows(), kWall);
        return grid;
    }
    if (settings.algorithm == Algorithm::RecursiveBacktracker)
        RecursiveBacktracker(lattice, random);
    else
        RandomizedPrim(lattice, random);
    WriteMaze(lattice, grid, settings.openingsPercent, random);
    return grid;
}

} // namespace MazeGenerator
