// SPDX-License-Identifier: MIT
// The inspector's words for any search's step, in that search's own terms
// (a queue, an open set, a stack, a hand on the wall), as the desktop's
// ReplayDescription words them. A step's facts are the engine's, named as
// `orvanta-cli steps --format json` names them; the settings are
// {algorithm, region, distanceOrder, loopElimination} with the command
// line's names.
import { arg, tr } from "./i18n.js";
import { DESCRIPTORS, SEARCH_TEXTS, programSearch } from "./words-search.js";
import { depthFirstCounts, depthFirstDirections, depthFirstWhat } from "./words-depth-first.js";
import { cellName, cells, directionName, distance, outcomeText, steps } from "./words-step.js";

export { cellName } from "./words-step.js";

// The cell's values in the search's terms: "g 5 + h 7 = f 12".
function values(algorithm, v) {
    const value = v || {};
    switch (DESCRIPTORS[algorithm].values) {
        case "ghf":
            return arg(tr("ReplayDescription", "g %1 + h %2 = f %3"), value.g ?? -1, value.h ?? 0, value.f ?? -1);
        case "h":
            return arg(tr("ReplayDescription", "distance %1"), distance(value.h ?? 0));
        case "depth":
            return arg(tr("ReplayDescription", "depth %1"), value.depth ?? -1);
        case "none":
            return "";
        default:
            return arg(tr("ReplayDescription", "distance %1"), value.g ?? -1);
    }
}

// "(5,3) and (4,4)", "(5,3), (4,4) and (3,3)".
function list(names) {
    if (names.length <= 1) return names.join("");
    return arg(tr("ReplayDescription", "%1 and %2"), names.slice(0, -1).join(", "), names[names.length - 1]);
}

// The cells a step added or updated, in its search's words.
function added(facts) {
    const of = (outcome) => facts.neighbours.filter((n) => n.outcome === outcome).map((n) => cellName(n.cell));
    const parts = [];
    if (of("added").length) parts.push(arg(tr("ReplayDescription", "add %1"), list(of("added"))));
    if (of("updated").length) parts.push(arg(tr("ReplayDescription", "update %1"), list(of("updated"))));
    if (of("met").length) parts.push(arg(tr("ReplayDescription", "the other side has reached %1"), list(of("met"))));
    if (parts.length === 0) return tr("ReplayDescription", "nothing new to add");
    return parts.join("; ");
}

function side(facts) {
    return facts.side === "destination"
        ? tr("ReplayDescription", "the destination's side")
        : tr("ReplayDescription", "the start's side");
}

function pathSteps(facts) {
    return steps(Math.max(0, facts.path.length - 1));
}

function turnText(turn) {
    switch (turn) {
        case "left":
            return tr("ReplayDescription", "turn left");
        case "straight":
            return tr("ReplayDescription", "go straight");
        case "right":
            return tr("ReplayDescription", "turn right");
        case "back":
            return tr("ReplayDescription", "turn back");
        default:
            return tr("ReplayDescription", "move");
    }
}

