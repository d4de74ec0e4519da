// SPDX-License-Identifier: MIT
// The search inspector in the page, as the desktop's InspectorForm: a
// recorded search drawn step by step, with a timeline to move through it,
// what the search keeps and the counts at each step, its pseudocode, and the
// result beside the shortest possible path. It shows the page's search, or
// any other on the same start and destination; the creature and the carrot
// can be dragged (or moved by Ctrl+arrow keys, Ctrl+Shift for the carrot) to
// search between other cells. It only watches: nothing here changes the
// maze or the page's own search.
import { arg, onLanguageChange, tr } from "./i18n.js";
import { Playback, SEARCH_SPEED } from "./inspector-playback.js";
import { StepPanel } from "./inspector-panel.js";
import { cellAt, renderShot } from "./inspector-picture.js";
import { fillLegend } from "./inspector-legend.js";
import { printsValues, recordSearch, releaseSearch, seekShot } from "./inspector-engine.js";
import { addViewRules } from "./inspector-style.js";
import { ALGORITHMS, DESCRIPTORS, programSearch } from "./words-search.js";
import { cellName, depthFirstSettings, searchName, settingsText } from "./words.js";
import { ENDS_MOVED, artOf, choiceRow, downloadCanvas, endAt, keyArea, liveText, nextPathway, sameCells } from "./inspector-parts.js";

// The most steps a record keeps (TimelineRecorder::kStepLimit).
const STEP_LIMIT = 4000000;

