// SPDX-License-Identifier: MIT
#pragma once

#include "model/Grid.h"
#include "model/generator/LatticeFields.h"

#include <array>
#include <cstddef>
#include <cstdint>

namespace MazeGenerator {

// The lattice of maze cells, at the even columns and rows of the grid, column
// first, framed by a border of cells so that every cell has four neighbours to
// test. Each cell keeps four bits: the walls to its right and below that the
// growth opened, and two that the growth may use for itself.
class Lattice {
  public:
    // The lattice for `grid`, with the search region from (0, 0) to the
    // grid's column `regionX` and row `regionY`. Throws std::bad_alloc when
    // it has too many cells for 32-bit frontier entries or cannot be
    // allocated.
    Lattice(const Grid& grid, std::int32_t regionX, std::int32_t regionY);

    // True when the grid has no room for a single maze cell.
    bool empty() const { return columns_ == 0 || rows_ == 0; }
    std::int32_t columns() const { return columns_; }
    std::int32_t rows() const { return rows_; }
    // The number of lattice columns and rows inside the search region.
    std::int32_t regionColumns() const { return regionColumns_; }
    std::int32_t regionRows() const { return regionRows_; }
    // The number of cells, the border included.
    std::size_t size() const { return size_; }
    // Where the cell of lattice column i and row j is kept.
    std::size_t Index(std::int32_t i, std::int32_t j) const {
        return (static_cast<std::size_t>(i) + 1) * stride_ + static_cast<std::size_t>(j) + 1;
    }
    // What to add to an index to reach the neighbour in direction k.
    std::ptrdiff_t step(unsigned k) const { return step_[k]; }

    // The fields of the four neighbours of `at`, in the order of the
    // directions from the lowest.
    template <unsigned Width>
    unsigned Around(const LatticeFields<Width>& fields, std::size_t at) const {
        const unsigned column = fields.Three(at);
        return fields[at + step_[0]] | (column & LatticeFields<Width>::kMask) << Width |
               fields[at + step_[2]] << 2 * Width | (column >> 2 * Width) << 3 * Width;
    }
    // Sets the cells' fields inside the search region to `inside`, the
    // others' to `outside`; the border's fields stay as they are.
    template <unsigned Width>
    void MarkRegion(LatticeFields<Width>& fields, unsigned inside, unsigned outside,
                    unsigned mask = LatticeFields<Width>::kMask) const {
        for (std::int32_t i = 0; i < columns_; ++i) {
            const std::int32_t split = i < regionColumns_ ? regionRows_ : 0;
            fields.Assign(Index(i, 0), Index(i, split), inside, mask);
            fields.Assign(Index(i, split), Index(i, rows_), outside, mask);
        }
    }
    // Sets the bits `mask` of the border's fields to those of `border`, and
    // the cells' to 0.
    template <unsigned Width>
    void Frame(LatticeFields<Width>& fields, unsigned border, unsigned mask) const {
        fields.Assign(0, size_, border, mask);
        for (std::int32_t i = 0; i < columns_; ++i)
            fields.Assign(Index(i, 0), Index(i, rows_), 0, mask);
    }
    // Opens the wall between `at` and its neighbour in direction k.
    void Open(std::size_t at, unsigned k) {
        const std::size_t owner = k < 2 ? at + step_[k] : at;
        cells_.Add(owner, 1 + (k & 1));
    }
    // Bit 0: the wall to the right of (i, j) is open; bit 1: the one below.
    unsigned Opened(std::size_t at) const { return cells_[at] & 3; }
    // Every cell's four bits, for a growth that keeps its own two in them.
    LatticeFields<4>& cells() { return cells_; }

  private:
    std::int32_t columns_;
    std::int32_t rows_;
    std::int32_t regionColumns_;
    std::int32_t regionRows_;
    std::size_t stride_;
    std::size_t size_;
    std::array<std::ptrdiff_t, 4> step_;
    LatticeFields<4> cells_;
};

} // namespace MazeGenerator
