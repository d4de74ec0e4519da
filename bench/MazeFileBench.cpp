// SPDX-License-Identifier: MIT
// Loading and saving large maze files, beside a single pass over the same
// bytes in memory (the speed a trivial format allows).
#include "SilentNotifier.h"
#include "cli/CliMaze.h"
#include "mazefile/MazeFileReader.h"
#include "mazefile/MazeFileWriter.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace {

Grid RandomMaze(int side) {
    Grid grid(side, side);
    std::mt19937 random(side);
    for (int x = 0; x < side; ++x)
        for (int y = 0; y < side; ++y)
            grid[x][y] = random() % 4 == 0 ? 1 : 0;
    return grid;
}

// A maze file of side x side cells in the temporary folder, made once.
const std::string& MazeFile(int side) {
    static std::map<int, std::string> files;
    auto [at, added] = files.try_emplace(side);
    if (added) {
        at->second = (std::filesystem::temp_directory_path() /
                      ("orvanta-bench-" + std::to_string(side) + ".txt"))
                         .string();
        MazeFileWriter::Write(at->second, RandomMaze(side));
    }
    return at->second;
}

std::string Slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

void BM_LoadMazeFile(benchmark::State& state) {
    const std::string& path = MazeFile(static_cast<int>(state.range(0)));
    SilentNotifier notifier;
    for (auto _ : state)
        benchmark::DoNotOptimize(MazeFileReader::Read(path, notifier));
    state.SetBytesProcessed(state.iterations() * std::filesystem::file_size(path));
}

// The plain way to read the same file: std::getline for each line and
// std::stoi for each value, into a row-major vector.
void BM_GetlineStoiLoad(benchmark::State& state) {
    const std::string& path = MazeFile(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        std::ifstream in(path, std::ios::binary);
        std::string line;
        std::getline(in, line);
        std::vector<int> cells;
        cells.reserve(static_cast<std::size_t>(state.range(0)) * state.range(0));
        while (std::getline(in, line))
            for (std::size_t at = 0, comma; (comma = line.find(',', at)) != std::string::npos;
                 at = comma + 1)
                cells.push_back(std::stoi(line.substr(at, comma - at)));
        benchmark::DoNotOptimize(cells.data());
    }
    state.SetBytesProcessed(state.iterations() * std::filesystem::file_size(path));
}

// One pass over the file's bytes already in memory: a sum of the bytes, which
// the compiler turns into vector instructions.
void BM_SinglePassInMemory(benchmark::State& state) {
    const std::string bytes = Slurp(MazeFile(static_cast<int>(state.range(0))));
    for (auto _ : state) {
        unsigned sum = 0;
        for (const char c : bytes)
            sum += static_cast<unsigned char>(c);
        benchmark::DoNotOptimize(sum);
    }
    state.SetBytesProcessed(state.iterations() * bytes.size());
}

// The least any reader of the format does: one pass that finds every comma
// and line break, byte by byte.
void BM_TokenScanInMemory(benchmark::State& state) {
    const std::string bytes = Slurp(MazeFile(static_cast<int>(state.range(0))));
    for (auto _ : state) {
        std::size_t commas = 0;
        std::size_t lines = 0;
        for (const char c : bytes) {
            commas += c == ',';
            lines += c == '\n';
        }
        benchmark::DoNotOptimize(commas);
        benchmark::DoNotOptimize(lines);
    }
    state.SetBytesProcessed(state.iterations() * bytes.size());
}

// Saving without the final flush to disk: the text streamed into a file.
void BM_SaveMazeText(benchmark::State& state) {
    const Grid maze = RandomMaze(static_cast<int>(state.range(0)));
    const std::string path =
        (std::filesystem::temp_directory_path() / "orvanta-bench-stream.txt").string();
    for (auto _ : state) {
        std::FILE* file = std::fopen(path.c_str(), "wb");
        MazeFileWriter::Stream(file, maze);
        std::fclose(file);
    }
    state.SetBytesProcessed(state.iterations() * std::filesystem::file_size(path));
    std::filesystem::remove(path);
}

// The finished text written with one fwrite; with `readCells`, after one pass
// over the grid's cells in memory order (libc's memchr looking for a byte no
// cell of this maze holds).
void FwriteText(benchmark::State& state, bool readCells) {
    const Grid maze = RandomMaze(static_cast<int>(state.range(0)));
    const std::string text = MazeFileWriter::Text(maze);
    const std::string path =
        (std::filesystem::temp_directory_path() / "orvanta-bench-fwrite.txt").string();
    const std::size_t bytes =
        static_cast<std::size_t>(maze.columns()) * maze.rows() * sizeof(std::int32_t);
    for (auto _ : state) {
        if (readCells)
            benchmark::DoNotOptimize(std::memchr(maze[0], 0x7F, bytes));
        std::FILE* file = std::fopen(path.c_str(), "wb");
        std::fwrite(text.data(), 1, text.size(), file);
        std::fclose(file);
    }
    state.SetBytesProcessed(state.iterations() * text.size());
    std::filesystem::remove(path);
}

// The plain way to the same file as the save.
void BM_FwriteSameText(benchmark::State& state) {
    FwriteText(state, false);
}

// The least any save from the grid can cost: the save must read twice the
// bytes it writes.
void BM_CellPassThenFwrite(benchmark::State& state) {
    FwriteText(state, true);
}

// The whole save, through the temporary file, flushed to disk and renamed.
void BM_SaveMazeFile(benchmark::State& state) {
    const Grid maze = RandomMaze(static_cast<int>(state.range(0)));
    const std::string path =
        (std::filesystem::temp_directory_path() / "orvanta-bench-save.txt").string();
    for (auto _ : state)
        MazeFileWriter::Write(path, maze);
    state.SetBytesProcessed(state.iterations() * std::filesystem::file_size(path));
    std::filesystem::remove(path);
}

// The command line's solve against its load alone: a file loaded as Open
// loads it, then the program's search between two pathway cells.
void CliRun(benchmark::State& state, bool search) {
    const std::string& path = MazeFile(static_cast<int>(state.range(0)));
    SilentNotifier notifier;
    for (auto _ : state) {
        CliMaze maze;
        maze.Load(path, notifier);
        if (search) {
            CliPoint from{0, 0};
            CliPoint to{20, 13};
            while (!maze.Selectable(from))
                ++from.x;
            while (!maze.Selectable(to))
                --to.x;
            benchmark::DoNotOptimize(maze.Search(from, to, SearchSettings{}));
        }
    }
}

void BM_CliLoad(benchmark::State& state) {
    CliRun(state, false);
}

void BM_CliSolve(benchmark::State& state) {
    CliRun(state, true);
}

BENCHMARK(BM_CliLoad)->Arg(2000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CliSolve)->Arg(2000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadMazeFile)->Arg(2000)->Arg(5000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GetlineStoiLoad)->Arg(2000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SinglePassInMemory)->Arg(2000)->Arg(5000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TokenScanInMemory)->Arg(2000)->Arg(5000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveMazeText)->Arg(2000)->Arg(5000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FwriteSameText)->Arg(2000)->Arg(5000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CellPassThenFwrite)->Arg(2000)->Arg(5000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveMazeFile)->Arg(2000)->Arg(5000)->Unit(benchmark::kMillisecond);

} // namespace
