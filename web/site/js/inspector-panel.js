// SPDX-License-Identifier: MIT
// The inspector's texts for the step shown, as the desktop's StepPanel
// fills them: what the step did (announced to screen readers as it
// changes), the counts, the frontier list, the neighbours or directions
// tried, the pseudocode's current line and, at the last step, the result.
import { arg, plain, tr } from "./i18n.js";
import {
    countsText,
    frontierLines,
    frontierTitle,
    neighboursText,
    pseudocodeLine,
    pseudocodeLines,
    resultText,
    stepText,
} from "./words.js";
import { FRONTIER_SHOWN } from "./inspector-engine.js";
import { DESCRIPTORS } from "./words-search.js";
import { element, liveText } from "./inspector-parts.js";

let made = 0;

export class StepPanel {
    // Builds the panel's parts: the step text into `stepHost`, the counts,
    // lists and legend into `panelHost`, the pseudocode into `codeHost`.
    constructor(stepHost, panelHost, codeHost) {
        const id = `orv-panel-${++made}`;
        this.step = liveText(stepHost, "orv-text orv-step");
        this.step.id = `${id}-step`;
        this.counts = element("p", "orv-text orv-lines-4", panelHost);
        this.counts.tabIndex = 0;
        this.frontierTitle = element("p", "orv-text", panelHost);
        this.frontierTitle.id = `${id}-frontier`;
        this.frontier = element("ul", "orv-list", panelHost);
        this.frontier.tabIndex = 0;
        this.frontier.setAttribute("aria-labelledby", this.frontierTitle.id);
        this.directions = element("p", "orv-text orv-lines-5", panelHost);
        this.directions.tabIndex = 0;
        this.result = liveText(panelHost, "orv-text orv-lines-4");
        this.result.tabIndex = 0;
        this.legend = element("ul", "orv-legend", panelHost);
        this.codeTitle = element("p", "orv-text", codeHost);
        this.codeTitle.id = `${id}-code`;
        this.code = element("ol", "orv-list", codeHost);
        this.code.tabIndex = 0;
        this.code.setAttribute("aria-labelledby", this.codeTitle.id);
        this.algorithm = null;
    }

    // The titles and pseudocode of the search `algorithm`, in the language shown.
    setSearch(algorithm) {
        this.algorithm = algorithm;
        this.frontierTitle.textContent = plain(frontierTitle(algorithm));
        // A search without a frontier has nothing to list: its title says so.
        this.frontier.hidden = DESCRIPTORS[algorithm].frontier === "none";
        this.frontier.setAttribute("aria-label", plain(frontierTitle(algorithm)));
        this.codeTitle.textContent = plain(tr("Inspector", "Pseudo&code:"));
        this.code.setAttribute("aria-description", tr("Inspector", "The search's steps; the line the current step carries out is selected"));
        this.code.replaceChildren(
            ...pseudocodeLines(algorithm).map((line) => {
                const item = document.createElement("li");
                item.textContent = line;
                return item;
            })
        );
    }

    // The step `facts` tell, of the search `settings`; at its last, the
    // search's `result`.
    show(facts, settings, result) {
        this.step.textContent = stepText(facts, settings);
        this.counts.textContent = countsText(facts, settings);
        this.frontier.replaceChildren(
            ...frontierLines(facts, settings, FRONTIER_SHOWN).map((line) => {
                const item = document.createElement("li");
                item.textContent = line;
                return item;
            })
        );
        this.directions.textContent = neighboursText(facts, settings);
        this.result.textContent = facts.index + 1 >= facts.steps ? resultText(result, settings) : "";
        const current = pseudocodeLine(settings.algorithm, facts.kind);
        [...this.code.children].forEach((item, i) => {
            if (i === current) item.setAttribute("aria-current", "step");
            else item.removeAttribute("aria-current");
        });
    }

    // No step to show: a search whose record was too long to keep
    // (`stopped`), with its `result`; or no search yet.
    showNone(stopped, result, settings, stepLimit) {
        if (stopped) {
            this.step.textContent = arg(
                tr("InspectorForm", "This search took more than %L1 steps: too many to keep for stepping through. Its result and counts:"),
                stepLimit
            );
            this.counts.textContent = arg(
                tr("InspectorForm", "Cells expanded: %L1\nCells added: %L2\nLargest frontier: %L3"),
                result.expanded,
                result.added,
                result.largestFrontier
            );
            this.result.textContent = resultText(result, settings);
        } else {
            // The page's own words: it has the Maze mode where the desktop has a menu.
            this.step.textContent = tr("WebPage", "No search yet. Choose the Maze mode and click a start cell and a destination cell; the search then shows here step by step.");
            this.counts.textContent = "";
            this.result.textContent = "";
        }
        this.frontier.replaceChildren();
        this.directions.textContent = "";
        [...this.code.children].forEach((item) => item.removeAttribute("aria-current"));
    }
}
