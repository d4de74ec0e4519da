// SPDX-License-Identifier: MIT
#include "ui/steps/ReplayDescription.h"

#include "model/search/Replay.h"
#include "model/search/SearchResult.h"
#include "ui/steps/StepDescription.h"

#include <vector>

namespace {

// Turns the state of a replay, or the result of a search, into the English texts shown to the
// user. The helpers name cells, values, frontiers and outcomes in the terms of the algorithm, and
// What joins them into one sentence for the current step, which Step prefixes with its number. The
// methods that take a replay read it at the step it stands on and do not move it, so the caller
// must seek first. The names below are indexed by direction and by heading, so their order has to
// match both.
const char* const kDirectionNames[] = {"left", "up", "right", "down"};

// Goes through StepDescription, so that a cell is written the same way in both sets of texts.
QString CellText(Cell c) {
    return StepDescription::CellName(c.x, c.y);
}

// Exactly 1 takes the singular, so zero reads "0 steps".
QString Counted(std::int64_t count, const char* one, const char* many) {
    return QStringLiteral("%1 %2").arg(count).arg(QLatin1String(count == 1 ? one : many));
}

QString Steps(std::int64_t count) {
    return Counted(count, "step", "steps");
}

// The cell's values in the search's terms: "g 5 + h 7 = f 12".
QString Values(Algorithm algorithm, const CellValue& v) {
    switch (algorithm) {
    case Algorithm::AStar:
        return QStringLiteral("g %1 + h %2 = f %3").arg(v.depth).arg(v.h).arg(v.depth + v.h);
    case Algorithm::GreedyBestFirst:
        // Two decimals in fixed notation: 3.60555 is shown as 3.61.
        return QStringLiteral("distance %1").arg(v.distance, 0, 'f', 2);
    case Algorithm::DepthFirst:
    case Algorithm::IterativeDeepening:
        return QStringLiteral("depth %1").arg(v.depth);
    // The wall follower's step texts do not use a value, so there is none to format.
    case Algorithm::WallFollower:
        return {};
    // Breadth-first and bidirectional search: the depth is the number of steps from the side's own
    // end.
    default:
        return QStringLiteral("distance %1").arg(v.depth);
    }
}

// Counts compares the result with "a queue" to find the bidirectional case, so a change of that
// wording must be made there too.
QString FrontierName(Algorithm algorithm) {
    switch (algorithm) {
    case Algorithm::AStar:
    case Algorithm::GreedyBestFirst:
        return QStringLiteral("the open set");
    case Algorithm::DepthFirst:
    case Algorithm::IterativeDeepening:
        return QStringLiteral("the stack");
    case Algorithm::Bidirectional:
        return QStringLiteral("a queue");
    default:
        return QStringLiteral("the queue");
    }
}

QString OutcomeText(Algorithm algorithm, Outcome outcome) {
    switch (outcome) {
    case Outcome::Added:
        return algorithm == Algorithm::WallFollower ? QStringLiteral("moves there")
                                                    : QStringLiteral("added");
    case Outcome::Updated:
        return QStringLiteral("reached with a smaller g: updated");
    case Outcome::Met:
        return QStringLiteral("reached by the other side: the sides meet");
    case Outcome::Wall:
        return QStringLiteral("a wall");
    // A depth-first search enters cells where the others take them from a frontier, so the word
    // follows the algorithm.
    case Outcome::Taken:
        return algorithm == Algorithm::IterativeDeepening || algorithm == Algorithm::DepthFirst
                   ? QStringLiteral("entered already")
                   : QStringLiteral("taken already");
    case Outcome::Seen:
        return QStringLiteral("in %1 already").arg(FrontierName(algorithm));
    case Outcome::OutsideRegion:
        return QStringLiteral("outside the search region");
    case Outcome::OutsideGrid:
        return QStringLiteral("outside the grid");
    // Leaves the switch for the text below, which also serves a value outside the enumerators.
    case Outcome::NotTried:
        break;
    }
    return QStringLiteral("not tried");
}

// "(5,3) and (4,4)", "(5,3), (4,4) and (3,3)".
QString List(const QStringList& names) {
    // Returns early for no name or one: last() below needs a list that is not empty, and a single
    // name must not get an "and".
    if (names.size() <= 1)
        return names.join(QString());
    return names.mid(0, names.size() - 1).join(QStringLiteral(", ")) + QStringLiteral(" and ") +
           names.last();
}

// The cells a step added or updated, in its search's words.
QString Added(const Replay& replay) {
    // Sorted into three lists so that each verb appears once, whatever order the neighbours came
    // in: "add (5,3) and (4,4); update (3,3)". Refused neighbours are left out.
    QStringList added;
    QStringList updated;
    QStringList met;
    for (const Neighbour& n : replay.neighbours()) {
        if (n.outcome == Outcome::Added)
            added << CellText(n.cell);
        else if (n.outcome == Outcome::Updated)
            updated << CellText(n.cell);
        else if (n.outcome == Outcome::Met)
            met << CellText(n.cell);
    }
    QStringList parts;
    if (!added.isEmpty())
        parts << QStringLiteral("add %1").arg(List(added));
    if (!updated.isEmpty())
        parts << QStringLiteral("update %1").arg(List(updated));
    if (!met.isEmpty())
        parts << QStringLiteral("the other side has reached %1").arg(List(met));
    // With every neighbour refused the Take sentence would end in nothing, so it says so.
    if (parts.isEmpty())
        return QStringLiteral("nothing new to add");
    return parts.join(QStringLiteral("; "));
}

QString Side(const Replay& replay, Cell cell) {
    // Only the two marks of the back search mean the destination's side; any other mark is put
    // down to the start's.
    const CellMark mark = replay.marks().at(cell);
    return mark == CellMark::ClosedBack || mark == CellMark::FrontierBack
               ? QStringLiteral("the destination's side")
               : QStringLiteral("the start's side");
}

// Indexed by the replay's turn, 0 to 3, in the order in which the wall follower prefers them.
const char* const kTurns[] = {"turn left", "go straight", "turn right", "turn back"};

QString What(const Replay& replay) {
    const Algorithm algorithm = replay.settings().algorithm;
    // A step may have no current cell, as when the stack has run empty. The start then stands in,
    // so cases where that would mislead must test current() themselves.
    const Cell at = replay.current().value_or(replay.start());
    const QString values = Values(algorithm, replay.value(at));
    switch (replay.kind()) {
    case StepKind::Start:
        // A search with a stack or a hand has its own wording; the default names the frontier and
        // the start's values. The bidirectional search names the side, as it has two ends to add.
        switch (algorithm) {
        case Algorithm::DepthFirst:
        case Algorithm::IterativeDeepening:
            return QStringLiteral("start at %1, the only cell on the stack").arg(CellText(at));
        case Algorithm::WallFollower:
            return QStringLiteral("stand on the start %1 facing right, the left hand on the wall")
                .arg(CellText(at));
        case Algorithm::Bidirectional:
            return QStringLiteral("add %1 to the queue of %2").arg(CellText(at), Side(replay, at));
        default:
            return QStringLiteral("add the start %1 to %2: %3")
                .arg(CellText(at), FrontierName(algorithm), values);
        }
    case StepKind::Take:
        if (algorithm == Algorithm::Bidirectional)
            return QStringLiteral("%1 takes %2: %3; %4")
                .arg(Side(replay, at), CellText(at), values, Added(replay));
        return QStringLiteral("take %1: %2; %3").arg(CellText(at), values, Added(replay));
    case StepKind::Push: {
        // This shorter text stands when no neighbour is marked as added. Otherwise the loop
        // replaces it with one that names the direction: "try right: push (5,3), depth 4".
        QString text = QStringLiteral("push %1, %2").arg(CellText(at), values);
        for (const Neighbour& n : replay.neighbours())
            if (n.outcome == Outcome::Added)
                text = QStringLiteral("try %1: push %2, %3")
                           .arg(QLatin1String(kDirectionNames[n.direction]), CellText(at), values);
        return text;
    }
    case StepKind::Backtrack:
        // Tested on the replay itself, because `at` has already fallen back to the start and would
        // name a cell that is no longer on the stack.
        if (!replay.current())
            return QStringLiteral("nothing more to try: the stack is empty");
        return QStringLiteral("nothing more to try: back to %1").arg(CellText(at));
    case StepKind::Round:
        return QStringLiteral("a new round with depth limit %1: start at %2")
            .arg(replay.limit())
            .arg(CellText(replay.start()));
    case StepKind::Move: {
        const int turn = replay.turn();
        // A turn outside 0 to 3 is written as "move" instead of reading past kTurns, and & 3 keeps
        // the heading within the four names.
        return QStringLiteral("%1 and move to %2, now facing %3")
            .arg(QLatin1String(turn >= 0 && turn < 4 ? kTurns[turn] : "move"), CellText(at),
                 QLatin1String(kDirectionNames[replay.heading() & 3]));
    }
    case StepKind::Meet: {
        const auto met = replay.meeting();
        // The pair is optional, so without it the sentence names no cells.
        if (!met)
            return QStringLiteral("the sides meet");
        return QStringLiteral("the sides meet: %1 is next to %2, which the other side reached")
            .arg(CellText(met->first), CellText(met->second));
    }
    case StepKind::Arrive:
        // The path is held as cells, and steps lie between them: 12 cells are 11 steps. The size
        // is made signed before 1 is taken off, so an empty path gives -1, raised to 0, and does
        // not wrap round to a huge number.
        return QStringLiteral("arrive at %1: the path has %2")
            .arg(CellText(replay.destination()),
                 Steps(std::max<std::int64_t>(0, static_cast<std::int64_t>(replay.path().size()) -
                                                     1)));
    case StepKind::NoPath:
        // The default says which frontier ran empty; the other two searches end for a different
        // reason and say that.
        switch (algorithm) {
        case Algorithm::IterativeDeepening:
            return QStringLiteral("no path: a round cut nothing off");
        case Algorithm::WallFollower:
            return QStringLiteral("no path: the start is walled in");
        default:
            return QStringLiteral("no path: %1 is empty").arg(FrontierName(algorithm));
        }
    case StepKind::Circle:
        return QStringLiteral("back on %1 facing the same way: it walks in a circle, and the "
                              "destination is not on the walls it follows")
            .arg(CellText(at));
    case StepKind::Shortcut: {
        const auto& cuts = replay.shortcuts();
        // back() needs a list that is not empty. The last entry is the one named, being the latest
        // cut in the list.
        if (cuts.empty())
            return QStringLiteral("loop elimination: a shortcut");
        return QStringLiteral("loop elimination: %1 is next to %2, so the cells between them "
                              "are cut out")
            .arg(CellText(cuts.back().first), CellText(cuts.back().second));
    }
    case StepKind::PassEnd:
        return QStringLiteral("loop elimination: a pass ends, the path has %1")
            .arg(Steps(
                std::max<std::int64_t>(0, static_cast<std::int64_t>(replay.path().size()) - 1)));
    }
    // Reached only with a kind outside the enumerators.
    return {};
}

} // namespace

