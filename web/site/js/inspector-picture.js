// SPDX-License-Identifier: MIT
// Any search's step as the desktop's ReplayPicture draws it: the maze with
// the program's textures (flat colours where cells are too small for
// them), the creature on the start and the carrot on the destination, and
// over them the cells taken, the frontier, the current cell and the path.
// Where a cell is large enough each marked cell shows its value. Mazes
// larger than the picture are drawn a pixel per cell and scaled down. The
// program's own search is drawn as its numbered trail (inspector-trail.js).
//
// A shot is one step to draw: {settings, columns, rows, cells (the map
// searched, [y*columns+x], 1 a wall), area {columns, rows}, marks and
// values.depth/h/distance ([y*area.columns+x]), frontier, path, pathBefore,
// shortcuts, current, heading, meeting, start, destination, atEnd,
// expanded, found}; cells are [x, y].
import { DESCRIPTORS, programSearch } from "./words-search.js";
import { MARK_COLOURS, STYLE, blend, css, pictureFont } from "./inspector-style.js";
import { directionIndex } from "./words-step.js";
import { drawSprite, renderTrail, wedge } from "./inspector-trail.js";

// Textures and sprites below this side would be a blur: flat colours then.
const TEXTURE_SIDE = 8;
// Values are written into cells of at least this side.
const TEXT_SIDE = 18;
const STEP_X = [-1, 0, 1, 0];
const STEP_Y = [0, -1, 0, 1];

// The value a cell shows, one or two lines; none for a cell without values.
function valueText(algorithm, depth, h, distance) {
    if (depth < 0) return [];
    switch (DESCRIPTORS[algorithm].values) {
        case "ghf":
            return [`${depth}+${h}`, String(depth + h)];
        case "h":
            return [distance.toFixed(1)];
        case "none":
            return [];
        default:
            return [String(depth)];
    }
}

// `lines` centred in the cell at (x, y), in the largest font up to a third
// of the cell that fits, on a light halo; nothing when even a small one
// does not.
function drawValue(context, lines, x, y, side) {
    for (let pixels = Math.floor(side / 3); pixels >= 8; --pixels) {
        context.font = pictureFont(pixels);
        const high = Math.ceil(pixels * 1.15) * lines.length;
        const wide = Math.max(...lines.map((line) => context.measureText(line).width));
        if (wide > side - 4 || high > side - 2) continue;
        context.textAlign = "center";
        context.textBaseline = "middle";
        let top = y + (side - high) / 2;
        for (const line of lines) {
            const middle = top + Math.ceil(pixels * 1.15) / 2;
            context.fillStyle = "rgba(255, 255, 255, 0.863)";
            for (const [dx, dy] of [[-1, 0], [1, 0], [0, -1], [0, 1]]) context.fillText(line, x + side / 2 + dx, middle + dy);
            context.fillStyle = "#000";
            context.fillText(line, x + side / 2, middle);
            top += Math.ceil(pixels * 1.15);
        }
        return;
    }
}

// A ring of `colour` on a dark edge inside the box, `width` wide.
function ringAt(context, cell, s, colour, width) {
    const [x, y] = cell;
    const box = [x * s + width, y * s + width, s - 2 * width, s - 2 * width];
    context.lineWidth = width + 2;
    context.strokeStyle = "#000";
    context.strokeRect(...box);
    context.lineWidth = width;
    context.strokeStyle = colour;
    context.strokeRect(...box);
}

function polyline(context, cells, s) {
    context.beginPath();
    cells.forEach(([x, y], i) => (i ? context.lineTo((x + 0.5) * s, (y + 0.5) * s) : context.moveTo((x + 0.5) * s, (y + 0.5) * s)));
    context.stroke();
}

