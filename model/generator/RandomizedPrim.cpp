// SPDX-License-Identifier: MIT
#include "model/generator/RandomizedPrim.h"

#include "model/generator/LatticeFields.h"
#include "speed/UninitializedArray.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>

namespace MazeGenerator {
namespace {

// Prim's growth keeps two bits in each cell of the lattice, next to its
// walls so that one read gives both: visited, and seen (visited or in the
// frontier). The border is marked seen only, so that it never joins the
// frontier. The frontier has room for every cell and four more.
class Prim {
  public:
    explicit Prim(Lattice& lattice)
        : lattice_(lattice), cells_(lattice.cells()),
          frontier_(UninitializedArray<std::uint32_t>(lattice.size() + 4)) {
        lattice_.Frame(cells_, kSeen, kVisited | kSeen);
    }

    void Grow(RandomDraws& draws) {
        // First the growth stays inside the search region, every cell outside
        // it counted as seen, so that the region alone holds a perfect maze.
        const std::size_t root = lattice_.Index(0, 0);
        lattice_.MarkRegion(cells_, 0, kSeen, kSeen);
        cells_.Add(root, kVisited | kSeen);
        AddFrontier(root);
        GrowFrontier(draws);
        // Then the cells outside are unseen again, and the neighbours of
        // every cell of the region start the frontier out into the rest.
        lattice_.MarkRegion(cells_, kVisited | kSeen, 0, kVisited | kSeen);
        for (std::int32_t i = 0; i < lattice_.regionColumns(); ++i)
            for (std::int32_t j = 0; j < lattice_.regionRows(); ++j)
                AddFrontier(lattice_.Index(i, j));
        GrowFrontier(draws);
    }

  private:
    static constexpr unsigned kVisited = 4;
    static constexpr unsigned kSeen = 8;

    // The directions whose fields in `around` have the bit `bit` set.
    static unsigned Having(unsigned around, unsigned bit) {
        const unsigned at = around >> bit & 0x1111;
        return (at | at >> 3 | at >> 6 | at >> 9) & 15;
    }

    // Adds the unseen neighbours of `at` to the frontier, given the fields
    // `around` it, and marks them seen. Every neighbour is written to the
    // frontier's end and the size grows only for the unseen ones, because a
    // branch per neighbour would be mispredicted half the time. Works on
    // local copies, which the compiler keeps in registers.
    static std::size_t AddFrontier(LatticeFields<4>& cells, std::uint32_t* frontier,
                                   std::size_t size, std::size_t at, unsigned around,
                                   std::ptrdiff_t across) {
        const unsigned fresh = ~Having(around, 3) & 15;
        const std::array<std::size_t, 4> next{at - across, at - 1, at + across, at + 1};
        for (unsigned k = 0; k < 4; ++k) {
            cells.Add(next[k], kSeen);
            frontier[size] = static_cast<std::uint32_t>(next[k]);
            size += fresh >> k & 1;
        }
        return size;
    }
    void AddFrontier(std::size_t at) {
        size_ = AddFrontier(cells_, frontier_.get(), size_, at, lattice_.Around(cells_, at),
                            lattice_.step(2));
    }

    // A random frontier cell joins a random visited neighbour and brings its
    // own unseen neighbours into the frontier.
    void GrowFrontier(RandomDraws& draws) {
        std::uint32_t* const frontier = frontier_.get();
        const std::ptrdiff_t across = lattice_.step(2);
        std::size_t size = size_;
        // A pick is below the size by a product and a shift instead of a
        // division (the slight bias does not matter for mazes). Each is drawn
        // a step early, before the previous pick's direction: that order of
        // draws is what makes a seed's maze.
        std::uint64_t draw = draws.Next();
        while (size != 0) {
            const std::size_t pick = ((draw >> 32) * size) >> 32;
            const std::size_t at = frontier[pick];
            frontier[pick] = frontier[--size];
            draw = draws.Next();
            const unsigned around = lattice_.Around(cells_, at);
            lattice_.Open(at, kPick[Having(around, 2)][draws.Byte()]);
            cells_.Add(at, kVisited);
            size = AddFrontier(cells_, frontier, size, at, around, across);
        }
        size_ = size;
    }

    Lattice& lattice_;
    LatticeFields<4>& cells_;
    std::unique_ptr<std::uint32_t[]> frontier_;
    std::size_t size_ = 0;
};

} // namespace

void RandomizedPrim(Lattice& lattice, RandomDraws& draws) {
    Prim(lattice).Grow(draws);
}

} // namespace MazeGenerator
