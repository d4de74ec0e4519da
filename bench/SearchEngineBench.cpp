// SPDX-License-Identifier: MIT
// The searches over the whole of a 5000 x 5000 maze, without a recorder,
// beside the least a breadth-first search can do on it.
#include "BenchMazes.h"
#include "model/MazeGenerator.h"
#include "model/search/PathFinder.h"
#include "model/search/Recording.h"
#include "model/search/Replay.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <filesystem>
#include <memory>
#include <vector>

namespace {

// The floor: one array-backed queue and one visited array, which the walls
// and a frame of one cell fill first, so that a neighbour costs one load;
// it finds the destination and nothing else, no path, no counts.
bool FloorSearch(const Grid& map, Cell start, Cell destination) {
    const std::size_t stride = static_cast<std::size_t>(map.rows()) + 2;
    const std::size_t cells = (static_cast<std::size_t>(map.columns()) + 2) * stride;
    std::unique_ptr<std::uint8_t[]> visited(new std::uint8_t[cells]);
    std::memset(visited.get(), 1, stride);
    std::memset(visited.get() + cells - stride, 1, stride);
    for (std::int32_t x = 0; x < map.columns(); ++x) {
        std::uint8_t* column = visited.get() + (x + 1) * stride;
        column[0] = column[stride - 1] = 1;
        for (std::int32_t y = 0; y < map.rows(); ++y)
            column[y + 1] = map[x][y] != 0;
    }
    std::unique_ptr<std::uint32_t[]> queue(new std::uint32_t[cells]);
    const auto index = [stride](Cell c) {
        return static_cast<std::uint32_t>((c.x + 1) * stride + c.y + 1);
    };
    const std::uint32_t goal = index(destination);
    const std::ptrdiff_t step[4]{-static_cast<std::ptrdiff_t>(stride), -1,
                                 static_cast<std::ptrdiff_t>(stride), 1};
    std::size_t head = 0;
    std::size_t tail = 0;
    queue[tail++] = index(start);
    visited[index(start)] = 1;
    while (head < tail) {
        const std::uint32_t cell = queue[head++];
        if (cell == goal)
            return true;
        for (const std::ptrdiff_t s : step) {
            const std::uint32_t next = static_cast<std::uint32_t>(cell + s);
            if (!visited[next]) {
                visited[next] = 1;
                queue[tail++] = next;
            }
        }
    }
    return false;
}

const BenchMaze& MazeOf(const benchmark::State& state) {
    return BenchMazeOf(static_cast<BenchMazeKind>(state.range(0)));
}

void BM_BreadthFirstFloor(benchmark::State& state) {
    const BenchMaze& maze = MazeOf(state);
    for (auto _ : state)
        benchmark::DoNotOptimize(FloorSearch(maze.map, maze.start, maze.destination));
    state.SetLabel(maze.name);
}

void Search(benchmark::State& state, Algorithm algorithm, bool toWall = false) {
    const BenchMaze& maze = MazeOf(state);
    const SearchRequest request{
        maze.start, toWall ? maze.wall : maze.destination, {algorithm, Region::Whole, true, true}};
    SearchResult result;
    for (auto _ : state) {
        result = PathFinder::Run(maze.map, 20, 13, request);
        benchmark::DoNotOptimize(result.found);
    }
    state.counters["expanded"] = static_cast<double>(result.expanded);
    state.counters["steps"] = result.length();
    state.SetLabel(maze.name);
}

void BM_BreadthFirst(benchmark::State& state) {
    Search(state, Algorithm::BreadthFirst);
}
void BM_AStar(benchmark::State& state) {
    Search(state, Algorithm::AStar);
}
void BM_GreedyBestFirst(benchmark::State& state) {
    Search(state, Algorithm::GreedyBestFirst);
}
void BM_Bidirectional(benchmark::State& state) {
    Search(state, Algorithm::Bidirectional);
}
void BM_DepthFirstWhole(benchmark::State& state) {
    Search(state, Algorithm::DepthFirst);
}
void BM_WallFollower(benchmark::State& state) {
    Search(state, Algorithm::WallFollower);
}
// Breadth-first through everything the start reaches, as the Python peer
// goes; the maze is written for it here.
void BM_BreadthFirstEverything(benchmark::State& state) {
    const BenchMaze& maze = MazeOf(state);
    WriteForPeer(maze,
                 (std::filesystem::temp_directory_path() / ("orvanta-search-" + maze.name + ".bin"))
                     .string());
    Search(state, Algorithm::BreadthFirst, true);
}

// A recorded breadth-first search over a whole 512 x 512 backtracker maze,
// replayed: one step on, and jumps between the first and the last step.
void BM_ReplaySeek(benchmark::State& state) {
    MazeGenerator::Settings settings;
    settings.columns = settings.rows = 512;
    settings.openingsPercent = 10;
    const Grid map = MazeGenerator::Generate(settings);
    Recording recording;
    PathFinder::Run(map, 20, 13, {{0, 0}, {510, 510}, {Algorithm::BreadthFirst, Region::Whole}},
                    &recording);
    const auto replay = recording.MakeReplay();
    const std::int32_t last = replay->stepCount() - 1;
    std::int32_t at = last / 2;
    for (auto _ : state) {
        if (state.range(0) == 0)
            at = at == 0 ? last : 0;
        else
            at = at == last ? last / 2 : at + 1;
        replay->Seek(at);
        benchmark::DoNotOptimize(replay->counts());
    }
    state.counters["steps"] = last + 1;
}

#define MAZES ->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime()
BENCHMARK(BM_BreadthFirstFloor) MAZES;
BENCHMARK(BM_BreadthFirst) MAZES;
BENCHMARK(BM_AStar) MAZES;
BENCHMARK(BM_GreedyBestFirst) MAZES;
BENCHMARK(BM_Bidirectional) MAZES;
BENCHMARK(BM_DepthFirstWhole) MAZES;
BENCHMARK(BM_WallFollower) MAZES;
BENCHMARK(BM_BreadthFirstEverything) MAZES;
BENCHMARK(BM_ReplaySeek)->ArgName("stepOn")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

} // namespace
