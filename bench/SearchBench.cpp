// The path search on the empty default map, for each pair of heuristics.
#include "SilentNotifier.h"
#include "model/MazeModel.h"
#include "model/Walk.h"

#include <benchmark/benchmark.h>

namespace {

void Search(benchmark::State& state, int toX, int toY) {
    SilentNotifier notifier;
    MazeModel maze(notifier);
    Walk walk;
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

BENCHMARK(BM_SearchDownThreeCells)->ArgNames({"apriori", "loops"})->ArgsProduct({{0, 1}, {0, 1}});
BENCHMARK(BM_SearchAcrossTheRegion)->ArgNames({"apriori", "loops"})->ArgsProduct({{0, 1}, {0, 1}});

} // namespace
