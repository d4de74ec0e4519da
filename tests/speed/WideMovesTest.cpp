// SPDX-License-Identifier: MIT
#include "speed/WideMoves.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <numeric>

namespace {

// Copies `Bytes` into the middle of a guarded buffer, by the wide moves
// where the processor has them and by the portable path.
template <std::size_t Bytes>
ORVANTA_WIDE void CopyWide(unsigned char* to, const unsigned char* from) {
    MoveWide<Bytes>(to, from);
}

template <std::size_t Bytes> void ExpectExactCopy() {
    std::array<unsigned char, Bytes> from;
    std::iota(from.begin(), from.end(), static_cast<unsigned char>(1));
    for (const bool wide : {false, true}) {
        if (wide && !HasWideMoves())
            continue;
        std::array<unsigned char, Bytes + 64> to;
        to.fill(0xEE);
        if (wide)
            CopyWide<Bytes>(to.data() + 32, from.data());
        else
            MoveWide<Bytes>(to.data() + 32, from.data());
        EXPECT_TRUE(std::equal(from.begin(), from.end(), to.begin() + 32)) << Bytes;
        EXPECT_TRUE(std::all_of(to.begin(), to.begin() + 32, [](auto b) { return b == 0xEE; }))
            << Bytes << " wrote before";
        EXPECT_TRUE(std::all_of(to.end() - 32, to.end(), [](auto b) { return b == 0xEE; }))
            << Bytes << " wrote after";
    }
}

// Whole moves, one byte over, one short, and the tile lines the pictures copy.
TEST(WideMovesTest, CopiesExactlyTheBytesAskedFor) {
    ExpectExactCopy<32>();
    ExpectExactCopy<33>();
    ExpectExactCopy<63>();
    ExpectExactCopy<64>();
    ExpectExactCopy<90>();
    ExpectExactCopy<120>();
}

} // namespace
