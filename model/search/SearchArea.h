// SPDX-License-Identifier: MIT
#pragma once

#include "model/Cell.h"
#include "model/Grid.h"
#include "model/search/Algorithm.h"
#include "model/search/StepCodes.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

class CostMap;

// The cells one search may enter, one byte each, in the map's column-first
// order and framed by two rings of blocked cells, so that a search tests a
// neighbour with one load and no bounds check. A start beside the area lies
// in the inner ring; a start farther out gets a slot in that ring with no
// way in. The search owns the bytes: each gives them its own meaning beyond
// kFree and kBlocked.
class SearchArea {
  public:
    using Index = std::uint32_t;
    static constexpr Index kNone = 0xffffffffu;
    static constexpr std::uint8_t kFree = 0;
    static constexpr std::uint8_t kBlocked = 1;
    // What an area holds: the state of each cell, for a search that runs on
    // them, or only the cells' places, for a search that keeps a grid of
    // its own and names its cells to a recorder through the area (the
    // program's search). Places alone cost no memory and no pass over the
    // map, which a search recorded after every click would pay each time.
    enum class Content { States, PlacesOnly };

    // The pathways of `map` within the grid and, for Region::Search, within
    // columns 0..regionX and rows 0..regionY. Throws std::length_error when
    // the area has more cells than an Index can count. With
    // Content::PlacesOnly, states() is null and enterable() 0.
    SearchArea(const Grid& map, Region region, std::int32_t regionX, std::int32_t regionY,
               Cell start, Cell destination, Content content = Content::States);

    // Columns and rows of the area, from (0, 0).
    std::int32_t columns() const { return columns_; }
    std::int32_t rows() const { return rows_; }
    bool Inside(Cell cell) const {
        return cell.x >= 0 && cell.y >= 0 && cell.x < columns_ && cell.y < rows_;
    }
    // Pathway cells within the area.
    std::size_t enterable() const { return enterable_; }

    std::uint8_t* states() { return states_.get(); }
    std::size_t size() const { return size_; }
    // Index steps to the neighbours in the direction table's order.
    const std::array<std::ptrdiff_t, 4>& offsets() const { return offsets_; }

    Index start() const { return start_; }
    // kNone when the destination lies beyond the area.
    Index destination() const { return destination_; }
    Cell startCell() const { return startCell_; }
    Cell destinationCell() const { return destinationCell_; }

    // For cells within the area and its inner ring.
    Index IndexOf(Cell cell) const {
        return static_cast<Index>(static_cast<std::size_t>(cell.x + 2) * stride_ +
                                  static_cast<std::size_t>(cell.y + 2));
    }
    Cell CellOf(Index index) const;

    // The cells from the root to `end`, following `step(index)`: the
    // direction in which each cell was reached, or -1 at the root.
    template <typename StepTo> std::vector<Cell> Trace(Index end, StepTo step) const {
        std::size_t points = 1;
        for (Index at = end; step(at) >= 0; at -= offsets_[step(at)])
            ++points;
        std::vector<Cell> path(points);
        Index at = end;
        for (std::size_t i = points; i-- > 0;) {
            path[i] = CellOf(at);
            if (i > 0)
                at -= offsets_[step(at)];
        }
        return path;
    }

    // Why a search may not enter `cell`, which it does not find free: the
    // grid's edge, the region's, or a wall.
    Outcome Refusal(Cell cell) const;

    // The costs of entering the map's cells (of the map's size), for the
    // searches that weigh them; none, the default, when every cell costs 1.
    void UseCosts(const CostMap* costs) { costs_ = costs; }
    // Every cell costs 1.
    bool plainCosts() const;
    // The cost of entering each cell, by index, 1 to 9: a copy laid out as
    // the states are, so that a search reads a neighbour's cost with one
    // load. The frame and any cell beyond the costs' map cost 1.
    std::unique_ptr<std::uint8_t[]> Costs() const;

  private:
    const Grid& map_;
    Region region_;
    std::int32_t regionX_;
    std::int32_t regionY_;
    std::int32_t columns_;
    std::int32_t rows_;
    std::size_t stride_;
    // ceil(2^64 / stride_): CellOf divides by the stride with one multiply.
    std::uint64_t reciprocal_;
    std::array<std::ptrdiff_t, 4> offsets_;
    std::size_t size_;
    // Left uninitialised by the allocation: the constructor writes each byte once.
    std::unique_ptr<std::uint8_t[]> states_;
    std::size_t enterable_ = 0;
    const CostMap* costs_ = nullptr;
    Cell startCell_;
    Cell destinationCell_;
    Index start_;
    Index destination_;
};
