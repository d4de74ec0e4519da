// SPDX-License-Identifier: MIT
#pragma once

#include <array>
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
};

enum class Region {
    Search, // the fixed search region, clipped to the grid
    Whole,  // the whole maze
};

inline constexpr std::array<Algorithm, 7> kAlgorithms{
    Algorithm::DepthFirst,      Algorithm::BreadthFirst,  Algorithm::AStar,
    Algorithm::GreedyBestFirst, Algorithm::Bidirectional, Algorithm::IterativeDeepening,
    Algorithm::WallFollower,
};

// The names the command line and the windows use: "depth-first",
// "breadth-first", "a-star", "greedy-best-first", "bidirectional",
// "iterative-deepening", "wall-follower" (each from its descriptor in
// SearchDescriptor.cpp); and "search", "whole".
std::string_view NameOf(Algorithm algorithm);
std::string_view NameOf(Region region);
// The algorithm or region of that name; none for any other text.
std::optional<Algorithm> AlgorithmNamed(std::string_view name);
std::optional<Region> RegionNamed(std::string_view name);
