// SPDX-License-Identifier: MIT
#include "model/generator/WriteMaze.h"

#include <algorithm>
#include <cstdint>

namespace MazeGenerator {
namespace {

constexpr std::int32_t kWall = 1;
constexpr std::int32_t kPathway = 0;

// Chances in percent, each decided by 16 bits of the generator's numbers, so
// that one number serves four walls: the grid is written with one chance for
// every wall between two cells.
class Chances {
  public:
    Chances(SplitMix64& random, int percent)
        : random_(random),
          threshold_(static_cast<std::uint32_t>((std::clamp(percent, 0, 100) * 65536 + 50) / 100)) {
    }

    // 1 with the chance, else 0.
    std::int32_t Draw() {
        if (left_ == 0) {
            bits_ = random_.Next();
            left_ = 4;
        }
        --left_;
        const auto quarter = static_cast<std::uint32_t>(bits_ & 0xFFFF);
        bits_ >>= 16;
        return quarter < threshold_;
    }

  private:
    SplitMix64& random_;
    std::uint32_t threshold_;
    std::uint64_t bits_ = 0;
    int left_ = 0;
};

} // namespace

// The grid is written column by column, because its columns lie in memory one
// after another.
void WriteMaze(const Lattice& lattice, Grid& grid, int openingsPercent, SplitMix64& random) {
    Chances chances(random, openingsPercent);
    const bool openings = openingsPercent > 0;
    const std::int32_t rows = grid.rows();
    // Pairs of rows (2j, 2j + 1) that are whole, and the walls below them
    // that lie between two cells.
    const std::int32_t pairs = rows / 2;
    const std::int32_t inner = lattice.rows() - 1;
    for (std::int32_t x = 0; x < grid.columns(); ++x) {
        std::int32_t* column = grid[x];
        const std::int32_t i = x / 2;
        if (x % 2 == 0) {
            for (std::int32_t j = 0; j < pairs; ++j) {
                std::int32_t open = lattice.Opened(lattice.Index(i, j)) >> 1;
                if (openings && j < inner)
                    open |= chances.Draw();
                column[2 * j] = kPathway;
                column[2 * j + 1] = open ^ 1;
            }
            if (rows % 2 != 0)
                column[rows - 1] = kPathway;
        } else if (i + 1 < lattice.columns()) {
            for (std::int32_t j = 0; j < pairs; ++j) {
                std::int32_t open = lattice.Opened(lattice.Index(i, j)) & 1;
                if (openings)
                    open |= chances.Draw();
                column[2 * j] = open ^ 1;
                column[2 * j + 1] = kWall;
            }
            if (rows % 2 != 0) {
                std::int32_t open = lattice.Opened(lattice.Index(i, pairs)) & 1;
                if (openings)
                    open |= chances.Draw();
                column[rows - 1] = open ^ 1;
            }
        } else {
            std::fill_n(column, rows, kWall);
        }
    }
}

} // namespace MazeGenerator