QString ReplayDescription::Name(Algorithm algorithm) {
    switch (algorithm) {
    case Algorithm::DepthFirst:
        return QStringLiteral("Depth-first");
    case Algorithm::BreadthFirst:
        return QStringLiteral("Breadth-first");
    case Algorithm::AStar:
        return QStringLiteral("A*");
    case Algorithm::GreedyBestFirst:
        return QStringLiteral("Greedy best-first");
    case Algorithm::Bidirectional:
        return QStringLiteral("Bidirectional breadth-first");
    case Algorithm::IterativeDeepening:
        return QStringLiteral("Iterative deepening");
    case Algorithm::WallFollower:
        return QStringLiteral("Wall follower (left hand)");
    }
    return {};
}

QString ReplayDescription::Settings(const SearchSettings& settings) {
    QString text = Name(settings.algorithm);
    // The two options are named for depth-first alone: "Depth-first, distance ordering on, loop
    // elimination off, whole maze".
    if (settings.algorithm == Algorithm::DepthFirst) {
        const auto onOff = [](bool on) {
            return on ? QStringLiteral("on") : QStringLiteral("off");
        };
        text += QStringLiteral(", distance ordering %1, loop elimination %2")
                    .arg(onOff(settings.distanceOrder), onOff(settings.loopElimination));
    }
    return text + (settings.region == Region::Whole ? QStringLiteral(", whole maze")
                                                    : QStringLiteral(", search region"));
}

