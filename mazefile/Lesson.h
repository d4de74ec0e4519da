// SPDX-License-Identifier: MIT
#pragma once

#include "model/Cell.h"
#include "model/CostMap.h"
#include "model/Grid.h"

#include <optional>
#include <string>

// What a lesson file holds: a maze whose pathways may cost more than 1 to
// enter, and what a teacher hands out with it. Everything but the maze is
// optional: a lesson without it leaves the program's choice as it is.
struct Lesson {
    // 0 for a pathway, 1 for a wall, as the program's map holds them.
    Grid map;
    // Of the map's size; plain when every pathway costs 1.
    CostMap costs;
    std::optional<Cell> start;
    std::optional<Cell> destination;
    // "search" or "whole", as the command line names them.
    std::optional<std::string> region;
    // 4 or 8.
    std::optional<int> moves;
    // A search's name, as the command line names it ("a-star", say).
    std::optional<std::string> search;
    // "manhattan", "euclidean", "octile" or "chebyshev".
    std::optional<std::string> heuristic;
    // A* weighs its heuristic by this, 1 to 5.
    std::optional<double> weight;
    std::optional<std::string> title;
    std::optional<std::string> text;
    // The keys this program does not know, as the text of a JSON object:
    // written again when the lesson is saved, so that a file from a later
    // version keeps them. Empty when there are none.
    std::string otherKeys;
};
