// SPDX-License-Identifier: MIT
// One search of a race, as the desktop's RacePane: its choice of search,
// its picture at the race's step and its counts under it. Enter on the
// picture, or a double click, asks to open it in the inspector.
import { arg, tr } from "./i18n.js";
import { printsValues, releaseSearch } from "./inspector-engine.js";
import { renderShot } from "./inspector-picture.js";
import { ALGORITHMS, DESCRIPTORS } from "./words-search.js";
import { searchName } from "./words.js";

// A name for the search of `settings`, its depth-first settings included.
export function paneName(settings) {
    let name = searchName(settings.algorithm);
    if (DESCRIPTORS[settings.algorithm].ownSettings)
        name += ` (${settings.distanceOrder ? tr("RacePane", "distance ordering") : tr("RacePane", "table order")}, ${
            settings.loopElimination ? tr("RacePane", "loop elimination") : tr("RacePane", "no loop elimination")
        })`;
    return name;
}

// The counts under a pane: of the step `facts` (null without a record
// kept) of the search `run`; once `done`, that it finished after `units`
// race steps.
export function paneCounts(run, facts, done, units) {
    if (!run) return "";
    if (!run.ok) return tr("BackgroundSearch", run.error);
    if (!facts) {
        if (!run.stopped) return "";
        const r = run.result;
        return arg(
            tr("RacePane", "Too many steps to keep for the race. Cells expanded: %L1, largest frontier: %L2, %3"),
            r.expanded,
            r.largestFrontier,
            r.found ? tr("RacePane", "path of %Ln step(s)", r.length) : tr("RacePane", "no path")
        );
    }
    const c = facts.counts;
    const text = arg(tr("RacePane", "Cells expanded: %L1 · frontier: %L2 now, %L3 at most"), c.expanded, c.frontier, c.largest);
    let second = "";
    if (facts.path && facts.path.length) second = tr("RacePane", "Path: %Ln step(s)", facts.path.length - 1);
    else if (done) second = tr("RacePane", "No path");
    if (done) second += (second ? " \u00b7 " : "") + tr("RacePane", "done after %Ln", units);
    return second ? `${text}\n${second}` : text;
}

export class RacePane {
    constructor(parent, index, settings) {
        this.index = index;
        this.run = null;
        this.step = -1;
        // How the picture drew its cells, for the legend; undefined before any.
        this.scale = undefined;
        this.facts = null;
        this.root = document.createElement("div");
        this.root.className = "orv-pane";
        this.root.setAttribute("role", "group");
        this.algorithm = document.createElement("select");
        for (const name of ALGORITHMS) this.algorithm.append(new Option(name, name));
        this.algorithm.value = settings.algorithm;
        const checks = document.createElement("div");
        checks.className = "orv-row";
        const check = (checked) => {
            const label = document.createElement("label");
            const box = document.createElement("input");
            box.type = "checkbox";
            box.checked = checked;
            const words = document.createElement("span");
            label.append(box, words);
            checks.append(label);
            return [box, words];
        };
        [this.order, this.orderText] = check(settings.distanceOrder);
        [this.loops, this.loopsText] = check(settings.loopElimination);
        this.canvas = document.createElement("canvas");
        this.canvas.tabIndex = 0;
        this.canvas.setAttribute("role", "img");
        this.counts = document.createElement("p");
        this.counts.className = "orv-text orv-lines-2";
        this.counts.tabIndex = 0;
        this.root.append(this.algorithm, checks, this.canvas, this.counts);
        parent.append(this.root);
        this.changed = [];
        this.opened = [];
        for (const control of [this.algorithm, this.order, this.loops])
            control.addEventListener("change", () => {
                this.updateChecks();
                this.changed.forEach((f) => f());
            });
        this.canvas.addEventListener("dblclick", () => this.opened.forEach((f) => f()));
        this.canvas.addEventListener("keydown", (event) => {
            if (event.key === "Enter") {
                event.preventDefault();
                this.opened.forEach((f) => f());
            }
        });
        this.updateChecks();
    }

