// SPDX-License-Identifier: MIT
#include "ui/inspector/DepthFirstWords.h"

#include "model/search/StepFacts.h"
#include "ui/inspector/StepWords.h"

#include <QCoreApplication>
#include <QStringList>

namespace {

// A push: the move from its parent's cell, and what is left to try there.
QString Push(const StepFacts& facts) {
    const Cell cell = facts.cell.value_or(Cell());
    // Without the details of the push only the cell can be named, so the sentence is cut down to
    // that.
    if (!facts.push)
        return QCoreApplication::translate("ReplayDescription", "push %1")
            .arg(StepWords::CellName(cell));
    const PushFact& push = *facts.push;
    const int more = push.left;
    // One whole sentence for each case, the parent's cell named twice.
    QString text;
    // The distance is optional and zero directions left has its own wording, which makes four
    // sentences. Where some are left, translate itself puts the count in for %n and picks the
    // plural form, so only the numbered places remain to be filled: with more = 2, "%n more" is
    // already "2 more" here.
    if (push.distance)
        text = more == 0
                   ? QCoreApplication::translate("ReplayDescription",
                                                 "from %1 try %2: push %3, distance %4; no more "
                                                 "directions to try at %1")
                   : QCoreApplication::translate("ReplayDescription",
                                                 "from %1 try %2: push %3, distance %4; %n more "
                                                 "direction(s) to try at %1",
                                                 nullptr, more);
    else
        text = more == 0 ? QCoreApplication::translate(
                               "ReplayDescription",
                               "from %1 try %2: push %3; no more directions to try at %1")
                         : QCoreApplication::translate(
                               "ReplayDescription",
                               "from %1 try %2: push %3; %n more direction(s) to try at %1",
                               nullptr, more);
    // One call with three strings fills %1 to %3 together, and %1 in both its places. In the
    // sentences with a distance, %4 is left over for the next call; the others have no place left,
    // so they are returned as they are.
    text = text.arg(StepWords::CellName(push.parent), StepWords::DirectionName(push.direction),
                    StepWords::CellName(cell));
    return push.distance ? text.arg(StepWords::Distance(*push.distance)) : text;
}

QString WhatOf(const StepFacts& facts) {
    const Cell cell = facts.cell.value_or(Cell());
    // Only the two loop elimination kinds below read this; for the others it is just an unused
    // default.
    const EliminationFact cut = facts.elimination.value_or(EliminationFact{});
    switch (facts.kind) {
    case StepKind::Start:
        return QCoreApplication::translate("ReplayDescription",
                                           "start at %1, the only cell on the stack")
            .arg(StepWords::CellName(cell));
    case StepKind::Push:
        return Push(facts);
    case StepKind::Backtrack:
        // No cell after a backtrack means that the last one has left the stack, so there is
        // nowhere to go back to. Otherwise the cell is the one returned to, and backtrackedFrom
        // the one given up.
        if (!facts.cell)
            return QCoreApplication::translate("ReplayDescription",
                                               "nothing more to try: the stack is empty");
        return QCoreApplication::translate("ReplayDescription",
                                           "nothing more to try at %1: back to %2")
            .arg(StepWords::CellName(facts.backtrackedFrom.value_or(Cell())),
                 StepWords::CellName(cell));
    case StepKind::Arrive:
        // The path lists cells, both ends included, so its steps are one fewer: 5 cells make 4
        // steps. The size is made an int before the subtraction, as an unsigned 0 - 1 would wrap
        // round to a huge number.
        return QCoreApplication::translate("ReplayDescription",
                                           "arrive at %1: the stack is the path, %2")
            .arg(StepWords::CellName(cell),
                 StepWords::Steps(static_cast<int>(facts.path.size()) - 1));
    case StepKind::NoPath:
        return QCoreApplication::translate(
            "ReplayDescription", "no path: every cell the start can reach has been tried, and the "
                                 "stack is empty");
    case StepKind::Shortcut:
        // The pass number goes in by a call of its own because the call with several arguments
        // takes strings only. It must come first: each call fills the lowest places still open, so
        // the strings then land in %2 to %4.
        return QCoreApplication::translate(
                   "ReplayDescription",
                   "loop elimination, pass %1: %2 is next to %3, so the %4 between "
                   "them are cut out")
            .arg(cut.pass)
            .arg(StepWords::CellName(cut.kept), StepWords::CellName(cut.jumpedTo),
                 StepWords::Cells(cut.cut));
    case StepKind::PassEnd:
        // A pass that leaves the length as it was has found nothing to cut, and its length is then
        // worded as the final one.
        if (cut.before == cut.after)
            return QCoreApplication::translate(
                       "ReplayDescription",
                       "loop elimination, pass %1 finds no shortcut: the final path "
                       "has %2")
                .arg(cut.pass)
                .arg(StepWords::Steps(cut.after));
        return QCoreApplication::translate("ReplayDescription",
                                           "loop elimination, pass %1 ends: %2 become %3")
            .arg(cut.pass)
            .arg(StepWords::Steps(cut.before))
            .arg(cut.after);
    // These kinds get no words here and give an empty text. They are listed rather than caught by
    // a default, so that a compiler which checks switches over enums can point out a kind added
    // later.
    case StepKind::Take:
    case StepKind::Round:
    case StepKind::Move:
    case StepKind::Meet:
    case StepKind::Circle:
        break;
    }
    return {};
}

QString StatusText(DirectionStatus status) {
    switch (status) {
    // The first three reasons take their words from OutcomeText, asked as for a stack, so that the
    // same outcome reads alike wherever that function is used. The rest are worded here.
    case DirectionStatus::OutsideGrid:
        return StepWords::OutcomeText(FrontierKind::Stack, Outcome::OutsideGrid);
    case DirectionStatus::OutsideRegion:
        return StepWords::OutcomeText(FrontierKind::Stack, Outcome::OutsideRegion);
    case DirectionStatus::Wall:
        return StepWords::OutcomeText(FrontierKind::Stack, Outcome::Wall);
    case DirectionStatus::DeadEnd:
        return QCoreApplication::translate("ReplayDescription", "tried, a dead end");
    case DirectionStatus::Visited:
        return QCoreApplication::translate("ReplayDescription", "visited already");
    case DirectionStatus::ToTry:
        break;
    }
    return QCoreApplication::translate("ReplayDescription", "to try");
}

} // namespace

