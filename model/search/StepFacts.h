// SPDX-License-Identifier: MIT
#pragma once

#include "model/Cell.h"
#include "model/search/Replay.h"
#include "model/search/StepCodes.h"

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

// One of the four directions of the depth-first search's current cell.
struct DirectionFact {
    // Index into the direction table (left, up, right, down).
    int direction = 0;
    // The neighbour that way.
    Cell cell;
    // The neighbour's straight-line distance to the destination, which the
    // distance ordering sorts by; none when the ordering is off.
    std::optional<double> distance;
    DirectionStatus status = DirectionStatus::ToTry;
};

// A depth-first push told from the cell it left.
struct PushFact {
    // The cell the push came from, and the direction it went in from there.
    Cell parent;
    int direction = 0;
    // The pushed cell's distance to the destination; none with the distance
    // ordering off.
    std::optional<double> distance;
    // Directions after this one that the parent still has to try: pathways
    // of the area not entered yet.
    std::int32_t left = 0;
};

// A step of the loop elimination in cells.
struct EliminationFact {
    std::int32_t pass = 0;
    // Shortcut: the cell kept and the one it jumps to, and the cells cut out
    // between them.
    Cell kept;
    Cell jumpedTo;
    std::int32_t cut = 0;
    // PassEnd: the path's steps before and after the pass.
    std::int32_t before = 0;
    std::int32_t after = 0;
};

// Everything that happened at one step of a replayed search, in plain
// values: what the inspector's texts and pictures, the command line's
// `steps` and any other front-end tell, so that they only word and draw
// it. Of(replay) reads the replay at the step it stands on.
struct StepFacts {
    // The step, from 0, of `steps` in the record.
    std::int32_t index = 0;
    std::int32_t steps = 0;
    StepKind kind = StepKind::Start;
    // The search's ends, which its words name.
    Cell start;
    Cell destination;
    // The cell the search works on after the step (Replay::current) and the
    // values it keeps for it.
    std::optional<Cell> cell;
    CellValue value;
    // Backtrack: the cell backed out of, taken off the stack.
    std::optional<Cell> backtrackedFrom;
    // Bidirectional: the cell belongs to the destination's side.
    bool back = false;
    // The neighbours the step looked at, in the order tried, each with what
    // became of it.
    std::vector<Neighbour> neighbours;
    // The frontier in its order (Replay::frontier).
    std::vector<FrontierItem> frontier;
    SearchCounts counts;
    // Iterative deepening: the round's depth limit; -1 for the others.
    std::int32_t limit = -1;
    // Bidirectional, once the sides have met: the cell taken and the one
    // the other side had reached.
    std::optional<std::pair<Cell, Cell>> meeting;
    // Wall follower: the heading (a direction) and the turn of the last
    // move (0 left, 1 straight, 2 right, 3 back); -1 for none.
    int heading = -1;
    int turn = -1;
    // The loop elimination's Shortcut and PassEnd steps.
    std::optional<EliminationFact> elimination;
    // The path once found, as far as the loop elimination has cut it.
    std::vector<Cell> path;
    // Depth-first: the current cell's four directions in the order it tries
    // them (empty when no cell is current, or the current one is the
    // destination), and a push told from its parent.
    std::vector<DirectionFact> directions;
    std::optional<PushFact> push;

    static StepFacts Of(const Replay& replay);
};
