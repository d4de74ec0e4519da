// SPDX-License-Identifier: MIT
#include "ui/inspector/ReplayDescription.h"

#include "model/search/Replay.h"
#include "model/search/SearchDescriptor.h"
#include "model/search/SearchResult.h"
#include "ui/inspector/DepthFirstWords.h"
#include "ui/inspector/SearchTexts.h"

#include <QCoreApplication>
#include <QLocale>

#include <vector>

namespace {

const char* const kDirectionNames[] = {QT_TRANSLATE_NOOP("ReplayDescription", "left"),
                                       QT_TRANSLATE_NOOP("ReplayDescription", "up"),
                                       QT_TRANSLATE_NOOP("ReplayDescription", "right"),
                                       QT_TRANSLATE_NOOP("ReplayDescription", "down")};

QString DirectionName(int direction) {
    return ReplayDescription::tr(kDirectionNames[direction & 3]);
}

QString CellText(Cell c) {
    return ReplayDescription::CellName(c.x, c.y);
}

// The program's own search is worded through its stack, by DepthFirstWords;
// every other search, the depth-first search over the whole maze included,
// by the words below.
bool ByStack(const Replay& replay) {
    return replay.settings().programSearch();
}

QString Steps(std::int64_t count) {
    return ReplayDescription::tr("%Ln step(s)", nullptr, static_cast<int>(count));
}

QString Cells(std::int64_t count) {
    return ReplayDescription::tr("%Ln cell(s)", nullptr, static_cast<int>(count));
}

// The cell's values in the search's terms: "g 5 + h 7 = f 12".
QString Values(Algorithm algorithm, const CellValue& v) {
    switch (SearchDescriptor::Of(algorithm).values) {
    case KeptValues::GHF:
        return ReplayDescription::tr("g %1 + h %2 = f %3").arg(v.depth).arg(v.h).arg(v.depth + v.h);
    case KeptValues::H:
        return ReplayDescription::tr("distance %1").arg(QLocale().toString(v.distance, 'f', 2));
    case KeptValues::Depth:
        return ReplayDescription::tr("depth %1").arg(v.depth);
    case KeptValues::None:
        return {};
    case KeptValues::G:
        break;
    }
    return ReplayDescription::tr("distance %1").arg(v.depth);
}

// The frontier a search keeps cells in, for the sentences that name it:
// each is a whole sentence of its own, so that a language can give the
// frontier's name the case the sentence asks for.
FrontierKind FrontierOf(Algorithm algorithm) {
    return SearchDescriptor::Of(algorithm).frontier;
}

QString OutcomeText(Algorithm algorithm, Outcome outcome) {
    switch (outcome) {
    case Outcome::Added:
        return FrontierOf(algorithm) == FrontierKind::None ? ReplayDescription::tr("moves there")
                                                           : ReplayDescription::tr("added");
    case Outcome::Updated:
        return ReplayDescription::tr("reached with a smaller g: updated");
    case Outcome::Met:
        return ReplayDescription::tr("reached by the other side: the sides meet");
    case Outcome::Wall:
        return ReplayDescription::tr("a wall");
    case Outcome::Taken:
        return FrontierOf(algorithm) == FrontierKind::Stack
                   ? ReplayDescription::tr("entered already")
                   : ReplayDescription::tr("taken already");
    case Outcome::Seen:
        switch (FrontierOf(algorithm)) {
        case FrontierKind::PriorityQueue:
            return ReplayDescription::tr("in the open set already");
        case FrontierKind::Stack:
            return ReplayDescription::tr("in the stack already");
        case FrontierKind::TwoQueues:
            return ReplayDescription::tr("in a queue already");
        case FrontierKind::Queue:
        case FrontierKind::None:
            break;
        }
        return ReplayDescription::tr("in the queue already");
    case Outcome::OutsideRegion:
        return ReplayDescription::tr("outside the search region");
    case Outcome::OutsideGrid:
        return ReplayDescription::tr("outside the grid");
    case Outcome::NotTried:
        break;
    }
    return ReplayDescription::tr("not tried");
}

// "(5,3) and (4,4)", "(5,3), (4,4) and (3,3)".
QString List(const QStringList& names) {
    if (names.size() <= 1)
        return names.join(QString());
    // "%1 and %2": the last name joined to the list of the others.
    return ReplayDescription::tr("%1 and %2")
        .arg(names.mid(0, names.size() - 1).join(QStringLiteral(", ")), names.last());
}

// The cells a step added or updated, in its search's words.
QString Added(const Replay& replay) {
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
        parts << ReplayDescription::tr("add %1").arg(List(added));
    if (!updated.isEmpty())
        parts << ReplayDescription::tr("update %1").arg(List(updated));
    if (!met.isEmpty())
        parts << ReplayDescription::tr("the other side has reached %1").arg(List(met));
    if (parts.isEmpty())
        return ReplayDescription::tr("nothing new to add");
    return parts.join(QStringLiteral("; "));
}

QString Side(const Replay& replay, Cell cell) {
    const CellMark mark = replay.marks().at(cell);
    return mark == CellMark::ClosedBack || mark == CellMark::FrontierBack
               ? ReplayDescription::tr("the destination's side")
               : ReplayDescription::tr("the start's side");
}

const char* const kTurns[] = {QT_TRANSLATE_NOOP("ReplayDescription", "turn left"),
                              QT_TRANSLATE_NOOP("ReplayDescription", "go straight"),
                              QT_TRANSLATE_NOOP("ReplayDescription", "turn right"),
                              QT_TRANSLATE_NOOP("ReplayDescription", "turn back")};

QString What(const Replay& replay) {
    const Algorithm algorithm = replay.settings().algorithm;
    const Cell at = replay.current().value_or(replay.start());
    const QString values = Values(algorithm, replay.value(at));
    switch (replay.kind()) {
    case StepKind::Start:
        switch (FrontierOf(algorithm)) {
        case FrontierKind::Stack:
            return ReplayDescription::tr("start at %1, the only cell on the stack")
                .arg(CellText(at));
        case FrontierKind::None:
            return ReplayDescription::tr(
                       "stand on the start %1 facing right, the left hand on the wall")
                .arg(CellText(at));
        case FrontierKind::TwoQueues:
            return ReplayDescription::tr("add %1 to the queue of %2")
                .arg(CellText(at), Side(replay, at));
        case FrontierKind::PriorityQueue:
            return ReplayDescription::tr("add the start %1 to the open set: %2")
                .arg(CellText(at), values);
        case FrontierKind::Queue:
            break;
        }
        return ReplayDescription::tr("add the start %1 to the queue: %2").arg(CellText(at), values);
    case StepKind::Take:
        if (FrontierOf(algorithm) == FrontierKind::TwoQueues)
            return ReplayDescription::tr("%1 takes %2: %3; %4")
                .arg(Side(replay, at), CellText(at), values, Added(replay));
        return ReplayDescription::tr("take %1: %2; %3").arg(CellText(at), values, Added(replay));
    case StepKind::Push: {
        QString text = ReplayDescription::tr("push %1, %2").arg(CellText(at), values);
        for (const Neighbour& n : replay.neighbours())
            if (n.outcome == Outcome::Added)
                text = ReplayDescription::tr("try %1: push %2, %3")
                           .arg(DirectionName(n.direction), CellText(at), values);
        return text;
    }
    case StepKind::Backtrack:
        if (!replay.current())
            return ReplayDescription::tr("nothing more to try: the stack is empty");
        return ReplayDescription::tr("nothing more to try: back to %1").arg(CellText(at));
    case StepKind::Round:
        return ReplayDescription::tr("a new round with depth limit %1: start at %2")
            .arg(replay.limit())
            .arg(CellText(replay.start()));
    case StepKind::Move: {
        const int turn = replay.turn();
        return ReplayDescription::tr("%1 and move to %2, now facing %3")
            .arg(turn >= 0 && turn < 4 ? ReplayDescription::tr(kTurns[turn])
                                       : ReplayDescription::tr("move"),
                 CellText(at), DirectionName(replay.heading()));
    }
    case StepKind::Meet: {
        const auto met = replay.meeting();
        if (!met)
            return ReplayDescription::tr("the sides meet");
        return ReplayDescription::tr(
                   "the sides meet: %1 is next to %2, which the other side reached")
            .arg(CellText(met->first), CellText(met->second));
    }
    case StepKind::Arrive:
        return ReplayDescription::tr("arrive at %1: the path has %2")
            .arg(CellText(replay.destination()),
                 Steps(std::max<std::int64_t>(0, static_cast<std::int64_t>(replay.path().size()) -
                                                     1)));
    case StepKind::NoPath:
        return ReplayDescription::tr(SearchTexts::Of(algorithm).noPath);
    case StepKind::Circle:
        return ReplayDescription::tr(
                   "back on %1 facing the same way: it walks in a circle, and the "
                   "destination is not on the walls it follows")
            .arg(CellText(at));
    case StepKind::Shortcut: {
        const auto& cuts = replay.shortcuts();
        if (cuts.empty())
            return ReplayDescription::tr("loop elimination: a shortcut");
        return ReplayDescription::tr(
                   "loop elimination: %1 is next to %2, so the cells between them "
                   "are cut out")
            .arg(CellText(cuts.back().first), CellText(cuts.back().second));
    }
    case StepKind::PassEnd:
        return ReplayDescription::tr("loop elimination: a pass ends, the path has %1")
            .arg(Steps(
                std::max<std::int64_t>(0, static_cast<std::int64_t>(replay.path().size()) - 1)));
    }
    return {};
}

} // namespace

