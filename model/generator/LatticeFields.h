// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace MazeGenerator {

// `Width` bits of each cell of the lattice, one byte per cell. Packing the
// fields into words kept more of a large lattice in the caches, but the extra
// shifts cost as much time as that saved.
template <unsigned Width> class LatticeFields {
  public:
    static constexpr unsigned kMask = (1U << Width) - 1;

    LatticeFields(std::size_t count, unsigned value)
        : cells_(count, static_cast<std::uint8_t>(value)) {}

    unsigned operator[](std::size_t at) const { return cells_[at]; }
    // Sets the bits of `value` in the field at `at`, keeping the others.
    void Add(std::size_t at, unsigned value) { cells_[at] |= value; }
    // The fields of at - 1, at and at + 1, in this order from the lowest.
    unsigned Three(std::size_t at) const {
        return cells_[at - 1] | unsigned{cells_[at]} << Width |
               unsigned{cells_[at + 1]} << 2 * Width;
    }
    // Sets the bits `mask` of the fields from `begin` up to `end` to those
    // of `value`.
    void Assign(std::size_t begin, std::size_t end, unsigned value, unsigned mask = kMask) {
        for (std::size_t at = begin; at < end; ++at)
            cells_[at] = static_cast<std::uint8_t>((cells_[at] & ~mask) | (value & mask));
    }

  private:
    std::vector<std::uint8_t> cells_;
};

// One bit per cell, such as whether the growth has visited it.
using LatticeBits = LatticeFields<1>;

} // namespace MazeGenerator
