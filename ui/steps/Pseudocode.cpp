// SPDX-License-Identifier: MIT
#include "ui/steps/Pseudocode.h"

#include <utility>
#include <vector>

namespace {

// Holds the pseudocode of each search as a table of text lines, each with the kinds of step that
// carry it out. Program picks the table for an algorithm, and both public methods read from it:
// Lines gives out the texts, LineOf searches the kinds. An index from LineOf therefore fits the
// list from Lines for the same algorithm. Moving, adding or removing a line keeps the two in step
// by itself, as long as its kinds stay with it.
struct Line {
    const char* text;
    // The kinds of step that carry this line out.
    std::vector<StepKind> kinds;
};

// The tables are static, so the reference returned stays valid after the call. They are built
// once, at the first call for whichever algorithm.
const std::vector<Line>& Program(Algorithm algorithm) {
    using K = StepKind;
    // Shortcut and PassEnd share a line, as both belong to loop elimination: LineOf gives 7 for
    // either. Lines with no kinds are shown but never returned by LineOf.
    static const std::vector<Line> depthFirst{
        {"start at the start, alone on the stack", {K::Start}},
        {"while the stack is not empty:", {}},
        {"  if the top is the destination: arrive", {K::Arrive}},
        {"  try the top's directions in their order", {}},
        {"  push the first neighbour not entered yet", {K::Push}},
        {"  nothing more to try: back to the cell below", {K::Backtrack}},
        {"no path: the stack is empty", {K::NoPath}},
        {"loop elimination: cut the cells between", {K::Shortcut, K::PassEnd}},
        {"  two neighbours on the path", {}},
    };
    // Handling the neighbours is part of the Take step, whose text lists the cells added, so the
    // lines on neighbours have no kind of their own.
    static const std::vector<Line> breadthFirst{
        {"add the start to the queue, distance 0", {K::Start}},
        {"while the queue is not empty:", {}},
        {"  take the cell at the front", {K::Take}},
        {"  if it is the destination: arrive", {K::Arrive}},
        {"  for each neighbour left, up, right, down:", {}},
        {"    a wall, added already or outside: refuse", {}},
        {"    else add it to the back, distance + 1", {}},
        {"no path: the queue is empty", {K::NoPath}},
    };
    static const std::vector<Line> aStar{
        {"add the start to the open set: g 0 + h = f", {K::Start}},
        {"while the open set is not empty:", {}},
        {"  take the cell of least f (then h, oldest)", {K::Take}},
        {"  if it is the destination: arrive", {K::Arrive}},
        {"  for each neighbour left, up, right, down:", {}},
        {"    a wall, taken or outside: refuse", {}},
        {"    g + 1: add it, or update it if g is less", {}},
        {"no path: the open set is empty", {K::NoPath}},
    };
    static const std::vector<Line> greedy{
        {"add the start to the open set: its distance", {K::Start}},
        {"while the open set is not empty:", {}},
        {"  take the cell nearest the destination", {K::Take}},
        {"  if it is the destination: arrive", {K::Arrive}},
        {"  for each neighbour left, up, right, down:", {}},
        {"    a wall, added already or outside: refuse", {}},
        {"    else add it with its distance", {}},
        {"no path: the open set is empty", {K::NoPath}},
    };
    // Meet and Arrive are separate lines because a meeting does not end the search at once: the
    // layer is finished first, and the best meeting then gives the path.
    static const std::vector<Line> bidirectional{
        {"add each end to its own side's queue", {K::Start}},
        {"while both queues hold cells:", {}},
        {"  take a whole layer of one side, start's first", {K::Take}},
        {"  add each neighbour that side has not reached", {}},
        {"  reached by the other side: the sides meet", {K::Meet}},
        {"  after the layer: arrive via the best meeting", {K::Arrive}},
        {"no path: a queue is empty", {K::NoPath}},
    };
    // Round stands above Start here, since the limit is set before the stack is begun again.
    static const std::vector<Line> deepening{
        {"for limit 0, 1, 2, ...: a new round", {K::Round}},
        {"  start at the start, alone on the stack", {K::Start}},
        {"  if the top is the destination: arrive", {K::Arrive}},
        {"  under the limit: push a neighbour not entered", {K::Push}},
        {"    (or entered deeper before this round)", {}},
        {"  else: back to the cell below", {K::Backtrack}},
        {"  stack empty: next round if the limit cut any", {}},
        {"no path: a round cut nothing off", {K::NoPath}},
    };
    // There is no line for NoPath here, so LineOf returns -1 for it; going in a circle has its own
    // line.
    static const std::vector<Line> wallFollower{
        {"stand on the start facing right", {K::Start}},
        {"until at the destination (then arrive):", {K::Arrive}},
        {"  turn left if it can, else go straight,", {}},
        {"  else turn right, else turn back;", {}},
        {"  move one cell", {K::Move}},
        {"  back on a cell facing the same way: circle", {K::Circle}},
    };
    // Without a default, compilers can warn when a new algorithm has no case. The return after the
    // switch serves values outside the enumerators.
    switch (algorithm) {
    case Algorithm::DepthFirst:
        return depthFirst;
    case Algorithm::BreadthFirst:
        return breadthFirst;
    case Algorithm::AStar:
        return aStar;
    case Algorithm::GreedyBestFirst:
        return greedy;
    case Algorithm::Bidirectional:
        return bidirectional;
    case Algorithm::IterativeDeepening:
        return deepening;
    case Algorithm::WallFollower:
        return wallFollower;
    }
    return depthFirst;
}

} // namespace

// The texts are read as Latin-1, so the tables must keep to its characters. Indentation is part of
// the text.
QStringList Pseudocode::Lines(Algorithm algorithm) {
    QStringList lines;
    for (const Line& line : Program(algorithm))
        lines << QLatin1String(line.text);
    return lines;
}

int Pseudocode::LineOf(Algorithm algorithm, StepKind kind) {
    const std::vector<Line>& program = Program(algorithm);
    for (std::size_t i = 0; i < program.size(); ++i)
        for (const StepKind k : program[i].kinds)
            if (k == kind)
                return static_cast<int>(i);
    return -1;
}
