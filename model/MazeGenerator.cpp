// SPDX-License-Identifier: MIT
#include "model/MazeGenerator.h"

#include "model/SplitMix64.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <memory>
#include <new>
#include <utility>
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

// `Width` bits of each cell of the lattice, a byte a cell. (Packing them
// into words kept more of a large lattice in the caches but cost as much in
// shifts as it saved.)
template <unsigned Width> class Fields {
  public:
    static constexpr unsigned kMask = (1U << Width) - 1;

    Fields(std::size_t count, unsigned value) : cells_(count, static_cast<std::uint8_t>(value)) {}

    unsigned operator[](std::size_t at) const { return cells_[at]; }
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

// One bit per cell.
using Bits = Fields<1>;

// Random bytes, eight from each of the generator's numbers, and whole
// numbers.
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
    std::uint64_t Next() { return random_.Next(); }

  private:
    SplitMix64& random_;
    std::uint64_t bits_ = 0;
    int left_ = 0;
};

// The lattice of maze cells, at the even columns and rows of the grid, column
// first, framed by a border of cells so that every cell has four neighbours to
// test. Each cell keeps four bits: the walls to its right and below that the
// growth opened, and two that the growth may use for itself.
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
          cells_(size_, 0) {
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

    // The fields of the four neighbours of `at`, in the order of the
    // directions from the lowest.
    template <unsigned Width> unsigned Around(const Fields<Width>& fields, std::size_t at) const {
        const unsigned column = fields.Three(at);
        return fields[at + step_[0]] | (column & Fields<Width>::kMask) << Width |
               fields[at + step_[2]] << 2 * Width | (column >> 2 * Width) << 3 * Width;
    }
    // Sets the cells' fields inside the search region to `inside`, the
    // others' to `outside`; the border's fields stay as they are.
    template <unsigned Width>
    void MarkRegion(Fields<Width>& fields, unsigned inside, unsigned outside,
                    unsigned mask = Fields<Width>::kMask) const {
        for (std::int32_t i = 0; i < columns_; ++i) {
            const std::int32_t split = i < regionColumns_ ? regionRows_ : 0;
            fields.Assign(Index(i, 0), Index(i, split), inside, mask);
            fields.Assign(Index(i, split), Index(i, rows_), outside, mask);
        }
    }
    // Sets the bits `mask` of the border's fields to those of `border`, and
    // the cells' to 0.
    template <unsigned Width>
    void Frame(Fields<Width>& fields, unsigned border, unsigned mask) const {
        fields.Assign(0, size_, border, mask);
        for (std::int32_t i = 0; i < columns_; ++i)
            fields.Assign(Index(i, 0), Index(i, rows_), 0, mask);
    }
    // Opens the wall between `at` and its neighbour in direction k.
    void Open(std::size_t at, unsigned k) {
        const std::size_t owner = k < 2 ? at + step_[k] : at;
        cells_.Add(owner, 1 + (k & 1));
    }
    // Bit 0: the wall to the right of (i, j) is open; bit 1: the one below.
    unsigned Opened(std::size_t at) const { return cells_[at] & 3; }
    Fields<4>& cells() { return cells_; }

  private:
    std::int32_t columns_;
    std::int32_t rows_;
    std::int32_t regionColumns_;
    std::int32_t regionRows_;
    std::size_t stride_;
    std::size_t size_;
    std::array<std::ptrdiff_t, 4> step_;
    Fields<4> cells_;
};

// Depth-first growth from the visited cell `root`: carve into a random
// unvisited neighbour, or step back along the way it came when there is none,
// until the growth is back at the root with nowhere to go. The way back is a
// stack of directions, read in order, which the caches like better than a
// way back kept in each cell; `way` has room for every cell.
void Backtrack(Lattice& lattice, Bits& visited, std::size_t root, Draws& draws, std::uint8_t* way) {
    std::size_t at = root;
    std::size_t depth = 0;
    for (;;) {
        const unsigned free = ~lattice.Around(visited, at) & 15;
        if (free == 0) {
            if (depth == 0)
                return;
            at -= lattice.step(way[--depth]);
            continue;
        }
        const unsigned k = kPick[free][draws.Byte()];
        lattice.Open(at, k);
        at += lattice.step(k);
        visited.Add(at, 1);
        way[depth++] = static_cast<std::uint8_t>(k);
    }
}

// The border counts as visited, so that the growth never enters it.
void RecursiveBacktracker(Lattice& lattice, Draws& draws) {
    Bits visited(lattice.size(), 0);
    lattice.Frame(visited, 1, 1);
    const auto way = std::make_unique_for_overwrite<std::uint8_t[]>(lattice.size());
    // First inside the search region alone, the rest counted as visited.
    lattice.MarkRegion(visited, 0, 1);
    visited.Add(lattice.Index(0, 0), 1);
    Backtrack(lattice, visited, lattice.Index(0, 0), draws, way.get());
    // Then every cell of the region may lead out of it.
    lattice.MarkRegion(visited, 1, 0);
    for (std::int32_t i = 0; i < lattice.regionColumns(); ++i)
        for (std::int32_t j = 0; j < lattice.regionRows(); ++j)
            Backtrack(lattice, visited, lattice.Index(i, j), draws, way.get());
}

