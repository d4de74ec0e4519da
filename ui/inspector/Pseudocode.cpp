// SPDX-License-Identifier: MIT
#include "ui/inspector/Pseudocode.h"

#include <utility>
#include <vector>

namespace {

struct Line {
    const char* text;
    // The kinds of step that carry this line out.
    std::vector<StepKind> kinds;
};

const std::vector<Line>& Program(Algorithm algorithm) {
    using K = StepKind;
    static const std::vector<Line> depthFirst{
        {QT_TRANSLATE_NOOP("Pseudocode", "start at the start, alone on the stack"), {K::Start}},
        {QT_TRANSLATE_NOOP("Pseudocode", "while the stack is not empty:"), {}},
        {QT_TRANSLATE_NOOP("Pseudocode", "  if the top is the destination: arrive"), {K::Arrive}},
        {QT_TRANSLATE_NOOP("Pseudocode", "  try the top's directions in their order"), {}},
        {QT_TRANSLATE_NOOP("Pseudocode", "  push the first neighbour not entered yet"), {K::Push}},
        {QT_TRANSLATE_NOOP("Pseudocode", "  nothing more to try: back to the cell below"),
         {K::Backtrack}},
        {QT_TRANSLATE_NOOP("Pseudocode", "no path: the stack is empty"), {K::NoPath}},
        {QT_TRANSLATE_NOOP("Pseudocode", "loop elimination: cut the cells between"),
         {K::Shortcut, K::PassEnd}},
        {QT_TRANSLATE_NOOP("Pseudocode", "  two neighbours on the path"), {}},
    };
    static const std::vector<Line> breadthFirst{
        {QT_TRANSLATE_NOOP("Pseudocode", "add the start to the queue, distance 0"), {K::Start}},
        {QT_TRANSLATE_NOOP("Pseudocode", "while the queue is not empty:"), {}},
        {QT_TRANSLATE_NOOP("Pseudocode", "  take the cell at the front"), {K::Take}},
        {QT_TRANSLATE_NOOP("Pseudocode", "  if it is the destination: arrive"), {K::Arrive}},
        {QT_TRANSLATE_NOOP("Pseudocode", "  for each neighbour left, up, right, down:"), {}},
        {QT_TRANSLATE_NOOP("Pseudocode", "    a wall, added already or outside: refuse"), {}},
        {QT_TRANSLATE_NOOP("Pseudocode", "    else add it to the back, distance + 1"), {}},
        {QT_TRANSLATE_NOOP("Pseudocode", "no path: the queue is empty"), {K::NoPath}},
    };
    static const std::vector<Line> aStar{
        {QT_TRANSLATE_NOOP("Pseudocode", "add the start to the open set: g 0 + h = f"), {K::Start}},
        {QT_TRANSLATE_NOOP("Pseudocode", "while the open set is not empty:"), {}},
        {QT_TRANSLATE_NOOP("Pseudocode", "  take the cell of least f (then h, oldest)"), {K::Take}},
        {QT_TRANSLATE_NOOP("Pseudocode", "  if it is the destination: arrive"), {K::Arrive}},
        {QT_TRANSLATE_NOOP("Pseudocode", "  for each neighbour left, up, right, down:"), {}},
        {QT_TRANSLATE_NOOP("Pseudocode", "    a wall, taken or outside: refuse"), {}},
        {QT_TRANSLATE_NOOP("Pseudocode", "    g + 1: add it, or update it if g is less"), {}},
        {QT_TRANSLATE_NOOP("Pseudocode", "no path: the open set is empty"), {K::NoPath}},
    };
    static const std::vector<Line> greedy{
        {QT_TRANSLATE_NOOP("Pseudocode", "add the start to the open set: its distance"),
         {K::Start}},
        {QT_TRANSLATE_NOOP("Pseudocode", "while the open set is not empty:"), {}},
        {QT_TRANSLATE_NOOP("Pseudocode", "  take the cell nearest the destination"), {K::Take}},
        {QT_TRANSLATE_NOOP("Pseudocode", "  if it is the destination: arrive"), {K::Arrive}},
        {QT_TRANSLATE_NOOP("Pseudocode", "  for each neighbour left, up, right, down:"), {}},
        {QT_TRANSLATE_NOOP("Pseudocode", "    a wall, added already or outside: refuse"), {}},
        {QT_TRANSLATE_NOOP("Pseudocode", "    else add it with its distance"), {}},
        {QT_TRANSLATE_NOOP("Pseudocode", "no path: the open set is empty"), {K::NoPath}},
    };
    static const std::vector<Line> bidirectional{
        {QT_TRANSLATE_NOOP("Pseudocode", "add each end to its own side's queue"), {K::Start}},
        {QT_TRANSLATE_NOOP("Pseudocode", "while both queues hold cells:"), {}},
        {QT_TRANSLATE_NOOP("Pseudocode", "  take a whole layer of one side, start's first"),
         {K::Take}},
        {QT_TRANSLATE_NOOP("Pseudocode", "  add each neighbour that side has not reached"), {}},
        {QT_TRANSLATE_NOOP("Pseudocode", "  reached by the other side: the sides meet"), {K::Meet}},
        {QT_TRANSLATE_NOOP("Pseudocode", "  after the layer: arrive via the best meeting"),
         {K::Arrive}},
        {QT_TRANSLATE_NOOP("Pseudocode", "no path: a queue is empty"), {K::NoPath}},
    };
    static const std::vector<Line> deepening{
        {QT_TRANSLATE_NOOP("Pseudocode", "for limit 0, 1, 2, ...: a new round"), {K::Round}},
        {QT_TRANSLATE_NOOP("Pseudocode", "  start at the start, alone on the stack"), {K::Start}},
        {QT_TRANSLATE_NOOP("Pseudocode", "  if the top is the destination: arrive"), {K::Arrive}},
        {QT_TRANSLATE_NOOP("Pseudocode", "  under the limit: push a neighbour not entered"),
         {K::Push}},
        {QT_TRANSLATE_NOOP("Pseudocode", "    (or entered deeper before this round)"), {}},
        {QT_TRANSLATE_NOOP("Pseudocode", "  else: back to the cell below"), {K::Backtrack}},
        {QT_TRANSLATE_NOOP("Pseudocode", "  stack empty: next round if the limit cut any"), {}},
        {QT_TRANSLATE_NOOP("Pseudocode", "no path: a round cut nothing off"), {K::NoPath}},
    };
    static const std::vector<Line> wallFollower{
        {QT_TRANSLATE_NOOP("Pseudocode", "stand on the start facing right"), {K::Start}},
        {QT_TRANSLATE_NOOP("Pseudocode", "until at the destination (then arrive):"), {K::Arrive}},
        {QT_TRANSLATE_NOOP("Pseudocode", "  turn left if it can, else go straight,"), {}},
        {QT_TRANSLATE_NOOP("Pseudocode", "  else turn right, else turn back;"), {}},
        {QT_TRANSLATE_NOOP("Pseudocode", "  move one cell"), {K::Move}},
        {QT_TRANSLATE_NOOP("Pseudocode", "  back on a cell facing the same way: circle"),
         {K::Circle}},
    };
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

QStringList Pseudocode::Lines(Algorithm algorithm) {
    QStringList lines;
    for (const Line& line : Program(algorithm))
        lines << tr(line.text);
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
