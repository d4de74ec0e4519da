// SPDX-License-Identifier: MIT
// Every search run on the page's maze, start and destination, side by side,
// as the desktop's HeuristicsComparisonForm shows them: the four settings of
// the two heuristics of the depth-first search, then each other search, in
// the search region or the whole maze. The row of the page's own
// depth-first settings is marked. A row opens in the inspector (Enter, a
// double click, or the button). It runs its own searches in the engine's
// worker and changes nothing of the page.
import { arg, formatNumber, onLanguageChange, plain, tr } from "./i18n.js";
import { addViewRules } from "./inspector-style.js";
import { ENDS_MOVED, choiceRow, element, keyArea, liveText, sameCells, scrolledTable } from "./inspector-parts.js";
import { DESCRIPTORS } from "./words-search.js";
import { cellName, searchName } from "./words.js";

// Two lines each, so that all the columns fit beside each other.
export const COLUMNS = [
    "Search",
    "Distance\nordering",
    "Loop\nelimination",
    "Found",
    "Length before\nelimination",
    "Length after\nelimination",
    "Shortest",
    "Cells\nexpanded",
    "Largest\nfrontier",
    "Shortest\npossible",
];
const C = "HeuristicsComparisonForm";

// The table row of the depth-first settings; the other searches follow.
export function comparisonRow(distanceOrder, loopElimination) {
    return (distanceOrder ? 0 : 2) + (loopElimination ? 0 : 1);
}

// The cells of one row of the table, as the desktop fills them.
export function comparisonCells(settings, r) {
    const own = DESCRIPTORS[settings.algorithm].ownSettings;
    const number = (value) => (r.found ? formatNumber(value) : "");
    const onOff = (on) => (own ? (on ? tr("HeuristicsComparisonForm", "on") : tr("HeuristicsComparisonForm", "off")) : "");
    return [
        searchName(settings.algorithm),
        onOff(settings.distanceOrder),
        onOff(settings.loopElimination),
        r.found ? tr("HeuristicsComparisonForm", "yes") : r.circle ? tr("HeuristicsComparisonForm", "no: walks in a circle") : tr("HeuristicsComparisonForm", "no"),
        number(r.lengthBefore),
        number(r.length),
        r.found ? (r.shortest ? tr("HeuristicsComparisonForm", "yes") : tr("HeuristicsComparisonForm", "no")) : "",
        formatNumber(r.expanded),
        formatNumber(r.largestFrontier),
        r.shortestLength !== null && r.shortestLength !== undefined ? formatNumber(r.shortestLength) : tr("HeuristicsComparisonForm", "no path"),
    ];
}

let made = 0;

