// SPDX-License-Identifier: MIT
// The program's own search (depth-first in the search region) at one step,
// as the desktop's TrailPicture draws it: the area with the program's
// textures, the creature on the start and the carrot on the destination,
// the cells entered and abandoned hatched, the stack as a numbered trail,
// the current cell's ring and, once arrived, the path before the loop
// elimination dashed, each shortcut dotted and the final path solid. Cells
// are squares of whole pixels, at least 4.
import { TRAIL, css, pictureFont, trailWidths } from "./inspector-style.js";

// The smallest digits still read well; below them numbers are left out.
const SMALLEST_DIGITS = 8;

let hatch = null;
// Qt's backward diagonal pattern: white "/" lines 8 pixels apart.
function hatchPattern(context) {
    if (!hatch) {
        hatch = document.createElement("canvas");
        hatch.width = hatch.height = 8;
        const h = hatch.getContext("2d");
        h.fillStyle = "#fff";
        for (let i = 0; i < 8; ++i) h.fillRect(i, 7 - i, 1, 1);
    }
    return context.createPattern(hatch, "repeat");
}

// Hands each rectangle of the line through `cells` to `fill(left, top,
// width, height)`: `width` wide, in dashes of `dash` pixels when dash > 0.
export function segments(cells, side, width, dash, fill) {
    const half = Math.floor(width / 2);
    let phase = 0;
    const centre = (c) => [c[0] * side + Math.floor(side / 2), c[1] * side + Math.floor(side / 2)];
    for (let i = 1; i < cells.length; ++i) {
        const a = centre(cells[i - 1]);
        const b = centre(cells[i]);
        const length = Math.abs(b[0] - a[0]) + Math.abs(b[1] - a[1]);
        const unit = [Math.sign(b[0] - a[0]), Math.sign(b[1] - a[1])];
        const piece = (from, to) => {
            const p = [a[0] + unit[0] * from, a[1] + unit[1] * from];
            const q = [a[0] + unit[0] * to, a[1] + unit[1] * to];
            const left = Math.min(p[0], q[0]) - half;
            const top = Math.min(p[1], q[1]) - half;
            fill(left, top, Math.max(p[0], q[0]) - half + width - left, Math.max(p[1], q[1]) - half + width - top);
        };
        if (dash <= 0) {
            piece(0, length);
            continue;
        }
        for (let at = 0; at < length; ) {
            const run = Math.min(dash - (phase % dash), length - at);
            if (Math.floor(phase / dash) % 2 === 0) piece(at, at + run);
            at += run;
            phase = (phase + run) % (2 * dash);
        }
    }
}

export function drawLine(context, cells, side, width, colour, dash = 0) {
    context.fillStyle = css(colour);
    segments(cells, side, width, dash, (x, y, w, h) => context.fillRect(x, y, w, h));
}

// A ring `width` wide just inside the square `box` = [x, y, side].
export function ring(context, x, y, side, width, colour) {
    context.fillStyle = colour;
    context.fillRect(x, y, side, width);
    context.fillRect(x, y + side - width, side, width);
    context.fillRect(x, y, width, side);
    context.fillRect(x + side - width, y, width, side);
}

// The wall follower's heading: a white wedge on a dark edge in a cell of
// `side` pixels centred at (cx, cy), pointing along (ax, ay).
export function wedge(context, cx, cy, ax, ay, side) {
    context.beginPath();
    context.moveTo(cx + ax * side * 0.4, cy + ay * side * 0.4);
    context.lineTo(cx - ay * side * 0.25, cy + ax * side * 0.25);
    context.lineTo(cx + ay * side * 0.25, cy - ax * side * 0.25);
    context.closePath();
    context.fillStyle = "#fff";
    context.fill();
    context.lineWidth = 1;
    context.strokeStyle = "#000";
    context.stroke();
}

// The final path without its steps that are shortcuts, which are drawn as such.
function withoutShortcuts(path, cuts) {
    const pieces = [[]];
    const same = (a, b) => a[0] === b[0] && a[1] === b[1];
    path.forEach((cell, i) => {
        if (i > 0 && cuts.some(([from, to]) => (same(from, path[i - 1]) && same(to, cell)) || (same(from, cell) && same(to, path[i - 1]))))
            pieces.push([]);
        pieces[pieces.length - 1].push(cell);
    });
    return pieces;
}

