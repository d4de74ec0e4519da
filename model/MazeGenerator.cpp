#include "model/MazeGenerator.h"

#include "model/SplitMix64.h"

#include <algorithm>
#include <array>
#include <limits>
#include <memory>
#include <new>
#include <vector>

namespace MazeGenerator {
namespace {

constexpr std::int32_t kWall = 1;
constexpr std::int32_t kPathway = 0;

// Directions: 0 left, 1 up, 2 right, 3 down; a set of them is a 4-bit mask.
// kPick[mask][byte] is a direction of the mask, each about as likely for a
// random byte (the bias of 1 in 256 does not matter for mazes): one table
// read on the growth's path from cell to cell instead of a count, a product
// and a second read.
constexpr std::array<std::array<std::uint8_t, 256>, 16> kPick = [] {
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

// Random bytes, eight from each of the generator's numbers, and numbers below
// a bound from the generator's high 32 bits, by a product and a shift instead
// of a division (the slight bias does not matter for mazes).
class Draws {
  public:
    explicit Draws(SplitMix64& random) : random_(random) {}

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
    std::uint32_t Below(std::uint32_t bound) {
        return static_cast<std::uint32_t>(((random_.Next() >> 32) * bound) >> 32);
    }

  private:
    SplitMix64& random_;
    std::uint64_t bits_ = 0;
    int left_ = 0;
};

// One bit per lattice cell: the growth tests four neighbours per step, and
// bits keep a large lattice inside the processor's caches. Kept in bytes so
// that a cell and its neighbours above and below come in one 16-bit read.
class Bits {
  public:
    Bits(std::size_t count, bool value) : bytes_(count / 8 + 2, value ? 0xFF : 0) {}

    bool operator[](std::size_t at) const { return bytes_[at >> 3] >> (at & 7) & 1; }
    void Set(std::size_t at) { bytes_[at >> 3] |= static_cast<std::uint8_t>(1U << (at & 7)); }
    // The bits of at - 1, at and at + 1, in this order from the lowest.
    unsigned Three(std::size_t at) const {
        const std::size_t first = at - 1;
        const unsigned pair = bytes_[first >> 3] | bytes_[(first >> 3) + 1] << 8;
        return pair >> (first & 7) & 7;
    }
    // Sets the bits from `begin` up to `end` to `value`.
    void Assign(std::size_t begin, std::size_t end, bool value) {
        for (; begin < end && begin % 8 != 0; ++begin)
            Put(begin, value);
        std::fill(bytes_.begin() + static_cast<std::ptrdiff_t>(begin >> 3),
                  bytes_.begin() +
                      static_cast<std::ptrdiff_t>(std::max(begin, end & ~std::size_t{7}) >> 3),
                  value ? 0xFF : 0);
        for (begin = std::max(begin, end & ~std::size_t{7}); begin < end; ++begin)
            Put(begin, value);
    }

  private:
    void Put(std::size_t at, bool value) {
        bytes_[at >> 3] = static_cast<std::uint8_t>((bytes_[at >> 3] & ~(1U << (at & 7))) |
                                                    static_cast<unsigned>(value) << (at & 7));
    }

    std::vector<std::uint8_t> bytes_;
};

// The lattice of maze cells, at the even columns and rows of the grid, column
// first, framed by a border of cells so that every cell has four neighbours to
// test. Each cell keeps two bits for the walls to its right and below that the
// growth opened.
class Lattice {
  public:
    Lattice(const Grid& grid, const Settings& settings)
        : columns_(std::max((grid.columns() + 1) / 2, 0)),
          rows_(std::max((grid.rows() + 1) / 2, 0)),
          regionColumns_(std::clamp(settings.regionX / 2 + 1, 1, std::max(columns_, 1))),
          regionRows_(std::clamp(settings.regionY / 2 + 1, 1, std::max(rows_, 1))),
          stride_(static_cast<std::size_t>(rows_) + 2),
          size_((static_cast<std::size_t>(columns_) + 2) * stride_),
          step_{-static_cast<std::ptrdiff_t>(stride_), -1, static_cast<std::ptrdiff_t>(stride_), 1},
          open_((size_ + 31) / 32) {
        // Frontier entries are 32-bit.
        if (size_ > std::numeric_limits<std::uint32_t>::max())
            throw std::bad_alloc();
    }

    bool empty() const { return columns_ == 0 || rows_ == 0; }
    std::int32_t columns() const { return columns_; }
    std::int32_t rows() const { return rows_; }
    std::int32_t regionColumns() const { return regionColumns_; }
    std::int32_t regionRows() const { return regionRows_; }
    std::size_t size() const { return size_; }
    std::size_t Index(std::int32_t i, std::int32_t j) const {
        return (static_cast<std::size_t>(i) + 1) * stride_ + static_cast<std::size_t>(j) + 1;
    }
    std::ptrdiff_t step(unsigned k) const { return step_[k]; }

    // The directions from `at` to neighbours whose bit is clear.
    unsigned Clear(const Bits& bits, std::size_t at) const {
        const unsigned column = bits.Three(at);
        const unsigned taken =
            bits[at + step_[0]] | (column & 1) << 1 | bits[at + step_[2]] << 2 | (column & 4) << 1;
        return ~taken & 15;
    }
    // Sets the cells' bits outside the search region (only) to `value`,
    // inside the region to `!value`; the border's bits stay as they are.
    void MarkRegion(Bits& bits, bool outside) const {
        for (std::int32_t i = 0; i < columns_; ++i) {
            const std::int32_t split = i < regionColumns_ ? regionRows_ : 0;
            bits.Assign(Index(i, 0), Index(i, split), !outside);
            bits.Assign(Index(i, split), Index(i, rows_), outside);
        }
    }
    // Opens the wall between `at` and its neighbour in direction k.
    void Open(std::size_t at, unsigned k) {
        const std::size_t owner = k < 2 ? at + step_[k] : at;
        open_[owner >> 5] |= (1ULL + (k & 1)) << (owner & 31) * 2;
    }
    // Bit 0: the wall to the right of (i, j) is open; bit 1: the one below.
    unsigned Opened(std::size_t at) const { return open_[at >> 5] >> (at & 31) * 2 & 3; }

  private:
    std::int32_t columns_;
    std::int32_t rows_;
    std::int32_t regionColumns_;
    std::int32_t regionRows_;
    std::size_t stride_;
    std::size_t size_;
    std::array<std::ptrdiff_t, 4> step_;
    std::vector<std::uint64_t> open_;
};

// Visited cells, the border counted as visited so that it is never entered.
Bits VisitedBorder(const Lattice& lattice) {
    Bits visited(lattice.size(), true);
    for (std::int32_t i = 0; i < lattice.columns(); ++i)
        visited.Assign(lattice.Index(i, 0), lattice.Index(i, lattice.rows()), false);
    return visited;
}

// Depth-first growth from the visited cell `root`: carve into a random
// unvisited neighbour, or step back along the way it came when there is none,
// until the growth is back at the root with nowhere to go. The way back is a
// stack of directions, read in order, which the caches like better than a
// way back kept in each cell; `way` has room for every cell.
void Backtrack(Lattice& lattice, Bits& visited, std::size_t root, Draws& draws, std::uint8_t* way) {
    std::size_t at = root;
    std::size_t depth = 0;
    for (;;) {
        const unsigned free = lattice.Clear(visited, at);
        if (free == 0) {
            if (depth == 0)
                return;
            at -= lattice.step(way[--depth]);
            continue;
        }
        const unsigned k = kPick[free][draws.Byte()];
        lattice.Open(at, k);
        at += lattice.step(k);
        visited.Set(at);
        way[depth++] = static_cast<std::uint8_t>(k);
    }
}

void RecursiveBacktracker(Lattice& lattice, Draws& draws) {
    Bits visited = VisitedBorder(lattice);
    const auto way = std::make_unique_for_overwrite<std::uint8_t[]>(lattice.size());
    // First inside the search region alone, the rest counted as visited.
    lattice.MarkRegion(visited, true);
    visited.Set(lattice.Index(0, 0));
    Backtrack(lattice, visited, lattice.Index(0, 0), draws, way.get());
    // Then every cell of the region may lead out of it.
    lattice.MarkRegion(visited, false);
    for (std::int32_t i = 0; i < lattice.regionColumns(); ++i)
        for (std::int32_t j = 0; j < lattice.regionRows(); ++j)
            Backtrack(lattice, visited, lattice.Index(i, j), draws, way.get());
}

// Prim's growth keeps two sets: visited cells, and cells that are visited or
// in the frontier (`seen`), the border in the second only. The frontier has
// room for every cell and four more.
class Prim {
  public:
    explicit Prim(Lattice& lattice)
        : lattice_(lattice), visited_(lattice.size(), false), seen_(VisitedBorder(lattice)),
          frontier_(std::make_unique_for_overwrite<std::uint32_t[]>(lattice.size() + 4)) {}

    void Grow(Draws& draws) {
        const std::size_t root = lattice_.Index(0, 0);
        lattice_.MarkRegion(seen_, true);
        visited_.Set(root);
        seen_.Set(root);
        AddFrontier(root);
        GrowFrontier(draws);
        lattice_.MarkRegion(seen_, false);
        for (std::int32_t i = 0; i < lattice_.regionColumns(); ++i)
            for (std::int32_t j = 0; j < lattice_.regionRows(); ++j)
                AddFrontier(lattice_.Index(i, j));
        GrowFrontier(draws);
    }

  private:
    // Adds the unseen neighbours of `at` to the frontier, without a branch
    // per neighbour: which ones are unseen is a toss-up.
    void AddFrontier(std::size_t at) {
        const unsigned fresh = lattice_.Clear(seen_, at);
        for (unsigned k = 0; k < 4; ++k) {
            const std::size_t next = at + lattice_.step(k);
            seen_.Set(next);
            frontier_[size_] = static_cast<std::uint32_t>(next);
            size_ += fresh >> k & 1;
        }
    }

    // A random frontier cell joins a random visited neighbour and brings its
    // own unseen neighbours into the frontier.
    void GrowFrontier(Draws& draws) {
        while (size_ != 0) {
            const std::size_t pick = draws.Below(static_cast<std::uint32_t>(size_));
            const std::size_t at = frontier_[pick];
            frontier_[pick] = frontier_[--size_];
            const unsigned joined = ~lattice_.Clear(visited_, at) & 15;
            lattice_.Open(at, kPick[joined][draws.Byte()]);
            visited_.Set(at);
            AddFrontier(at);
        }
    }

    Lattice& lattice_;
    Bits visited_;
    Bits seen_;
    std::unique_ptr<std::uint32_t[]> frontier_;
    std::size_t size_ = 0;
};

// Chances in percent from 16-bit quarters of the generator's numbers: the
// grid pass draws one for every wall between two cells.
class Chances {
  public:
    Chances(SplitMix64& random, int percent)
        : random_(random),
          threshold_(static_cast<std::uint32_t>((std::clamp(percent, 0, 100) * 65536 + 50) / 100)) {
    }

    // 1 with the chance, else 0.
    std::int32_t Draw() {
        if (left_ == 0) {
            bits_ = random_.Next();
            left_ = 4;
        }
        --left_;
        const auto quarter = static_cast<std::uint32_t>(bits_ & 0xFFFF);
        bits_ >>= 16;
        return quarter < threshold_;
    }

  private:
    SplitMix64& random_;
    std::uint32_t threshold_;
    std::uint64_t bits_ = 0;
    int left_ = 0;
};

// Writes the grown maze into the grid column by column: cells on even columns
// and rows, the walls between them where the growth opened them or, with the
// given chance, where it did not, and walls elsewhere.
void WriteMaze(const Lattice& lattice, Grid& grid, int openingsPercent, SplitMix64& random) {
    Chances chances(random, openingsPercent);
    const bool openings = openingsPercent > 0;
    const std::int32_t rows = grid.rows();
    // Pairs of rows (2j, 2j + 1) that are whole, and the walls below them
    // that lie between two cells.
    const std::int32_t pairs = rows / 2;
    const std::int32_t inner = lattice.rows() - 1;
    for (std::int32_t x = 0; x < grid.columns(); ++x) {
        std::int32_t* column = grid[x];
        const std::int32_t i = x / 2;
        if (x % 2 == 0) {
            for (std::int32_t j = 0; j < pairs; ++j) {
                std::int32_t open = lattice.Opened(lattice.Index(i, j)) >> 1;
                if (openings && j < inner)
                    open |= chances.Draw();
                column[2 * j] = kPathway;
                column[2 * j + 1] = open ^ 1;
            }
            if (rows % 2 != 0)
                column[rows - 1] = kPathway;
        } else if (i + 1 < lattice.columns()) {
            for (std::int32_t j = 0; j < pairs; ++j) {
                std::int32_t open = lattice.Opened(lattice.Index(i, j)) & 1;
                if (openings)
                    open |= chances.Draw();
                column[2 * j] = open ^ 1;
                column[2 * j + 1] = kWall;
            }
            if (rows % 2 != 0) {
                std::int32_t open = lattice.Opened(lattice.Index(i, pairs)) & 1;
                if (openings)
                    open |= chances.Draw();
                column[rows - 1] = open ^ 1;
            }
        } else {
            std::fill_n(column, rows, kWall);
        }
    }
}

} // namespace

Grid Generate(const Settings& settings) {
    Grid grid(settings.columns, settings.rows);
    SplitMix64 random(settings.seed);
    if (settings.algorithm == Algorithm::RandomWalls) {
        for (std::int32_t x = 0; x < grid.columns(); ++x) {
            std::int32_t* column = grid[x];
            for (std::int32_t y = 0; y < grid.rows(); ++y)
                column[y] = random.Percent(settings.wallDensityPercent) ? kWall : kPathway;
        }
        return grid;
    }
    Lattice lattice(grid, settings);
    if (lattice.empty()) {
        for (std::int32_t x = 0; x < grid.columns(); ++x)
            std::fill_n(grid[x], grid.rows(), kWall);
        return grid;
    }
    Draws draws(random);
    if (settings.algorithm == Algorithm::RecursiveBacktracker)
        RecursiveBacktracker(lattice, draws);
    else
        Prim(lattice).Grow(draws);
    WriteMaze(lattice, grid, settings.openingsPercent, random);
    return grid;
}

} // namespace MazeGenerator
