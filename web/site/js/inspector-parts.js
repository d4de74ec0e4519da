// SPDX-License-Identifier: MIT
// Parts the inspector, the comparison and the race share: the heading, the
// choice of search and region, the page's art as the pictures draw it, the
// picture's download, and where the creature and the carrot go when dragged
// or moved by keys (as the desktop's EndPlacement places them).
import { plain, tr } from "./i18n.js";
import { ALGORITHMS } from "./words-search.js";
import { searchName } from "./words.js";

// A new `tag` element of `className` at the end of `parent`.
export function element(tag, className, parent) {
    const made = document.createElement(tag);
    if (className) made.className = className;
    if (parent) parent.append(made);
    return made;
}

// A paragraph whose changes a screen reader announces, at the end of `parent`.
export function liveText(parent, className = "orv-text") {
    const text = element("p", className, parent);
    text.setAttribute("aria-live", "polite");
    return text;
}

// A table in a box that scrolls sideways where the page is narrower.
export function scrolledTable(parent) {
    const wrap = element("div", "orv-table-wrap", parent);
    return [wrap, element("table", "orv-table", wrap)];
}

// The event (on the document) the inspector sends when its start or
// destination was moved in it, with {start, destination}.
export const ENDS_MOVED = "orvanta-inspector-ends";

// Where a view hears its keys: the page's whole panel around it (its
// heading, which has the focus once the panel opens, and its Close button
// included), as the desktop's keys work wherever the focus is in the window.
export function keyArea(host, root) {
    return host.closest(".tool-panel") || root;
}

// The textures and sprites the pictures draw with: the page's chosen
// textures, the creature's first running frame and the carrot's first frame.
export function artOf(page) {
    const art = page.art || {};
    const textures = typeof page.textures === "function" ? page.textures() : {};
    return {
        wall: textures.wall || art.wall || art.walls?.[0] || null,
        pathway: textures.pathway || art.pathway || art.pathways?.[0] || null,
        creature: art.running?.[0] || null,
        carrot: art.marker?.[0] || null,
    };
}

let made = 0;

// The row of choices: the search (optional), the depth-first settings
// (optional) and the region, with a label that says when a search runs.
// `regionContext` is the translation context of the region's two names,
// `regionLabel` and `regionTip` the [context, text] of the region's label
// and tool tip.
export function choiceRow(
    root,
    { regionContext, withSearch = true, withChecks = false, regionLabel = ["Inspector", "&Region:"], regionTip = ["Inspector", "Where the search may go"] }
) {
    const id = `orv-choice-${++made}`;
    const row = document.createElement("div");
    row.className = "orv-row";
    root.append(row);
    const labelled = (text, control) => {
        const label = document.createElement("label");
        const words = document.createElement("span");
        label.append(words, control);
        row.append(label);
        return words;
    };
    const algorithm = document.createElement("select");
    algorithm.id = `${id}-search`;
    const algorithmText = withSearch ? labelled("", algorithm) : null;
    const order = document.createElement("input");
    order.type = "checkbox";
    const loops = document.createElement("input");
    loops.type = "checkbox";
    const orderText = withChecks ? labelled("", order) : null;
    const loopsText = withChecks ? labelled("", loops) : null;
    if (withChecks) {
        // The box before its words, as a check box reads.
        for (const [box, text] of [[order, orderText], [loops, loopsText]]) box.parentElement.insertBefore(box, text);
    }
    const region = document.createElement("select");
    const regionText = labelled("", region);
    const busy = document.createElement("span");
    busy.setAttribute("aria-live", "polite");
    row.append(busy);
    const changed = [];
    let saved = null; // the depth-first boxes while another search is chosen
    for (const control of [algorithm, order, loops, region]) control.addEventListener("change", () => changed.forEach((f) => f()));

    const part = {
        row,
        algorithm,
        region,
        fill() {
            const value = algorithm.value;
            algorithm.replaceChildren(
                ...ALGORITHMS.map((name) => {
                    const option = document.createElement("option");
                    option.value = name;
                    option.textContent = searchName(name);
                    return option;
                })
            );
            if (value) algorithm.value = value;
        },
        retranslate() {
            part.fill();
            if (algorithmText) algorithmText.textContent = plain(tr("Inspector", "Searc&h:"));
            algorithm.title = tr("Inspector", "The search to inspect");
            if (withChecks) {
                orderText.textContent = plain(tr("Inspector", "&Distance ordering"));
                order.title = tr("Inspector", "Depth-first: try the neighbours nearest the destination first");
                loopsText.textContent = plain(tr("Inspector", "Loop &elimination"));
                loops.title = tr("Inspector", "Depth-first: cut the small loops out of the path found");
            }
            regionText.textContent = plain(tr(...regionLabel));
            region.title = tr(...regionTip);
            const value = region.value || "search";
            region.replaceChildren(
                ...[
                    ["search", tr(regionContext, "Search region")],
                    ["whole", tr(regionContext, "Whole maze")],
                ].map(([name, text]) => {
                    const option = document.createElement("option");
                    option.value = name;
                    option.textContent = text;
                    return option;
                })
            );
            region.value = value;
        },
        // The settings chosen; what the row does not choose stays as in `base`.
        read(base) {
            return {
                ...base,
                algorithm: withSearch ? algorithm.value || base.algorithm : base.algorithm,
                region: region.value || base.region,
                distanceOrder: withChecks ? order.checked : base.distanceOrder,
                loopElimination: withChecks ? loops.checked : base.loopElimination,
            };
        },
        write(settings) {
            if (withSearch && settings.algorithm) algorithm.value = settings.algorithm;
            if (settings.region) region.value = settings.region;
            order.checked = settings.distanceOrder !== false;
            loops.checked = settings.loopElimination !== false;
            saved = null;
            order.disabled = loops.disabled = false;
        },
        // The depth-first boxes, for the searches they apply to; for the others
        // unticked and greyed out, and ticked as before when depth-first is
        // chosen again.
        enableChecks(on) {
            if (!on && !order.disabled) saved = [order.checked, loops.checked];
            if (on && order.disabled && saved) [order.checked, loops.checked] = saved;
            order.disabled = loops.disabled = !on;
            if (!on) order.checked = loops.checked = false;
        },
        busy(text) {
            busy.textContent = text;
        },
        onChange(listener) {
            changed.push(listener);
        },
    };
    return part;
}