// The digits' size for cells of `cell` pixels and numbers of `digits`
// digits; 0 where they would not read.
function digitSize(context, cell, digits) {
    const halo = Math.max(2, cell / 10);
    const margin = Math.ceil(halo / 2) + 1;
    const room = cell - 2 * Math.max(1, Math.floor(cell / 15)) - 2 * margin;
    for (let size = Math.max(SMALLEST_DIGITS, Math.floor((cell * 2) / 5)); size >= SMALLEST_DIGITS; --size) {
        context.font = pictureFont(size, true);
        if (context.measureText("8".repeat(digits)).width <= room && size * 0.75 * 0.9 <= room) return size;
    }
    return 0;
}

// A sprite standing on cell `at`, scaled for cells of `cell` pixels.
export function drawSprite(context, sprite, at, cell) {
    if (!sprite) return;
    const scale = cell / 30;
    const w = Math.round(sprite.width * scale);
    const h = Math.round(sprite.height * scale);
    context.drawImage(sprite, at[0] * cell, (at[1] + 1) * cell - h, w, h);
}

// Draws `shot` (see inspector-picture.js) into `canvas`, as large as fits
// in `width` x `height` device pixels; returns the cell side and whether the
// numbers fitted.
export function renderTrail(canvas, shot, art, width, height) {
    const columns = shot.area.columns;
    const rows = shot.area.rows;
    const cell = Math.max(4, Math.min(Math.floor(width / columns), Math.floor(height / rows)));
    canvas.width = columns * cell;
    canvas.height = rows * cell;
    const context = canvas.getContext("2d");
    context.imageSmoothingEnabled = false;
    const style = trailWidths(cell);
    const onStack = new Map(shot.frontier.map((item, i) => [item.cell[1] * columns + item.cell[0], i]));
    for (let y = 0; y < rows; ++y)
        for (let x = 0; x < columns; ++x) {
            const wall = shot.cells[y * shot.columns + x] === 1;
            context.drawImage(wall ? art.wall : art.pathway, x * cell, y * cell, cell, cell);
            if (wall) continue;
            const at = y * columns + x;
            if (onStack.has(at)) {
                context.fillStyle = css(TRAIL.trail);
                context.fillRect(x * cell, y * cell, cell, cell);
            } else if (shot.marks[at] !== 0) {
                context.fillStyle = css(TRAIL.abandoned);
                context.fillRect(x * cell, y * cell, cell, cell);
                context.fillStyle = hatchPattern(context);
                context.fillRect(x * cell, y * cell, cell, cell);
            }
        }
    drawSprite(context, art.carrot, shot.destination, cell);
    drawSprite(context, art.creature, shot.start, cell);
    const loops = shot.settings.loopElimination;
    if (shot.pathBefore.length > 0) {
        if (loops) drawLine(context, shot.pathBefore, cell, style.before, TRAIL.before, style.beforeDash);
        if (!loops || shot.atEnd)
            for (const piece of withoutShortcuts(shot.path, shot.shortcuts)) drawLine(context, piece, cell, style.path, TRAIL.path);
        for (const [from, to] of shot.shortcuts) drawLine(context, [from, to], cell, style.shortcut, TRAIL.shortcut, style.shortcutDash);
    }
    const top = shot.frontier.length ? shot.frontier[shot.frontier.length - 1].cell : null;
    if (top) {
        ring(context, top[0] * cell, top[1] * cell, cell, style.ring, "#000");
        ring(context, top[0] * cell + style.ring, top[1] * cell + style.ring, cell - 2 * style.ring, style.ring, "#fff");
    }
    // Every number on the stack, over the lines and the ring: a stack index
    // is below the cells entered, so the numbers keep one size all through.
    let digits = 1;
    for (let n = shot.expanded - (shot.found ? 1 : 0); n >= 10; n = Math.floor(n / 10)) ++digits;
    const size = digitSize(context, cell, digits);
    if (size > 0) {
        context.font = pictureFont(size, true);
        context.textAlign = "right";
        context.textBaseline = "alphabetic";
        context.lineJoin = "round";
        context.lineWidth = Math.max(2, cell / 10);
        const inset = Math.max(1, Math.floor(cell / 15)) + 1;
        shot.frontier.forEach((item, i) => {
            if (i === 0) return; // the creature stands there
            const x = (item.cell[0] + 1) * cell - inset;
            const y = (item.cell[1] + 1) * cell - inset - 1;
            context.strokeStyle = "#fff";
            context.strokeText(String(i), x, y);
            context.fillStyle = "#000";
            context.fillText(String(i), x, y);
        });
    }
    return { cell, numbers: size > 0 };
}
