// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// The cost of entering each cell of a map, 1 to 9, kept beside the map's own
// values so that those keep their meaning (0 pathway, 1 wall, others blocked).
// A cost only matters on a pathway. While every cell costs 1 the map holds no
// memory: mazes without costs, the common case, pay nothing for them.
class CostMap {
  public:
    static constexpr std::uint8_t kPlain = 1;
    static constexpr std::uint8_t kHighest = 9;

    // A map of no cells: it stands for plain costs of any size.
    CostMap() = default;
    // `columns` x `rows` cells, each costing 1.
    CostMap(std::int32_t columns, std::int32_t rows) : columns_(columns), rows_(rows) {}

    std::int32_t columns() const { return columns_; }
    std::int32_t rows() const { return rows_; }
    bool contains(std::int32_t x, std::int32_t y) const {
        return x >= 0 && y >= 0 && x < columns_ && y < rows_;
    }

    // The cost of entering (x, y), a cell of the map.
    std::uint8_t Cost(std::int32_t x, std::int32_t y) const {
        return cells_.empty() ? kPlain : cells_[index(x, y)];
    }
    // Gives (x, y) that cost; false, changing nothing, for a cell outside the
    // map or a cost outside 1 to 9. Throws std::bad_alloc when the first cost
    // above 1 cannot get its memory.
    bool Set(std::int32_t x, std::int32_t y, std::uint8_t cost);
    // True while every cell costs 1.
    bool plain() const { return raised_ == 0; }
    // Same sizes and costs; a plain map equals any other plain one of its size.
    bool operator==(const CostMap& other) const;

    // What the costs hold, in bytes.
    std::size_t Bytes() const { return cells_.capacity(); }

  private:
    std::size_t index(std::int32_t x, std::int32_t y) const {
        return static_cast<std::size_t>(x) * static_cast<std::size_t>(rows_) +
               static_cast<std::size_t>(y);
    }

    std::int32_t columns_ = 0;
    std::int32_t rows_ = 0;
    // Column-first like the map; empty while every cell costs 1.
    std::vector<std::uint8_t> cells_;
    // Cells costing more than 1.
    std::int64_t raised_ = 0;
};
