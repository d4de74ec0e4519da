// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

// What one step of a search does: each names a line of the search's
// pseudocode.
enum class StepKind : std::uint8_t {
    Start,     // the start enters the frontier (for the bidirectional search
               // each end enters its own); the depth-first searches enter it
    Take,      // a cell is taken from the frontier and its neighbours tried
    Push,      // depth-first: a neighbour is entered and pushed on the stack
    Backtrack, // depth-first: the top cell is left and popped
    Round,     // iterative deepening: a new round with a deeper limit
    Move,      // the wall follower turns and moves one cell
    Meet,      // the two sides of the bidirectional search met
    Arrive,    // the destination is reached: the path is found
    NoPath,    // the frontier ran dry: there is no path
    Circle,    // the wall follower is back in a cell facing the same way
    Shortcut,  // the loop elimination drops the points between two neighbours
    PassEnd,   // a pass of the loop elimination ends
};

// What became of a neighbour that a step tried.
enum class Outcome : std::uint8_t {
    NotTried,
    Added,         // entered the frontier (pushed, or walked into)
    Updated,       // A*: already open, reached now with a smaller g
    Met,           // bidirectional: already reached by the other side
    Wall,          // not a pathway
    Taken,         // already taken from the frontier (entered, for the
                   // depth-first searches)
    Seen,          // already in the frontier and not reached better now
    OutsideRegion, // beyond the search region
    OutsideGrid,   // beyond the maze's edge
};

// What the picture shows of a cell at a step.
enum class CellMark : std::uint8_t {
    Unseen,
    Frontier,     // in the queue or open set; on the stack for depth-first
    Closed,       // taken; entered and left again for depth-first
    FrontierBack, // bidirectional: in the destination side's queue
    ClosedBack,   // bidirectional: taken by the destination's side
    Visited,      // the wall follower stood on it
};

// What one of the depth-first search's directions at its current cell is
// at a step.
enum class DirectionStatus : std::uint8_t {
    ToTry,         // a pathway not entered yet: the search may still go there
    DeadEnd,       // entered from here and left again: tried, a dead end
    Visited,       // entered already, from elsewhere
    Wall,          // not a pathway
    OutsideGrid,   // beyond the maze's edge
    OutsideRegion, // beyond the search region
};