// Each kind of cell (outside, wall, pathway) under each mark, as a pixel
// word of an ImageData (bytes red, green, blue, alpha in memory).
const FLAT_COLOURS = (() => {
    const words = new Uint32Array(3 * MARK_COLOURS.length);
    const bytes = new Uint8Array(words.buffer);
    [STYLE.outside, STYLE.wall, STYLE.pathway].forEach((base, kind) =>
        MARK_COLOURS.forEach((mark, m) => bytes.set([...blend(base, mark), 255], 4 * (kind * MARK_COLOURS.length + m)))
    );
    return words;
})();

// The picture of a pixel a cell kept with `canvas` for the next step.
const flats = new WeakMap();
function flatPicture(canvas, columns, rows) {
    let flat = flats.get(canvas);
    if (!flat || flat.canvas.width !== columns || flat.canvas.height !== rows) {
        const picture = document.createElement("canvas");
        picture.width = columns;
        picture.height = rows;
        flat = { canvas: picture, pixels: picture.getContext("2d").createImageData(columns, rows) };
        flats.set(canvas, flat);
    }
    return flat;
}

// Draws the marks of every search but the program's own.
function renderMarks(canvas, shot, art, width, height) {
    const area = shot.area;
    // The start may lie beyond the region searched: it is drawn too.
    const columns = Math.max(area.columns, shot.start[0] + 1, shot.destination[0] + 1);
    const rows = Math.max(area.rows, shot.start[1] + 1, shot.destination[1] + 1);
    const side = Math.min(Math.floor(width / columns), Math.floor(height / rows));
    const kind = (x, y) => (x >= area.columns || y >= area.rows ? 0 : shot.cells[y * shot.columns + x] === 1 ? 1 : 2);
    const mark = (x, y) => (x < area.columns && y < area.rows ? shot.marks[y * area.columns + x] : 0);
    const context = canvas.getContext("2d");
    let s;
    const textured = side >= TEXTURE_SIDE && Boolean(art.wall);
    if (textured) {
        s = side;
        canvas.width = columns * s;
        canvas.height = rows * s;
        context.imageSmoothingEnabled = false;
        const numbers = s >= TEXT_SIDE && shot.values.depth.length > 0;
        for (let y = 0; y < rows; ++y)
            for (let x = 0; x < columns; ++x) {
                const k = kind(x, y);
                if (k === 0) {
                    context.fillStyle = css(STYLE.outside);
                    context.fillRect(x * s, y * s, s, s);
                } else context.drawImage(k === 1 ? art.wall : art.pathway, x * s, y * s, s, s);
                const m = mark(x, y);
                if (!m) continue;
                context.fillStyle = css(MARK_COLOURS[m]);
                context.fillRect(x * s, y * s, s, s);
                if (numbers) {
                    const at = y * area.columns + x;
                    const lines = valueText(shot.settings.algorithm, shot.values.depth[at], shot.values.h[at], shot.values.distance[at]);
                    if (lines.length) drawValue(context, lines, x * s, y * s, s);
                }
            }
    } else {
        // A pixel per cell, then scaled by whole pixels or down to fit: each
        // cell's colour looked up by its kind and mark, written as one word,
        // into a picture kept between steps (a large maze has millions).
        const flat = flatPicture(canvas, columns, rows);
        const pixels = flat.pixels;
        const words = new Uint32Array(pixels.data.buffer);
        const area = shot.area;
        for (let y = 0; y < rows; ++y) {
            const line = y * columns;
            for (let x = 0; x < columns; ++x) {
                const inside = x < area.columns && y < area.rows;
                const k = inside ? (shot.cells[y * shot.columns + x] === 1 ? 1 : 2) : 0;
                words[line + x] = FLAT_COLOURS[k * MARK_COLOURS.length + (inside ? shot.marks[y * area.columns + x] : 0)];
            }
        }
        flat.canvas.getContext("2d").putImageData(pixels, 0, 0);
        if (side >= 1) {
            s = side;
            canvas.width = columns * s;
            canvas.height = rows * s;
            context.imageSmoothingEnabled = false;
        } else {
            const scale = Math.min(width / columns, height / rows);
            canvas.width = Math.max(1, Math.round(columns * scale));
            canvas.height = Math.max(1, Math.round(rows * scale));
            s = canvas.width / columns;
            context.imageSmoothingEnabled = true;
        }
        context.drawImage(flat.canvas, 0, 0, canvas.width, canvas.height);
    }
    context.lineCap = "butt";
    context.lineJoin = "miter";
    if (shot.pathBefore.length && JSON.stringify(shot.pathBefore) !== JSON.stringify(shot.path)) {
        context.strokeStyle = css(STYLE.before);
        context.lineWidth = Math.max(1, s / 10);
        context.setLineDash([3 * context.lineWidth, 2 * context.lineWidth]);
        polyline(context, shot.pathBefore, s);
        context.setLineDash([]);
    }
    if (shot.path.length > 1) {
        context.strokeStyle = css(STYLE.path);
        context.lineWidth = Math.max(1.5, s / 5);
        context.lineCap = "round";
        context.lineJoin = "round";
        polyline(context, shot.path, s);
    }
    const ringWidth = Math.max(1, s / 12);
    // The ring where the sides met is wider than the current cell's, so the two read apart.
    if (shot.meeting) for (const cell of shot.meeting) ringAt(context, cell, s, css(STYLE.meeting), Math.max(2, s / 6));
    const sprite = (picture, cell, flat) => {
        if (s >= TEXTURE_SIDE) return drawSprite(context, picture, cell, s);
        context.fillStyle = css(flat);
        context.beginPath();
        context.arc((cell[0] + 0.5) * s, (cell[1] + 0.5) * s, Math.max(2, s), 0, 2 * Math.PI);
        context.fill();
    };
    sprite(art.carrot, shot.destination, STYLE.destination);
    sprite(art.creature, shot.start, STYLE.start);
    if (shot.current) {
        ringAt(context, shot.current, s, "#fff", ringWidth);
        const heading = shot.heading === null || shot.heading === undefined ? -1 : directionIndex(shot.heading);
        if (heading >= 0 && s >= TEXTURE_SIDE) {
            // The wall follower's heading: a wedge pointing the way it faces.
            const cx = (shot.current[0] + 0.5) * s;
            const cy = (shot.current[1] + 0.5) * s;
            wedge(context, cx, cy, STEP_X[heading], STEP_Y[heading], s);
        }
    }
    return { cell: s, textured, numbers: textured && s >= TEXT_SIDE && shot.values.depth.length > 0 };
}

