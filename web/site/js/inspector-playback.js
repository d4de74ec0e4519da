// SPDX-License-Identifier: MIT
// The timeline of a view that shows steps one after another, the
// inspector's and the race's, as the desktop's Playback works it: the
// slider, the first/back/play/forward/last buttons and the speed, the keys
// (Left, Right, Home, End, Space, Ctrl+S, Escape) wherever the focus is in
// the view, and the timer that plays the steps. It never moves a step
// itself: it asks the view through `wanted(step)`, and the view answers
// with show(step).
import { arg, plain, tr } from "./i18n.js";

// The speeds to choose from, in steps per second; the inspector starts at
// 5, the race at 10.
export const SPEEDS = [1, 2, 5, 10, 20, 50];
export const SEARCH_SPEED = 5;
export const RACE_SPEED = 10;

function button(label, name, tip) {
    const b = document.createElement("button");
    b.type = "button";
    b.textContent = label;
    b.dataset.name = name;
    b.dataset.tip = tip;
    return b;
}

export class Playback {
    // Builds the timeline's controls in `parent`; `keys` is the element whose
    // keys it takes (the view), `context` the translation context of its
    // tool tips (Inspector or RaceSearches); `wanted(step)` asks for a step,
    // `save()` saves the picture, `close()` closes the view; its keys are
    // heard until `signal` (an AbortSignal) aborts.
    constructor(parent, keys, { speed, context, wanted, save, close, signal }) {
        this.context = context;
        this.wanted = wanted;
        this.step = 0;
        this.last = 0;
        this.on = false;
        this.timer = null;

        this.slider = document.createElement("input");
        this.slider.type = "range";
        this.slider.min = "0";
        this.slider.className = "orv-slider";
        this.slider.addEventListener("input", () => this.wanted(Number(this.slider.value)));

        const bar = document.createElement("div");
        bar.className = "orv-timeline";
        this.first = button("|<", "First step", "First step (Home)");
        this.back = button("<", "Step back", "Step back (Left)");
        this.play = button("", "Play", "Play or pause (Space)");
        this.forward = button(">", "Step forward", "Step forward (Right)");
        this.lastButton = button(">|", "Last step", "Last step (End)");
        this.first.addEventListener("click", () => this.wanted(0));
        this.back.addEventListener("click", () => this.wanted(this.step - 1));
        this.forward.addEventListener("click", () => this.wanted(this.step + 1));
        this.lastButton.addEventListener("click", () => this.wanted(this.last));
        this.play.addEventListener("click", () => this.toggle());

        const speedLabel = document.createElement("label");
        this.speedText = document.createElement("span");
        this.speedBox = document.createElement("select");
        this.speedBox.dataset.speed = String(speed);
        this.speedBox.addEventListener("change", () => {
            if (this.playing()) this.setPlaying(true);
        });
        speedLabel.append(this.speedText, this.speedBox);

        this.saveButton = document.createElement("button");
        this.saveButton.type = "button";
        this.saveButton.addEventListener("click", () => save());
        bar.append(this.first, this.back, this.play, this.forward, this.lastButton, speedLabel, this.saveButton);
        parent.append(this.slider, bar);

        // The view's keys work whichever control has the focus, as on the
        // desktop; a drop-down and a check box keep the keys they need, and
        // the slider moves by its own arrows.
        keys.addEventListener("keydown", (event) => {
            const target = event.target;
            const ctrl = event.ctrlKey || event.metaKey;
            if (event.key === "Escape") {
                event.preventDefault();
                close();
                return;
            }
            if (ctrl && !event.shiftKey && !event.altKey && event.key.toLowerCase() === "s") {
                event.preventDefault();
                if (!this.saveButton.disabled) save();
                return;
            }
            if (ctrl || event.altKey || event.shiftKey) return;
            const keyed = { ArrowLeft: this.back, ArrowRight: this.forward, Home: this.first, End: this.lastButton, " ": this.play }[event.key];
            if (!keyed || target.tagName === "SELECT") return;
            if (target.tagName === "INPUT" && (target !== this.slider || event.key !== " ")) return;
            event.preventDefault();
            keyed.click();
        }, { signal });
        // Space on a focused button plays rather than pressing that button.
        keys.addEventListener("keyup", (event) => {
            if (event.key === " " && event.target.tagName === "BUTTON") event.preventDefault();
        }, { signal });
        this.retranslate();
        this.enable(false);
    }

