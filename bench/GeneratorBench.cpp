// Generating large mazes, to set beside loading a maze file of the same size.
#include "model/MazeGenerator.h"

#include <benchmark/benchmark.h>

namespace {

// Times whole calls of the generator on a square maze whose side is the benchmark's argument.
void Generate(benchmark::State& state, MazeGenerator::Algorithm algorithm) {
    MazeGenerator::Settings settings;
    settings.algorithm = algorithm;
    settings.columns = settings.rows = static_cast<int>(state.range(0));
    settings.openingsPercent = 10;
    for (auto _ : state) {
        // Each iteration gets a maze of its own instead of repeating one. The settings are local,
        // so every call starts again from the default seed plus one and goes through the same
        // sequence.
        ++settings.seed;
        benchmark::DoNotOptimize(MazeGenerator::Generate(settings));
    }
}

void BM_GenerateBacktracker(benchmark::State& state) {
    Generate(state, MazeGenerator::Algorithm::RecursiveBacktracker);
}
void BM_GeneratePrim(benchmark::State& state) {
    Generate(state, MazeGenerator::Algorithm::RandomizedPrim);
}
void BM_GenerateRandomWalls(benchmark::State& state) {
    Generate(state, MazeGenerator::Algorithm::RandomWalls);
}

// The argument reaches Generate as state.range(0): 5000 gives 25 million cells.
BENCHMARK(BM_GenerateBacktracker)->Arg(5000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GeneratePrim)->Arg(5000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GenerateRandomWalls)->Arg(5000)->Unit(benchmark::kMillisecond);

} // namespace