// Draws `shot` into `canvas`, as large as fits in `width` x `height` device
// pixels. Returns {cell, trail, scale}: the side of a cell in pixels (below
// 1 when scaled down), whether it drew the numbered trail, and how it drew
// the cells ({cell, textured, sprites, numbers}) for the legend.
export function renderShot(canvas, shot, art, width, height) {
    if (programSearch(shot.settings) && shot.area.columns > 0 && shot.area.rows > 0) {
        const drawn = renderTrail(canvas, shot, art, width, height);
        return { cell: drawn.cell, trail: true, scale: { cell: drawn.cell, textured: true, sprites: true, numbers: drawn.numbers } };
    }
    const drawn = renderMarks(canvas, shot, art, width, height);
    const sprites = drawn.cell >= TEXTURE_SIDE;
    return { cell: drawn.cell, trail: false, scale: { cell: drawn.cell, textured: drawn.textured, sprites, numbers: drawn.numbers } };
}

// The cell under the point (x, y) in the picture's pixels; null beyond it.
export function cellAt(drawn, x, y, columns, rows) {
    if (!drawn || drawn.cell <= 0 || x < 0 || y < 0) return null;
    const cell = drawn.trail ? [Math.floor(x / drawn.cell), Math.floor(y / drawn.cell)] : [Math.floor((x + 0.5) / drawn.cell), Math.floor((y + 0.5) / drawn.cell)];
    return cell[0] < columns && cell[1] < rows ? cell : null;
}