QString DepthFirstWords::What(const StepFacts& facts) {
    return WhatOf(facts);
}

QString DepthFirstWords::Counts(const SearchCounts& counts) {
    // The L in %L1 and %L2 writes the two running totals with the locale's digit grouping, 12345
    // as 12,345 in English. The two stack sizes are worded by Cells instead, and so come in as
    // strings.
    return QCoreApplication::translate(
               "ReplayDescription",
               "Pushes: %L1\nBacktracks: %L2\nOn the stack: %3\nMost on the stack: %4")
        .arg(counts.pushes)
        .arg(counts.backtracks)
        .arg(StepWords::Cells(counts.frontier))
        .arg(StepWords::Cells(counts.largest));
}

QString DepthFirstWords::Directions(const StepFacts& facts, bool distanceOrder) {
    // Both are needed, the cell for the heading and the directions for the lines; a step lacking
    // either gives an empty text, without a lone heading.
    if (facts.directions.empty() || !facts.cell)
        return {};
    // distanceOrder picks the heading only. The lines below follow facts.directions as it stands,
    // so the caller must pass the setting that list was ordered by, or the heading would misstate
    // it.
    QStringList lines{
        distanceOrder ? QCoreApplication::translate(
                            "ReplayDescription", "Directions at %1, nearest the destination first:")
                            .arg(StepWords::CellName(*facts.cell))
                      : QCoreApplication::translate("ReplayDescription",
                                                    "Directions at %1, in the fixed order:")
                            .arg(StepWords::CellName(*facts.cell))};
    // The rank counts every direction listed, walls and cells outside included, so it tells the
    // place in the order of trying and not the number of open ways.
    int rank = 0;
    for (const DirectionFact& d : facts.directions) {
        const QString direction = StepWords::DirectionName(d.direction);
        ++rank;
        // Each direction decides for itself whether a distance is shown, whatever distanceOrder
        // says. The second form holds no words of its own, just places and punctuation, and so is
        // not translated: a third direction still open reads "3. ", its name, then ": to try".
        lines
            << (d.distance
                    ? QCoreApplication::translate("ReplayDescription", "%1. %2 (distance %3): %4")
                          .arg(rank)
                          .arg(direction, StepWords::Distance(*d.distance), StatusText(d.status))
                    : QStringLiteral("%1. %2: %3").arg(rank).arg(direction, StatusText(d.status)));
    }
    return lines.join(QLatin1Char('\n'));
}