export function openInspector(host, page, options = {}) {
    addViewRules();
    const root = document.createElement("div");
    root.className = "orv-view orv-inspector";
    host.append(root);
    const choice = choiceRow(root, { regionContext: "InspectorForm", withChecks: true });
    const settingsLine = liveText(root);

    const main = document.createElement("div");
    main.className = "orv-main";
    const pictureColumn = document.createElement("div");
    pictureColumn.className = "orv-picture";
    const canvas = document.createElement("canvas");
    canvas.tabIndex = 0;
    canvas.setAttribute("role", "img");
    pictureColumn.append(canvas);
    const panelColumn = document.createElement("div");
    panelColumn.className = "orv-panel";
    const codeColumn = document.createElement("div");
    codeColumn.className = "orv-code";
    main.append(pictureColumn, panelColumn, codeColumn);
    root.append(main);
    // The step text and the timeline under the picture, where a phone shows
    // them before the panel's lists.
    const stepHost = document.createElement("div");
    pictureColumn.append(stepHost);
    const panel = new StepPanel(stepHost, panelColumn, codeColumn);
    canvas.setAttribute("aria-describedby", panel.step.id);
    const note = liveText(null, "orv-text orv-note orv-lines-2");

    let closed = false;
    // Ends every listener the view put outside its own elements.
    const listening = new AbortController();
    let run = null; // the engine's record of the search shown
    let shot = null;
    let drawn = null;
    let asked = 0; // the last step asked for: only its answer shows
    let searches = 0; // the last search started: only its record shows
    // A view that opens the inspector on its run (the comparison, a race
    // pane) names that run's ends beside its settings: {...settings, start,
    // destination}.
    const split = ({ start, destination, ...settings } = {}) => [settings, start && destination ? { start, destination } : null];
    let [given, givenEnds] = split(options.settings);
    let ends = { start: null, destination: null };
    let chosen = { ...page.settings(), ...given };

    const keys = keyArea(host, root);
    const playback = new Playback(pictureColumn, keys, {
        speed: SEARCH_SPEED,
        context: "Inspector",
        wanted: (step) => showStep(step),
        save: () => downloadCanvas(canvas, `inspector-step-${(shot?.facts.index ?? 0) + 1}.png`),
        close: () => close(),
        signal: listening.signal,
    });
    pictureColumn.append(note);

    function settingsNow() {
        return choice.read(chosen);
    }

    // The room the picture has, in device pixels.
    function room() {
        const ratio = window.devicePixelRatio || 1;
        return [Math.max(60, pictureColumn.clientWidth) * ratio, Math.max(200, Math.min(window.innerHeight * 0.7, 1600)) * ratio];
    }

    function redraw() {
        if (!shot) {
            canvas.width = canvas.height = 0;
            drawn = null;
            return;
        }
        const ratio = window.devicePixelRatio || 1;
        const before = JSON.stringify(drawn?.scale);
        drawn = renderShot(canvas, shot, artOf(page), ...room());
        // The legend draws its swatches as the picture drew its cells.
        if (JSON.stringify(drawn.scale) !== before) updateLegend();
        canvas.style.width = `${canvas.width / ratio}px`;
    }

    function updateLegend() {
        const lines = fillLegend(panel.legend, [{ settings: run?.settings || settingsNow(), scale: drawn?.scale }], artOf(page));
        panel.legend.setAttribute("aria-label", tr("Inspector", "Legend"));
        canvas.setAttribute("aria-label", `${tr("Inspector", "Search picture")}. ${tr("Inspector", "Legend")}: ${lines.join("; ")}`);
    }

    function updateNote() {
        const earlier = run && run.maze && !sameCells(run.maze, page.maze());
        note.textContent = earlier ? tr("InspectorForm", "This is a search on an earlier maze: the maze has changed since.") : note.dataset.kept || "";
    }

    function say(text) {
        note.dataset.kept = text;
        note.textContent = text;
    }

    async function showStep(step) {
        if (!run || !run.steps) return;
        const k = Math.max(0, Math.min(step, run.steps - 1));
        const ticket = ++asked;
        // The timeline moves at once, so that keys pressed faster than the
        // engine answers each go one step further.
        playback.show(k);
        const next = await seekShot(page.engine, run, k, printsValues(run, ...room()));
        if (closed || ticket !== asked) return;
        shot = next;
        redraw();
        panel.show(shot.facts, run.settings, run.result);
        updateNote();
    }

    function showRun() {
        const settings = settingsNow();
        const any = run && run.ok && run.steps > 0;
        playback.enable(Boolean(any));
        let text = "";
        if (any && programSearch(run.settings)) text = depthFirstSettings(run.settings.distanceOrder, run.settings.loopElimination);
        else if (run && run.ok) text = settingsText(settings);
        if (text && ends.start)
            text = arg(tr("InspectorForm", "%1, from %2 to %3."), text, cellName(ends.start), cellName(ends.destination));
        settingsLine.textContent = text;
        panel.setSearch(settings.algorithm);
        updateLegend();
        playback.setLast(Math.max(0, (any ? run.steps : 1) - 1));
        shot = null;
        if (any) return showStep(0);
        playback.show(0);
        redraw();
        panel.showNone(Boolean(run && run.ok && run.stopped), run?.result || {}, settings, STEP_LIMIT);
        if (run && !run.ok) say(tr("BackgroundSearch", run.error));
        updateNote();
    }

    // Runs the search chosen on the ends shown; the answer that comes last
    // for the latest request is the one shown.
    async function rerun() {
        const settings = settingsNow();
        choice.enableChecks(DESCRIPTORS[settings.algorithm].ownSettings);
        say("");
        const ticket = ++searches;
        const wasPlaying = playback.playing();
        playback.setPlaying(false);
        if (!ends.start || !ends.destination) {
            releaseSearch(page.engine, run);
            run = null;
            return showRun();
        }
        choice.busy(tr("Playback", "Searching…"));
        const next = await recordSearch(page.engine, page.maze(), ends.start, ends.destination, settings).catch((error) => ({
            ok: false,
            error: String(error.message || error),
        }));
        if (closed || ticket !== searches) return releaseSearch(page.engine, next);
        choice.busy("");
        releaseSearch(page.engine, run);
        run = next;
        await showRun();
        // A search that arrives during playback plays on from its first step.
        if (wasPlaying && run.ok && run.steps > 1) playback.setPlaying(true);
    }

    // Follows the page: its ends and its search, the depth-first settings included.
    function follow(settings) {
        const now = page.ends();
        // While the page waits for its destination, the search shown stays.
        if (!now.start || !now.destination) return;
        ends = { start: now.start, destination: now.destination };
        chosen = { ...settingsNow(), ...settings };
        choice.write(chosen);
        rerun();
    }

    // Searches between other ends, both pathways of the maze; false when either is not.
    function moveEnds(start, destination) {
        const maze = page.maze();
        const pathway = (c) => c.x >= 0 && c.y >= 0 && c.x < maze.columns && c.y < maze.rows && maze.cells[c.y * maze.columns + c.x] === 0;
        if (!ends.start || !pathway(start) || !pathway(destination)) return false;
        if (start.x === ends.start.x && start.y === ends.start.y && destination.x === ends.destination.x && destination.y === ends.destination.y)
            return true;
        ends = { start, destination };
        rerun();
        // The comparison follows; the page's own search keeps its ends.
        document.dispatchEvent(new CustomEvent(ENDS_MOVED, { detail: { start, destination } }));
        return true;
    }

    // Dragging the creature or the carrot.
    let dragging = 0;
    const pointCell = (event) => {
        const box = canvas.getBoundingClientRect();
        const scale = canvas.width / box.width;
        return [(event.clientX - box.left) * scale, (event.clientY - box.top) * scale];
    };
    canvas.addEventListener("pointerdown", (event) => {
        if (!drawn || !ends.start) return;
        const [x, y] = pointCell(event);
        dragging = endAt(x, y, drawn.cell, ends.start, ends.destination);
        if (dragging) {
            canvas.setPointerCapture(event.pointerId);
            canvas.style.cursor = "grabbing";
        }
    });
    canvas.addEventListener("pointerup", (event) => {
        const end = dragging;
        dragging = 0;
        canvas.style.cursor = "";
        if (!end || !shot) return;
        const [x, y] = pointCell(event);
        const maze = page.maze();
        const cell = cellAt(drawn, x, y, maze.columns, maze.rows);
        if (!cell) return;
        const c = { x: cell[0], y: cell[1] };
        if (!(end === 1 ? moveEnds(c, ends.destination) : moveEnds(ends.start, c)))
            say(
                arg(
                    end === 1 ? tr("InspectorForm", "%1 is no pathway: the start stays at %2.") : tr("InspectorForm", "%1 is no pathway: the destination stays at %2."),
                    cellName(c),
                    cellName(end === 1 ? ends.start : ends.destination)
                )
            );
    });
    // Ctrl moves the creature by keys, Ctrl+Shift the carrot.
    keys.addEventListener("keydown", (event) => {
        const direction = ["ArrowLeft", "ArrowUp", "ArrowRight", "ArrowDown"].indexOf(event.key);
        if (direction < 0 || !(event.ctrlKey || event.metaKey) || event.altKey || !ends.start) return;
        event.preventDefault();
        const maze = page.maze();
        if (event.shiftKey) moveEnds(ends.start, nextPathway(maze, ends.destination, direction));
        else moveEnds(nextPathway(maze, ends.start, direction), ends.destination);
    }, { signal: listening.signal });

    choice.onChange(() => rerun());

    function retranslate() {
        choice.retranslate();
        canvas.title = tr(
            "Inspector",
            "Drag the creature or the carrot to search from another cell (or Ctrl+arrow keys for the creature, Ctrl+Shift+arrow keys for the carrot)"
        );
        playback.retranslate();
        if (run) {
            const step = shot?.facts.index ?? 0;
            showRun().then(() => (run && run.steps ? showStep(step) : null));
        } else showRun();
    }

    const stopLanguage = onLanguageChange(() => !closed && retranslate());
    for (const event of ["ends", "searched"]) page.on(event, () => !closed && follow(page.settings()));
    page.on("settings", () => !closed && follow(page.settings()));
    page.on("maze", () => !closed && updateNote());
    const resize = new ResizeObserver(() => !closed && redraw());
    resize.observe(pictureColumn);

    function close() {
        if (closed) return;
        closed = true;
        listening.abort();
        playback.setPlaying(false);
        stopLanguage();
        resize.disconnect();
        releaseSearch(page.engine, run);
        root.remove();
        host.dispatchEvent(new CustomEvent("orvanta-close", { bubbles: true }));
    }

    choice.fill(ALGORITHMS.map((a) => [a, searchName(a)]));
    retranslate();
    const now = page.ends();
    ends = givenEnds || { start: now.start, destination: now.destination };
    choice.write(chosen);
    rerun().then(() => {
        if (options.step && run && run.steps) showStep(options.step);
    });
    return {
        close,
        // Shows the search of `settings` (and a step of it), between the ends
        // it names if it does.
        show(settings, step = 0) {
            [given, givenEnds] = split(settings);
            if (givenEnds) ends = givenEnds;
            chosen = { ...settingsNow(), ...given };
            choice.write(chosen);
            rerun().then(() => step && showStep(step));
        },
    };
}
