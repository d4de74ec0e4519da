// SPDX-License-Identifier: MIT
// Dijkstra's search over the whole of a 5000 x 5000 maze with costs, beside a
// bare binary-heap Dijkstra over the same cells and costs.
#include "BenchMazes.h"
#include "model/CostMap.h"
#include "model/SplitMix64.h"
#include "model/search/Dijkstra.h"
#include "model/search/PathFinder.h"
#include "model/search/TimelineRecorder.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <functional>
#include <limits>
#include <memory>
#include <queue>
#include <vector>

namespace {

// The maze's pathways, each costing 1 to 9 at random (the same every run).
const CostMap& CostsOf(const BenchMaze& maze) {
    static CostMap costs[2];
    CostMap& kept = costs[&maze == &BenchMazeOf(BenchMazeKind::Backtracker) ? 0 : 1];
    if (kept.plain()) {
        kept = CostMap(maze.map.columns(), maze.map.rows());
        SplitMix64 random(33);
        for (std::int32_t x = 0; x < maze.map.columns(); ++x)
            for (std::int32_t y = 0; y < maze.map.rows(); ++y)
                kept.Set(x, y, static_cast<std::uint8_t>(1 + random.Below(9)));
    }
    return kept;
}

// The floor: walls and costs copied into framed arrays, then the textbook
// Dijkstra with std::priority_queue and one distance per cell; it finds the
// destination's cost and nothing else, no path, no counts.
std::int64_t FloorDijkstra(const Grid& map, const CostMap& costs, Cell start, Cell destination) {
    const std::size_t stride = static_cast<std::size_t>(map.rows()) + 2;
    const std::size_t cells = (static_cast<std::size_t>(map.columns()) + 2) * stride;
    std::unique_ptr<std::uint8_t[]> cost(new std::uint8_t[cells]);
    std::memset(cost.get(), 0, cells);
    for (std::int32_t x = 0; x < map.columns(); ++x) {
        std::uint8_t* column = cost.get() + (x + 1) * stride + 1;
        for (std::int32_t y = 0; y < map.rows(); ++y)
            column[y] = map[x][y] == 0 ? costs.Cost(x, y) : 0; // 0: may not enter
    }
    std::vector<std::uint32_t> best(cells, std::numeric_limits<std::uint32_t>::max());
    const auto index = [stride](Cell c) {
        return static_cast<std::uint32_t>((c.x + 1) * stride + c.y + 1);
    };
    const std::uint32_t goal = index(destination);
    const std::ptrdiff_t step[4]{-static_cast<std::ptrdiff_t>(stride), -1,
                                 static_cast<std::ptrdiff_t>(stride), 1};
    using Item = std::pair<std::uint32_t, std::uint32_t>;
    std::priority_queue<Item, std::vector<Item>, std::greater<>> open;
    best[index(start)] = 0;
    open.push({0, index(start)});
    while (!open.empty()) {
        const auto [g, cell] = open.top();
        open.pop();
        if (g > best[cell])
            continue;
        if (cell == goal)
            return g;
        for (const std::ptrdiff_t s : step) {
            const auto next = static_cast<std::uint32_t>(cell + s);
            if (cost[next] == 0)
                continue;
            const std::uint32_t reached = g + cost[next];
            if (reached < best[next]) {
                best[next] = reached;
                open.push({reached, next});
            }
        }
    }
    return -1;
}

const BenchMaze& MazeOf(const benchmark::State& state) {
    return BenchMazeOf(static_cast<BenchMazeKind>(state.range(0)));
}

void BM_DijkstraFloor(benchmark::State& state) {
    const BenchMaze& maze = MazeOf(state);
    const CostMap& costs = CostsOf(maze);
    for (auto _ : state)
        benchmark::DoNotOptimize(FloorDijkstra(maze.map, costs, maze.start, maze.destination));
    state.SetLabel(maze.name);
}

// Dijkstra's search through PathFinder, with the costs or without them.
void BM_Dijkstra(benchmark::State& state) {
    const BenchMaze& maze = MazeOf(state);
    const bool costed = state.range(1) != 0;
    SearchRequest request{
        maze.start, maze.destination, {Algorithm::Dijkstra, Region::Whole, true, true}};
    if (costed)
        request.costs = &CostsOf(maze);
    SearchResult result;
    for (auto _ : state) {
        result = PathFinder::Run(maze.map, 20, 13, request);
        benchmark::DoNotOptimize(result.found);
    }
    state.counters["expanded"] = static_cast<double>(result.expanded);
    state.SetLabel(maze.name + (costed ? " costs" : " plain"));
}

// The search alone on its area, without the breadth-first search PathFinder
// adds for the fewest steps where costs make them differ.
void BM_DijkstraAlone(benchmark::State& state) {
    const BenchMaze& maze = MazeOf(state);
    const CostMap& costs = CostsOf(maze);
    for (auto _ : state) {
        SearchArea area(maze.map, Region::Whole, 20, 13, maze.start, maze.destination);
        area.UseCosts(&costs);
        NoRecorder none;
        benchmark::DoNotOptimize(Dijkstra::Run(area, none).found);
    }
    state.SetLabel(maze.name + " costs");
}

BENCHMARK(BM_DijkstraFloor)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_DijkstraAlone)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Dijkstra)->ArgsProduct({{0, 1}, {1, 0}})->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
