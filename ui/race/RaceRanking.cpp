// SPDX-License-Identifier: MIT
#include "ui/race/RaceRanking.h"

#include <QCoreApplication>

#include <algorithm>
#include <tuple>

namespace {

QString Tr(const char* text) {
    return QCoreApplication::translate("RaceRanking", text);
}

// A name inside a sentence: "breadth-first", but "A*" as it is.
QString Inside(const QString& name) {
    if (name.size() > 1 && name[1].isLower())
        return name.front().toLower() + name.mid(1);
    return name;
}

} // namespace

RaceRanking::Row RaceRanking::Of(int pane, const QString& name, const SearchResult& result,
                                 std::int32_t steps) {
    Row row;
    row.pane = pane;
    row.name = name;
    row.found = result.found;
    row.length = result.length();
    row.shortest = result.shortest();
    row.expanded = result.expanded;
    row.largest = result.largestFrontier;
    row.steps = steps;
    return row;
}

std::vector<RaceRanking::Row> RaceRanking::Rank(std::vector<Row> rows) {
    // A record too long to keep finished last of all.
    const auto key = [](const Row& row) {
        return std::make_tuple(!row.found, row.found ? row.length : 0, row.expanded,
                               row.steps < 0 ? INT32_MAX : row.steps, row.pane);
    };
    std::stable_sort(rows.begin(), rows.end(),
                     [&key](const Row& a, const Row& b) { return key(a) < key(b); });
    return rows;
}

QString RaceRanking::Sentence(const std::vector<Row>& ranked) {
    if (ranked.empty())
        return QString();
    const Row& first = ranked.front();
    if (!first.found)
        return Tr("No search found a path: the destination cannot be reached from the start.");
    QString text =
        first.shortest
            ? Tr("%1 found a shortest path after %L2 cells").arg(first.name).arg(first.expanded)
            : Tr("%1 found a path of %L2 steps after %L3 cells")
                  .arg(first.name)
                  .arg(first.length)
                  .arg(first.expanded);
    if (ranked.size() < 2)
        return text + QLatin1Char('.');
    // The other search that expanded the most shows what the winner saved.
    const Row& most =
        *std::max_element(ranked.begin() + 1, ranked.end(),
                          [](const Row& a, const Row& b) { return a.expanded < b.expanded; });
    if (!most.found)
        return Tr("%1; %2 found none after %L3 cells.")
            .arg(text, Inside(most.name))
            .arg(most.expanded);
    if (most.expanded > first.expanded)
        return Tr("%1; %2 needed %L3.").arg(text, Inside(most.name)).arg(most.expanded);
    if (most.length > first.length)
        return Tr("%1; %2 needed only %L3 cells, but its path is %L4 steps longer.")
            .arg(text, Inside(most.name))
            .arg(most.expanded)
            .arg(most.length - first.length);
    return Tr("%1; %2 did as well.").arg(text, Inside(most.name));
}
