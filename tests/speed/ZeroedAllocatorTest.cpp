// SPDX-License-Identifier: MIT
#include "speed/ZeroedAllocator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

namespace {

using Cells = std::vector<std::int32_t, ZeroedAllocator<std::int32_t>>;

// Blocks from the heap and, from 4 MiB on, straight from the system: every
// element reads zero, also after the memory of an earlier block was written
// and given back.
TEST(ZeroedAllocatorTest, FreshElementsReadZero) {
    for (const std::size_t count :
         {std::size_t{1}, std::size_t{1000}, (std::size_t{4} << 20) / 4 - 1,
          (std::size_t{4} << 20) / 4, std::size_t{3} << 20}) {
        for (int round = 0; round < 2; ++round) {
            Cells cells(count);
            EXPECT_TRUE(std::all_of(cells.begin(), cells.end(), [](auto c) { return c == 0; }))
                << count << " round " << round;
            std::fill(cells.begin(), cells.end(), -1);
        }
    }
}

TEST(ZeroedAllocatorTest, ElementsGivenAValueKeepIt) {
    const Cells cells(5000, 7);
    EXPECT_TRUE(std::all_of(cells.begin(), cells.end(), [](auto c) { return c == 7; }));
    Cells copy = cells;
    copy.push_back(8);
    EXPECT_EQ(copy.front(), 7);
    EXPECT_EQ(copy.back(), 8);
}

} // namespace