function what(facts, algorithm) {
    const frontier = DESCRIPTORS[algorithm].frontier;
    // The cell the step works on; the start for the steps that have none.
    const at = cellName(facts.cell || facts.start);
    const v = values(algorithm, facts.values);
    switch (facts.kind) {
        case "start":
            switch (frontier) {
                case "stack":
                    return arg(tr("ReplayDescription", "start at %1, the only cell on the stack"), at);
                case "none":
                    return arg(tr("ReplayDescription", "stand on the start %1 facing right, the left hand on the wall"), at);
                case "two-queues":
                    return arg(tr("ReplayDescription", "add %1 to the queue of %2"), at, side(facts));
                case "priority-queue":
                    return arg(tr("ReplayDescription", "add the start %1 to the open set: %2"), at, v);
                default:
                    return arg(tr("ReplayDescription", "add the start %1 to the queue: %2"), at, v);
            }
        case "take":
            if (frontier === "two-queues")
                return arg(tr("ReplayDescription", "%1 takes %2: %3; %4"), side(facts), at, v, added(facts));
            return arg(tr("ReplayDescription", "take %1: %2; %3"), at, v, added(facts));
        case "push": {
            let text = arg(tr("ReplayDescription", "push %1, %2"), at, v);
            for (const n of facts.neighbours)
                if (n.outcome === "added")
                    text = arg(tr("ReplayDescription", "try %1: push %2, %3"), directionName(n.direction), at, v);
            return text;
        }
        case "backtrack":
            if (!facts.cell) return tr("ReplayDescription", "nothing more to try: the stack is empty");
            return arg(tr("ReplayDescription", "nothing more to try: back to %1"), at);
        case "round":
            return arg(tr("ReplayDescription", "a new round with depth limit %1: start at %2"), facts.limit, cellName(facts.start));
        case "move":
            return arg(tr("ReplayDescription", "%1 and move to %2, now facing %3"), turnText(facts.turn), at, directionName(facts.heading));
        case "meet":
            if (!facts.meeting) return tr("ReplayDescription", "the sides meet");
            return arg(
                tr("ReplayDescription", "the sides meet: %1 is next to %2, which the other side reached"),
                cellName(facts.meeting[0]),
                cellName(facts.meeting[1])
            );
        case "arrive":
            return arg(tr("ReplayDescription", "arrive at %1: the path has %2"), cellName(facts.destination), pathSteps(facts));
        case "no-path":
            return tr("ReplayDescription", SEARCH_TEXTS[algorithm].noPath);
        case "circle":
            return arg(
                tr(
                    "ReplayDescription",
                    "back on %1 facing the same way: it walks in a circle, and the destination is not on the walls it follows"
                ),
                at
            );
        case "shortcut":
            if (!facts.elimination) return tr("ReplayDescription", "loop elimination: a shortcut");
            return arg(
                tr("ReplayDescription", "loop elimination: %1 is next to %2, so the cells between them are cut out"),
                cellName(facts.elimination.kept),
                cellName(facts.elimination.jumped_to)
            );
        case "pass-end":
            return arg(tr("ReplayDescription", "loop elimination: a pass ends, the path has %1"), pathSteps(facts));
        default:
            return "";
    }
}

// "A*", "Breadth-first", ...
export function searchName(algorithm) {
    return tr("ReplayDescription", SEARCH_TEXTS[algorithm].name);
}

// "Depth-first, distance ordering on, loop elimination off".
export function depthFirstSettings(distanceOrder, loopElimination) {
    // Whole phrases, so that a translator never fits "on" or "off" to a word it does not see.
    const texts = [
        [
            tr("ReplayDescription", "%1, distance ordering off, loop elimination off"),
            tr("ReplayDescription", "%1, distance ordering off, loop elimination on"),
        ],
        [
            tr("ReplayDescription", "%1, distance ordering on, loop elimination off"),
            tr("ReplayDescription", "%1, distance ordering on, loop elimination on"),
        ],
    ];
    return arg(texts[distanceOrder ? 1 : 0][loopElimination ? 1 : 0], searchName("depth-first"));
}

// The search and, for the depth-first search, its two settings, with its region.
export function settingsText(settings) {
    const text =
        settings.algorithm === "depth-first"
            ? depthFirstSettings(settings.distanceOrder, settings.loopElimination)
            : searchName(settings.algorithm);
    return arg(
        settings.region === "whole" ? tr("ReplayDescription", "%1, whole maze") : tr("ReplayDescription", "%1, search region"),
        text
    );
}

// "Step 4 of 30: take (4,3): g 5 + h 7 = f 12; add (5,3) and (4,4)".
export function stepText(facts, settings) {
    if (!facts.steps) return "";
    return arg(
        tr("ReplayDescription", "Step %L1 of %L2: %3"),
        facts.step,
        facts.steps,
        programSearch(settings) ? depthFirstWhat(facts) : what(facts, settings.algorithm)
    );
}

// Cells expanded and added, the frontier now and at its largest, and what
// each kind of search keeps besides.
export function countsText(facts, settings) {
    if (programSearch(settings)) return depthFirstCounts(facts.counts);
    const c = facts.counts;
    const frontier = DESCRIPTORS[settings.algorithm].frontier;
    if (frontier === "none") {
        let text = arg(tr("ReplayDescription", "Moves: %L1\nCells stood on: %L2\nHand: left, on the wall"), c.moves ?? c.expanded, c.added);
        if (facts.heading !== null && facts.heading !== undefined)
            text += arg(tr("ReplayDescription", "\nFacing: %1"), directionName(facts.heading));
        return text;
    }
    const held = {
        "priority-queue": tr("ReplayDescription", "In the open set: %1"),
        stack: tr("ReplayDescription", "In the stack: %1"),
        "two-queues": tr("ReplayDescription", "In the queues: %1"),
    }[frontier] ?? tr("ReplayDescription", "In the queue: %1");
    let text = [
        arg(tr("ReplayDescription", "Cells expanded: %L1"), c.expanded),
        arg(tr("ReplayDescription", "Cells added: %L1"), c.added),
        arg(held, cells(c.frontier)),
        arg(tr("ReplayDescription", "Largest frontier: %1"), cells(c.largest)),
    ].join("\n");
    if (typeof facts.limit === "number" && facts.limit >= 0)
        text += arg(tr("ReplayDescription", "\nDepth limit: %L1"), facts.limit);
    return text;
}