    // Words the controls in the language shown.
    retranslate() {
        for (const b of [this.first, this.back, this.play, this.forward, this.lastButton]) {
            b.title = tr(this.context, b.dataset.tip);
            b.setAttribute("aria-label", tr("Inspector", b.dataset.name));
        }
        this.slider.setAttribute("aria-label", tr("Inspector", "Step"));
        this.slider.title = tr(this.context, this.context === "Inspector" ? "Step of the search" : "Step of the race: one cell expanded by every search");
        this.speedText.textContent = plain(tr(this.context, this.context === "Inspector" ? "&Speed:" : "S&peed:")) + " ";
        this.speedBox.title = tr(this.context, this.context === "Inspector" ? "Steps per second when playing" : "Race steps per second when playing");
        const chosen = Number(this.speedBox.value || this.speedBox.dataset.speed);
        this.speedBox.replaceChildren(
            ...SPEEDS.map((each) => {
                const option = document.createElement("option");
                option.value = String(each);
                option.textContent = tr("Playback", "%n step(s) per second", each);
                option.selected = each === chosen;
                return option;
            })
        );
        this.saveButton.textContent = plain(tr("Inspector", "Sa&ve picture…"));
        this.saveButton.title = tr(
            this.context,
            this.context === "Inspector" ? "Save the picture of this step as PNG (Ctrl+S)" : "Save the window's picture at this step as PNG (Ctrl+S)"
        );
        this.setPlaying(this.playing());
    }

    // The steps run from 0 to `last`.
    setLast(last) {
        this.last = last;
        this.slider.max = String(last);
    }

    // Turns the controls and the saving on or off; while off, Play does nothing.
    enable(on) {
        this.on = on;
        for (const control of [this.slider, this.first, this.back, this.play, this.forward, this.lastButton, this.saveButton])
            control.disabled = !on;
        if (!on) this.setPlaying(false);
    }

    // The view shows step `step`.
    show(step) {
        this.step = step;
        this.slider.value = String(step);
        this.slider.setAttribute("aria-valuetext", arg(tr("RaceSearchesForm", "Step %L1 of %L2"), step + (this.context === "Inspector" ? 1 : 0), this.last + (this.context === "Inspector" ? 1 : 0)));
    }

    playing() {
        return this.timer !== null;
    }

    toggle() {
        if (!this.on) return;
        // At the end, Play starts again from the first step.
        if (!this.playing() && this.step >= this.last) this.wanted(0);
        this.setPlaying(!this.playing());
    }

    setPlaying(on) {
        if (this.timer !== null) clearInterval(this.timer);
        this.timer = null;
        if (on) {
            const speed = Math.max(1, Number(this.speedBox.value) || SEARCH_SPEED);
            // The step is the one the clock says since Play: when showing a
            // step takes longer than a tick (a very large maze), steps are
            // skipped rather than the playback falling behind its speed.
            // A step moved to by hand while playing is where the clock
            // starts again.
            const tick = 1000 / speed;
            let from = this.step;
            let started = performance.now();
            let asked = this.step;
            this.timer = setInterval(() => {
                if (this.step !== asked) {
                    from = this.step;
                    started = performance.now() - tick;
                }
                const due = from + Math.max(1, Math.floor((performance.now() - started) / tick));
                asked = Math.min(due, this.last);
                if (asked > this.step) this.wanted(asked);
                asked = this.step;
                if (this.step >= this.last) this.setPlaying(false);
            }, Math.floor(tick));
        }
        // The button says what pressing it will do.
        this.play.textContent = on ? tr("Playback", "Pause") : tr("Playback", "Play");
        this.play.setAttribute("aria-label", this.play.textContent);
    }
}
