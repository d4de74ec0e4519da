// SPDX-License-Identifier: MIT
#pragma once

#include "speed/ZeroedAllocator.h"

#include <cstddef>
#include <cstdint>
#include <vector>

// A maze grid: `columns` columns of `rows` signed cells, addressed
// grid[x][y] (column first). Every cell starts at 0.
class Grid {
  public:
    Grid() = default;
    // Throws std::bad_alloc when the cells cannot be allocated.
    Grid(std::int32_t columns, std::int32_t rows);
    Grid(const Grid&) = default;
    Grid& operator=(const Grid&) = default;
    // A grid moved from is left empty, its sizes 0 like its cells.
    Grid(Grid&& other) noexcept;
    Grid& operator=(Grid&& other) noexcept;

    std::int32_t* operator[](std::int32_t x) { return cells_.data() + index(x); }
    const std::int32_t* operator[](std::int32_t x) const { return cells_.data() + index(x); }

    std::int32_t columns() const { return columns_; }
    std::int32_t rows() const { return rows_; }
    // True when (x, y) is a cell of the grid.
    bool contains(std::int32_t x, std::int32_t y) const {
        return x >= 0 && y >= 0 && x < columns_ && y < rows_;
    }

    // Block copies between the grid and row-major buffers of `count` rows of
    // columns() cells from row `firstRow` on: files hold a maze row by row,
    // and moving whole blocks keeps the column-first grid cache-friendly.
    void ReadRows(std::int32_t firstRow, std::int32_t count, std::int32_t* rowMajor) const;
    void WriteRows(std::int32_t firstRow, std::int32_t count, const std::int32_t* rowMajor);

    // A copy of the top-left `columns` x `rows` cells, clipped to the grid.
    Grid Corner(std::int32_t columns, std::int32_t rows) const;
    // Makes this grid such a corner of `from`: in the cells it has when its
    // size stays, as for a record made again after every search.
    void CopyCorner(const Grid& from, std::int32_t columns, std::int32_t rows);

    bool operator==(const Grid&) const = default;

  private:
    std::size_t index(std::int32_t x) const {
        return static_cast<std::size_t>(x) * static_cast<std::size_t>(rows_);
    }

    std::int32_t columns_ = 0;
    std::int32_t rows_ = 0;
    std::vector<std::int32_t, ZeroedAllocator<std::int32_t>> cells_;
};