    onChange(listener) {
        this.changed.push(listener);
    }

    onOpen(listener) {
        this.opened.push(listener);
    }

    // The depth-first boxes: unticked and greyed out for the searches they do
    // not apply to, ticked as before when depth-first is chosen again.
    updateChecks() {
        const on = DESCRIPTORS[this.algorithm.value].ownSettings;
        if (!on && !this.order.disabled) this.saved = [this.order.checked, this.loops.checked];
        if (on && this.order.disabled && this.saved) [this.order.checked, this.loops.checked] = this.saved;
        this.order.disabled = this.loops.disabled = !on;
        if (!on) this.order.checked = this.loops.checked = false;
    }

    // The search chosen, in `region`.
    settings(region) {
        return { algorithm: this.algorithm.value, region, distanceOrder: this.order.checked, loopElimination: this.loops.checked };
    }

    retranslate() {
        for (const option of this.algorithm.options) option.textContent = searchName(option.value);
        this.algorithm.setAttribute("aria-label", tr("RacePane", "Search"));
        this.algorithm.title = tr("RacePane", "The search this pane races");
        this.orderText.textContent = tr("RacePane", "Distance ordering");
        this.order.title = tr("RacePane", "Depth-first: try the neighbours nearest the destination first");
        this.loopsText.textContent = tr("RacePane", "Loop elimination");
        this.loops.title = tr("RacePane", "Depth-first: cut the small loops out of the path found");
        this.canvas.title = tr("RacePane", "Double-click (or Enter) to open this search in the search inspector at this step");
        this.describe();
    }

    describe() {
        const name = this.run ? paneName(this.run.settings) : searchName(this.algorithm.value);
        this.root.setAttribute("aria-label", name);
        this.canvas.setAttribute("aria-label", `${tr("RacePane", "Race pane picture")}: ${name}. ${this.counts.textContent}`);
    }

    // Shows no search, only `text`.
    clear(text) {
        this.facts = null;
        this.step = -1;
        this.canvas.width = this.canvas.height = 0;
        this.counts.textContent = text;
        this.describe();
    }

    // Holds the search just run, dropping the one before.
    keep(engine, run) {
        releaseSearch(engine, this.run);
        this.run = run;
        this.describe();
    }

    release(engine) {
        releaseSearch(engine, this.run);
        this.run = null;
    }

    // The room the picture has, in device pixels.
    room() {
        const ratio = window.devicePixelRatio || 1;
        return [Math.max(60, this.root.clientWidth - 12) * ratio, Math.max(150, window.innerHeight * 0.35) * ratio];
    }

    // The picture's cells are large enough to print the search's values in.
    printsValues() {
        return Boolean(this.run && this.run.ok) && printsValues(this.run, ...this.room());
    }

    // Shows `shot` (null for none), and once `done` that it finished after
    // `units` race steps.
    show(shot, art, done, units) {
        this.facts = shot ? shot.facts : null;
        this.step = shot ? shot.facts.index : -1;
        if (shot) {
            const ratio = window.devicePixelRatio || 1;
            this.scale = renderShot(this.canvas, shot, art, ...this.room()).scale;
            this.canvas.style.width = `${this.canvas.width / ratio}px`;
        } else this.canvas.width = this.canvas.height = 0;
        this.counts.textContent = paneCounts(this.run, this.facts, done, units);
        this.describe();
    }

    // The pane's row of the ranking, `steps` race steps to finish.
    rankingRow(pane, steps) {
        const r = this.run?.result || { found: false, length: 0, shortest: false, shortestLength: null, expanded: 0, largestFrontier: 0 };
        return {
            pane,
            name: paneName(this.run ? this.run.settings : this.settings("search")),
            found: r.found,
            length: r.length,
            shortest: r.shortest,
            shortestLength: r.shortestLength ?? -1,
            expanded: r.expanded,
            largest: r.largestFrontier,
            steps,
        };
    }
}

