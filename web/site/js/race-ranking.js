// SPDX-License-Identifier: MIT
// The race's searches ranked once all have finished, as the desktop's
// RaceRanking ranks and words them: those that found a path first, the
// shorter path first, then the fewer cells expanded, then the fewer race
// steps to finish. A row is {pane, name, found, length, shortest,
// shortestLength (-1 for none), expanded, largest, steps (-1 when the
// record was too long to keep)}.
import { arg, formatNumber, tr } from "./i18n.js";

// The rows best first.
export function rankRows(rows) {
    const key = (row) => [row.found ? 0 : 1, row.found ? row.length : 0, row.expanded, row.steps < 0 ? 2147483647 : row.steps, row.pane];
    return [...rows].sort((a, b) => {
        const ka = key(a);
        const kb = key(b);
        for (let i = 0; i < ka.length; ++i) if (ka[i] !== kb[i]) return ka[i] - kb[i];
        return 0;
    });
}

// The table's column titles, in the race window's words.
export function rankingTitles() {
    return [
        tr("RaceSearchesForm", "Search"),
        tr("RaceSearchesForm", "Found"),
        tr("RaceSearchesForm", "Path length"),
        tr("RaceSearchesForm", "Shortest"),
        tr("RaceSearchesForm", "Cells expanded"),
        tr("RaceSearchesForm", "Largest frontier"),
        tr("RaceSearchesForm", "Steps to finish"),
    ];
}

// The cells of `row`, ranked at `place` from 1.
export function rankingCells(row, place) {
    const yes = tr("RaceSearchesForm", "yes");
    const no = tr("RaceSearchesForm", "no");
    const none = "\u2013";
    return [
        `${place}. ${row.name}`,
        row.found ? yes : no,
        row.found ? formatNumber(row.length) : none,
        row.found ? (row.shortest ? yes : no) : none,
        formatNumber(row.expanded),
        formatNumber(row.largest),
        row.steps < 0 ? none : formatNumber(row.steps),
    ];
}

// Qt picks a plural form by an int: a count past its range by its last
// nine digits above a billion, which every language's rules read alike.
function pluralCount(count) {
    const billion = 1000000000;
    return count <= 2147483647 ? count : (count % billion) + billion;
}

// What the ranking shows, in a sentence: the winner's path and cells beside
// the search that expanded the most; without a path, whether there was one
// to find (`searchRegion`: in the search region).
export function rankingSentence(ranked, searchRegion = false) {
    if (!ranked.length) return "";
    const first = ranked[0];
    if (!first.found) {
        // Breadth-first's length tells whether any search could have found one.
        const reachable = ranked.find((row) => row.shortestLength >= 0);
        if (reachable)
            return tr("RaceRanking", "No search found a path, though the destination can be reached in %Ln step(s).", reachable.shortestLength);
        return searchRegion
            ? tr("RaceRanking", "No search found a path: the destination cannot be reached from the start within the search region.")
            : tr("RaceRanking", "No search found a path: the destination cannot be reached from the start.");
    }
    const text = first.shortest
        ? arg(tr("RaceRanking", "%1 found a shortest path after %L2 cell(s)", pluralCount(first.expanded)), first.name, first.expanded)
        : arg(tr("RaceRanking", "%1 found a path of %L2 steps after %L3 cell(s)", pluralCount(first.expanded)), first.name, first.length, first.expanded);
    if (ranked.length < 2) return `${text}.`;
    // The other search that expanded the most shows what the winner saved.
    const most = ranked.slice(1).reduce((a, b) => (b.expanded > a.expanded ? b : a));
    if (!most.found) return arg(tr("RaceRanking", "%1. %2 found none after %L3 cell(s).", pluralCount(most.expanded)), text, most.name, most.expanded);
    if (most.expanded > first.expanded) return arg(tr("RaceRanking", "%1. %2 needed %L3."), text, most.name, most.expanded);
    if (most.length > first.length)
        return arg(
            tr("RaceRanking", "%1. %2 needed only %L3 cell(s), but its path is %L4 steps longer.", pluralCount(most.expanded)),
            text,
            most.name,
            most.expanded,
            most.length - first.length
        );
    return arg(tr("RaceRanking", "%1. %2 did as well."), text, most.name);
}
