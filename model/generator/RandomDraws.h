// SPDX-License-Identifier: MIT
#pragma once

#include "model/SplitMix64.h"

#include <array>
#include <cstdint>

namespace MazeGenerator {

// Directions on the lattice are numbered 0 left, 1 up, 2 right, 3 down, and a
// set of them is a 4-bit mask. kPick[mask][byte] is one direction of the mask,
// chosen by a random byte so that each direction is about equally likely (the
// bias of 1 in 256 does not matter for mazes). The growth picks a direction at
// every cell, and one table read there is faster than counting the mask,
// multiplying and reading a second table.
inline constexpr std::array<std::array<std::uint8_t, 256>, 16> kPick = [] {
    std::array<std::array<std::uint8_t, 256>, 16> pick{};
    for (unsigned mask = 1; mask < 16; ++mask) {
        std::array<std::uint8_t, 4> directions{};
        unsigned count = 0;
        for (std::uint8_t k = 0; k < 4; ++k)
            if (mask >> k & 1)
                directions[count++] = k;
        for (unsigned byte = 0; byte < 256; ++byte)
            pick[mask][byte] = directions[byte * count >> 8];
    }
    return pick;
}();

// Random numbers for the growing algorithms: whole 64-bit numbers, and single
// bytes cut eight at a time from one number so that picking a direction costs
// an eighth of a number. The order in which they are drawn decides a seed's
// maze.
class RandomDraws {
  public:
    explicit RandomDraws(SplitMix64& random) : random_(random) {}

    unsigned Byte() {
        if (left_ == 0) {
            bits_ = random_.Next();
            left_ = 8;
        }
        --left_;
        const auto byte = static_cast<unsigned>(bits_ & 0xFF);
        bits_ >>= 8;
        return byte;
    }
    std::uint64_t Next() { return random_.Next(); }

  private:
    SplitMix64& random_;
    std::uint64_t bits_ = 0;
    int left_ = 0;
};

} // namespace MazeGenerator
