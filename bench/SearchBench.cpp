// SPDX-License-Identifier: MIT
// The path search on the empty default map, for each pair of heuristics,
// without and with a recorder plugged in.
#include "SilentNotifier.h"
#include "model/MazeModel.h"
#include "model/Walk.h"
#include "model/search/Recording.h"
#include "speed/LoopElimination.h"

#include <benchmark/benchmark.h>

namespace {

void Search(benchmark::State& state, int toX, int toY, bool recorded = false) {
    SilentNotifier notifier;
    MazeModel maze(notifier);
    Walk walk;
    Recording recording;
    if (recorded)
        maze.Recorder = &recording;
    maze.SukurtiZemelapius();
    maze.Apriori = state.range(0) != 0;
    maze.KelioKilpuApkarpymas = state.range(1) != 0;
    maze.TikslasX = toX;
    maze.TikslasY = toY;
    for (auto _ : state) {
        maze.ApskaiciuotiMashimaroEjimoKelia(walk);
        benchmark::DoNotOptimize(maze.KelioIlgis);
    }
    state.counters["steps"] = maze.KelioIlgis;
}

void BM_SearchDownThreeCells(benchmark::State& state) {
    Search(state, 0, 3);
}
void BM_SearchAcrossTheRegion(benchmark::State& state) {
    Search(state, 20, 13);
}
void BM_RecordedSearchDownThreeCells(benchmark::State& state) {
    Search(state, 0, 3, true);
}
void BM_RecordedSearchAcrossTheRegion(benchmark::State& state) {
    Search(state, 20, 13, true);
}

// The loop elimination of a path about as long as the path buffers hold:
// the program's passes (0) against the position grid of
// speed/LoopElimination.h (1).
void BM_LoopElimination(benchmark::State& state) {
    SilentNotifier notifier;
    auto maze = std::make_unique<MazeModel>(notifier);
    const std::int32_t side = 178;
    // Right along one row, left along the one two below, joined at the
    // ends: no point has a later neighbour but the next, so a pass of the
    // program's compares every pair of points.
    std::vector<Cell> path;
    for (std::int32_t row = 0; row < side; row += 2) {
        for (std::int32_t i = 0; i < side; ++i)
            path.push_back({row % 4 == 0 ? i : side - 1 - i, row});
        path.push_back({row % 4 == 0 ? side - 1 : 0, row + 1});
    }
    path.resize(std::min<std::size_t>(path.size(), MazeModel::kPathCapacity - 2));
    struct {
        void Shortcut(std::int32_t, std::int32_t, std::int32_t) {}
        void PassEnd(std::int32_t, std::int32_t, std::int32_t) {}
    } none;
    std::int32_t length = 0;
    for (auto _ : state) {
        if (state.range(0) == 0) {
            maze->KelioIlgis = static_cast<std::int32_t>(path.size()) - 1;
            for (std::size_t i = 0; i < path.size(); ++i) {
                maze->KelioX[i] = path[i].x;
                maze->KelioY[i] = path[i].y;
            }
            maze->NukarpytiMazasKilpasKelyje();
            length = maze->KelioIlgis;
        } else {
            std::vector<Cell> cut = path;
            LoopElimination::Run(cut, none);
            length = static_cast<std::int32_t>(cut.size()) - 1;
        }
        benchmark::DoNotOptimize(length);
    }
    state.counters["points"] = static_cast<double>(path.size());
    state.counters["after"] = length;
}

BENCHMARK(BM_LoopElimination)->ArgName("byPosition")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SearchDownThreeCells)->ArgNames({"apriori", "loops"})->ArgsProduct({{0, 1}, {0, 1}});
BENCHMARK(BM_SearchAcrossTheRegion)->ArgNames({"apriori", "loops"})->ArgsProduct({{0, 1}, {0, 1}});
BENCHMARK(BM_RecordedSearchDownThreeCells)
    ->ArgNames({"apriori", "loops"})
    ->ArgsProduct({{0, 1}, {0, 1}});
BENCHMARK(BM_RecordedSearchAcrossTheRegion)
    ->ArgNames({"apriori", "loops"})
    ->ArgsProduct({{0, 1}, {0, 1}});

} // namespace