// Offers the canvas's picture as a PNG download.
export function downloadCanvas(canvas, name) {
    if (!canvas.width) return;
    canvas.toBlob((blob) => {
        if (!blob) return;
        const link = document.createElement("a");
        link.href = URL.createObjectURL(blob);
        link.download = name;
        link.click();
        setTimeout(() => URL.revokeObjectURL(link.href), 1000);
    }, "image/png");
}

// The two mazes' cells are the same.
export function sameCells(a, b) {
    if (!a || !b || a.columns !== b.columns || a.rows !== b.rows) return false;
    for (let i = 0; i < a.cells.length; ++i) if (a.cells[i] !== b.cells[i]) return false;
    return true;
}

// 1 for the start, 2 for the destination (the nearer when both are), for a
// press at (x, y) pixels on its cell or within a few pixels of it; 0 for
// neither.
export function endAt(x, y, side, start, destination) {
    if (side <= 0) return 0;
    // Small cells are hard to hit: a press within a few pixels counts.
    const reach = Math.max(side * 0.71, 6 * (window.devicePixelRatio || 1));
    let nearest = reach * reach + 1e-9;
    let found = 0;
    [start, destination].forEach((end, i) => {
        const dx = (end.x + 0.5) * side - x;
        const dy = (end.y + 0.5) * side - y;
        if (dx * dx + dy * dy < nearest) {
            nearest = dx * dx + dy * dy;
            found = i + 1;
        }
    });
    return found;
}

// The next pathway from `cell` in `direction` (left, up, right, down), over
// any walls; a cell beyond the map when there is none.
export function nextPathway(maze, cell, direction) {
    const dx = [-1, 0, 1, 0][direction];
    const dy = [0, -1, 0, 1][direction];
    let c = { x: cell.x, y: cell.y };
    const inside = (p) => p.x >= 0 && p.y >= 0 && p.x < maze.columns && p.y < maze.rows;
    do c = { x: c.x + dx, y: c.y + dy };
    while (inside(c) && maze.cells[c.y * maze.columns + c.x] !== 0);
    return c;
}
