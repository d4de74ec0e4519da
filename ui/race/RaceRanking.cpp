// SPDX-License-Identifier: MIT
#include "ui/race/RaceRanking.h"

#include "ui/race/RacePane.h"

#include <QCoreApplication>
#include <QLocale>

#include <algorithm>
#include <cstdint>
#include <tuple>

// Turns the results of a race into rows, orders them and words the outcome as table cells and a
// sentence. Ranked makes a row from each lane through Of and hands them to Rank; Cells and
// Sentence then read the rows and compute no search data of their own. Sentence takes the front
// row as the winner, so it needs rows already in Rank's order. In a row, -1 marks a missing
// shortest length or step count, which Rank and the texts must treat apart from real numbers.
RaceRanking::Row RaceRanking::Of(int pane, const QString& name, const SearchResult& result,
                                 std::int32_t steps) {
    Row row;
    row.pane = pane;
    row.name = name;
    row.found = result.found;
    row.length = result.length();
    row.shortest = result.shortest();
    row.shortestLength = result.shortestLength.value_or(-1);
    row.expanded = result.expanded;
    row.largest = result.largestFrontier;
    row.steps = steps;
    return row;
}

std::vector<RaceRanking::Row> RaceRanking::Rank(std::vector<Row> rows) {
    // A record too long to keep finished last of all.
    const auto key = [](const Row& row) {
        // Tuples compare from left to right, and false sorts before true, so found rows lead. Rows
        // without a path all get length 0 and are ordered by cells expanded. With (length,
        // expanded) of (20, 114), (20, 269) and (24, 60) the order is just that: the 60 cells
        // don't make up for the longer path. Unkept steps (-1) become the largest value, or they
        // would sort as the fastest. The pane number settles what is still equal.
        return std::make_tuple(!row.found, row.found ? row.length : 0, row.expanded,
                               row.steps < 0 ? INT32_MAX : row.steps, row.pane);
    };
    std::stable_sort(rows.begin(), rows.end(),
                     [&key](const Row& a, const Row& b) { return key(a) < key(b); });
    return rows;
}

std::vector<RaceRanking::Row> RaceRanking::Ranked(const RaceRun& race) {
    std::vector<Row> rows;
    for (std::size_t index = 0; index < race.lanes.size(); ++index) {
        const RaceRun::Lane& lane = race.lanes[index];
        // A search whose record was too long to keep has no steps to count.
        const bool kept = lane.recording->timeline() && !lane.recording->timeline()->empty();
        rows.push_back(Of(static_cast<int>(index), RacePane::Name(lane.settings), lane.result,
                          kept ? race.timeline.units(static_cast<int>(index)) : -1));
    }
    return Rank(std::move(rows));
}

// The table's words are the race window's, which shows them.
QStringList RaceRanking::Titles() {
    // The macro only marks the words for translation. They are looked up on each call, so a change
    // of language takes effect. Their order must match that of Cells.
    static const char* const titles[] = {QT_TRANSLATE_NOOP("RaceSearchesForm", "Search"),
                                         QT_TRANSLATE_NOOP("RaceSearchesForm", "Found"),
                                         QT_TRANSLATE_NOOP("RaceSearchesForm", "Path length"),
                                         QT_TRANSLATE_NOOP("RaceSearchesForm", "Shortest"),
                                         QT_TRANSLATE_NOOP("RaceSearchesForm", "Cells expanded"),
                                         QT_TRANSLATE_NOOP("RaceSearchesForm", "Largest frontier"),
                                         QT_TRANSLATE_NOOP("RaceSearchesForm", "Steps to finish")};
    QStringList words;
    for (const char* title : titles)
        words << QCoreApplication::translate("RaceSearchesForm", title);
    return words;
}

QStringList RaceRanking::Cells(const Row& row, int place) {
    const QString yes = QCoreApplication::translate("RaceSearchesForm", "yes");
    const QString no = QCoreApplication::translate("RaceSearchesForm", "no");
    const QString none = QStringLiteral("\u2013");
    // Length and shortest mean something only with a path, so they show a dash without one, while
    // the cells expanded and the largest frontier always show.
    return {QStringLiteral("%1. %2").arg(place).arg(row.name),
            row.found ? yes : no,
            row.found ? QLocale().toString(row.length) : none,
            row.found ? (row.shortest ? yes : no) : none,
            QLocale().toString(row.expanded),
            QLocale().toString(row.largest),
            row.steps < 0 ? none : QLocale().toString(row.steps)};
}

