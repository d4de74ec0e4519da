// SPDX-License-Identifier: MIT
// What the colours and lines mean, as the desktop's ReplayLegend and
// TrailLegend draw it: each swatch two pathway cells marked as the picture
// marks them, beside its words. One legend can serve several searches (the
// race's): each colour once, with what it means for each of them, and the
// numbered trail's lines first when one of them is the program's own
// search. The list's text is what a screen reader reads for it.
import { tr } from "./i18n.js";
import { STYLE, TRAIL, css, trailWidths } from "./inspector-style.js";
import { DESCRIPTORS, SEARCH_TEXTS, TRAIL_LEGEND, programSearch } from "./words-search.js";
import { drawLine, ring } from "./inspector-trail.js";

// A marks swatch: its colour and kind (cell, ring, line, dashed line).
const SWATCHES = {
    frontier: [STYLE.frontier, "cell"],
    closed: [STYLE.closed, "cell"],
    "frontier-back": [STYLE.frontierBack, "cell"],
    "closed-back": [STYLE.closedBack, "cell"],
    visited: [STYLE.visited, "cell"],
    current: [[255, 255, 255], "ring"],
    meeting: [STYLE.meeting, "ring"],
    before: [STYLE.before, "dashed"],
    path: [STYLE.path, "line"],
};

function swatchCanvas(side, art, draw) {
    const canvas = document.createElement("canvas");
    canvas.width = 2 * side;
    canvas.height = side;
    canvas.setAttribute("aria-hidden", "true");
    const context = canvas.getContext("2d");
    context.imageSmoothingEnabled = false;
    for (let half = 0; half < 2; ++half)
        if (art.pathway) context.drawImage(art.pathway, half * side, 0, side, side);
        else {
            context.fillStyle = css(STYLE.pathway);
            context.fillRect(half * side, 0, side, side);
        }
    draw(context);
    return canvas;
}

function marksSwatch(side, art, colour, kind) {
    return swatchCanvas(side, art, (context) => {
        if (kind === "cell") {
            context.fillStyle = css(colour);
            context.fillRect(0, 0, 2 * side, side);
        } else if (kind === "ring") {
            const width = Math.max(1, Math.floor(side / 12));
            context.lineWidth = width + 2;
            context.strokeStyle = "#000";
            context.strokeRect(side / 2 + width, width, side - 2 * width, side - 2 * width);
            context.lineWidth = width;
            context.strokeStyle = css(colour);
            context.strokeRect(side / 2 + width, width, side - 2 * width, side - 2 * width);
        } else {
            context.strokeStyle = css(colour);
            context.lineWidth = kind === "line" ? Math.max(2, Math.floor(side / 5)) : Math.max(1, Math.floor(side / 10));
            context.setLineDash(kind === "line" ? [] : [3 * context.lineWidth, 2 * context.lineWidth]);
            context.beginPath();
            context.moveTo(0, side / 2);
            context.lineTo(2 * side, side / 2);
            context.stroke();
        }
    });
}

function trailSwatch(side, art, swatch) {
    const w = trailWidths(side);
    return swatchCanvas(side, art, (context) => {
        switch (swatch) {
            case "stack":
                context.fillStyle = css(TRAIL.trail);
                context.fillRect(0, 0, 2 * side, side);
                break;
            case "abandoned": {
                context.fillStyle = css(TRAIL.abandoned);
                context.fillRect(0, 0, 2 * side, side);
                context.fillStyle = "#fff";
                for (let x = -side; x < 2 * side; x += 8) for (let i = 0; i < side; ++i) context.fillRect(x + i, side - 1 - i, 1, 1);
                break;
            }
            case "current":
                ring(context, side / 2, 0, side, w.ring, "#000");
                ring(context, side / 2 + w.ring, w.ring, side - 2 * w.ring, w.ring, "#fff");
                break;
            case "before":
                drawLine(context, [[-1, 0], [2, 0]], side, w.before, TRAIL.before, w.beforeDash);
                break;
            case "shortcut":
                drawLine(context, [[-1, 0], [2, 0]], side, w.shortcut, TRAIL.shortcut, w.shortcutDash);
                break;
            default:
                drawLine(context, [[-1, 0], [2, 0]], side, w.path, TRAIL.path);
        }
    });
}

// Fills the list `element` with the legend of `searches` (settings), on
// swatches of `side` pixels.
export function fillLegend(element, searches, art, side = 22) {
    const rows = [];
    const marked = [];
    let trail = false;
    for (const settings of searches) {
        if (programSearch(settings)) trail = true;
        else if (!marked.includes(settings.algorithm)) marked.push(settings.algorithm);
    }
    if (trail) for (const line of TRAIL_LEGEND) rows.push({ swatch: trailSwatch(side, art, line.swatch), text: tr("ReplayPicture", line.text) });
    // One row per colour and kind; the searches' words for it joined.
    const entries = [];
    for (const algorithm of marked)
        for (const line of SEARCH_TEXTS[algorithm].legend) {
            const text = tr("ReplayPicture", line.text);
            const same = entries.find((e) => e.swatch === SWATCHES[line.swatch]);
            if (!same) entries.push({ swatch: SWATCHES[line.swatch], text });
            else if (!same.text.split(" / ").includes(text)) same.text += ` / ${text}`;
        }
    for (const e of entries) rows.push({ swatch: marksSwatch(side, art, ...e.swatch), text: e.text });
    // The numbers mean one thing only for a single search, and the trail numbers its own cells.
    const numbers = !trail && marked.length === 1 ? SEARCH_TEXTS[marked[0]].numbers : null;
    if (numbers) rows.push({ swatch: null, text: tr("ReplayPicture", numbers) });
    // The rule the counts keep, where they name cells expanded: a race's
    // panes all do, the inspector's every search but the program's own
    // (counted by its stack) and the wall follower (counted by its moves).
    const single = searches.length === 1 ? searches[0] : null;
    if (!single || !(programSearch(single) || DESCRIPTORS[single.algorithm].frontier === "none"))
        rows.push({ swatch: null, text: tr("ReplayPicture", "Cells expanded: each counts at the step that works on it, none at the first step") });
    element.replaceChildren(
        ...rows.map(({ swatch, text }) => {
            const item = document.createElement("li");
            const words = document.createElement("span");
            words.textContent = text;
            if (swatch) item.append(swatch);
            item.append(words);
            return item;
        })
    );
    return rows.map((row) => row.text);
}
