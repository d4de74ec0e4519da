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

namespace {

// Column x of `count` rows of a row-major block into `column`; a fixed Count
// unrolls the loop.
template <std::int32_t Count = 0>
void ColumnFromRows(std::int32_t* column, const std::int32_t* rowMajor, std::size_t width,
                    std::int32_t count) {
    if constexpr (Count > 0) {
#pragma GCC unroll 16
        for (std::int32_t r = 0; r < Count; ++r)
            column[r] = rowMajor[r * width];
    } else {
        for (std::int32_t r = 0; r < count; ++r)
            column[r] = rowMajor[r * width];
    }
}

} // namespace

void Grid::WriteRows(std::int32_t firstRow, std::int32_t count, const std::int32_t* rowMajor) {
    const std::size_t width = static_cast<std::size_t>(columns_);
    // Full blocks of 16 rows, the usual case, fill a cache line of each column.
    if (count == 16) {
        for (std::int32_t x = 0; x < columns_; ++x)
            ColumnFromRows<16>((*this)[x] + firstRow, rowMajor + x, width, count);
        return;
    }
    for (std::int32_t x = 0; x < columns_; ++x)
        ColumnFromRows((*this)[x] + firstRow, rowMajor + x, width, count);
}