export function openComparison(host, page) {
    addViewRules();
    const root = document.createElement("div");
    root.className = "orv-view orv-comparison";
    host.append(root);
    const choice = choiceRow(root, {
        regionContext: C,
        withSearch: false,
        regionLabel: ["HeuristicsComparison", "R&egion:"],
        regionTip: ["HeuristicsComparison", "Where the searches may go"],
    });
    const summary = liveText(root);
    const [, table] = scrolledTable(root);
    table.tabIndex = 0;
    table.id = `orv-comparison-${++made}`;
    table.setAttribute("role", "grid");
    const head = table.createTHead().insertRow();
    const body = table.createTBody();
    const hint = element("p", "orv-text", root);
    const buttons = element("div", "orv-row", root);
    const openButton = element("button", "", buttons);
    openButton.type = "button";
    const againButton = element("button", "", buttons);
    againButton.type = "button";

    let closed = false;
    // Ends every listener the view put outside its own elements.
    const listening = new AbortController();
    let rows = []; // [{settings, result}] of the last run
    let ran = null; // {maze, start, destination} of the last run
    let busy = false;
    let chosenRow = -1;
    let runs = 0;

    function currentRow() {
        const s = page.settings();
        return comparisonRow(s.distanceOrder !== false, s.loopElimination !== false);
    }

    function updateSummary() {
        if (!ran) {
            summary.textContent = tr("WebPage", "No search yet: choose the Maze mode and click a start cell and a destination cell, then compare.");
            return;
        }
        const start = cellName(ran.start);
        const destination = cellName(ran.destination);
        if (busy) summary.textContent = arg(tr("HeuristicsComparisonForm", "Searching from %1 to %2 over the whole maze…"), start, destination);
        else if (ran.error) summary.textContent = tr("BackgroundSearch", ran.error);
        else if (!ran.runnable)
            summary.textContent = arg(
                tr("HeuristicsComparisonForm", "The start %1 or the destination %2 is no longer a pathway of the maze: choose them again in the main window."),
                start,
                destination
            );
        else if (sameCells(ran.maze, page.maze())) summary.textContent = arg(tr("HeuristicsComparisonForm", "From %1 to %2 on the current maze."), start, destination);
        else
            summary.textContent = arg(
                tr("HeuristicsComparisonForm", "From %1 to %2 on an earlier maze: the maze has changed since. Run again to compare on the current maze."),
                start,
                destination
            );
    }

    // The chosen row, which a screen reader reads as the table's active one.
    function choose(row) {
        chosenRow = Math.max(0, Math.min(row, rows.length - 1));
        [...body.rows].forEach((line, i) => line.setAttribute("aria-selected", String(i === chosenRow)));
        const chosen = body.rows[chosenRow];
        if (!chosen) return table.removeAttribute("aria-activedescendant");
        table.setAttribute("aria-activedescendant", chosen.id);
        chosen.scrollIntoView({ block: "nearest" });
    }

    function showRows() {
        head.replaceChildren(
            document.createElement("th"),
            ...COLUMNS.map((title, i) => {
                const th = document.createElement("th");
                th.scope = "col";
                th.textContent = tr("HeuristicsComparisonForm", title);
                if (i === 1)
                    th.title = tr("HeuristicsComparisonForm", "Distance ordering is “Use apriori knowledge about final destination point” in Options > Program settings.");
                if (i === 2) th.title = tr("HeuristicsComparisonForm", "Loop elimination is “Use elimination of small loops in the path” in Options > Program settings.");
                return th;
            })
        );
        const current = currentRow();
        body.replaceChildren(
            ...rows.map(({ settings, result }, row) => {
                const line = document.createElement("tr");
                line.id = `${table.id}-row-${row}`;
                const mark = document.createElement("th");
                mark.scope = "row";
                mark.textContent = row === current ? tr("HeuristicsComparisonForm", "current settings") : "";
                line.append(mark);
                if (row === current) line.className = "orv-current";
                comparisonCells(settings, result).forEach((text, column) => {
                    const cell = line.insertCell();
                    cell.textContent = text;
                    if (column >= 4) cell.className = "orv-number";
                });
                line.addEventListener("click", () => choose(row));
                line.addEventListener("dblclick", () => openRow(row));
                return line;
            })
        );
        openButton.disabled = rows.length === 0;
        if (rows.length) choose(chosenRow >= 0 ? chosenRow : current);
    }

    async function run(start, destination) {
        const maze = page.maze();
        const pathway = (c) => c && c.x >= 0 && c.y >= 0 && c.x < maze.columns && c.y < maze.rows && maze.cells[c.y * maze.columns + c.x] === 0;
        const ticket = ++runs;
        ran = { maze, start, destination, runnable: pathway(start) && pathway(destination) };
        rows = [];
        againButton.disabled = false;
        showRows();
        if (ran.runnable) {
            const region = choice.read({ region: "search" }).region;
            busy = region === "whole";
            updateSummary();
            const answer = await page.engine.compare(maze, start, destination, region).catch((error) => ({ error: String(error.message || error) }));
            if (closed || ticket !== runs) return;
            busy = false;
            const table = Array.isArray(answer) ? answer : answer.rows;
            if (Array.isArray(table)) rows = table;
            else ran.error = answer.error || "";
            showRows();
        }
        updateSummary();
    }

    function refresh() {
        if (ran) run(ran.start, ran.destination);
    }

    function openRow(row) {
        if (!rows[row] || typeof page.open !== "function") return;
        page.open("inspector", { settings: { ...rows[row].settings, start: ran.start, destination: ran.destination } });
    }

    table.addEventListener("keydown", (event) => {
        if (!rows.length) return;
        const moves = { ArrowDown: 1, ArrowUp: -1, Home: -rows.length, End: rows.length };
        if (event.key in moves) {
            event.preventDefault();
            choose(chosenRow + moves[event.key]);
        } else if (event.key === "Enter") {
            event.preventDefault();
            openRow(chosenRow);
        }
    });
    openButton.addEventListener("click", () => openRow(chosenRow));
    againButton.addEventListener("click", refresh);
    choice.onChange(refresh);
    keyArea(host, root).addEventListener("keydown", (event) => {
        if (event.key === "Escape") {
            event.preventDefault();
            close();
        }
    }, { signal: listening.signal });

    function retranslate() {
        choice.retranslate();
        table.setAttribute("aria-label", tr("HeuristicsComparison", "Runs of every search"));
        hint.textContent = tr("HeuristicsComparison", "Enter or a double click opens the chosen run in the search inspector.");
        openButton.textContent = plain(tr("HeuristicsComparison", "&Open in the inspector"));
        openButton.title = tr("HeuristicsComparison", "Open the chosen run in the search inspector");
        againButton.textContent = plain(tr("HeuristicsComparison", "&Run again"));
        againButton.title = tr("HeuristicsComparison", "Run every search again on the current maze");
        showRows();
        updateSummary();
    }

    function follow() {
        const ends = page.ends();
        if (ends.start && ends.destination) run(ends.start, ends.destination);
    }

    const stopLanguage = onLanguageChange(() => !closed && retranslate());
    for (const event of ["ends", "searched"]) page.on(event, () => !closed && follow());
    page.on("settings", () => !closed && showRows());
    // Ends moved in the inspector are compared too, as on the desktop.
    document.addEventListener(
        ENDS_MOVED,
        (event) => run(event.detail.start, event.detail.destination),
        { signal: listening.signal }
    );
    page.on("maze", () => !closed && updateSummary());

    function close() {
        if (closed) return;
        closed = true;
        listening.abort();
        stopLanguage();
        root.remove();
        host.dispatchEvent(new CustomEvent("orvanta-close", { bubbles: true }));
    }

    retranslate();
    againButton.disabled = true;
    const ends = page.ends();
    if (ends.start && ends.destination) {
        choice.write({ region: page.settings().region });
        run(ends.start, ends.destination);
    }
    return {
        close,
        // Compares from `start` to `destination` ({x, y}) in `region`.
        compare(start, destination, region) {
            if (region) choice.write({ region });
            run(start, destination);
        },
    };
}
