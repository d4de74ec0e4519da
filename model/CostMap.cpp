// SPDX-License-Identifier: MIT
#include "model/CostMap.h"

bool CostMap::Set(std::int32_t x, std::int32_t y, std::uint8_t cost) {
    if (!contains(x, y) || cost < kPlain || cost > kHighest)
        return false;
    if (cells_.empty()) {
        if (cost == kPlain)
            return true;
        cells_.assign(static_cast<std::size_t>(columns_) * static_cast<std::size_t>(rows_), kPlain);
    }
    std::uint8_t& cell = cells_[index(x, y)];
    raised_ += (cost != kPlain) - (cell != kPlain);
    cell = cost;
    // Back to all 1s, the memory goes, as if no cost had ever been set.
    if (raised_ == 0)
        std::vector<std::uint8_t>().swap(cells_);
    return true;
}

bool CostMap::operator==(const CostMap& other) const {
    if (columns_ != other.columns_ || rows_ != other.rows_ || raised_ != other.raised_)
        return false;
    return plain() || cells_ == other.cells_;
}
