// SPDX-License-Identifier: MIT
// How the inspector's pictures look, as the desktop's ReplayStyle and
// TrailStyle have it: colours from a palette that colour-blind readers tell
// apart, the same in the picture and its legend, and the line widths of the
// numbered trail for cells of `cell` pixels. Also the inspector's, the
// comparison's and the race's own layout rules, laid into the page once.

export const STYLE = {
    wall: [90, 90, 90],
    pathway: [236, 236, 228],
    outside: [200, 200, 200],
    frontier: [240, 228, 66, 170], // yellow
    closed: [40, 40, 40, 130], // dark
    frontierBack: [86, 180, 233, 170], // sky blue
    closedBack: [0, 114, 178, 140], // blue
    visited: [0, 158, 115, 120], // bluish green
    path: [213, 94, 0], // vermilion
    before: [86, 180, 233], // sky blue, dashed
    meeting: [204, 121, 167], // reddish purple
    start: [0, 158, 115],
    destination: [213, 94, 0],
};

// The numbered trail's colours.
export const TRAIL = {
    abandoned: [40, 40, 40, 150], // dark, hatched
    trail: [240, 228, 66, 140], // light yellow
    before: [86, 180, 233], // sky blue, dashed
    path: [213, 94, 0], // vermilion, solid and wide
    shortcut: [204, 121, 167], // reddish purple, dotted
};

// The marks' codes as the engine gives them (CellMark), and the colour laid
// over a cell with each.
export const MARK_COLOURS = [null, STYLE.frontier, STYLE.closed, STYLE.frontierBack, STYLE.closedBack, STYLE.visited];

export function css(colour) {
    const [r, g, b, a = 255] = colour;
    return `rgba(${r}, ${g}, ${b}, ${(a / 255).toFixed(3)})`;
}

// `over` laid on `base`, as the flat picture blends them.
export function blend(base, over) {
    if (!over) return base;
    const a = (over[3] ?? 255) / 255;
    return [0, 1, 2].map((i) => Math.floor(base[i] * (1 - a) + over[i] * a + 0.5));
}

// The trail's widths for cells of `cell` pixels.
export function trailWidths(cell) {
    const shortcut = Math.max(2, Math.floor(cell / 8));
    return {
        path: Math.max(2, Math.floor(cell / 5)),
        before: Math.max(1, Math.floor(cell / 10)),
        beforeDash: Math.max(2, Math.floor(cell / 5)),
        shortcut,
        shortcutDash: 2 * shortcut,
        ring: Math.max(2, Math.floor(cell / 12)),
    };
}

// The typeface the desktop's pictures write their numbers in.
export function pictureFont(pixels, bold = false) {
    return `${bold ? "bold " : ""}${pixels}px "Liberation Sans", Arial, Helvetica, sans-serif`;
}

const RULES = `
.orv-view { display: flex; flex-direction: column; gap: 0.5rem; min-width: 0; }
.orv-view :focus-visible { outline: 3px solid #0b62c4; outline-offset: 2px; }
.orv-row { display: flex; flex-wrap: wrap; gap: 0.4rem 0.9rem; align-items: center; }
.orv-row label { display: inline-flex; flex-direction: row; flex-wrap: wrap; gap: 0.3rem; align-items: center; margin: 0; min-width: 0; max-width: 100%; overflow-wrap: anywhere; }
.orv-view select { max-width: 100%; min-width: 0; }
.orv-main { display: grid; grid-template-columns: minmax(0, 1fr) minmax(12rem, 20rem) minmax(12rem, 24rem); gap: 0.75rem; align-items: start; }
.orv-picture { min-width: 0; }
.orv-picture canvas { display: block; max-width: 100%; image-rendering: pixelated; touch-action: none; }
.orv-panel, .orv-code { display: flex; flex-direction: column; gap: 0.5rem; min-width: 0; }
.orv-text { white-space: pre-wrap; overflow-wrap: anywhere; margin: 0; line-height: 1.35; }
.orv-step { min-height: 2.7em; font-weight: 600; }
/* Each text keeps the room of its longest, so nothing moves between steps. */
.orv-lines-2 { min-height: 2.7em; }
.orv-lines-4 { min-height: 5.4em; }
.orv-lines-5 { min-height: 6.75em; }
.orv-list { margin: 0; padding: 0.25rem 0.4rem; list-style: none; border: 1px solid #999; background: #fff; color: #000; height: 14rem; overflow: auto; font-family: ui-monospace, monospace; font-size: 0.9em; }
.orv-list li { white-space: pre-wrap; }
.orv-code .orv-list { height: auto; font-family: inherit; }
.orv-code li[aria-current="step"] { background: #0b62c4; color: #fff; }
.orv-legend { margin: 0; padding: 0; list-style: none; display: flex; flex-direction: column; gap: 0.25rem; }
.orv-legend li { display: flex; gap: 0.5rem; align-items: center; }
.orv-legend canvas { flex: none; }
.orv-timeline { display: flex; flex-wrap: wrap; gap: 0.4rem; align-items: center; }
.orv-timeline button { min-width: 2.75rem; min-height: 2.75rem; }
.orv-slider { width: 100%; min-height: 2rem; }
.orv-note { min-height: 1.2em; }
.orv-table-wrap { overflow-x: auto; max-width: 100%; }
.orv-table { border-collapse: collapse; }
.orv-table th, .orv-table td { border: 1px solid #999; padding: 0.25rem 0.5rem; text-align: left; white-space: pre-line; }
.orv-table td.orv-number { text-align: right; }
.orv-table tr.orv-current td { font-weight: 700; }
.orv-table tbody tr[aria-selected="true"] { background: #dbe8fb; }
.orv-table tbody tr { cursor: pointer; }
.orv-panes { display: grid; gap: 0.75rem; grid-template-columns: repeat(var(--orv-columns, 2), minmax(0, 1fr)); }
.orv-pane { border: 2px solid #bbb; padding: 0.4rem; display: flex; flex-direction: column; gap: 0.4rem; min-width: 0; }
.orv-pane:focus-within { border-color: #0b62c4; }
.orv-race-main { display: grid; grid-template-columns: minmax(0, 1fr) minmax(11rem, 15rem); gap: 0.75rem; align-items: start; }
@media (max-width: 1100px) {
  .orv-main { grid-template-columns: minmax(0, 1fr) minmax(12rem, 20rem); }
  .orv-code { grid-column: 1 / -1; }
}
@media (max-width: 700px) {
  .orv-main, .orv-race-main { grid-template-columns: minmax(0, 1fr); }
  .orv-panes { grid-template-columns: repeat(var(--orv-narrow-columns, 1), minmax(0, 1fr)); gap: 0.4rem; }
  .orv-pane { padding: 0.2rem; font-size: 0.85em; hyphens: auto; }
}
@media (min-width: 2400px) {
  .orv-view { font-size: 1.25rem; }
}
`;

let added = false;

// Lays the views' rules into the page once, as a constructed style sheet
// (a page that forbids inline styles still takes it).
export function addViewRules() {
    if (added) return;
    added = true;
    const sheet = new CSSStyleSheet();
    sheet.replaceSync(RULES);
    document.adoptedStyleSheets = [...document.adoptedStyleSheets, sheet];
}
