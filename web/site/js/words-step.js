// SPDX-License-Identifier: MIT
// The words that the step texts (words.js) and the depth-first search's
// words (words-depth-first.js) both build their sentences of, as the
// desktop's StepWords has them; their texts are ReplayDescription's.
import { language, tr } from "./i18n.js";

const DIRECTIONS = ["left", "up", "right", "down"];

// "(5,3)" for a cell [5, 3] or {x: 5, y: 3}.
export function cellName(cell) {
    const [x, y] = Array.isArray(cell) ? cell : [cell.x, cell.y];
    return `(${x},${y})`;
}

// The direction's index in the direction table, from its name or index.
export function directionIndex(direction) {
    return typeof direction === "number" ? direction & 3 : DIRECTIONS.indexOf(direction);
}

// "left", "up", "right" or "down", translated.
export function directionName(direction) {
    return tr("ReplayDescription", DIRECTIONS[directionIndex(direction)]);
}

// "6 steps", "1 cell".
export function steps(count) {
    return tr("ReplayDescription", "%Ln step(s)", count);
}

export function cells(count) {
    return tr("ReplayDescription", "%Ln cell(s)", count);
}

// A distance with two decimals in the language's digits: "2.24", "2,24".
export function distance(value) {
    return new Intl.NumberFormat(language(), { minimumFractionDigits: 2, maximumFractionDigits: 2 }).format(value);
}

// What became of a neighbour a search with `frontier` tried (its outcome
// as the command line names it: added, wall, taken ...).
export function outcomeText(frontier, outcome) {
    switch (outcome) {
        case "added":
            return frontier === "none" ? tr("ReplayDescription", "moves there") : tr("ReplayDescription", "added");
        case "updated":
            return tr("ReplayDescription", "reached with a smaller g: updated");
        case "met":
            return tr("ReplayDescription", "reached by the other side: the sides meet");
        case "wall":
            return tr("ReplayDescription", "a wall");
        case "taken":
            return frontier === "stack" ? tr("ReplayDescription", "entered already") : tr("ReplayDescription", "taken already");
        case "seen":
            switch (frontier) {
                case "priority-queue":
                    return tr("ReplayDescription", "in the open set already");
                case "stack":
                    return tr("ReplayDescription", "in the stack already");
                case "two-queues":
                    return tr("ReplayDescription", "in a queue already");
                default:
                    return tr("ReplayDescription", "in the queue already");
            }
        case "outside-region":
            return tr("ReplayDescription", "outside the search region");
        case "outside-grid":
            return tr("ReplayDescription", "outside the grid");
        default:
            return tr("ReplayDescription", "not tried");
    }
}
