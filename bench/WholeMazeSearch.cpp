// SPDX-License-Identifier: MIT
// Whole-maze searches on the benchmark mazes, timed with the steady clock:
// built natively and to WebAssembly (run by node) alike, so that
// bench/web_ratio.py can set the two builds' times side by side. No
// benchmark library, which the WebAssembly build does not have.
//
//   whole_maze_search [ROUNDS]
//
// Prints a line a search: the search, the maze, plain or recorded (with the
// record the page's inspector steps through), the best of ROUNDS (default 5)
// wall-clock times in milliseconds and the cells expanded.
#include "BenchMazes.h"
#include "model/search/PathFinder.h"
#include "model/search/Recording.h"
#include "model/search/SearchDescriptor.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string_view>

namespace {

void Time(const BenchMaze& maze, Algorithm algorithm, bool recorded, int rounds) {
    const SearchRequest request{maze.start, maze.destination, {algorithm, Region::Whole}};
    double best = std::numeric_limits<double>::infinity();
    SearchResult result;
    for (int round = 0; round < rounds; ++round) {
        Recording recording;
        const auto begin = std::chrono::steady_clock::now();
        result = PathFinder::Run(maze.map, 20, 13, request, recorded ? &recording : nullptr);
        const std::chrono::duration<double, std::milli> took =
            std::chrono::steady_clock::now() - begin;
        best = std::min(best, took.count());
    }
    const std::string_view name = SearchDescriptor::Of(algorithm).name;
    std::printf("%.*s %s %s %.1f ms %lld expanded\n", static_cast<int>(name.size()), name.data(),
                maze.name.c_str(), recorded ? "recorded" : "plain", best,
                static_cast<long long>(result.expanded));
    std::fflush(stdout);
}

} // namespace

int main(int argc, char** argv) {
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    for (const BenchMazeKind kind : {BenchMazeKind::Backtracker, BenchMazeKind::RandomWalls}) {
        const BenchMaze& maze = BenchMazeOf(kind);
        for (const Algorithm algorithm :
             {Algorithm::BreadthFirst, Algorithm::AStar, Algorithm::Bidirectional})
            Time(maze, algorithm, false, rounds);
        Time(maze, Algorithm::BreadthFirst, true, rounds);
    }
}
