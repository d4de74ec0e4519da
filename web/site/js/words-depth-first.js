// SPDX-License-Identifier: MIT
// The program's own search (depth-first in the search region) in the words
// of its stack, as the desktop's DepthFirstWords has them: a push told from
// the cell it left and what is left to try there, the backtracks, the loop
// elimination's passes, and the current cell's four directions.
import { arg, tr } from "./i18n.js";
import { cellName, cells, directionName, distance, outcomeText, steps } from "./words-step.js";

// A push: the move from its parent's cell, and what is left to try there.
function push(facts) {
    const cell = facts.cell || [0, 0];
    const p = facts.push;
    if (!p) return arg(tr("ReplayDescription", "push %1"), cellName(cell));
    const more = p.left;
    // One whole sentence for each case, the parent's cell named twice.
    let text;
    if (p.distance !== null && p.distance !== undefined)
        text =
            more === 0
                ? tr("ReplayDescription", "from %1 try %2: push %3, distance %4; no more directions to try at %1")
                : tr("ReplayDescription", "from %1 try %2: push %3, distance %4; %n more direction(s) to try at %1", more);
    else
        text =
            more === 0
                ? tr("ReplayDescription", "from %1 try %2: push %3; no more directions to try at %1")
                : tr("ReplayDescription", "from %1 try %2: push %3; %n more direction(s) to try at %1", more);
    text = arg(text, cellName(p.from), directionName(p.direction), cellName(cell));
    return p.distance !== null && p.distance !== undefined ? arg(text, distance(p.distance)) : text;
}

// What the step did.
export function depthFirstWhat(facts) {
    const cell = facts.cell || [0, 0];
    const cut = facts.elimination || { pass: 0, kept: [0, 0], jumped_to: [0, 0], cut: 0, before: 0, after: 0 };
    switch (facts.kind) {
        case "start":
            return arg(tr("ReplayDescription", "start at %1, the only cell on the stack"), cellName(cell));
        case "push":
            return push(facts);
        case "backtrack":
            if (!facts.cell) return tr("ReplayDescription", "nothing more to try: the stack is empty");
            return arg(
                tr("ReplayDescription", "nothing more to try at %1: back to %2"),
                cellName(facts.backtracked_from || [0, 0]),
                cellName(cell)
            );
        case "arrive":
            return arg(
                tr("ReplayDescription", "arrive at %1: the stack is the path, %2"),
                cellName(cell),
                steps(facts.path.length - 1)
            );
        case "no-path":
            return tr(
                "ReplayDescription",
                "no path: every cell the start can reach has been tried, and the stack is empty"
            );
        case "shortcut":
            return arg(
                tr("ReplayDescription", "loop elimination, pass %1: %2 is next to %3, so the %4 between them are cut out"),
                cut.pass,
                cellName(cut.kept),
                cellName(cut.jumped_to),
                cells(cut.cut)
            );
        case "pass-end":
            if (cut.before === cut.after)
                return arg(
                    tr("ReplayDescription", "loop elimination, pass %1 finds no shortcut: the final path has %2"),
                    cut.pass,
                    steps(cut.after)
                );
            return arg(tr("ReplayDescription", "loop elimination, pass %1 ends: %2 become %3"), cut.pass, steps(cut.before), cut.after);
        default:
            return "";
    }
}

// The pushes, backtracks and the stack now and at its largest.
export function depthFirstCounts(counts) {
    return arg(
        tr("ReplayDescription", "Pushes: %L1\nBacktracks: %L2\nOn the stack: %3\nMost on the stack: %4"),
        counts.pushes,
        counts.backtracks,
        cells(counts.frontier),
        cells(counts.largest)
    );
}

function statusText(status) {
    switch (status) {
        case "outside-grid":
        case "outside-region":
        case "wall":
            return outcomeText("stack", status);
        case "dead-end":
            return tr("ReplayDescription", "tried, a dead end");
        case "visited":
            return tr("ReplayDescription", "visited already");
        default:
            return tr("ReplayDescription", "to try");
    }
}

// The current cell's four directions in the order tried, each with what it
// is now; empty when no cell is current or it is the destination.
export function depthFirstDirections(facts, distanceOrder) {
    if (!facts.directions || facts.directions.length === 0 || !facts.cell) return "";
    const lines = [
        distanceOrder
            ? arg(tr("ReplayDescription", "Directions at %1, nearest the destination first:"), cellName(facts.cell))
            : arg(tr("ReplayDescription", "Directions at %1, in the fixed order:"), cellName(facts.cell)),
    ];
    facts.directions.forEach((d, i) => {
        const direction = directionName(d.direction);
        lines.push(
            d.distance !== null && d.distance !== undefined
                ? arg(tr("ReplayDescription", "%1. %2 (distance %3): %4"), i + 1, direction, distance(d.distance), statusText(d.status))
                : `${i + 1}. ${direction}: ${statusText(d.status)}`
        );
    });
    return lines.join("\n");
}