// Prim's growth keeps two bits in each cell of the lattice, read together
// with its walls: visited, and seen (visited or in the frontier), the border
// seen only. The frontier has room for every cell and four more.
class Prim {
  public:
    explicit Prim(Lattice& lattice)
        : lattice_(lattice), cells_(lattice.cells()),
          frontier_(std::make_unique_for_overwrite<std::uint32_t[]>(lattice.size() + 4)) {
        lattice_.Frame(cells_, kSeen, kVisited | kSeen);
    }

    void Grow(Draws& draws) {
        // First inside the search region alone, the rest counted as seen.
        const std::size_t root = lattice_.Index(0, 0);
        lattice_.MarkRegion(cells_, 0, kSeen, kSeen);
        cells_.Add(root, kVisited | kSeen);
        AddFrontier(root);
        GrowFrontier(draws);
        // Then every cell of the region may lead out of it.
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
    // `around` it, and marks them seen, without a branch per neighbour: which
    // are unseen is a toss-up. Works on local copies, which the compiler keeps
    // in registers.
    static std::size_t AddFrontier(Fields<4>& cells, std::uint32_t* frontier, std::size_t size,
                                   std::size_t at, unsigned around, std::ptrdiff_t across) {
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
    void GrowFrontier(Draws& draws) {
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
    Fields<4>& cells_;
    std::unique_ptr<std::uint32_t[]> frontier_;
    std::size_t size_ = 0;
};

// A rectangle of lattice cells: its top-left cell and its size.
struct Chamber {
    std::int32_t i = 0;
    std::int32_t j = 0;
    std::int32_t columns = 0;
    std::int32_t rows = 0;
};

// A number from 0 to bound - 1; bound must be positive.
std::int32_t Below(SplitMix64& random, std::int32_t bound) {
    return static_cast<std::int32_t>(random.Below(static_cast<std::uint32_t>(bound)));
}

// Splits `c` by a wall after its first `before` columns (`byColumns`) or
// rows, with one gap at a random place along the wall, and returns the two
// chambers on either side.
std::pair<Chamber, Chamber> Split(Lattice& lattice, const Chamber& c, bool byColumns,
                                  std::int32_t before, SplitMix64& random) {
    if (byColumns) {
        lattice.Open(lattice.Index(c.i + before - 1, c.j + Below(random, c.rows)), 2);
        return {{c.i, c.j, before, c.rows}, {c.i + before, c.j, c.columns - before, c.rows}};
    }
    lattice.Open(lattice.Index(c.i + Below(random, c.columns), c.j + before - 1), 3);
    return {{c.i, c.j, c.columns, before}, {c.i, c.j + before, c.columns, c.rows - before}};
}

// Recursive division: chambers are split across their longer side until
// they are one cell wide, and such a corridor is open along its length. A
// stack of chambers stands in for the recursion, which a wide grid would
// take thousands of calls deep. The search region's right and bottom edges
// are the first walls, so that the region is a chamber of its own.
void RecursiveDivision(Lattice& lattice, SplitMix64& random) {
    std::vector<Chamber> chambers;
    Chamber field{0, 0, lattice.columns(), lattice.rows()};
    if (lattice.regionColumns() < field.columns) {
        const auto [region, beside] = Split(lattice, field, true, lattice.regionColumns(), random);
        chambers.push_back(beside);
        field = region;
    }
    if (lattice.regionRows() < field.rows) {
        const auto [region, below] = Split(lattice, field, false, lattice.regionRows(), random);
        chambers.push_back(below);
        field = region;
    }
    chambers.push_back(field);
    while (!chambers.empty()) {
        const Chamber c = chambers.back();
        chambers.pop_back();
        if (c.columns == 1) {
            for (std::int32_t n = 0; n + 1 < c.rows; ++n)
                lattice.Open(lattice.Index(c.i, c.j + n), 3);
        } else if (c.rows == 1) {
            for (std::int32_t n = 0; n + 1 < c.columns; ++n)
                lattice.Open(lattice.Index(c.i + n, c.j), 2);
        } else {
            // A square chamber is split either way.
            const bool byColumns =
                c.columns > c.rows || (c.columns == c.rows && Below(random, 2) == 1);
            const std::int32_t length = byColumns ? c.columns : c.rows;
            const auto [first, second] =
                Split(lattice, c, byColumns, 1 + Below(random, length - 1), random);
            chambers.push_back(second);
            chambers.push_back(first);
        }
    }
}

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
    else if (settings.algorithm == Algorithm::RandomizedPrim)
        Prim(lattice).Grow(draws);
    else
        RecursiveDivision(lattice, random);
    WriteMaze(lattice, grid, settings.openingsPercent, random);
    return grid;
}

namespace {
constexpr std::array<std::string_view, 4> kNames{"backtracker", "prim", "walls", "division"};
} // namespace

std::string_view NameOf(Algorithm algorithm) {
    return kNames[static_cast<std::size_t>(algorithm)];
}

std::optional<Algorithm> AlgorithmNamed(std::string_view name) {
    for (std::size_t i = 0; i < kNames.size(); ++i)
        if (kNames[i] == name)
            return static_cast<Algorithm>(i);
    return std::nullopt;
}

} // namespace MazeGenerator
