// SPDX-License-Identifier: MIT
#include "model/search/SearchArea.h"

#include "model/CostMap.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <stdexcept>

namespace {

// Rings of blocked cells around the area: a start beside the area lies in
// the inner one, and the outer one holds its neighbours.
constexpr std::int32_t kFrame = 2;

} // namespace

// Lays the area out column by column in one flat array inside a blocked frame, so a neighbour is a
// fixed offset away and the frame stops a search at the edge. An area of 3 columns and 4 rows has
// stride 8 and width 7, 56 entries in all, and cell (1, 2) lies at 3 * 8 + 4 = 28.
SearchArea::SearchArea(const Grid& map, Region region, std::int32_t regionX, std::int32_t regionY,
                       Cell start, Cell destination, Content content)
    : map_(map), region_(region), regionX_(regionX), regionY_(regionY), columns_(map.columns()),
      rows_(map.rows()), startCell_(start), destinationCell_(destination) {
    if (region == Region::Search) {
        // regionX and regionY are the last column and row included, hence the + 1; a negative
        // region gives an empty area.
        columns_ = std::clamp(regionX + 1, 0, columns_);
        rows_ = std::clamp(regionY + 1, 0, rows_);
    }
    stride_ = static_cast<std::size_t>(rows_) + 2 * kFrame;
    const std::size_t width = static_cast<std::size_t>(columns_) + 2 * kFrame;
    // Dividing the limit keeps the check itself from overflowing, as multiplying width by stride_
    // first could.
    if (width > std::numeric_limits<Index>::max() / stride_)
        throw std::length_error("The maze has too many cells to search as a whole.");
    size_ = width * stride_;
    // This is 2^64 / stride_ rounded up: CellOf multiplies by it and takes the high 64 bits in
    // place of a division.
    reciprocal_ = std::numeric_limits<std::uint64_t>::max() / stride_ + 1;
    const auto step = static_cast<std::ptrdiff_t>(stride_);
    // Direction order: x - 1, y - 1, x + 1, y + 1.
    offsets_ = {-step, -1, step, 1};

    const bool beside = start.x >= -1 && start.y >= -1 && start.x <= columns_ && start.y <= rows_;
    // A start farther out has no neighbour in the area: the corner of the
    // inner ring, which touches no cell of the area, stands for it.
    start_ = IndexOf(beside ? start : Cell{-1, -1});
    // Equality with the start is tested first, so a start outside the area still counts as its own
    // destination.
    destination_ = destination == start  ? start_
                   : Inside(destination) ? IndexOf(destination)
                                         : kNone;
    if (content == Content::PlacesOnly)
        return;

    // The array starts uninitialised; the frame columns below and the loop over the inner columns
    // together write every byte.
    states_.reset(new std::uint8_t[size_]);
    std::uint8_t* states = states_.get();
    std::memset(states, kBlocked, kFrame * stride_);
    std::memset(states + (kFrame + columns_) * stride_, kBlocked, kFrame * stride_);
    for (std::int32_t x = 0; x < columns_; ++x) {
        std::uint8_t* column = states + (x + kFrame) * stride_;
        std::memset(column, kBlocked, kFrame);
        std::memset(column + kFrame + rows_, kBlocked, kFrame);
        const std::int32_t* cells = map[x];
        std::size_t free = 0;
        for (std::int32_t y = 0; y < rows_; ++y) {
            column[kFrame + y] = cells[y] == 0 ? kFree : kBlocked;
            free += cells[y] == 0;
        }
        // Counts the open cells of the area only; a start lying in the frame is not included.
        enterable_ += free;
    }
}

Cell SearchArea::CellOf(Index index) const {
    if (index == start_)
        return startCell_;
#ifdef __SIZEOF_INT128__
    const auto x =
        static_cast<std::size_t>((static_cast<unsigned __int128>(index) * reciprocal_) >> 64);
#else
    const std::size_t x = index / stride_;
#endif
    const std::size_t y = index - x * stride_;
    return {static_cast<std::int32_t>(x) - kFrame, static_cast<std::int32_t>(y) - kFrame};
}

Outcome SearchArea::Refusal(Cell cell) const {
    // The grid is tested before the region, so a cell beyond both is reported as outside the grid.
    if (!map_.contains(cell.x, cell.y))
        return Outcome::OutsideGrid;
    if (region_ == Region::Search && (cell.x > regionX_ || cell.y > regionY_))
        return Outcome::OutsideRegion;
    return Outcome::Wall;
}

bool SearchArea::plainCosts() const {
    return !costs_ || costs_->plain();
}

std::unique_ptr<std::uint8_t[]> SearchArea::Costs() const {
    std::unique_ptr<std::uint8_t[]> costs(new std::uint8_t[size_]);
    // Plain cost goes everywhere first, so the frame and any cells beyond a smaller cost map keep
    // it.
    std::memset(costs.get(), CostMap::kPlain, size_);
    if (plainCosts())
        return costs;
    const std::int32_t columns = std::min(columns_, costs_->columns());
    const std::int32_t rows = std::min(rows_, costs_->rows());
    for (std::int32_t x = 0; x < columns; ++x) {
        // The same frame offset as in the states, so one index serves both arrays.
        std::uint8_t* column = costs.get() + (x + kFrame) * stride_ + kFrame;
        for (std::int32_t y = 0; y < rows; ++y)
            column[y] = costs_->Cost(x, y);
    }
    return costs;
}
