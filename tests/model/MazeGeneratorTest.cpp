// SPDX-License-Identifier: MIT
#include "model/MazeGenerator.h"
#include "TextMaze.h"
#include "model/SplitMix64.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <vector>

namespace {

using MazeGenerator::Algorithm;

// The algorithms whose mazes must be trees when no extra openings are asked for. RandomWalls is
// not among them: it is tested by its share of walls, not by its connections.
constexpr std::array kPerfect{Algorithm::RecursiveBacktracker, Algorithm::RandomizedPrim,
                              Algorithm::RecursiveDivision};

// The counts that tell a tree: it is connected when reached equals pathways, and then has no loop
// when links is pathways - 1.
struct Shape {
    int pathways = 0;
    int links = 0;   // pairs of neighbouring pathway cells
    int reached = 0; // pathway cells reached from (0, 0)
};

// The pathway graph of the cells with x <= lastX and y <= lastY.
Shape ShapeOf(const Grid& grid, int lastX = 1 << 30, int lastY = 1 << 30) {
    // The limits are inclusive, so lastX = 20 takes 21 columns. The default of 2^30 leaves room
    // for the + 1 in an int and gives way to the grid's own size.
    const int columns = std::min(grid.columns(), lastX + 1);
    const int rows = std::min(grid.rows(), lastY + 1);
    // The bounds are tested before the grid is read, so callers may ask about neighbours at -1 or
    // one past the end; these count as closed, as do cells outside the chosen region.
    const auto open = [&](int x, int y) {
        return x >= 0 && y >= 0 && x < columns && y < rows && grid[x][y] == 0;
    };
    Shape shape;
    for (int x = 0; x < columns; ++x) {
        for (int y = 0; y < rows; ++y) {
            shape.pathways += open(x, y);
            // Looking only right and down counts each pair once: a fully open 2 x 2 grid gives 4
            // links, not 8.
            shape.links += open(x, y) && open(x + 1, y);
            shape.links += open(x, y) && open(x, y + 1);
        }
    }
    std::vector<std::vector<bool>> seen(columns, std::vector<bool>(rows));
    std::vector<std::pair<int, int>> todo;
    if (open(0, 0))
        todo.emplace_back(0, 0);
    while (!todo.empty()) {
        const auto [x, y] = todo.back();
        todo.pop_back();
        // A cell can be pushed by several neighbours before it is popped, so it is checked here,
        // not when pushed, and counted once. open() has to come first, as it keeps indices outside
        // the region away from seen.
        if (!open(x, y) || seen[x][y])
            continue;
        seen[x][y] = true;
        ++shape.reached;
        todo.insert(todo.end(), {{x - 1, y}, {x + 1, y}, {x, y - 1}, {x, y + 1}});
    }
    return shape;
}

// The openings percentage stays at its default; tests that want loops set it on the result.
MazeGenerator::Settings Perfect(Algorithm algorithm, int columns, int rows, std::uint64_t seed) {
    MazeGenerator::Settings settings;
    settings.algorithm = algorithm;
    settings.columns = columns;
    settings.rows = rows;
    settings.seed = seed;
    return settings;
}

// Two draws in a row pin both the mixing of the state and its advance from one number to the next.
TEST(SplitMix64Test, GivesTheReferenceSequence) {
    SplitMix64 random(0);
    EXPECT_EQ(random.Next(), 0xE220A8397B1DCDAFULL);
    EXPECT_EQ(random.Next(), 0x6E789E6AA1B965F4ULL);
}

// A perfect maze: every pathway reachable, and one link fewer than pathways
// (a tree, so no loops); the search region on its own is one too.
TEST(MazeGeneratorTest, PerfectMazesAreConnectedTreesAlsoInsideTheSearchRegion) {
    for (const Algorithm algorithm : kPerfect) {
        // Odd and even sizes, grids larger and smaller than the search region, and 1 x 1, where a
        // single pathway must have no links.
        for (const auto& [columns, rows] : std::vector<std::pair<int, int>>{
                 {32, 32}, {21, 14}, {41, 9}, {7, 30}, {1, 1}, {2, 2}}) {
            for (const std::uint64_t seed : {1ULL, 2ULL, 12345678901234ULL}) {
                const Grid grid = MazeGenerator::Generate(Perfect(algorithm, columns, rows, seed));
                const std::string what = std::to_string(static_cast<int>(algorithm)) + " " +
                                         std::to_string(columns) + "x" + std::to_string(rows);
                ASSERT_EQ(grid.columns(), columns) << what;
                ASSERT_EQ(grid.rows(), rows) << what;
                const Shape whole = ShapeOf(grid);
                EXPECT_EQ(whole.reached, whole.pathways) << what;
                EXPECT_EQ(whole.links, whole.pathways - 1) << what;
                // Columns 0 to 20 and rows 0 to 13. Were two of its cells joined only by a way
                // outside the region, reached would fall short of pathways here though the whole
                // maze passes.
                const Shape region = ShapeOf(grid, 20, 13);
                EXPECT_EQ(region.reached, region.pathways) << what;
                EXPECT_EQ(region.links, region.pathways - 1) << what;
                // Cells on even columns and rows, one-cell walls between.
                for (int x = 0; x < columns; ++x) {
                    for (int y = 0; y < rows; ++y) {
                        // Equal parity means either a cell (both even, value 0) or a wall crossing
                        // (both odd, value 1), so x % 2 is the expected value. Places of mixed
                        // parity lie between two cells and may be either, so they are not checked.
                        if (x % 2 == y % 2) {
                            ASSERT_EQ(grid[x][y], x % 2) << what << " at " << x << "," << y;
                        }
                    }
                }
            }
        }
    }
}

TEST(MazeGeneratorTest, OpeningsAddLoopsInProportion) {
    for (const Algorithm algorithm : kPerfect) {
        MazeGenerator::Settings settings = Perfect(algorithm, 61, 61, 7);
        const Shape perfect = ShapeOf(MazeGenerator::Generate(settings));
        settings.openingsPercent = 20;
        const Shape some = ShapeOf(MazeGenerator::Generate(settings));
        settings.openingsPercent = 100;
        const Shape all = ShapeOf(MazeGenerator::Generate(settings));
        // 61 x 61 has 30 * 31 * 2 = 1860 walls between cells; a tree opens
        // 31 * 31 - 1 = 960 of them, leaving 900.
        EXPECT_EQ(perfect.links, perfect.pathways - 1);
        // Opening a wall between two cells adds one pathway and two links, so links - (pathways -
        // 1) grows by one for each opening. At 20 percent about 180 of the 900 are expected; the
        // bounds allow 135 to 225.
        EXPECT_GT(some.links - (some.pathways - 1), 0.15 * 900);
        EXPECT_LT(some.links - (some.pathways - 1), 0.25 * 900);
        EXPECT_EQ(all.pathways, 61 * 61 - 30 * 30); // only the wall crossings stay
        EXPECT_EQ(all.reached, all.pathways);
    }
}

TEST(MazeGeneratorTest, RandomWallsFollowTheDensity) {
    MazeGenerator::Settings settings;
    settings.algorithm = Algorithm::RandomWalls;
    settings.columns = settings.rows = 100;
    for (const int density : {0, 30, 100}) {
        settings.wallDensityPercent = density;
        const Shape shape = ShapeOf(MazeGenerator::Generate(settings));
        // The grid has 10,000 cells, so the wall count may be off by 300, or 3 percentage points:
        // at density 30, from 2,700 to 3,300 walls pass.
        EXPECT_NEAR(10000 - shape.pathways, density * 100, 300) << density;
    }
}

TEST(MazeGeneratorTest, TheSeedGivesTheMazeAgain) {
    for (const Algorithm algorithm : {Algorithm::RecursiveBacktracker, Algorithm::RandomizedPrim,
                                      Algorithm::RandomWalls, Algorithm::RecursiveDivision}) {
        MazeGenerator::Settings settings = Perfect(algorithm, 40, 30, 99);
        settings.openingsPercent = 10;
        const Grid first = MazeGenerator::Generate(settings);
        EXPECT_EQ(MazeGenerator::Generate(settings), first);
        settings.seed = 100;
        // Without this check a generator that ignored its seed would pass.
        EXPECT_NE(MazeGenerator::Generate(settings), first);
    }
}

// Pinned mazes: a change of the generator or of the numbers it draws, on any
// platform, shows here.
TEST(MazeGeneratorTest, PinnedMazesForASeed) {
    // Each string is a row from the top, with '#' for a wall and '.' for a pathway.
    EXPECT_EQ(
        PictureOf(MazeGenerator::Generate(Perfect(Algorithm::RecursiveBacktracker, 9, 5, 42))),
        (std::vector<std::string>{".#.......", ".#######.", "...#...#.", "##.#.#.#.",
                                  ".....#..."}));
    EXPECT_EQ(PictureOf(MazeGenerator::Generate(Perfect(Algorithm::RandomizedPrim, 9, 5, 42))),
              (std::vector<std::string>{".....#.#.", ".#####.#.", ".........", ".########",
                                        "........."}));
    EXPECT_EQ(PictureOf(MazeGenerator::Generate(Perfect(Algorithm::RecursiveDivision, 9, 5, 42))),
              (std::vector<std::string>{".........", ".#####.##", ".#...#.#.", ".#.#.#.#.",
                                        "...#.#..."}));
}

// The cells x0..x1, y0..y1 (even bounds) are a chamber of a divided maze:
// a corridor open along its length, or split by a straight wall with one gap
// into two such chambers.
bool Divided(const Grid& grid, int x0, int y0, int x1, int y1) {
    // Counts the open cells of a rectangle with inclusive bounds; it serves for a one-cell-wide
    // wall line as well as for a whole corridor.
    const auto gaps = [&](int xa, int ya, int xb, int yb) {
        int open = 0;
        for (int x = xa; x <= xb; ++x)
            for (int y = ya; y <= yb; ++y)
                open += grid[x][y] == 0;
        return open;
    };
    // This ends the recursion: a chamber one cell wide or high must be open throughout. A single
    // cell counts too, with 1 open of 1.
    if (x0 == x1 || y0 == y1)
        return gaps(x0, y0, x1, y1) == (x1 - x0 + 1) * (y1 - y0 + 1);
    // With even bounds, walls can stand only on odd columns, and x - 1 and x + 1 are again even
    // for the two halves. No gap would cut the halves apart, two would make a loop. In the pinned
    // division maze, columns 1 and 3 have two gaps each, but column 5 has one, which leaves
    // chambers 0..4 and 6..8. A column whose halves fail is passed over for the next.
    for (int x = x0 + 1; x < x1; x += 2)
        if (gaps(x, y0, x, y1) == 1 && Divided(grid, x0, y0, x - 1, y1) &&
            Divided(grid, x + 1, y0, x1, y1))
            return true;
    // Rows are tried once no column splits the chamber; either direction will do.
    for (int y = y0 + 1; y < y1; y += 2)
        if (gaps(x0, y, x1, y) == 1 && Divided(grid, x0, y0, x1, y - 1) &&
            Divided(grid, x0, y + 1, x1, y1))
            return true;
    return false;
}

// Division's walls split the grid into chambers with one gap each, the
// search region being one of them; a grown maze has no such walls.
TEST(MazeGeneratorTest, DivisionSplitsChambersWithOneGapEach) {
    for (const auto& [columns, rows] :
         std::vector<std::pair<int, int>>{{32, 32}, {21, 14}, {41, 9}, {7, 30}, {2, 2}}) {
        for (const std::uint64_t seed : {1ULL, 2ULL, 12345678901234ULL}) {
            const std::string what =
                std::to_string(columns) + "x" + std::to_string(rows) + " " + std::to_string(seed);
            const Grid grid =
                MazeGenerator::Generate(Perfect(Algorithm::RecursiveDivision, columns, rows, seed));
            // The last even column: 20 for 21 columns, 30 for 32. In an even size the final odd
            // column or row lies outside the chambers.
            const int lastX = (columns - 1) / 2 * 2;
            const int lastY = (rows - 1) / 2 * 2;
            EXPECT_TRUE(Divided(grid, 0, 0, lastX, lastY)) << what;
            // Row 12 is the last even one within the search region's rows 0 to 13. The minimum
            // keeps the bounds inside smaller grids, such as column 6 for 7 columns.
            EXPECT_TRUE(Divided(grid, 0, 0, std::min(lastX, 20), std::min(lastY, 12))) << what;
        }
    }
    const Grid grown = MazeGenerator::Generate(Perfect(Algorithm::RecursiveBacktracker, 21, 14, 1));
    // Shows that Divided can say no; otherwise the checks above would prove little. The seed is
    // fixed, so the answer does not vary between runs.
    EXPECT_FALSE(Divided(grown, 0, 0, 20, 12));
}

TEST(MazeGeneratorTest, NamesGiveTheAlgorithmsBack) {
    for (const Algorithm algorithm : {Algorithm::RecursiveBacktracker, Algorithm::RandomizedPrim,
                                      Algorithm::RandomWalls, Algorithm::RecursiveDivision})
        EXPECT_EQ(MazeGenerator::AlgorithmNamed(MazeGenerator::NameOf(algorithm)), algorithm);
    EXPECT_EQ(MazeGenerator::NameOf(Algorithm::RecursiveDivision), "division");
    // Names match by exact case, and an unknown one gives no algorithm instead of a default.
    EXPECT_EQ(MazeGenerator::AlgorithmNamed("Division"), std::nullopt);
}

} // namespace