QString ReplayDescription::Name(Algorithm algorithm) {
    return ReplayDescription::tr(SearchTexts::Of(algorithm).name);
}

QString ReplayDescription::DepthFirstSettings(bool distanceOrder, bool loopElimination) {
    // Whole phrases, so that a translator never has to fit "on" or "off"
    // to a word it does not see.
    static const char* const kDepthFirst[2][2] = {
        {QT_TRANSLATE_NOOP("ReplayDescription", "%1, distance ordering off, loop elimination off"),
         QT_TRANSLATE_NOOP("ReplayDescription", "%1, distance ordering off, loop elimination on")},
        {QT_TRANSLATE_NOOP("ReplayDescription", "%1, distance ordering on, loop elimination off"),
         QT_TRANSLATE_NOOP("ReplayDescription", "%1, distance ordering on, loop elimination on")},
    };
    return ReplayDescription::tr(kDepthFirst[distanceOrder ? 1 : 0][loopElimination ? 1 : 0])
        .arg(Name(Algorithm::DepthFirst));
}

QString ReplayDescription::Settings(const SearchSettings& settings) {
    const QString text = settings.algorithm == Algorithm::DepthFirst
                             ? DepthFirstSettings(settings.distanceOrder, settings.loopElimination)
                             : Name(settings.algorithm);
    return (settings.region == Region::Whole ? ReplayDescription::tr("%1, whole maze")
                                             : ReplayDescription::tr("%1, search region"))
        .arg(text);
}

