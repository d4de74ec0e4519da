// SPDX-License-Identifier: MIT
// The race of two to four searches on the page's maze, start and
// destination, as the desktop's RaceSearchesForm runs it: each search in a
// pane of its own, all on one timeline whose step is one cell expanded by
// every search (the core's RaceTimeline), each pane's counts under it, one
// legend for all, and once every search has finished the ranking: a table
// and a sentence. A pane's picture opens its search in the inspector at the
// race's step (Enter or a double click).
import { arg, onLanguageChange, plain, tr } from "./i18n.js";
import { Playback, RACE_SPEED } from "./inspector-playback.js";
import { recordSearch, releaseSearch, shotOf } from "./inspector-engine.js";
import { fillLegend } from "./inspector-legend.js";
import { addViewRules } from "./inspector-style.js";
import { artOf, choiceRow, keyArea, liveText, sameCells, scrolledTable } from "./inspector-parts.js";
import { RacePane } from "./race-pane.js";
import { rankingCells, rankingSentence, rankingTitles, rankRows } from "./race-ranking.js";

// The searches a race starts with.
const DEFAULT_RACE = ["depth-first", "breadth-first", "a-star", "greedy-best-first"];
const MOST_PANES = 4;

export function openRace(host, page) {
    addViewRules();
    const root = document.createElement("div");
    root.className = "orv-view orv-race";
    host.append(root);
    const choice = choiceRow(root, {
        regionContext: "RaceSearchesForm",
        withSearch: false,
        regionLabel: ["RaceSearches", "&Region:"],
        regionTip: ["RaceSearches", "Where every search may go"],
    });
    const countLabel = document.createElement("label");
    const countText = document.createElement("span");
    const countBox = document.createElement("select");
    countLabel.append(countText, countBox);
    choice.row.prepend(countLabel);
    const endsLabel = document.createElement("span");
    choice.row.append(endsLabel);

    const main = document.createElement("div");
    main.className = "orv-race-main";
    const panesBox = document.createElement("div");
    panesBox.className = "orv-panes";
    const legend = document.createElement("ul");
    legend.className = "orv-legend";
    main.append(panesBox, legend);
    root.append(main);
    const note = liveText(root, "orv-text orv-note");
    const time = liveText(root, "orv-text orv-step");

    let closed = false;
    // Ends every listener the view put outside its own elements.
    const listening = new AbortController();
    let paneCount = MOST_PANES;
    let ends = null; // {start, destination, maze} of the race
    let race = null; // the engine's timeline: {race, length, units}
    let now = 0;
    let asked = 0;
    let races = 0;
    let legendScales = "";
    const base = page.settings();
    const panes = DEFAULT_RACE.map((algorithm, index) => {
        const pane = new RacePane(panesBox, index, {
            algorithm,
            region: "search",
            distanceOrder: base.distanceOrder !== false,
            loopElimination: base.loopElimination !== false,
        });
        pane.onChange(() => rerun());
        pane.onOpen(() => openPane(index));
        return pane;
    });

    const playback = new Playback(root, keyArea(host, root), {
        speed: RACE_SPEED,
        context: "RaceSearches",
        wanted: (t) => showTime(t),
        save: () => savePicture(),
        close: () => close(),
        signal: listening.signal,
    });
    const rankingText = liveText(root);
    const [rankingWrap, ranking] = scrolledTable(root);

    const region = () => choice.read({ region: "search" }).region;
    const shown = () => panes.slice(0, paneCount);

    function updateLegend() {
        fillLegend(legend, shown().map((pane) => ({ settings: pane.settings(region()), scale: pane.scale })), artOf(page), 20);
        legend.setAttribute("aria-label", tr("RaceSearches", "Legend"));
    }

    function layOut() {
        // Four in two rows of two; fewer side by side.
        panesBox.style.setProperty("--orv-columns", String(paneCount === 4 ? 2 : paneCount));
        // A phone keeps two side by side, so the race still reads as one.
        panesBox.style.setProperty("--orv-narrow-columns", String(paneCount === 3 ? 1 : 2));
        panes.forEach((pane, index) => (pane.root.hidden = index >= paneCount));
    }

    function updateNote() {
        if (!ends) return;
        note.textContent =
            race && !sameCells(ends.maze, page.maze())
                ? tr("RaceSearchesForm", "This race ran on an earlier maze: the maze has changed since. Search again in the main window to race on it.")
                : "";
    }

    async function showTime(t) {
        if (!race) return;
        now = Math.max(0, Math.min(t, race.length));
        const ticket = ++asked;
        playback.show(now);
        // Asked together: the worker answers in order, so each lane's values
        // are those of the step the race shows.
        const [answer, ...values] = await Promise.all([
            page.engine.raceAt(race.race, now, 500),
            ...shown().map((pane) => (pane.printsValues() ? page.engine.values(pane.run.search) : null)),
        ]);
        if (closed || ticket !== asked) return;
        answer.lanes.forEach((lane, index) => {
            const pane = panes[index];
            const shot = lane.facts ? shotOf(pane.run, lane.facts, lane.marks, values[index]) : null;
            pane.show(shot, artOf(page), lane.done, race.units[index]);
        });
        // The legend draws its swatches as the panes drew their cells.
        const scales = JSON.stringify(shown().map((pane) => pane.scale));
        if (scales !== legendScales) {
            legendScales = scales;
            updateLegend();
        }
        time.textContent = arg(tr("RaceSearchesForm", "Step %L1 of %L2"), now, race.length);
        updateRanking();
    }

    function updateRanking() {
        const over = race && now >= race.length;
        rankingWrap.hidden = !over;
        if (!over) {
            ranking.replaceChildren();
            rankingText.textContent = race ? tr("RaceSearchesForm", "The ranking shows once every search has finished (End jumps there).") : "";
            return;
        }
        const rows = rankRows(shown().map((pane, index) => pane.rankingRow(index, pane.run?.steps > 0 ? race.units[index] : -1)));
        const head = ranking.createTHead();
        head.replaceChildren();
        const titles = head.insertRow();
        for (const title of rankingTitles()) {
            const th = document.createElement("th");
            th.scope = "col";
            th.textContent = title;
            titles.append(th);
        }
        const body = ranking.tBodies[0] || ranking.createTBody();
        body.replaceChildren(
            ...rows.map((row, place) => {
                const line = document.createElement("tr");
                rankingCells(row, place + 1).forEach((text, column) => {
                    const cell = line.insertCell();
                    cell.textContent = text;
                    if (column > 0) cell.className = "orv-number";
                });
                return line;
            })
        );
        ranking.setAttribute("aria-label", tr("RaceSearches", "Ranking"));
        rankingText.textContent = rankingSentence(rows, region() === "search");
    }

    // Runs every pane's search again on the race's maze and ends, then lays
    // them on one timeline.
    async function rerun() {
        playback.setPlaying(false);
        playback.enable(false);
        if (race) page.engine.release(race.race).catch(() => {});
        race = null;
        const ticket = ++races;
        updateLegend();
        ranking.replaceChildren();
        rankingText.textContent = "";
        time.textContent = "";
        if (!ends) {
            endsLabel.textContent = "";
            for (const pane of panes) pane.clear("");
            note.textContent = tr("WebPage", "No start and destination yet. Choose the Maze mode and click a start cell and a destination cell, or open an example; the race then runs on them.");
            return;
        }
        endsLabel.textContent = arg(tr("RaceSearchesForm", "From (%1,%2) to (%3,%4)"), ends.start.x, ends.start.y, ends.destination.x, ends.destination.y);
        note.textContent = "";
        choice.busy(tr("Playback", "Searching…"));
        const runs = await Promise.all(
            shown().map((pane) => {
                pane.clear(tr("RacePane", "Searching…"));
                return recordSearch(page.engine, ends.maze, ends.start, ends.destination, pane.settings(region())).catch((error) => ({
                    ok: false,
                    error: String(error.message || error),
                }));
            })
        );
        if (closed || ticket !== races) return runs.forEach((run) => releaseSearch(page.engine, run));
        choice.busy("");
        shown().forEach((pane, index) => pane.keep(page.engine, runs[index]));
        const kept = runs.filter((run) => run.ok && run.steps > 0);
        if (kept.length !== runs.length) {
            // A pane without steps still gets its counts; the race needs every lane.
            shown().forEach((pane) => pane.show(null, artOf(page), true, 0));
            return;
        }
        race = await page.engine.race(runs.map((run) => run.search));
        if (closed || ticket !== races) return;
        playback.enable(true);
        playback.setLast(race.length);
        updateNote();
        await showTime(Math.min(now, race.length));
    }

    function openPane(index) {
        if (!race || index >= paneCount || typeof page.open !== "function") return;
        if (!sameCells(ends.maze, page.maze())) return updateNote();
        playback.setPlaying(false);
        page.open("inspector", {
            settings: { ...panes[index].run.settings, start: ends.start, destination: ends.destination },
            step: Math.max(0, panes[index].step),
        });
    }

    function savePicture() {
        // The panes' pictures side by side as they are shown.
        const pictures = shown().map((pane) => pane.canvas).filter((canvas) => canvas.width > 0);
        if (!pictures.length) return;
        const columns = paneCount === 4 ? 2 : paneCount;
        const w = Math.max(...pictures.map((c) => c.width));
        const h = Math.max(...pictures.map((c) => c.height));
        const whole = document.createElement("canvas");
        whole.width = columns * w;
        whole.height = Math.ceil(pictures.length / columns) * h;
        const context = whole.getContext("2d");
        pictures.forEach((c, i) => context.drawImage(c, (i % columns) * w, Math.floor(i / columns) * h));
        import("./inspector-parts.js").then(({ downloadCanvas }) => downloadCanvas(whole, `race-step-${now}.png`));
    }

    function retranslate() {
        choice.retranslate();
        countText.textContent = plain(tr("RaceSearches", "&Searches:")) + " ";
        countBox.title = tr("RaceSearches", "How many searches race side by side");
        countBox.setAttribute("aria-label", tr("RaceSearches", "Searches in the race"));
        if (!countBox.options.length)
            for (let count = 2; count <= MOST_PANES; ++count) countBox.append(new Option(String(count), String(count), false, count === paneCount));
        for (const pane of panes) pane.retranslate();
        playback.retranslate();
        updateLegend();
        if (race) showTime(now);
        else if (!ends) rerun();
    }

    function follow() {
        const e = page.ends();
        if (!e.start || !e.destination) return;
        ends = { start: e.start, destination: e.destination, maze: page.maze() };
        now = 0;
        rerun();
    }

    countBox.addEventListener("change", () => {
        paneCount = Number(countBox.value);
        layOut();
        rerun();
    });
    choice.onChange(() => rerun());
    const stopLanguage = onLanguageChange(() => !closed && retranslate());
    for (const event of ["ends", "searched"]) page.on(event, () => !closed && follow());
    page.on("maze", () => !closed && updateNote());

    function close() {
        if (closed) return;
        closed = true;
        listening.abort();
        playback.setPlaying(false);
        stopLanguage();
        for (const pane of panes) pane.release(page.engine);
        if (race) page.engine.release(race.race).catch(() => {});
        root.remove();
        host.dispatchEvent(new CustomEvent("orvanta-close", { bubbles: true }));
    }

    layOut();
    // Worded first: the region's choices exist only then.
    retranslate();
    choice.write({ region: base.region });
    follow();
    return { close };
}
