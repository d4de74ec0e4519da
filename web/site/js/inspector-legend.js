// SPDX-License-Identifier: MIT
// What the colours and lines mean, as the desktop's ReplayLegend and
// TrailLegend draw it: each swatch two pathway cells marked as the picture
// marks them, beside its words. One legend can serve several searches (the
// race's): each colour once, with what it means for each of them, and the
// numbered trail's lines first when one of them is the program's own
// search. The list's text is what a screen reader reads for it.
import { tr } from "./i18n.js";
import { STYLE, TRAIL, css, pictureFont, trailWidths } from "./inspector-style.js";
import { DESCRIPTORS, SEARCH_TEXTS, TRAIL_LEGEND, programSearch } from "./words-search.js";
import { drawLine, ring, wedge } from "./inspector-trail.js";

// A marks swatch: its colour and kind (cell, ring, heading, meeting, line,
// dashed line, dot).
const SWATCHES = {
    frontier: [STYLE.frontier, "cell"],
    closed: [STYLE.closed, "cell"],
    "frontier-back": [STYLE.frontierBack, "cell"],
    "closed-back": [STYLE.closedBack, "cell"],
    visited: [STYLE.visited, "cell"],
    current: [[255, 255, 255], "ring"],
    heading: [[255, 255, 255], "heading"],
    meeting: [STYLE.meeting, "meeting"],
    before: [STYLE.before, "dashed"],
    path: [STYLE.path, "line"],
    ends: [STYLE.start, "ends"],
};

// How a picture drew its cells: the textures, the sprites on the ends, the
// values in the cells, and a cell's side in pixels.
export const FULL_SCALE = { cell: 30, textured: true, sprites: true, numbers: true };

function swatchCanvas(side, art, textured, draw) {
    const canvas = document.createElement("canvas");
    canvas.width = 2 * side;
    canvas.height = side;
    canvas.setAttribute("aria-hidden", "true");
    const context = canvas.getContext("2d");
    context.imageSmoothingEnabled = false;
    for (let half = 0; half < 2; ++half)
        if (art.pathway && textured) context.drawImage(art.pathway, half * side, 0, side, side);
        else {
            context.fillStyle = css(STYLE.pathway);
            context.fillRect(half * side, 0, side, side);
        }
    draw(context);
    return canvas;
}

// A swatch drawn as a picture at `scale` draws it: rings and lines in
// proportion to a textured cell, the swatch's; the picture's own where flat.
function marksSwatch(side, art, scale, colour, kind) {
    return swatchCanvas(side, art, scale.textured, (context) => {
        const drawn = scale.textured ? side : scale.cell;
        const ringSide = scale.textured ? side : Math.max(drawn, 7);
        const x = side - ringSide / 2;
        const y = side / 2 - ringSide / 2;
        const ringOf = (width, fill) => {
            context.lineWidth = width + 2;
            context.strokeStyle = "#000";
            context.strokeRect(x + width, y + width, ringSide - 2 * width, ringSide - 2 * width);
            context.lineWidth = width;
            context.strokeStyle = fill;
            context.strokeRect(x + width, y + width, ringSide - 2 * width, ringSide - 2 * width);
        };
        if (kind === "cell") {
            context.fillStyle = css(colour);
            context.fillRect(0, 0, 2 * side, side);
        } else if (kind === "ring" || kind === "heading") {
            ringOf(Math.max(1, drawn / 12), css(colour));
            if (kind === "heading") wedge(context, side, side / 2, 1, 0, drawn);
        } else if (kind === "meeting") {
            ringOf(Math.max(2, drawn / 6), css(colour));
        } else if (kind === "ends") {
            // In the order the row names them: the start's in the first cell.
            for (const [at, end] of [[side / 2, STYLE.start], [1.5 * side, STYLE.destination]]) {
                context.fillStyle = css(end);
                context.beginPath();
                context.arc(at, side / 2, Math.max(2, scale.cell), 0, 2 * Math.PI);
                context.fill();
            }
        } else {
            context.strokeStyle = css(colour);
            context.lineWidth = kind === "line" ? Math.max(1.5, drawn / 5) : Math.max(1, drawn / 10);
            context.setLineDash(kind === "line" ? [] : [3 * context.lineWidth, 2 * context.lineWidth]);
            context.beginPath();
            context.moveTo(0, side / 2);
            context.lineTo(2 * side, side / 2);
            context.stroke();
        }
    });
}