QString ReplayDescription::CellName(int x, int y) {
    return QStringLiteral("(%1,%2)").arg(x).arg(y);
}

QString ReplayDescription::Step(const Replay& replay) {
    if (replay.stepCount() == 0)
        return {};
    return ReplayDescription::tr("Step %L1 of %L2: %3")
        .arg(replay.index() + 1)
        .arg(replay.stepCount())
        .arg(ByStack(replay) ? DepthFirstWords::What(replay) : What(replay));
}

QString ReplayDescription::Counts(const Replay& replay) {
    if (ByStack(replay))
        return DepthFirstWords::Counts(replay);
    const SearchCounts c = replay.counts();
    const Algorithm algorithm = replay.settings().algorithm;
    if (FrontierOf(algorithm) == FrontierKind::None) {
        QString text =
            ReplayDescription::tr("Moves: %L1\nCells stood on: %L2\nHand: left, on the wall")
                .arg(c.expanded)
                .arg(c.added);
        if (replay.heading() >= 0)
            text += ReplayDescription::tr("\nFacing: %1").arg(DirectionName(replay.heading()));
        return text;
    }
    QString held;
    switch (FrontierOf(algorithm)) {
    case FrontierKind::PriorityQueue:
        held = ReplayDescription::tr("In the open set: %1");
        break;
    case FrontierKind::Stack:
        held = ReplayDescription::tr("In the stack: %1");
        break;
    case FrontierKind::TwoQueues:
        held = ReplayDescription::tr("In the queues: %1");
        break;
    case FrontierKind::Queue:
    case FrontierKind::None:
        held = ReplayDescription::tr("In the queue: %1");
        break;
    }
    // A line each, every line a whole phrase.
    QString text = ReplayDescription::tr("Cells expanded: %L1").arg(c.expanded) +
                   QLatin1Char('\n') + ReplayDescription::tr("Cells added: %L1").arg(c.added) +
                   QLatin1Char('\n') + held.arg(Cells(c.frontier)) + QLatin1Char('\n') +
                   ReplayDescription::tr("Largest frontier: %1").arg(Cells(c.largest));
    if (replay.limit() >= 0)
        text += ReplayDescription::tr("\nDepth limit: %L1").arg(replay.limit());
    return text;
}