// The neighbours the step tried, each with what became of it; for the
// program's own search the current cell's four directions.
export function neighboursText(facts, settings) {
    if (programSearch(settings)) return depthFirstDirections(facts, settings.distanceOrder);
    if (!facts.neighbours || facts.neighbours.length === 0) return "";
    const frontier = DESCRIPTORS[settings.algorithm].frontier;
    const lines = facts.neighbours.map((n, i) =>
        arg(tr("ReplayDescription", "%1. %2 %3: %4"), i + 1, directionName(n.direction), cellName(n.cell), outcomeText(frontier, n.outcome))
    );
    return tr("ReplayDescription", "Neighbours tried:\n") + lines.join("\n");
}

// What the frontier list holds, with its order: "Queue, front first".
export function frontierTitle(algorithm) {
    return tr("ReplayDescription", SEARCH_TEXTS[algorithm].frontierTitle);
}

// The frontier's cells in that order, each with its values; at most `most`
// of them, and a last line that says how many more.
export function frontierLines(facts, settings, most) {
    const items = facts.frontier || [];
    // The engine may have cut the list already; it says how long it was.
    const total = Math.max(items.length, facts.frontierSize ?? 0);
    const frontier = DESCRIPTORS[settings.algorithm].frontier;
    const stack = frontier === "stack";
    const lines = [];
    for (let i = 0; i < items.length && i < most; ++i) {
        // A stack is listed top first, numbered from the bottom.
        const at = stack ? items.length - 1 - i : i;
        const item = items[at];
        let line = stack ? `${at}: ${cellName(item.cell)}` : `${cellName(item.cell)}  ${values(settings.algorithm, item.values)}`;
        if (frontier === "two-queues")
            line +=
                item.side === "destination"
                    ? tr("ReplayDescription", "  (destination's side)")
                    : tr("ReplayDescription", "  (start's side)");
        lines.push(line);
    }
    if (total > most) lines.push(arg(tr("ReplayDescription", "... and %1 more"), total - most));
    return lines;
}

// The path found beside the shortest, or why there is none; for the
// depth-first search what its loop elimination made of the path. `result`
// is {found, circle, length, lengthBefore, shortestLength}.
export function resultText(result, settings) {
    if (!result.found) {
        if (result.circle) return tr("ReplayDescription", "No path: the wall follower walks in a circle.");
        return tr("ReplayDescription", "No path: the destination cannot be reached from the start.");
    }
    let text = arg(tr("ReplayDescription", "Path found: %1\n"), steps(result.lengthBefore));
    if (settings.algorithm === "depth-first" && settings.loopElimination)
        text += arg(tr("ReplayDescription", "After loop elimination: %1\n"), steps(result.length));
    else if (programSearch(settings)) text += arg(tr("ReplayDescription", "Loop elimination off: it stays %1\n"), steps(result.length));
    const shortest = result.shortestLength ?? result.length;
    text += arg(tr("ReplayDescription", "Shortest possible: %1\n"), steps(shortest));
    if (result.length <= shortest) return text + tr("ReplayDescription", "The path is as short as it can be.");
    return text + arg(tr("ReplayDescription", "The path is %1 longer than it has to be."), steps(result.length - shortest));
}

// The line of the search's pseudocode that a step of `kind` carries out; -1 for none.
export function pseudocodeLine(algorithm, kind) {
    return SEARCH_TEXTS[algorithm].pseudocode.findIndex(([, kinds]) => kinds.includes(kind));
}

// The search's pseudocode, translated.
export function pseudocodeLines(algorithm) {
    return SEARCH_TEXTS[algorithm].pseudocode.map(([text]) => tr("Pseudocode", text));
}
