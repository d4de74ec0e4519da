// SPDX-License-Identifier: MIT
#include "ui/steps/StepDescription.h"

#include "model/SearchReplay.h"
#include "model/SearchSummary.h"

#include <QStringList>

#include <array>

namespace {

// Turns one moment of a replayed search into the inspector's English text. The public methods only
// read the replay, its record or the summary and keep no state, so the wording depends on where
// the replay stands when they are called. A step's sentence is chosen by its kind, with pushes
// worded separately because they also look ahead at the directions left. Directions are numbers
// from 0 to 3 that index the names and both offset tables alike, so these must keep one order.
const char* const kDirectionNames[] = {"left", "up", "right", "down"};
// The direction table: left, up, right, down.
constexpr std::array<int, 4> kDx{-1, 0, 1, 0};
constexpr std::array<int, 4> kDy{0, -1, 0, 1};

// Only exactly 1 takes the singular, so zero reads "0 steps".
QString Counted(int count, const char* one, const char* many) {
    return count == 1 ? QStringLiteral("1 %1").arg(QLatin1String(one))
                      : QStringLiteral("%1 %2").arg(count).arg(QLatin1String(many));
}

QString Steps(int count) {
    return Counted(count, "step", "steps");
}

// Two fixed decimals keep the column even: 5 prints as "5.00". Distances that differ by less can
// look equal although the search ordered them.
QString Distance(double distance) {
    return QString::number(distance, 'f', 2);
}

QString Name(Cell c) {
    return StepDescription::CellName(c.x, c.y);
}

// No bounds are checked here: left of (0,2) is (-1,2), so callers must test the result before
// indexing a grid with it.
Cell Neighbour(Cell c, int direction) {
    return {c.x + kDx[direction], c.y + kDy[direction]};
}

// The search may still enter `c`: a pathway of the region not entered yet.
bool Open(const SearchReplay& replay, Cell c) {
    // The order matters: the entered grid is indexed only once the record has accepted the cell,
    // which may lie outside the maze.
    return replay.record().Enterable(c.x, c.y) && replay.entered()[c.x][c.y] == 0;
}

// A push: the move from its parent's cell, and what is left to try there.
QString Push(const SearchReplay& replay) {
    const SearchRecord& record = replay.record();
    const SearchStep& step = replay.step();
    // A push without a parent has no node to look up, and a negative index must not reach the
    // nodes below.
    if (step.parent < 0)
        return QStringLiteral("push %1").arg(Name(step.cell));
    const SearchNode& parent = record.nodes[step.parent];
    // A rank is a place in the parent's order, while distances are stored by direction. With order
    // {2, 3, 0, 1}, rank 0 gives direction 2, "right", and its distance is distance[2].
    const int direction = parent.order[step.rank];
    QString text =
        QStringLiteral("from %1 try %2: push %3")
            .arg(Name(parent.cell), QLatin1String(kDirectionNames[direction]), Name(step.cell));
    if (record.apriori)
        text += QStringLiteral(", distance %1").arg(Distance(parent.distance[direction]));
    // Counts the later ranks still open at this step: after rank 1, only ranks 2 and 3 are looked
    // at. The number can shrink before the search returns to the parent, as cells entered in
    // between are no longer open.
    int more = 0;
    for (int rank = step.rank + 1; rank < 4; ++rank)
        more += Open(replay, Neighbour(parent.cell, parent.order[rank]));
    return text +
           (more == 0
                ? QStringLiteral("; no more directions to try at %1").arg(Name(parent.cell))
                : QStringLiteral("; %1 to try at %2")
                      .arg(Counted(more, "more direction", "more directions"), Name(parent.cell)));
}

QString What(const SearchReplay& replay) {
    using Kind = SearchStep::Kind;
    const SearchStep& step = replay.step();
    switch (step.kind) {
    case Kind::Start:
        return QStringLiteral("start at %1, the only cell on the stack").arg(Name(step.cell));
    case Kind::Push:
        return Push(replay);
    case Kind::Backtrack:
        return QStringLiteral("nothing more to try at %1: back to %2")
            .arg(Name(step.cell), Name(step.other));
    case Kind::Arrive:
        return QStringLiteral("arrive at %1: the stack is the path, %2")
            .arg(Name(step.cell), Steps(step.depth));
    case Kind::NoPath:
        return QStringLiteral("no path: every cell the start can reach has been tried, and the "
                              "stack is empty");
    case Kind::Shortcut:
        // The cells cut out lie strictly between the two ends: from 3 to 7 removes 4, 5 and 6,
        // hence the minus 1.
        return QStringLiteral("loop elimination, pass %1: %2 is next to %3, so the %4 between "
                              "them are cut out")
            .arg(step.pass)
            .arg(Name(step.cell), Name(step.other),
                 Counted(step.to - step.from - 1, "cell", "cells"));
    case Kind::PassEnd:
        // Equal lengths mean the pass removed nothing, which is what makes this path the final
        // one.
        if (step.from == step.to)
            return QStringLiteral("loop elimination, pass %1 finds no shortcut: the final path "
                                  "has %2")
                .arg(step.pass)
                .arg(Steps(step.to));
        return QStringLiteral("loop elimination, pass %1 ends: %2 become %3")
            .arg(step.pass)
            .arg(Steps(step.from))
            .arg(step.to);
    }
    return {};
}

// What direction `rank` of the node at the top of the stack is at this step.
QString Status(const SearchReplay& replay, std::int32_t node, int rank) {
    const SearchRecord& record = replay.record();
    const SearchNode& at = record.nodes[node];
    const Cell next = Neighbour(at.cell, at.order[rank]);
    // The grid's bounds come first, then the region's, because the region may be read only at
    // cells it contains.
    if (next.x < 0 || next.y < 0 || next.x >= record.columns || next.y >= record.rows)
        return QStringLiteral("outside the grid");
    if (!record.region.contains(next.x, next.y))
        return QStringLiteral("outside the search region");
    if (record.region[next.x][next.y] != 0)
        return QStringLiteral("a wall");
    // Looks for a push of this rank up to the current step, not beyond, so later steps stay
    // unrevealed. As the node is on top of the stack, a cell pushed from it earlier has been left
    // again. This must precede the entered test, or such a cell would read "visited already".
    for (std::int32_t i = 0; i <= replay.index(); ++i) {
        const SearchStep& step = record.steps[i];
        if (step.kind == SearchStep::Kind::Push && step.parent == node && step.rank == rank)
            return QStringLiteral("tried, a dead end");
    }
    return replay.entered()[next.x][next.y] ? QStringLiteral("visited already")
                                            : QStringLiteral("to try");
}

} // namespace