namespace {

// Qt picks a plural form by an int. A count past its range (the cells an
// iterative deepening expands on a large maze can be) picks it by its last
// nine digits above a billion, which every language's rules read alike.
int PluralCount(std::int64_t count) {
    // For 3,000,000,001 the remainder is 1 and the result 1,000,000,001, which ends in the same
    // nine digits. The largest possible result, 1,999,999,999, still fits in an int.
    constexpr std::int64_t kBillion = 1000000000;
    return static_cast<int>(count <= INT32_MAX ? count : count % kBillion + kBillion);
}

// A race text whose plural form follows `cells`, which it shows itself.
QString Translate(const char* text, std::int64_t cells) {
    // The reduced count picks only the plural form. Texts therefore show the number through %L2 or
    // %L3 and a 64-bit arg(), as %n would print the reduced one.
    return QCoreApplication::translate("RaceRanking", text, nullptr, PluralCount(cells));
}

} // namespace

QString RaceRanking::Sentence(const std::vector<Row>& ranked, bool searchRegion) {
    if (ranked.empty())
        return QString();
    const Row& first = ranked.front();
    // Rows with a path come first, so a front row without one means that no search found any.
    if (!first.found) {
        // Breadth-first's length tells whether any search could have found one.
        const auto reachable = std::find_if(ranked.begin(), ranked.end(),
                                            [](const Row& row) { return row.shortestLength >= 0; });
        if (reachable != ranked.end())
            return QCoreApplication::translate(
                "RaceRanking",
                "No search found a path, though the destination can be reached in %Ln step(s).",
                nullptr, reachable->shortestLength);
        // Reached when no row knows a shortest length, which is taken to mean that there is no way
        // to the destination.
        return searchRegion
                   ? QCoreApplication::translate("RaceRanking",
                                                 "No search found a path: the destination cannot "
                                                 "be reached from the start within the search "
                                                 "region.")
                   : QCoreApplication::translate("RaceRanking",
                                                 "No search found a path: the destination cannot "
                                                 "be reached from the start.");
    }
    // Built without a full stop: the lone-search case adds it, and every longer text below
    // supplies it by starting with "%1. ".
    QString text =
        first.shortest
            ? Translate(
                  QT_TRANSLATE_N_NOOP("RaceRanking", "%1 found a shortest path after %L2 cell(s)"),
                  first.expanded)
                  .arg(first.name)
                  .arg(first.expanded)
            : Translate(QT_TRANSLATE_N_NOOP("RaceRanking",
                                            "%1 found a path of %L2 steps after %L3 cell(s)"),
                        first.expanded)
                  .arg(first.name)
                  .arg(first.length)
                  .arg(first.expanded);
    if (ranked.size() < 2)
        return text + QLatin1Char('.');
    // The other search that expanded the most shows what the winner saved,
    // in a sentence of its own that its name begins in any language.
    const Row& most =
        *std::max_element(ranked.begin() + 1, ranked.end(),
                          [](const Row& a, const Row& b) { return a.expanded < b.expanded; });
    // Of several with the same highest count, max_element returns the first, hence the best
    // ranked. A search that found nothing is dealt with before the comparisons below, as its
    // length says nothing.
    if (!most.found)
        return Translate(QT_TRANSLATE_N_NOOP("RaceRanking", "%1. %2 found none after %L3 cell(s)."),
                         most.expanded)
            .arg(text, most.name)
            .arg(most.expanded);
    // Text and name go in through one arg() call, which fills both places in a single pass, so
    // nothing inside the first is taken for a place marker.
    if (most.expanded > first.expanded)
        return QCoreApplication::translate("RaceRanking", "%1. %2 needed %L3.")
            .arg(text, most.name)
            .arg(most.expanded);
    // From here on no other search expanded more than the winner, so this one can have lost by its
    // path: 24 steps against 20 reads "4 steps longer".
    if (most.length > first.length)
        return Translate(QT_TRANSLATE_N_NOOP(
                             "RaceRanking",
                             "%1. %2 needed only %L3 cell(s), but its path is %L4 steps longer."),
                         most.expanded)
            .arg(text, most.name)
            .arg(most.expanded)
            .arg(most.length - first.length);
    // What remains has the winner's path length and, since it ranks behind with no more cells, the
    // same number of cells. The two can differ only in steps to finish or pane number.
    return QCoreApplication::translate("RaceRanking", "%1. %2 did as well.").arg(text, most.name);
}
