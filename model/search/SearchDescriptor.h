// SPDX-License-Identifier: MIT
#pragma once

#include "model/search/Algorithm.h"

#include <string_view>

class SearchArea;
class TimelineRecorder;
struct NoRecorder;
struct SearchResult;
struct SearchSettings;

// What a search keeps the cells it is still to visit in.
enum class FrontierKind {
    Stack,         // the newest first: depth-first, iterative deepening
    Queue,         // the oldest first: breadth-first
    TwoQueues,     // one queue from each end: bidirectional
    PriorityQueue, // the least value first: A*, greedy best-first
    None,          // nothing: the wall follower has only its hand and heading
};

// The values a search keeps for each cell it reaches.
enum class KeptValues {
    Depth, // its depth on the path being followed
    G,     // its distance from the end it was reached from (Dijkstra's
           // search: the cost of the cheapest way to it found so far)
    H,     // its straight-line distance to the destination
    GHF,   // g, h (the steps to the destination with no walls) and f = g + h
    None,
};

// How a search chooses between cells it could go on with equally.
enum class TieBreak {
    Directions,     // the neighbours in the order left, up, right, down
    SmallerH,       // of equal f, the smaller h; then the one added first
    Older,          // of equal value, the one added first
    StartSideFirst, // the start's side's queue before the destination's
    LeftHand,       // turn left if it can, else straight, right, back
};

// One search as the rest of the program knows it. Adding a search is its
// model file (a class with a Run template over the recorder, instantiated
// for TimelineRecorder and NoRecorder), its descriptor in the table of
// SearchDescriptor.cpp, its row of words in the window layer's table
// (ui/inspector/SearchTexts.cpp) and its tests; the compiler then names every
// switch that has to say what it does. A search the windows do not word yet
// stays out of kAlgorithms (Algorithm.h) and is only in kEverySearch.
struct SearchDescriptor {
    Algorithm algorithm;
    // "depth-first", ...: the name the command line and the files use.
    std::string_view name;
    FrontierKind frontier;
    KeptValues values;
    TieBreak ties;
    // Its path, when it finds one, is always a shortest one.
    bool shortest;
    // It covers all it can reach, so that finding nothing proves there is
    // no path.
    bool complete;
    // It searches in rounds, each from the start again to a depth limit one
    // deeper than the last: its steps show the round's limit, and its work
    // grows with every round.
    bool depthLimited;
    // It takes settings of its own: the distance ordering of its directions
    // and the loop elimination of its path (SearchSettings::distanceOrder
    // and loopElimination), which every other search leaves alone.
    bool ownSettings;
    // It weighs the costs of entering the cells (SearchRequest::costs): its
    // path is a cheapest one. Every other search counts steps alone.
    bool weighsCosts;
    // Runs the search on `area` with `settings`, recording its steps or not.
    SearchResult (*run)(SearchArea& area, const SearchSettings& settings,
                        TimelineRecorder& recorder);
    SearchResult (*runUnrecorded)(SearchArea& area, const SearchSettings& settings,
                                  NoRecorder& recorder);

    // The descriptor of `algorithm`.
    static const SearchDescriptor& Of(Algorithm algorithm);
};
