// SPDX-License-Identifier: MIT
#include "ui/inspector/DepthFirstWords.h"

#include "model/search/Replay.h"
#include "model/search/SearchResult.h"
#include "model/search/StepFacts.h"

#include <QCoreApplication>
#include <QLocale>
#include <QStringList>

#include <optional>
#include <vector>

namespace {

const char* const kDirectionNames[] = {QT_TRANSLATE_NOOP("ReplayDescription", "left"),
                                       QT_TRANSLATE_NOOP("ReplayDescription", "up"),
                                       QT_TRANSLATE_NOOP("ReplayDescription", "right"),
                                       QT_TRANSLATE_NOOP("ReplayDescription", "down")};
QString Steps(int count) {
    return QCoreApplication::translate("ReplayDescription", "%Ln step(s)", nullptr, count);
}

QString Cells(int count) {
    return QCoreApplication::translate("ReplayDescription", "%Ln cell(s)", nullptr, count);
}

QString Distance(double distance) {
    return QLocale().toString(distance, 'f', 2);
}

// "(5,3)", as ReplayDescription::CellName writes it.
QString Name(Cell c) {
    return QStringLiteral("(%1,%2)").arg(c.x).arg(c.y);
}

// A push: the move from its parent's cell, and what is left to try there.
QString Push(const StepFacts& facts) {
    const Cell cell = facts.cell.value_or(Cell());
    if (!facts.push)
        return QCoreApplication::translate("ReplayDescription", "push %1").arg(Name(cell));
    const PushFact& push = *facts.push;
    const int more = push.left;
    // One whole sentence for each case, the parent's cell named twice.
    QString text;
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
    text =
        text.arg(Name(push.parent),
                 QCoreApplication::translate("ReplayDescription", kDirectionNames[push.direction]),
                 Name(cell));
    return push.distance ? text.arg(Distance(*push.distance)) : text;
}

QString WhatOf(const StepFacts& facts) {
    const Cell cell = facts.cell.value_or(Cell());
    const EliminationFact cut = facts.elimination.value_or(EliminationFact{});
    switch (facts.kind) {
    case StepKind::Start:
        return QCoreApplication::translate("ReplayDescription",
                                           "start at %1, the only cell on the stack")
            .arg(Name(cell));
    case StepKind::Push:
        return Push(facts);
    case StepKind::Backtrack:
        if (!facts.cell)
            return QCoreApplication::translate("ReplayDescription",
                                               "nothing more to try: the stack is empty");
        return QCoreApplication::translate("ReplayDescription",
                                           "nothing more to try at %1: back to %2")
            .arg(Name(facts.backtrackedFrom.value_or(Cell())), Name(cell));
    case StepKind::Arrive:
        return QCoreApplication::translate("ReplayDescription",
                                           "arrive at %1: the stack is the path, %2")
            .arg(Name(cell), Steps(static_cast<int>(facts.path.size()) - 1));
    case StepKind::NoPath:
        return QCoreApplication::translate(
            "ReplayDescription", "no path: every cell the start can reach has been tried, and the "
                                 "stack is empty");
    case StepKind::Shortcut:
        return QCoreApplication::translate(
                   "ReplayDescription",
                   "loop elimination, pass %1: %2 is next to %3, so the %4 between "
                   "them are cut out")
            .arg(cut.pass)
            .arg(Name(cut.kept), Name(cut.jumpedTo), Cells(cut.cut));
    case StepKind::PassEnd:
        if (cut.before == cut.after)
            return QCoreApplication::translate(
                       "ReplayDescription",
                       "loop elimination, pass %1 finds no shortcut: the final path "
                       "has %2")
                .arg(cut.pass)
                .arg(Steps(cut.after));
        return QCoreApplication::translate("ReplayDescription",
                                           "loop elimination, pass %1 ends: %2 become %3")
            .arg(cut.pass)
            .arg(Steps(cut.before))
            .arg(cut.after);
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
    case DirectionStatus::OutsideGrid:
        return QCoreApplication::translate("ReplayDescription", "outside the grid");
    case DirectionStatus::OutsideRegion:
        return QCoreApplication::translate("ReplayDescription", "outside the search region");
    case DirectionStatus::Wall:
        return QCoreApplication::translate("ReplayDescription", "a wall");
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

QString DepthFirstWords::What(const Replay& replay) {
    return WhatOf(StepFacts::Of(replay));
}

QString DepthFirstWords::Counts(const Replay& replay) {
    const SearchCounts counts = replay.counts();
    return QCoreApplication::translate(
               "ReplayDescription",
               "Pushes: %L1\nBacktracks: %L2\nOn the stack: %3\nMost on the stack: %4")
        .arg(counts.pushes)
        .arg(counts.backtracks)
        .arg(Cells(static_cast<int>(counts.frontier)))
        .arg(Cells(static_cast<int>(counts.largest)));
}

QString DepthFirstWords::Directions(const Replay& replay) {
    const StepFacts facts = StepFacts::Of(replay);
    if (facts.directions.empty() || !facts.cell)
        return {};
    const bool apriori = replay.settings().distanceOrder;
    QStringList lines{
        apriori ? QCoreApplication::translate("ReplayDescription",
                                              "Directions at %1, nearest the destination first:")
                      .arg(Name(*facts.cell))
                : QCoreApplication::translate("ReplayDescription",
                                              "Directions at %1, in the fixed order:")
                      .arg(Name(*facts.cell))};
    int rank = 0;
    for (const DirectionFact& d : facts.directions) {
        const QString direction =
            QCoreApplication::translate("ReplayDescription", kDirectionNames[d.direction]);
        ++rank;
        lines
            << (d.distance
                    ? QCoreApplication::translate("ReplayDescription", "%1. %2 (distance %3): %4")
                          .arg(rank)
                          .arg(direction, Distance(*d.distance), StatusText(d.status))
                    : QStringLiteral("%1. %2: %3").arg(rank).arg(direction, StatusText(d.status)));
    }
    return lines.join(QLatin1Char('\n'));
}

QString DepthFirstWords::Result(const SearchResult& result, bool loops) {
    if (!result.found)
        return QCoreApplication::translate(
            "ReplayDescription", "No path: the destination cannot be reached from the start.");
    const int before = result.lengthBefore;
    const int after = result.length();
    QString text =
        QCoreApplication::translate("ReplayDescription", "Path found: %1\n").arg(Steps(before));
    text += loops ? QCoreApplication::translate("ReplayDescription", "After loop elimination: %1\n")
                        .arg(Steps(after))
                  : QCoreApplication::translate("ReplayDescription",
                                                "Loop elimination off: it stays %1\n")
                        .arg(Steps(after));
    const int shortest = result.shortestLength.value_or(after);
    text += QCoreApplication::translate("ReplayDescription", "Shortest possible: %1\n")
                .arg(Steps(shortest));
    if (after <= shortest)
        return text + QCoreApplication::translate("ReplayDescription",
                                                  "The path is as short as it can be.");
    return text + QCoreApplication::translate("ReplayDescription",
                                              "The path is %1 longer than it has to be.")
                      .arg(Steps(after - shortest));
}
