// SPDX-License-Identifier: MIT
#include "model/generator/Lattice.h"

#include <algorithm>
#include <limits>
#include <new>

namespace MazeGenerator {

// Sizes the lattice from the grid and starts with every wall closed. Seven grid columns give four
// cells, at 0, 2, 4 and 6, and a regionX of 4 covers three. The initialisers need the members'
// declared order: stride_ before size_, size_ before cells_.
Lattice::Lattice(const Grid& grid, std::int32_t regionX, std::int32_t regionY)
    : columns_(std::max((grid.columns() + 1) / 2, 0)), rows_(std::max((grid.rows() + 1) / 2, 0)),
      regionColumns_(std::clamp(regionX / 2 + 1, 1, std::max(columns_, 1))),
      regionRows_(std::clamp(regionY / 2 + 1, 1, std::max(rows_, 1))),
      stride_(static_cast<std::size_t>(rows_) + 2),
      size_((static_cast<std::size_t>(columns_) + 2) * stride_),
      step_{-static_cast<std::ptrdiff_t>(stride_), -1, static_cast<std::ptrdiff_t>(stride_), 1},
      cells_(size_, 0) {
    // The growths keep cell indices in 32-bit frontier entries.
    if (size_ > std::numeric_limits<std::uint32_t>::max())
        throw std::bad_alloc();
}

} // namespace MazeGenerator
