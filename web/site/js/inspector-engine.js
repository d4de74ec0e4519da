// SPDX-License-Identifier: MIT
// The inspector's, the comparison's and the race's one way to the engine
// (web/engine/README.md): a search recorded in the worker, and one of its
// steps as a shot, what the pictures draw and the texts word.
import { DESCRIPTORS } from "./words-search.js";

// A frontier list longer than this is cut, with a line for the rest.
export const FRONTIER_SHOWN = 500;

// Records the search of `settings` from `start` to `destination` ({x, y})
// on `maze` ({columns, rows, cells}). Resolves to the engine's answer, with
// the maze, ends and settings it ran on.
export async function recordSearch(engine, maze, start, destination, settings) {
    const ran = { maze: { columns: maze.columns, rows: maze.rows, cells: maze.cells.slice() }, start, destination, settings: { ...settings } };
    const answer = await engine.record(ran.maze, start, destination, ran.settings);
    return { ...answer, ...ran };
}

// Forgets a recorded search, if any.
export function releaseSearch(engine, run) {
    if (run && run.search !== null && run.search !== undefined) engine.release(run.search).catch(() => {});
}

// A stack is listed top first, so its list is never cut at the bottom.
function mostFor(settings) {
    return DESCRIPTORS[settings.algorithm].frontier === "stack" ? undefined : FRONTIER_SHOWN;
}

// The shot of a step: its facts (as seek gives them) with the marks and
// values of the cells and what the run searched.
export function shotOf(run, facts, marks, values) {
    const empty = new Int32Array(0);
    return {
        facts,
        settings: run.settings,
        columns: run.maze.columns,
        rows: run.maze.rows,
        cells: run.maze.cells,
        area: facts.area || run.area,
        marks: marks || new Uint8Array(0),
        values: values || { depth: empty, h: empty, distance: new Float64Array(0) },
        frontier: facts.frontier || [],
        path: facts.path || [],
        pathBefore: facts.pathBefore || [],
        shortcuts: facts.shortcuts || [],
        current: facts.cell,
        heading: facts.heading,
        meeting: facts.meeting || null,
        start: facts.start,
        destination: facts.destination,
        atEnd: facts.atEnd,
        expanded: run.totals ? run.totals.expanded : 0,
        found: run.result ? run.result.found : false,
    };
}

// Step `k` of a recorded run as a shot; the cells' values only `withValues`
// (cells large enough to print them: a large maze's are many megabytes).
export async function seekShot(engine, run, k, withValues = true) {
    // Asked together: the worker answers in order, so the marks and values
    // are those of this step even when another seek follows at once.
    const [facts, marks, values] = await Promise.all([
        engine.seek(run.search, k, mostFor(run.settings)),
        engine.marks(run.search),
        withValues ? engine.values(run.search) : null,
    ]);
    return shotOf(run, facts, marks, values);
}

// Whether a picture `width` x `height` pixels of the run's area has cells
// large enough to print values in (18 pixels, as the picture asks).
export function printsValues(run, width, height) {
    const area = run.area || { columns: run.maze.columns, rows: run.maze.rows };
    const side = Math.min(width / Math.max(1, area.columns), height / Math.max(1, area.rows));
    return side >= 18 && DESCRIPTORS[run.settings.algorithm].values !== "none";
}