QString StepDescription::CellName(int x, int y) {
    return QStringLiteral("(%1,%2)").arg(x).arg(y);
}

QString StepDescription::Step(const SearchReplay& replay) {
    // An empty record has no current step to describe.
    if (replay.record().empty())
        return {};
    return QStringLiteral("Step %1 of %2: %3")
        .arg(replay.index() + 1)
        .arg(replay.record().steps.size())
        .arg(What(replay));
}

QString StepDescription::Counts(const SearchReplay& replay) {
    // The deepest level counts from 0 at the start cell, so a depth of 6 means 7 cells on the
    // stack.
    return QStringLiteral("Pushes: %1\nBacktracks: %2\nOn the stack: %3\nMost on the stack: %4")
        .arg(replay.pushes())
        .arg(replay.backtracks())
        .arg(Counted(static_cast<int>(replay.stack().size()), "cell", "cells"))
        .arg(Counted(replay.deepest() + 1, "cell", "cells"));
}

QString StepDescription::Directions(const SearchReplay& replay) {
    const std::int32_t index = replay.currentNode();
    if (index < 0)
        return {};
    const SearchRecord& record = replay.record();
    const SearchNode& node = record.nodes[index];
    QStringList lines{
        record.apriori
            ? QStringLiteral("Directions at %1, nearest the destination first:")
                  .arg(Name(node.cell))
            : QStringLiteral("Directions at %1, in the fixed order:").arg(Name(node.cell))};
    for (int rank = 0; rank < 4; ++rank) {
        // Lines follow the order of trying, numbered from 1, while the name and distance are
        // looked up by direction.
        const int k = node.order[rank];
        const QString direction = QLatin1String(kDirectionNames[k]);
        lines << (record.apriori
                      ? QStringLiteral("%1. %2 (%3): %4")
                            .arg(rank + 1)
                            .arg(direction, Distance(node.distance[k]), Status(replay, index, rank))
                      : QStringLiteral("%1. %2: %3")
                            .arg(rank + 1)
                            .arg(direction, Status(replay, index, rank)));
    }
    return lines.join(QLatin1Char('\n'));
}

QString StepDescription::Result(const SearchSummary& summary, bool loops) {
    if (!summary.found)
        return QStringLiteral("No path: the destination cannot be reached from the start.");
    QString text = QStringLiteral("Path found: %1\n").arg(Steps(summary.before));
    text += loops ? QStringLiteral("After loop elimination: %1\n").arg(Steps(summary.after))
                  : QStringLiteral("Loop elimination off: it stays %1\n").arg(Steps(summary.after));
    const int shortest = summary.shortest.value_or(summary.after);
    text += QStringLiteral("Shortest possible: %1\n").arg(Steps(shortest));
    // With 14 steps after elimination and a shortest path of 12, the text says 2 steps longer.
    if (summary.after <= shortest)
        return text + QStringLiteral("The path is as short as it can be.");
    return text + QStringLiteral("The path is %1 longer than it has to be.")
                      .arg(Steps(summary.after - shortest));
}

QString StepDescription::Settings(const SearchRecord& record) {
    const auto onOff = [](bool on) { return on ? QStringLiteral("on") : QStringLiteral("off"); };
    return QStringLiteral("Distance ordering %1, loop elimination %2")
        .arg(onOff(record.apriori), onOff(record.loops));
}