QString ReplayDescription::Step(const Replay& replay) {
    // Without steps there is no current one to describe, and the text would read "of 0".
    if (replay.stepCount() == 0)
        return {};
    // The index counts from 0 and the text from 1, so the last step reads "Step 40 of 40".
    return QStringLiteral("Step %1 of %2: %3")
        .arg(replay.index() + 1)
        .arg(replay.stepCount())
        .arg(What(replay));
}

QString ReplayDescription::Counts(const Replay& replay) {
    const SearchCounts c = replay.counts();
    const Algorithm algorithm = replay.settings().algorithm;
    // The wall follower uses the same counters under other names: `expanded` is shown as its moves
    // and `added` as the cells it stood on. It returns before the frontier lines, as it keeps
    // none.
    if (algorithm == Algorithm::WallFollower) {
        QString text = QStringLiteral("Moves: %1\nCells stood on: %2\nHand: left, on the wall")
                           .arg(c.expanded)
                           .arg(c.added);
        // A negative heading stands for no direction, so the line is left out; masked with & 3, -1
        // would read "down".
        if (replay.heading() >= 0)
            text += QStringLiteral("\nFacing: %1")
                        .arg(QLatin1String(kDirectionNames[replay.heading() & 3]));
        return text;
    }
    // One item to a line. The singular "a queue" suits the sentences elsewhere, but the count here
    // covers both sides, so it becomes "the queues".
    QString text =
        QStringLiteral("Cells expanded: %1\nCells added: %2\nIn %3: %4\nLargest "
                       "frontier: %5")
            .arg(c.expanded)
            .arg(c.added)
            .arg(FrontierName(algorithm) == QStringLiteral("a queue") ? QStringLiteral("the queues")
                                                                      : FrontierName(algorithm))
            .arg(Counted(c.frontier, "cell", "cells"))
            .arg(Counted(c.largest, "cell", "cells"));
    // Zero is a real limit, that of the first round, and is shown; a negative one means that there
    // is no limit.
    if (replay.limit() >= 0)
        text += QStringLiteral("\nDepth limit: %1").arg(replay.limit());
    return text;
}

