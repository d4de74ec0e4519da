// The path search on the empty default map, for each pair of heuristics,
// without and with a recorder plugged in.
#include "SilentNotifier.h"
#include "model/MazeModel.h"
#include "model/SearchRecorder.h"
#include "model/Walk.h"

#include <benchmark/benchmark.h>

namespace {

// Shared body of the four benchmarks below. The maze, the heuristics and the optional recorder are
// set up before the loop, so only repeated searches on the same maze and walk are timed. The
// recorder's Take is not called, so a recorded run costs the recording but not the handing over of
// a record.
void Search(benchmark::State& state, int toX, int toY, bool recorded = false) {
    SilentNotifier notifier;
    MazeModel maze(notifier);
    Walk walk;
    SearchRecorder recorder;
    if (recorded)
        maze.Recorder = &recorder;
    maze.SukurtiZemelapius();
    maze.Apriori = state.range(0) != 0;
    maze.KelioKilpuApkarpymas = state.range(1) != 0;
    maze.TikslasX = toX;
    maze.TikslasY = toY;
    for (auto _ : state) {
        maze.ApskaiciuotiMashimaroEjimoKelia(walk);
        benchmark::DoNotOptimize(maze.KelioIlgis);
    }
    // Read after the loop, so it is the length the last search left.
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

// The names label range(0) and range(1) in that order, so they must match how Search reads them.
// The product gives four runs: 0/0, 0/1, 1/0 and 1/1.
BENCHMARK(BM_SearchDownThreeCells)->ArgNames({"apriori", "loops"})->ArgsProduct({{0, 1}, {0, 1}});
BENCHMARK(BM_SearchAcrossTheRegion)->ArgNames({"apriori", "loops"})->ArgsProduct({{0, 1}, {0, 1}});
BENCHMARK(BM_RecordedSearchDownThreeCells)
    ->ArgNames({"apriori", "loops"})
    ->ArgsProduct({{0, 1}, {0, 1}});
BENCHMARK(BM_RecordedSearchAcrossTheRegion)
    ->ArgNames({"apriori", "loops"})
    ->ArgsProduct({{0, 1}, {0, 1}});

} // namespace
