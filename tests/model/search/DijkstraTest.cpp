// SPDX-License-Identifier: MIT
// Dijkstra's search finds the cheapest path over the cells' costs; every
// search's path is measured against a plain Dijkstra written out here.
#include "SearchOracle.h"
#include "TextMaze.h"
#include "model/PathCost.h"
#include "model/SplitMix64.h"
#include "model/search/PathFinder.h"
#include "model/search/Recording.h"
#include "model/search/Replay.h"
#include "model/search/SearchDescriptor.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <optional>
#include <queue>
#include <string>
#include <vector>

namespace {

constexpr std::int32_t kRegionX = 20;
constexpr std::int32_t kRegionY = 13;

// The cost of a cheapest path, by the textbook Dijkstra over the grid; none
// when there is none.
std::optional<std::int64_t> CheapestCost(const CostedMaze& maze, const SearchOracle& oracle,
                                         Cell start, Cell destination) {
    const std::int32_t columns = maze.map.columns();
    const auto at = [&](Cell c) { return static_cast<std::size_t>(c.y) * columns + c.x; };
    std::vector<std::int64_t> best(static_cast<std::size_t>(columns) * maze.map.rows(),
                                   std::numeric_limits<std::int64_t>::max());
    using Item = std::pair<std::int64_t, std::size_t>;
    std::priority_queue<Item, std::vector<Item>, std::greater<>> open;
    best[at(start)] = 0;
    open.push({0, at(start)});
    while (!open.empty()) {
        const auto [cost, index] = open.top();
        open.pop();
        const Cell cell{static_cast<std::int32_t>(index % columns),
                        static_cast<std::int32_t>(index / columns)};
        if (cost > best[index])
            continue;
        if (cell == destination)
            return cost;
        for (const Cell step : {Cell{-1, 0}, Cell{0, -1}, Cell{1, 0}, Cell{0, 1}}) {
            const Cell next{cell.x + step.x, cell.y + step.y};
            if (!oracle.Enterable(next))
                continue;
            const std::int64_t reached = cost + maze.costs.Cost(next.x, next.y);
            if (reached < best[at(next)]) {
                best[at(next)] = reached;
                open.push({reached, at(next)});
            }
        }
    }
    return std::nullopt;
}

SearchResult Search(const CostedMaze& maze, Cell start, Cell destination, Algorithm algorithm,
                    Region region, Recording* recording = nullptr) {
    SearchSettings settings;
    settings.algorithm = algorithm;
    settings.region = region;
    return PathFinder::Run(maze.map, kRegionX, kRegionY,
                           {start, destination, settings, &maze.costs}, recording);
}

// A random maze of up to `columns` x `rows` cells, `walls` percent of them
// walls and `costed` percent of the others costing 1 to 9, with two pathway
// ends.
struct RandomCase {
    CostedMaze maze;
    Cell start, destination;
};
RandomCase RandomMaze(SplitMix64& random, std::uint32_t columns, std::uint32_t rows, int walls,
                      int costed) {
    const auto width = static_cast<std::int32_t>(1 + random.Below(columns));
    const auto height = static_cast<std::int32_t>(1 + random.Below(rows));
    RandomCase c{{Grid(width, height), CostMap(width, height)}, {}, {}};
    for (std::int32_t x = 0; x < width; ++x)
        for (std::int32_t y = 0; y < height; ++y) {
            c.maze.map[x][y] = random.Percent(walls) ? 1 : 0;
            if (random.Percent(costed))
                c.maze.costs.Set(x, y, static_cast<std::uint8_t>(1 + random.Below(9)));
        }
    for (Cell* end : {&c.start, &c.destination}) {
        *end = {static_cast<std::int32_t>(random.Below(width)),
                static_cast<std::int32_t>(random.Below(height))};
        c.maze.map[end->x][end->y] = 0;
    }
    return c;
}

TEST(DijkstraTest, FindsTheCheapestPathWhereTheShortestCostsMore) {
    const std::vector<std::string> kRoundTheRegion{
        "." + std::string(19, '9') + "..",
        "." + std::string(20, '#') + ".",
        std::string(22, '.'),
    };
    struct Case {
        const char* what;
        std::vector<std::string> picture;
        Cell start, destination;
        Region region;
        // Of the cheapest path; none when there is no path.
        std::optional<double> cost;
        std::int32_t steps;
        // Of breadth-first's path, the fewest steps.
        double fewestStepsCost;
    };
    const std::vector<Case> cases{
        {"around the swamp",
         {".......", ".99999.", "......."},
         {0, 1},
         {6, 1},
         Region::Whole,
         8,
         8,
         46},
        {"through the cheaper of two marshes",
         {".9999.", ".####.", ".2222."},
         {0, 1},
         {5, 1},
         Region::Whole,
         11,
         7,
         39},
        {"plain cells cost their steps",
         {"...", ".#.", "..."},
         {0, 0},
         {2, 2},
         Region::Whole,
         4,
         4,
         4},
        {"the start costs nothing", {"9"}, {0, 0}, {0, 0}, Region::Whole, 0, 0, 0},
        {"walls stay walls",
         {".#9", "##.", "..."},
         {0, 0},
         {2, 0},
         Region::Whole,
         std::nullopt,
         0,
         0},
        // The cheap way round runs through column 21, beyond the search region.
        {"the whole maze goes round", kRoundTheRegion, {0, 0}, {20, 0}, Region::Whole, 26, 26, 172},
        {"the region keeps it in", kRoundTheRegion, {0, 0}, {20, 0}, Region::Search, 172, 20, 172},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const CostedMaze maze = CostedFromPicture(c.picture);
        const SearchResult cheapest =
            Search(maze, c.start, c.destination, Algorithm::Dijkstra, c.region);
        ASSERT_EQ(cheapest.found, c.cost.has_value());
        if (!c.cost)
            continue;
        EXPECT_EQ(PathCost::Of(maze.costs, cheapest.path), *c.cost);
        EXPECT_EQ(cheapest.length(), c.steps);
        const SearchResult fewest =
            Search(maze, c.start, c.destination, Algorithm::BreadthFirst, c.region);
        EXPECT_EQ(PathCost::Of(maze.costs, fewest.path), c.fewestStepsCost);
        // Steps are still measured against breadth-first's.
        EXPECT_EQ(cheapest.shortestLength, fewest.length());
    }
}

// Random mazes, with costs and without, in both regions: each search's path
// is a way through the maze that costs no less than the cheapest, Dijkstra's
// costs exactly that, and the complete searches find a path exactly when
// there is one.
TEST(DijkstraTest, EverySearchAgainstTheReferenceOnRandomMazes) {
    SplitMix64 random(33);
    for (int trial = 0; trial < 120; ++trial) {
        const bool costed = trial % 2 == 0;
        const auto [maze, start, destination] = RandomMaze(random, 30, 20, 28, costed ? 50 : 0);
        for (const Region region : {Region::Whole, Region::Search}) {
            const SearchOracle oracle{maze.map, region, kRegionX, kRegionY};
            const std::optional<std::int64_t> cheapest =
                CheapestCost(maze, oracle, start, destination);
            for (const Algorithm algorithm : kEverySearch) {
                const SearchDescriptor& search = SearchDescriptor::Of(algorithm);
                SCOPED_TRACE(std::string(search.name) + " " + std::string(NameOf(region)) +
                             " trial " + std::to_string(trial));
                const SearchResult result = Search(maze, start, destination, algorithm, region);
                if (search.complete) {
                    ASSERT_EQ(result.found, cheapest.has_value());
                }
                if (!result.found)
                    continue;
                ASSERT_TRUE(cheapest);
                ASSERT_EQ(oracle.WalkFault(result.path, start, destination), "");
                const double cost = PathCost::Of(maze.costs, result.path);
                if (search.weighsCosts || (search.shortest && !costed))
                    EXPECT_EQ(cost, *cheapest);
                else
                    EXPECT_GE(cost, *cheapest);
            }
        }
    }
}

// Where every cell costs 1, Dijkstra's search takes breadth-first's cells in
// breadth-first's order: the same path and the same counts.
TEST(DijkstraTest, WithoutCostsItIsBreadthFirst) {
    SplitMix64 random(7);
    for (int trial = 0; trial < 60; ++trial) {
        const auto [maze, start, destination] = RandomMaze(random, 40, 25, 30, 0);
        for (const Region region : {Region::Whole, Region::Search}) {
            SCOPED_TRACE("trial " + std::to_string(trial) + " " + std::string(NameOf(region)));
            const SearchResult dijkstra =
                Search(maze, start, destination, Algorithm::Dijkstra, region);
            const SearchResult breadthFirst =
                Search(maze, start, destination, Algorithm::BreadthFirst, region);
            EXPECT_EQ(dijkstra.path, breadthFirst.path);
            EXPECT_EQ(dijkstra.expanded, breadthFirst.expanded);
            EXPECT_EQ(dijkstra.added, breadthFirst.added);
            EXPECT_EQ(dijkstra.largestFrontier, breadthFirst.largestFrontier);
        }
    }
}

// The record shows g, the cost so far: the open set in order of g at every
// step, and the destination's g the path's cost at the end.
TEST(DijkstraTest, TheRecordShowsTheCostSoFar) {
    const CostedMaze maze = CostedFromPicture({
        "..3....",
        ".#9#5#.",
        "...2...",
        "8#.#.#9",
        ".......",
    });
    const Cell start{0, 0};
    const Cell destination{6, 4};
    Recording recording;
    const SearchResult result =
        Search(maze, start, destination, Algorithm::Dijkstra, Region::Whole, &recording);
    ASSERT_TRUE(result.found);
    const auto replay = recording.MakeReplay();
    ASSERT_TRUE(replay);
    for (std::int32_t i = 0; i < replay->stepCount(); ++i) {
        replay->Seek(i);
        const std::vector<FrontierItem> frontier = replay->frontier();
        for (std::size_t k = 1; k < frontier.size(); ++k)
            ASSERT_LE(frontier[k - 1].value.depth, frontier[k].value.depth) << "step " << i;
    }
    EXPECT_EQ(replay->value(destination).depth, PathCost::Of(maze.costs, result.path));
    EXPECT_EQ(PathCost::Of(maze.costs, result.path), 10);
}

} // namespace
