// SPDX-License-Identifier: MIT
#include "model/Grid.h"

Grid::Grid(std::int32_t columns, std::int32_t rows)
    : columns_(columns), rows_(rows),
      cells_(static_cast<std::size_t>(columns) * static_cast<std::size_t>(rows)) {}

void Grid::ReadRows(std::int32_t firstRow, std::int32_t count, std::int32_t* rowMajor) const {
    const std::size_t width = static_cast<std::size_t>(columns_);
    for (std::int32_t x = 0; x < columns_; ++x) {
        const std::int32_t* column = (*this)[x] + firstRow;
        for (std::int32_t r = 0; r < count; ++r)
            rowMajor[r * width + x] = column[r];
    }
}

void Grid::WriteRows(std::int32_t firstRow, std::int32_t count, const std::int32_t* rowMajor) {
    const std::size_t width = static_cast<std::size_t>(columns_);
    for (std::int32_t x = 0; x < columns_; ++x) {
        std::int32_t* column = (*this)[x] + firstRow;
        for (std::int32_t r = 0; r < count; ++r)
            column[r] = rowMajor[r * width + x];
    }
}
