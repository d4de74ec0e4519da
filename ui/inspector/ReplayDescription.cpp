// SPDX-License-Identifier: MIT
#include "ui/inspector/ReplayDescription.h"

#include "model/search/SearchDescriptor.h"
#include "model/search/SearchResult.h"
#include "model/search/StepFacts.h"
#include "ui/inspector/DepthFirstWords.h"
#include "ui/inspector/SearchTexts.h"
#include "ui/inspector/StepWords.h"

#include <QCoreApplication>

#include <algorithm>
#include <vector>

namespace {

// The cell's values in the search's terms: "g 5 + h 7 = f 12".
QString Values(Algorithm algorithm, const CellValue& v) {
    // The search's descriptor picks which fields of the value are read, so the same cell value
    // reads differently from one search to another. f is not stored: it is summed here, so depth 5
    // and h 7 give 12. A search that keeps no values gets an empty string.
    switch (SearchDescriptor::Of(algorithm).values) {
    case KeptValues::GHF:
        return ReplayDescription::tr("g %1 + h %2 = f %3").arg(v.depth).arg(v.h).arg(v.depth + v.h);
    case KeptValues::H:
        return ReplayDescription::tr("distance %1").arg(StepWords::Distance(v.distance));
    case KeptValues::Depth:
        return ReplayDescription::tr("depth %1").arg(v.depth);
    case KeptValues::None:
        return {};
    // Leaves the switch for the return below it. With no default case, a compiler can warn when a
    // new kind of value is not handled here.
    case KeptValues::G:
        break;
    }
    // The word "distance" stands here for v.depth, the number the open-set searches show as g; the
    // H case above uses the same word for v.distance instead.
    return ReplayDescription::tr("distance %1").arg(v.depth);
}

// The frontier a search keeps cells in, for the sentences that name it:
// each is a whole sentence of its own, so that a language can give the
// frontier's name the case the sentence asks for.
FrontierKind FrontierOf(Algorithm algorithm) {
    return SearchDescriptor::Of(algorithm).frontier;
}

// "(5,3) and (4,4)", "(5,3), (4,4) and (3,3)".
QString List(const QStringList& names) {
    // The sentence below needs two names or more: last() must not be called on an empty list, and
    // a single name would get an "and" with nothing before it. No names give an empty string, one
    // name comes back as it is.
    if (names.size() <= 1)
        return names.join(QString());
    // "%1 and %2": the last name joined to the list of the others.
    return ReplayDescription::tr("%1 and %2")
        .arg(names.mid(0, names.size() - 1).join(QStringLiteral(", ")), names.last());
}

// The cells a step added or updated, in its search's words.
QString Added(const StepFacts& facts) {
    QStringList added;
    QStringList updated;
    QStringList met;
    // Neighbours with any other outcome are passed over here; Neighbours() lists them too, each
    // with its outcome. Within a group the names keep the order in which the step tried them.
    for (const Neighbour& n : facts.neighbours) {
        if (n.outcome == Outcome::Added)
            added << StepWords::CellName(n.cell);
        else if (n.outcome == Outcome::Updated)
            updated << StepWords::CellName(n.cell);
        else if (n.outcome == Outcome::Met)
            met << StepWords::CellName(n.cell);
    }
    // The groups come in a fixed order, whatever order the neighbours were tried in: two added
    // cells and one updated read "add (5,3) and (4,4); update (3,3)".
    QStringList parts;
    if (!added.isEmpty())
        parts << ReplayDescription::tr("add %1").arg(List(added));
    if (!updated.isEmpty())
        parts << ReplayDescription::tr("update %1").arg(List(updated));
    if (!met.isEmpty())
        parts << ReplayDescription::tr("the other side has reached %1").arg(List(met));
    // Reached both when the step tried no neighbours and when none of those it tried was added,
    // updated or met.
    if (parts.isEmpty())
        return ReplayDescription::tr("nothing new to add");
    return parts.join(QStringLiteral("; "));
}

// The side of the bidirectional search the step's cell belongs to.
QString Side(const StepFacts& facts) {
    return facts.back ? ReplayDescription::tr("the destination's side")
                      : ReplayDescription::tr("the start's side");
}

// "the path has 6 steps": the path as far as the loop elimination has cut it.
QString PathSteps(const StepFacts& facts) {
    // A path of n cells has n - 1 steps, so 7 cells give 6. The size is made signed before the
    // subtraction: an empty path then gives -1, which is raised to 0, where an unsigned size would
    // wrap to a huge number.
    return StepWords::Steps(
        std::max<std::int64_t>(0, static_cast<std::int64_t>(facts.path.size()) - 1));
}

// Indexed by StepFacts::turn, so the order must follow its values: 0 left, 1 straight, 2 right, 3
// back. The macro only marks the texts for translation; tr() looks them up when a move is
// described.
const char* const kTurns[] = {QT_TRANSLATE_NOOP("ReplayDescription", "turn left"),
                              QT_TRANSLATE_NOOP("ReplayDescription", "go straight"),
                              QT_TRANSLATE_NOOP("ReplayDescription", "turn right"),
                              QT_TRANSLATE_NOOP("ReplayDescription", "turn back")};

// Words one step without its number, which Step() puts in front. The kind of step picks the
// sentence; for the start and for taking a cell the search's frontier decides as well, since these
// read differently for a stack, a queue or two sides.
QString What(const StepFacts& facts, Algorithm algorithm) {
    // The cell the step works on; the start for the steps that have none.
    const QString at = StepWords::CellName(facts.cell.value_or(facts.start));
    const QString values = Values(algorithm, facts.value);
    switch (facts.kind) {
    case StepKind::Start:
        // A plain queue leaves this inner switch and gets the sentence after it.
        switch (FrontierOf(algorithm)) {
        case FrontierKind::Stack:
            return ReplayDescription::tr("start at %1, the only cell on the stack").arg(at);
        case FrontierKind::None:
            return ReplayDescription::tr(
                       "stand on the start %1 facing right, the left hand on the wall")
                .arg(at);
        case FrontierKind::TwoQueues:
            return ReplayDescription::tr("add %1 to the queue of %2").arg(at, Side(facts));
        case FrontierKind::PriorityQueue:
            return ReplayDescription::tr("add the start %1 to the open set: %2").arg(at, values);
        case FrontierKind::Queue:
            break;
        }
        return ReplayDescription::tr("add the start %1 to the queue: %2").arg(at, values);
    case StepKind::Take:
        // The side, the values and the added cells are finished texts. One arg() call with all of
        // them fills every place in a single pass, so nothing inside one text can be taken for the
        // place of another.
        if (FrontierOf(algorithm) == FrontierKind::TwoQueues)
            return ReplayDescription::tr("%1 takes %2: %3; %4")
                .arg(Side(facts), at, values, Added(facts));
        return ReplayDescription::tr("take %1: %2; %3").arg(at, values, Added(facts));
    case StepKind::Push: {
        // This wording stays when no neighbour has the outcome Added, so that no direction led to
        // the pushed cell.
        QString text = ReplayDescription::tr("push %1, %2").arg(at, values);
        // The neighbour gives only the direction; the cell and values named are the step's own.
        // For a search that keeps depths this reads like "try right: push (2,0), depth 3". If
        // several neighbours were added, the last one would give the text.
        for (const Neighbour& n : facts.neighbours)
            if (n.outcome == Outcome::Added)
                text = ReplayDescription::tr("try %1: push %2, %3")
                           .arg(StepWords::DirectionName(n.direction), at, values);
        return text;
    }
    case StepKind::Backtrack:
        // The test has to be on the cell itself: the name made above falls back to the start, and
        // would say that the search went back there when the stack has run empty.
        if (!facts.cell)
            return ReplayDescription::tr("nothing more to try: the stack is empty");
        return ReplayDescription::tr("nothing more to try: back to %1").arg(at);
    case StepKind::Round:
        // A round is told from the start, whatever cell the facts carry.
        return ReplayDescription::tr("a new round with depth limit %1: start at %2")
            .arg(facts.limit)
            .arg(StepWords::CellName(facts.start));
    case StepKind::Move: {
        // The turn is used as an index into kTurns, so anything outside 0 to 3 gets the plain word
        // "move" and never reaches the table.
        const int turn = facts.turn;
        return ReplayDescription::tr("%1 and move to %2, now facing %3")
            .arg(turn >= 0 && turn < 4 ? ReplayDescription::tr(kTurns[turn])
                                       : ReplayDescription::tr("move"),
                 at, StepWords::DirectionName(facts.heading));
    }
    case StepKind::Meet:
        // The pair of cells is optional and may be read only after this test; without it the
        // sentence names no cells.
        if (!facts.meeting)
            return ReplayDescription::tr("the sides meet");
        return ReplayDescription::tr(
                   "the sides meet: %1 is next to %2, which the other side reached")
            .arg(StepWords::CellName(facts.meeting->first),
                 StepWords::CellName(facts.meeting->second));
    case StepKind::Arrive:
        return ReplayDescription::tr("arrive at %1: the path has %2")
            .arg(StepWords::CellName(facts.destination), PathSteps(facts));
    case StepKind::NoPath:
        // tr() looks the text up in the ReplayDescription context, so the texts kept in
        // SearchTexts must be marked for that context, or they show untranslated. The same holds
        // for the names and the frontier titles below.
        return ReplayDescription::tr(SearchTexts::Of(algorithm).noPath);
    case StepKind::Circle:
        return ReplayDescription::tr(
                   "back on %1 facing the same way: it walks in a circle, and the "
                   "destination is not on the walls it follows")
            .arg(at);
    case StepKind::Shortcut:
        if (!facts.elimination)
            return ReplayDescription::tr("loop elimination: a shortcut");
        return ReplayDescription::tr(
                   "loop elimination: %1 is next to %2, so the cells between them "
                   "are cut out")
            .arg(StepWords::CellName(facts.elimination->kept),
                 StepWords::CellName(facts.elimination->jumpedTo));
    case StepKind::PassEnd:
        return ReplayDescription::tr("loop elimination: a pass ends, the path has %1")
            .arg(PathSteps(facts));
    }
    // Every case above returns, so only a value outside the listed kinds gets here.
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
    // The first index is the distance ordering, the second the loop elimination: true and false
    // pick "distance ordering on, loop elimination off". The name is filled in after the phrase
    // has been translated.
    return ReplayDescription::tr(kDepthFirst[distanceOrder ? 1 : 0][loopElimination ? 1 : 0])
        .arg(Name(Algorithm::DepthFirst));
}

QString ReplayDescription::Settings(const SearchSettings& settings) {
    // Only the depth-first search has the two settings to name; any other search is given by its
    // name alone.
    const QString text = settings.algorithm == Algorithm::DepthFirst
                             ? DepthFirstSettings(settings.distanceOrder, settings.loopElimination)
                             : Name(settings.algorithm);
    // The region is wrapped around the finished text, giving "Depth-first, distance ordering on,
    // loop elimination off, whole maze".
    return (settings.region == Region::Whole ? ReplayDescription::tr("%1, whole maze")
                                             : ReplayDescription::tr("%1, search region"))
        .arg(text);
}

QString ReplayDescription::CellName(int x, int y) {
    return StepWords::CellName({x, y});
}

QString ReplayDescription::Step(const StepFacts& facts, const SearchSettings& settings) {
    // With no steps there is nothing to describe, and the text below would read "Step 1 of 0".
    if (facts.steps == 0)
        return {};
    // The index counts from 0, so index 3 of 30 steps reads "Step 4 of 30". The step's words are
    // filled in last, so the numbers cannot land inside them. %L writes a number in the locale's
    // own form.
    return ReplayDescription::tr("Step %L1 of %L2: %3")
        .arg(facts.index + 1)
        .arg(facts.steps)
        .arg(settings.programSearch() ? DepthFirstWords::What(facts)
                                      : What(facts, settings.algorithm));
}

QString ReplayDescription::Counts(const StepFacts& facts, const SearchSettings& settings) {
    if (settings.programSearch())
        return DepthFirstWords::Counts(facts.counts);
    const SearchCounts& c = facts.counts;
    const FrontierKind frontier = FrontierOf(settings.algorithm);
    // Without a frontier there is nothing held to count, so the wall follower is told by its
    // moves. The count of added cells serves as the cells it has stood on.
    if (frontier == FrontierKind::None) {
        QString text =
            ReplayDescription::tr("Moves: %L1\nCells stood on: %L2\nHand: left, on the wall")
                .arg(c.moves)
                .arg(c.added);
        // A negative heading means there is none to name, and the line is left out.
        if (facts.heading >= 0)
            text +=
                ReplayDescription::tr("\nFacing: %1").arg(StepWords::DirectionName(facts.heading));
        return text;
    }
    // Holds a phrase with its %1 still open; the count of cells goes in further down, where the
    // lines are put together.
    QString held;
    switch (frontier) {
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
    // Already returned above; it is listed so that the switch names every kind of frontier.
    case FrontierKind::None:
        held = ReplayDescription::tr("In the queue: %1");
        break;
    }
    // A line each, every line a whole phrase.
    QString text = ReplayDescription::tr("Cells expanded: %L1").arg(c.expanded) +
                   QLatin1Char('\n') + ReplayDescription::tr("Cells added: %L1").arg(c.added) +
                   QLatin1Char('\n') + held.arg(StepWords::Cells(c.frontier)) + QLatin1Char('\n') +
                   ReplayDescription::tr("Largest frontier: %1").arg(StepWords::Cells(c.largest));
    // A negative limit means that the search has none. Zero is a real limit and is shown.
    if (facts.limit >= 0)
        text += ReplayDescription::tr("\nDepth limit: %L1").arg(facts.limit);
    return text;
}

QString ReplayDescription::Neighbours(const StepFacts& facts, const SearchSettings& settings) {
    if (settings.programSearch())
        return DepthFirstWords::Directions(facts, settings.distanceOrder);
    // Otherwise the heading would stand alone with no lines under it.
    if (facts.neighbours.empty())
        return {};
    const FrontierKind frontier = FrontierOf(settings.algorithm);
    QStringList lines;
    // Raised before each use, so the ranks start at 1. Refused neighbours take a rank too, as the
    // list shows the order of trying.
    int rank = 0;
    for (const Neighbour& n : facts.neighbours)
        //: The neighbour's rank, direction, cell and what became of it.
        lines << ReplayDescription::tr("%1. %2 %3: %4")
                     .arg(++rank)
                     .arg(StepWords::DirectionName(n.direction), StepWords::CellName(n.cell),
                          StepWords::OutcomeText(frontier, n.outcome));
    return ReplayDescription::tr("Neighbours tried:\n") + lines.join(QLatin1Char('\n'));
}

QString ReplayDescription::FrontierTitle(Algorithm algorithm) {
    return ReplayDescription::tr(SearchTexts::Of(algorithm).frontierTitle);
}

QStringList ReplayDescription::Frontier(const StepFacts& facts, const SearchSettings& settings,
                                        int most) {
    const Algorithm algorithm = settings.algorithm;
    const std::vector<FrontierItem>& items = facts.frontier;
    const FrontierKind frontier = FrontierOf(algorithm);
    const bool stack = frontier == FrontierKind::Stack;
    QStringList lines;
    // Made signed once, so that it compares with `most` and so that the stack's index can be
    // counted down from it.
    const int count = static_cast<int>(items.size());
    // Stops at whichever comes first, the end of the items or `most`. Ten items with `most` at 4
    // give four lines and then "... and 6 more", so the list can be one line longer than `most`.
    for (int i = 0; i < count && i < most; ++i) {
        // A stack is listed top first, numbered from the bottom.
        const int at = stack ? count - 1 - i : i;
        // In a stack of 5 cells the first line takes item 4, the top, and the last takes item 0.
        // The number shown is this index, so the bottom cell is number 0.
        const FrontierItem& item = items[at];
        // Stack lines carry a position in place of the cell's values; the other frontiers show the
        // values and no position.
        QString line = stack ? QStringLiteral("%1: %2").arg(at).arg(StepWords::CellName(item.cell))
                             : QStringLiteral("%1  %2").arg(StepWords::CellName(item.cell),
                                                            Values(algorithm, item.value));
        // Both sides of the bidirectional search share this one list, so each line has to say
        // which side its cell belongs to.
        if (frontier == FrontierKind::TwoQueues)
            line += item.back ? ReplayDescription::tr("  (destination's side)")
                              : ReplayDescription::tr("  (start's side)");
        lines << line;
    }
    if (count > most)
        lines << ReplayDescription::tr("... and %1 more").arg(count - most);
    return lines;
}

QString ReplayDescription::Result(const SearchResult& result, const SearchSettings& settings) {
    if (!result.found) {
        // Asked first, because walking in a circle does not show that the destination is out of
        // reach, which is what the other sentence says.
        if (result.circle)
            return ReplayDescription::tr("No path: the wall follower walks in a circle.");
        return ReplayDescription::tr("No path: the destination cannot be reached from the start.");
    }
    // This is the length before loop elimination; result.length(), used from here on, is that of
    // the final path.
    QString text =
        ReplayDescription::tr("Path found: %1\n").arg(StepWords::Steps(result.lengthBefore));
    // The depth-first search says what its loop elimination made of the path;
    // the program's own search says so also when the elimination is off.
    if (settings.algorithm == Algorithm::DepthFirst && settings.loopElimination)
        text += ReplayDescription::tr("After loop elimination: %1\n")
                    .arg(StepWords::Steps(result.length()));
    else if (settings.programSearch())
        text += ReplayDescription::tr("Loop elimination off: it stays %1\n")
                    .arg(StepWords::Steps(result.length()));
    // Where no shortest length is known, the path's own length stands in for it, and the
    // comparison below comes out equal.
    const int shortest = result.shortestLength.value_or(result.length());
    text += ReplayDescription::tr("Shortest possible: %1\n").arg(StepWords::Steps(shortest));
    // Past this test the difference is above zero: a path of 14 steps where 10 would do is said to
    // be 4 steps longer.
    if (result.length() <= shortest)
        return text + ReplayDescription::tr("The path is as short as it can be.");
    return text + ReplayDescription::tr("The path is %1 longer than it has to be.")
                      .arg(StepWords::Steps(result.length() - shortest));
}
