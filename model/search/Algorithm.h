// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

// The searches the program can run, and where they may go.
enum class Algorithm {
    DepthFirst,
    BreadthFirst,
    AStar,
    GreedyBestFirst,
    Bidirectional,
    IterativeDeepening,
    WallFollower,
    Dijkstra,
};

enum class Region {
    Search, // the fixed search region, clipped to the grid
    Whole,  // the whole maze
};

// The searches the windows and the page offer, each worded there.
inline constexpr std::array<Algorithm, 7> kAlgorithms{
    Algorithm::DepthFirst,      Algorithm::BreadthFirst,  Algorithm::AStar,
    Algorithm::GreedyBestFirst, Algorithm::Bidirectional, Algorithm::IterativeDeepening,
    Algorithm::WallFollower,
};
// Every search the model can run, in the order of the enumeration: those of
// kAlgorithms, then the ones the command line names but the windows do not
// word yet (Dijkstra's search).
inline constexpr std::array<Algorithm, 8> kEverySearch{
    Algorithm::DepthFirst,      Algorithm::BreadthFirst,  Algorithm::AStar,
    Algorithm::GreedyBestFirst, Algorithm::Bidirectional, Algorithm::IterativeDeepening,
    Algorithm::WallFollower,    Algorithm::Dijkstra,
};

// Whether the windows word `algorithm` (it is one of kAlgorithms).
constexpr bool Worded(Algorithm algorithm) {
    return static_cast<std::size_t>(algorithm) < kAlgorithms.size();
}

// The names the command line and the windows use: "depth-first",
// "breadth-first", "a-star", "greedy-best-first", "bidirectional",
// "iterative-deepening", "wall-follower", "dijkstra" (each from its descriptor in
// SearchDescriptor.cpp); and "search", "whole".
std::string_view NameOf(Algorithm algorithm);
std::string_view NameOf(Region region);
// The algorithm or region of that name; none for any other text.
std::optional<Algorithm> AlgorithmNamed(std::string_view name);
std::optional<Region> RegionNamed(std::string_view name);