function trailSwatch(side, art, swatch, numbers) {
    const w = trailWidths(side);
    return swatchCanvas(side, art, true, (context) => {
        switch (swatch) {
            case "stack":
                context.fillStyle = css(TRAIL.trail);
                context.fillRect(0, 0, 2 * side, side);
                if (numbers) {
                    // 1 and 2 at each cell's bottom right, as the trail numbers its cells.
                    context.font = pictureFont(Math.max(9, Math.floor(side / 2)), true);
                    context.textAlign = "right";
                    context.lineJoin = "round";
                    context.lineWidth = Math.max(2, side / 10);
                    const inset = Math.max(1, Math.floor(side / 15));
                    for (const n of [1, 2]) {
                        context.strokeStyle = "#fff";
                        context.strokeText(String(n), n * side - inset, side - inset - 1);
                        context.fillStyle = "#000";
                        context.fillText(String(n), n * side - inset, side - inset - 1);
                    }
                }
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

// The legend's rows (a swatch or none, and words) for `searches`, each
// {settings, scale}: the trail's lines and the others' marks, each part
// under its searches' names when both show, what the numbers mean where
// one search writes them, and the rule the counts keep.
function legendRows(searches, art, side) {
    const rows = [];
    const marked = [];
    let trail = null;
    let marksScale = null;
    for (const { settings, scale = FULL_SCALE } of searches) {
        if (programSearch(settings)) trail = trail || scale;
        else if (!marked.includes(settings.algorithm)) {
            marksScale = marksScale || scale;
            marked.push(settings.algorithm);
        }
    }
    const heading = (algorithms) => rows.push({ swatch: null, text: algorithms.map((a) => tr("ReplayDescription", SEARCH_TEXTS[a].name)).join(", "), bold: true });
    const both = trail && marked.length > 0;
    if (both) heading(["depth-first"]);
    if (trail)
        for (const line of TRAIL_LEGEND) {
            // Without its numbers a cell of the stack is only that.
            const text = line.swatch === "stack" && !trail.numbers ? tr("ReplayPicture", "on the stack") : tr("ReplayPicture", line.text);
            rows.push({ swatch: trailSwatch(side, art, line.swatch, trail.numbers), text });
        }
    if (both) heading(marked);
    if (marked.length) {
        const scale = marksScale;
        // One row per colour and kind; the searches' words for it joined.
        const entries = [];
        for (const algorithm of marked)
            for (const line of SEARCH_TEXTS[algorithm].legend) {
                // Cells too small for the wedge show only where the walker stands.
                const small = line.swatch === "heading" && !scale.sprites;
                const swatch = SWATCHES[small ? "current" : line.swatch];
                const text = small ? tr("ReplayPicture", "current cell") : tr("ReplayPicture", line.text);
                const same = entries.find((e) => e.swatch === swatch);
                if (!same) entries.push({ swatch, text });
                else if (!same.text.split(" / ").includes(text)) same.text += ` / ${text}`;
            }
        // Where the sprites do not fit, the ends are dots of their own colours, on one row.
        if (!scale.sprites) entries.push({ swatch: SWATCHES.ends, text: tr("ReplayPicture", "start, destination") });
        for (const e of entries) rows.push({ swatch: marksSwatch(side, art, scale, ...e.swatch), text: e.text });
        // The numbers mean one thing only for a single search, named where the cells show them.
        const numbers = !trail && marked.length === 1 && scale.numbers ? SEARCH_TEXTS[marked[0]].numbers : null;
        if (numbers) rows.push({ swatch: null, text: tr("ReplayPicture", numbers) });
    }
    // The rule the counts keep, where they name cells expanded: a race's
    // panes all do, the inspector's every search but the program's own
    // (counted by its stack) and the wall follower (counted by its moves).
    const single = searches.length === 1 ? searches[0].settings : null;
    if (!single || !(programSearch(single) || DESCRIPTORS[single.algorithm].frontier === "none"))
        rows.push({ swatch: null, text: tr("ReplayPicture", "Cells expanded: each counts at the step that works on it, none at the first step") });
    return rows;
}

// Fills the list `element` with the legend of `searches` ({settings,
// scale}, the scale as its picture drew it), on swatches of `side` pixels;
// gives the rows' words, for the picture's text alternative.
export function fillLegend(element, searches, art, side = 22) {
    const rows = legendRows(searches, art, side);
    element.replaceChildren(
        ...rows.map(({ swatch, text, bold }) => {
            const item = document.createElement("li");
            const words = document.createElement(bold ? "strong" : "span");
            words.textContent = text;
            if (swatch) item.append(swatch);
            item.append(words);
            return item;
        })
    );
    return rows.map((row) => row.text);
}
