// SPDX-License-Identifier: MIT
#include "model/Grid.h"

#include <algorithm>
#include <limits>
#include <new>
#include <utility>

namespace {

// The number of cells. Where size_t has 32 bits (WebAssembly), 2^30 x 2^30
// would wrap round to a small count and be allocated: the product is
// checked in 64 bits, and a count beyond size_t cannot be had. Negative
// sizes go on to the vector, which refuses them.
std::size_t CellCount(std::int32_t columns, std::int32_t rows) {
    const std::uint64_t count = static_cast<std::uint64_t>(std::max(columns, 0)) *
                                static_cast<std::uint64_t>(std::max(rows, 0));
    if (count > std::numeric_limits<std::size_t>::max())
        throw std::bad_alloc();
    return static_cast<std::size_t>(columns) * static_cast<std::size_t>(rows);
}

// Copies `count` cells from `from` to `to`, stepping `fromStep` and `toStep`
// cells: one column of a block of rows, from the grid to a row-major buffer
// or back. With a fixed Count the compiler unrolls the loop.
template <std::int32_t Count = 0>
void CopyColumn(std::int32_t* to, std::size_t toStep, const std::int32_t* from,
                std::size_t fromStep, std::int32_t count) {
    if constexpr (Count > 0) {
#pragma GCC unroll 16
        for (std::int32_t r = 0; r < Count; ++r)
            to[r * toStep] = from[r * fromStep];
    } else {
        for (std::int32_t r = 0; r < count; ++r)
            to[r * toStep] = from[r * fromStep];
    }
}

// Runs copy(x) for every column. Blocks of 16 rows, the usual case because
// 16 cells are one cache line of a column, use the unrolled CopyColumn<16>.
template <typename Copy> void EachColumn(std::int32_t columns, std::int32_t count, Copy copy) {
    for (std::int32_t x = 0; x < columns; ++x) {
        if (count == 16)
            copy(x, &CopyColumn<16>);
        else
            copy(x, &CopyColumn<>);
    }
}

} // namespace

Grid::Grid(std::int32_t columns, std::int32_t rows)
    : columns_(columns), rows_(rows), cells_(CellCount(columns, rows)) {}

Grid::Grid(Grid&& other) noexcept
    : columns_(std::exchange(other.columns_, 0)), rows_(std::exchange(other.rows_, 0)),
      cells_(std::move(other.cells_)) {}

Grid& Grid::operator=(Grid&& other) noexcept {
    columns_ = std::exchange(other.columns_, 0);
    rows_ = std::exchange(other.rows_, 0);
    cells_ = std::exchange(other.cells_, {});
    return *this;
}

void Grid::ReadRows(std::int32_t firstRow, std::int32_t count, std::int32_t* rowMajor) const {
    const std::size_t width = static_cast<std::size_t>(columns_);
    EachColumn(columns_, count, [&](std::int32_t x, auto copyColumn) {
        copyColumn(rowMajor + x, width, (*this)[x] + firstRow, 1, count);
    });
}

void Grid::WriteRows(std::int32_t firstRow, std::int32_t count, const std::int32_t* rowMajor) {
    const std::size_t width = static_cast<std::size_t>(columns_);
    EachColumn(columns_, count, [&](std::int32_t x, auto copyColumn) {
        copyColumn((*this)[x] + firstRow, 1, rowMajor + x, width, count);
    });
}

Grid Grid::Corner(std::int32_t columns, std::int32_t rows) const {
    Grid corner;
    corner.CopyCorner(*this, columns, rows);
    return corner;
}

void Grid::CopyCorner(const Grid& from, std::int32_t columns, std::int32_t rows) {
    columns = std::clamp(columns, 0, from.columns_);
    rows = std::clamp(rows, 0, from.rows_);
    if (columns != columns_ || rows != rows_)
        *this = Grid(columns, rows);
    for (std::int32_t x = 0; x < columns; ++x)
        std::copy_n(from[x], rows, (*this)[x]);
}