QString ReplayDescription::Neighbours(const Replay& replay) {
    if (ByStack(replay))
        return DepthFirstWords::Directions(replay);
    const std::vector<Neighbour> tried = replay.neighbours();
    if (tried.empty())
        return {};
    QStringList lines;
    int rank = 0;
    for (const Neighbour& n : tried)
        //: The neighbour's rank, direction, cell and what became of it.
        lines << ReplayDescription::tr("%1. %2 %3: %4")
                     .arg(++rank)
                     .arg(DirectionName(n.direction), CellText(n.cell),
                          OutcomeText(replay.settings().algorithm, n.outcome));
    return ReplayDescription::tr("Neighbours tried:\n") + lines.join(QLatin1Char('\n'));
}

QString ReplayDescription::FrontierTitle(Algorithm algorithm) {
    return ReplayDescription::tr(SearchTexts::Of(algorithm).frontierTitle);
}

QStringList ReplayDescription::Frontier(const Replay& replay, int most) {
    const Algorithm algorithm = replay.settings().algorithm;
    std::vector<FrontierItem> items = replay.frontier();
    const bool stack = FrontierOf(algorithm) == FrontierKind::Stack;
    QStringList lines;
    const int count = static_cast<int>(items.size());
    for (int i = 0; i < count && i < most; ++i) {
        // A stack is listed top first, numbered from the bottom.
        const int at = stack ? count - 1 - i : i;
        const FrontierItem& item = items[at];
        QString line = stack ? QStringLiteral("%1: %2").arg(at).arg(CellText(item.cell))
                             : QStringLiteral("%1  %2").arg(CellText(item.cell),
                                                            Values(algorithm, item.value));
        if (FrontierOf(algorithm) == FrontierKind::TwoQueues)
            line += item.back ? ReplayDescription::tr("  (destination's side)")
                              : ReplayDescription::tr("  (start's side)");
        lines << line;
    }
    if (count > most)
        lines << ReplayDescription::tr("... and %1 more").arg(count - most);
    return lines;
}

QString ReplayDescription::Result(const SearchResult& result, const SearchSettings& settings) {
    if (settings.programSearch())
        return DepthFirstWords::Result(result, settings.loopElimination);
    if (!result.found) {
        if (result.circle)
            return ReplayDescription::tr("No path: the wall follower walks in a circle.");
        return ReplayDescription::tr("No path: the destination cannot be reached from the start.");
    }
    QString text = ReplayDescription::tr("Path found: %1\n").arg(Steps(result.lengthBefore));
    if (settings.algorithm == Algorithm::DepthFirst && settings.loopElimination)
        text += ReplayDescription::tr("After loop elimination: %1\n").arg(Steps(result.length()));
    const int shortest = result.shortestLength.value_or(result.length());
    text += ReplayDescription::tr("Shortest possible: %1\n").arg(Steps(shortest));
    if (result.length() <= shortest)
        return text + ReplayDescription::tr("The path is as short as it can be.");
    return text + ReplayDescription::tr("The path is %1 longer than it has to be.")
                      .arg(Steps(result.length() - shortest));
}
