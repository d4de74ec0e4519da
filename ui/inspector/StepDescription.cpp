// SPDX-License-Identifier: MIT
#include "ui/inspector/StepDescription.h"

#include "model/SearchReplay.h"
#include "model/SearchSummary.h"
#include "ui/inspector/ReplayDescription.h"

#include <QCoreApplication>
#include <QLocale>
#include <QStringList>

#include <array>

namespace {

// Puts the current step of a recorded depth-first search, and its result, into translated
// sentences. Step passes the replay to What, which picks a sentence by the kind of step and leaves
// pushes to Push; Directions asks Status about each of the current node's four directions. Both
// paths turn a rank, the place in a node's trying order, into a direction through
// SearchNode::order, and that direction indexes the tables here. Nothing is kept between calls:
// the replay's position decides what is said.
const char* const kDirectionNames[] = {
    QT_TRANSLATE_NOOP("StepDescription", "left"), QT_TRANSLATE_NOOP("StepDescription", "up"),
    QT_TRANSLATE_NOOP("StepDescription", "right"), QT_TRANSLATE_NOOP("StepDescription", "down")};
// The direction table: left, up, right, down.
constexpr std::array<int, 4> kDx{-1, 0, 1, 0};
// Read in pairs with kDx: direction 1 is (0,-1), one row up, as y grows downwards. The names above
// and SearchNode::order use the same numbering, so reordering one alone would name one neighbour
// and examine another.
constexpr std::array<int, 4> kDy{0, -1, 0, 1};

// tr() itself fills in %Ln from `count` and picks the plural form, so the number must go in here
// and not through a later arg().
QString Steps(int count) {
    return StepDescription::tr("%Ln step(s)", nullptr, count);
}

QString Cells(int count) {
    return StepDescription::tr("%Ln cell(s)", nullptr, count);
}

QString Distance(double distance) {
    return QLocale().toString(distance, 'f', 2);
}

QString Name(Cell c) {
    return StepDescription::CellName(c.x, c.y);
}

// The result may lie outside the grid: left of (0,3) is (-1,3). Callers check it before using it
// as an index.
Cell Neighbour(Cell c, int direction) {
    return {c.x + kDx[direction], c.y + kDy[direction]};
}

// The search may still enter `c`: a pathway of the region not entered yet.
bool Open(const SearchReplay& replay, Cell c) {
    // The order matters: entered() is indexed only after Enterable has accepted the cell.
    return replay.record().Enterable(c.x, c.y) && replay.entered()[c.x][c.y] == 0;
}

// A push: the move from its parent's cell, and what is left to try there.
QString Push(const SearchReplay& replay) {
    const SearchRecord& record = replay.record();
    const SearchStep& step = replay.step();
    // A push without a parent has no direction to name, and -1 must not index the nodes.
    if (step.parent < 0)
        return StepDescription::tr("push %1").arg(Name(step.cell));
    const SearchNode& parent = record.nodes[step.parent];
    // A rank is not a direction: with the order 2, 3, 0, 1, rank 1 is direction 3, "down".
    const int direction = parent.order[step.rank];
    int more = 0;
    for (int rank = step.rank + 1; rank < 4; ++rank)
        more += Open(replay, Neighbour(parent.cell, parent.order[rank]));
    // One whole sentence for each case, the parent's cell named twice.
    QString text;
    // Only the sentences with the distance ordering contain %4. tr() replaces %n at once, while %1
    // to %4 stay for the arg() calls below.
    if (record.apriori)
        text = more == 0 ? StepDescription::tr("from %1 try %2: push %3, distance %4; no more "
                                               "directions to try at %1")
                         : StepDescription::tr("from %1 try %2: push %3, distance %4; %n more "
                                               "direction(s) to try at %1",
                                               nullptr, more);
    else
        text =
            more == 0
                ? StepDescription::tr("from %1 try %2: push %3; no more directions to try at %1")
                : StepDescription::tr("from %1 try %2: push %3; %n more direction(s) to try at %1",
                                      nullptr, more);
    // One call fills %1 to %3 together, both places of %1 included, and leaves %4 for the
    // distance.
    text = text.arg(Name(parent.cell), StepDescription::tr(kDirectionNames[direction]),
                    Name(step.cell));
    return record.apriori ? text.arg(Distance(parent.distance[direction])) : text;
}

QString What(const SearchReplay& replay) {
    using Kind = SearchStep::Kind;
    const SearchStep& step = replay.step();
    // There is no default, so compilers that check switches over enumerations can point out a kind
    // without a sentence.
    switch (step.kind) {
    case Kind::Start:
        return StepDescription::tr("start at %1, the only cell on the stack").arg(Name(step.cell));
    case Kind::Push:
        return Push(replay);
    case Kind::Backtrack:
        return StepDescription::tr("nothing more to try at %1: back to %2")
            .arg(Name(step.cell), Name(step.other));
    case Kind::Arrive:
        return StepDescription::tr("arrive at %1: the stack is the path, %2")
            .arg(Name(step.cell), Steps(step.depth));
    case Kind::NoPath:
        return StepDescription::tr(
            "no path: every cell the start can reach has been tried, and the "
            "stack is empty");
    // `from` and `to` are places on the path, and both ends stay: from 3 to 8 cuts 8 - 3 - 1 = 4
    // cells, those at 4 to 7.
    case Kind::Shortcut:
        return StepDescription::tr("loop elimination, pass %1: %2 is next to %3, so the %4 between "
                                   "them are cut out")
            .arg(step.pass)
            .arg(Name(step.cell), Name(step.other), Cells(step.to - step.from - 1));
    // Here `from` and `to` are path lengths in steps before and after the pass, so equal values
    // mean that it cut nothing.
    case Kind::PassEnd:
        if (step.from == step.to)
            return StepDescription::tr(
                       "loop elimination, pass %1 finds no shortcut: the final path "
                       "has %2")
                .arg(step.pass)
                .arg(Steps(step.to));
        return StepDescription::tr("loop elimination, pass %1 ends: %2 become %3")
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
    // This must come first: the wall test and entered() below index by these coordinates.
    if (next.x < 0 || next.y < 0 || next.x >= record.columns || next.y >= record.rows)
        return StepDescription::tr("outside the grid");
    if (!record.region.contains(next.x, next.y))
        return StepDescription::tr("outside the search region");
    if (record.region[next.x][next.y] != 0)
        return StepDescription::tr("a wall");
    // Looks only as far as the current step, so a direction pushed later in the record is not yet
    // "tried". It has to run before the last test, because the cell of a tried direction has been
    // entered as well.
    for (std::int32_t i = 0; i <= replay.index(); ++i) {
        const SearchStep& step = record.steps[i];
        if (step.kind == SearchStep::Kind::Push && step.parent == node && step.rank == rank)
            return StepDescription::tr("tried, a dead end");
    }
    return replay.entered()[next.x][next.y] ? StepDescription::tr("visited already")
                                            : StepDescription::tr("to try");
}

} // namespace

QString StepDescription::CellName(int x, int y) {
    return QStringLiteral("(%1,%2)").arg(x).arg(y);
}

QString StepDescription::Step(const SearchReplay& replay) {
    // An empty record has no current step for What to read.
    if (replay.record().empty())
        return {};
    return StepDescription::tr("Step %L1 of %L2: %3")
        .arg(replay.index() + 1)
        .arg(replay.record().steps.size())
        .arg(What(replay));
}

// The deepest depth counts from 0 at the start, hence the + 1: depth 7 means 8 cells on the stack.
QString StepDescription::Counts(const SearchReplay& replay) {
    return StepDescription::tr(
               "Pushes: %L1\nBacktracks: %L2\nOn the stack: %3\nMost on the stack: %4")
        .arg(replay.pushes())
        .arg(replay.backtracks())
        .arg(Cells(static_cast<int>(replay.stack().size())))
        .arg(Cells(replay.deepest() + 1));
}

QString StepDescription::Directions(const SearchReplay& replay) {
    const std::int32_t index = replay.currentNode();
    if (index < 0)
        return {};
    const SearchRecord& record = replay.record();
    const SearchNode& node = record.nodes[index];
    QStringList lines{
        record.apriori
            ? StepDescription::tr("Directions at %1, nearest the destination first:")
                  .arg(Name(node.cell))
            : StepDescription::tr("Directions at %1, in the fixed order:").arg(Name(node.cell))};
    // Lines are numbered by rank, while name and distance are looked up by direction.
    for (int rank = 0; rank < 4; ++rank) {
        const int k = node.order[rank];
        const QString direction = StepDescription::tr(kDirectionNames[k]);
        lines << (record.apriori
                      ? StepDescription::tr("%1. %2 (distance %3): %4")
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
        return StepDescription::tr("No path: the destination cannot be reached from the start.");
    QString text = StepDescription::tr("Path found: %1\n").arg(Steps(summary.before));
    text +=
        loops
            ? StepDescription::tr("After loop elimination: %1\n").arg(Steps(summary.after))
            : StepDescription::tr("Loop elimination off: it stays %1\n").arg(Steps(summary.after));
    const int shortest = summary.shortest.value_or(summary.after);
    text += StepDescription::tr("Shortest possible: %1\n").arg(Steps(shortest));
    // With 40 steps left and 34 the shortest, the text ends with "6 step(s)" longer, in the plural
    // form of the language.
    if (summary.after <= shortest)
        return text + StepDescription::tr("The path is as short as it can be.");
    return text + StepDescription::tr("The path is %1 longer than it has to be.")
                      .arg(Steps(summary.after - shortest));
}

QString StepDescription::Settings(const SearchRecord& record) {
    return ReplayDescription::DepthFirstSettings(record.apriori, record.loops);
}