QString ReplayDescription::Neighbours(const Replay& replay) {
    const std::vector<Neighbour> tried = replay.neighbours();
    // Returns nothing at all, so that the heading does not stand above an empty list.
    if (tried.empty())
        return {};
    QStringList lines;
    int rank = 0;
    // Numbered from 1 in the order the replay lists them; refused neighbours are kept here, with
    // the reason, unlike in Added.
    for (const Neighbour& n : tried)
        lines << QStringLiteral("%1. %2 %3: %4")
                     .arg(++rank)
                     .arg(QLatin1String(kDirectionNames[n.direction & 3]), CellText(n.cell),
                          OutcomeText(replay.settings().algorithm, n.outcome));
    return QStringLiteral("Neighbours tried:\n") + lines.join(QLatin1Char('\n'));
}

// The & marks the letter after it as the label's shortcut key. The wall follower's text has none,
// as it is a remark and not the title of a list.
QString ReplayDescription::FrontierTitle(Algorithm algorithm) {
    switch (algorithm) {
    case Algorithm::DepthFirst:
    case Algorithm::IterativeDeepening:
        return QStringLiteral("S&tack, top first (number: cell):");
    case Algorithm::BreadthFirst:
        return QStringLiteral("&Queue, front first:");
    case Algorithm::Bidirectional:
        return QStringLiteral("&Queues, front first (start's side, then destination's):");
    case Algorithm::AStar:
        return QStringLiteral("&Open set, next taken first:");
    case Algorithm::GreedyBestFirst:
        return QStringLiteral("&Open set, nearest the destination first:");
    case Algorithm::WallFollower:
        return QStringLiteral("The wall follower keeps no frontier: only its hand and heading.");
    }
    return {};
}

QStringList ReplayDescription::Frontier(const Replay& replay, int most) {
    const Algorithm algorithm = replay.settings().algorithm;
    std::vector<FrontierItem> items = replay.frontier();
    const bool stack =
        algorithm == Algorithm::DepthFirst || algorithm == Algorithm::IterativeDeepening;
    QStringList lines;
    const int count = static_cast<int>(items.size());
    // Stops after `most` entries, and the rest is summed up below: with 5 items and a `most` of 2
    // the last line is "... and 3 more".
    for (int i = 0; i < count && i < most; ++i) {
        // A stack is listed top first, numbered from the bottom.
        const int at = stack ? count - 1 - i : i;
        const FrontierItem& item = items[at];
        // The number of a stack entry is its place from the bottom, so it stays the same as cells
        // are pushed above it. With 3 items the lines are numbered 2, 1, 0. The other frontiers
        // show the cell's values in place of a number.
        QString line = stack ? QStringLiteral("%1: %2").arg(at).arg(CellText(item.cell))
                             : QStringLiteral("%1  %2").arg(CellText(item.cell),
                                                            Values(algorithm, item.value));
        if (algorithm == Algorithm::Bidirectional)
            line += item.back ? QStringLiteral("  (destination's side)")
                              : QStringLiteral("  (start's side)");
        lines << line;
    }
    if (count > most)
        lines << QStringLiteral("... and %1 more").arg(count - most);
    return lines;
}

QString ReplayDescription::Result(const SearchResult& result, const SearchSettings& settings) {
    if (!result.found) {
        // A circle is told apart because it says nothing about whether the destination can be
        // reached, only that this walk does not get there.
        if (result.circle)
            return QStringLiteral("No path: the wall follower walks in a circle.");
        return QStringLiteral("No path: the destination cannot be reached from the start.");
    }
    // This is the length before loop elimination. The later lines use length(), the final one, so
    // the first line can be longer than the path finally compared.
    QString text = QStringLiteral("Path found: %1\n").arg(Steps(result.lengthBefore));
    if (settings.algorithm == Algorithm::DepthFirst && settings.loopElimination)
        text += QStringLiteral("After loop elimination: %1\n").arg(Steps(result.length()));
    // Without a known shortest length the path's own stands in, which makes the difference zero
    // and picks the first closing sentence.
    const int shortest = result.shortestLength.value_or(result.length());
    text += QStringLiteral("Shortest possible: %1\n").arg(Steps(shortest));
    if (result.length() <= shortest)
        return text + QStringLiteral("The path is as short as it can be.");
    // With a final length of 27 and a shortest of 21 this reads "6 steps longer"; Steps takes care
    // of the singular.
    return text + QStringLiteral("The path is %1 longer than it has to be.")
                      .arg(Steps(result.length() - shortest));
}
