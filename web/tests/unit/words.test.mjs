// SPDX-License-Identifier: MIT
// The page's step texts, worded from the facts the command line's `steps`
// prints (the engine gives the same objects), against the texts the
// desktop's inspector shows for the same search (tests/gui/inspector), in
// English and German; and the race's ranking sentence.
// Run: node --test web/tests/unit/words.test.mjs PATH/TO/orvanta-cli
import assert from "node:assert/strict";
import { execFileSync, spawnSync } from "node:child_process";
import { mkdtempSync, readFileSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { dirname, join } from "node:path";
import test from "node:test";
import { fileURLToPath } from "node:url";

import { useCatalogue } from "../../site/js/i18n.js";
import { countsText, frontierLines, neighboursText, resultText, stepText } from "../../site/js/words.js";
import { rankRows, rankingSentence } from "../../site/js/race-ranking.js";

const root = join(dirname(fileURLToPath(import.meta.url)), "..", "..", "..");
const cli = process.env.ORVANTA_CLI || join(root, "build", "bin", "orvanta-cli");
const dir = mkdtempSync(join(tmpdir(), "orvanta-words-"));
spawnSync("python3", [join(root, "web", "tools", "ts_to_json.py"), dir, join(root, "i18n", "orvanta_en.ts"), join(root, "i18n", "orvanta_de.ts")]);
const catalogue = (code) => JSON.parse(readFileSync(join(dir, `${code}.json`), "utf8"));

// "....", "##.#", "...#": a dead end at (3,0) that the depth-first search backs out of.
const maze = join(dir, "dead-end.txt");
writeFileSync(maze, "4,3,\r\n0,0,0,0,\r\n1,1,0,1,\r\n0,0,0,1,\r\n");

// Each step's facts as the engine gives them: the command line's, with
// the step's index and the search's ends.
function steps(from, to, options) {
    const lines = execFileSync(cli, ["steps", maze, "--from", from.join(","), "--to", to.join(","), "--format", "json", ...options], {
        encoding: "utf8",
    });
    return lines
        .trim()
        .split("\n")
        .map((line) => ({ ...JSON.parse(line), start: from, destination: to }))
        .map((facts) => ({ ...facts, index: facts.step - 1 }));
}

const program = { algorithm: "depth-first", region: "search", distanceOrder: false, loopElimination: true };

test("the program's own search is worded as the desktop's inspector words it", () => {
    useCatalogue("en", catalogue("en"));
    const facts = steps([0, 0], [0, 2], ["--no-distance-ordering"]);
    assert.equal(facts.length, 11);
    assert.equal(stepText(facts[0], program), "Step 1 of 11: start at (0,0), the only cell on the stack");
    assert.equal(stepText(facts[2], program), "Step 3 of 11: from (1,0) try right: push (2,0); no more directions to try at (1,0)");
    assert.equal(stepText(facts[4], program), "Step 5 of 11: nothing more to try at (3,0): back to (2,0)");
    assert.equal(countsText(facts[4], program), "Pushes: 3\nBacktracks: 1\nOn the stack: 3 cells\nMost on the stack: 4 cells");
    assert.deepEqual(frontierLines(facts[4], program, 500), ["2: (2,0)", "1: (1,0)", "0: (0,0)"]);
    assert.equal(
        neighboursText(facts[4], program),
        "Directions at (2,0), in the fixed order:\n1. left: visited already\n2. up: outside the grid\n3. right: tried, a dead end\n4. down: to try"
    );
    assert.equal(stepText(facts[10], program), "Step 11 of 11: loop elimination, pass 1 finds no shortcut: the final path has 6 steps");
    const result = { found: true, circle: false, length: 6, lengthBefore: 6, shortestLength: 6 };
    assert.equal(
        resultText(result, program),
        "Path found: 6 steps\nAfter loop elimination: 6 steps\nShortest possible: 6 steps\nThe path is as short as it can be."
    );
});

test("every search's steps are worded in its own terms, in English and German", () => {
    const cases = [
        // settings, options, step (from 1), English, German
        [{ ...program, region: "whole" }, ["--region", "whole", "--no-distance-ordering"], 2,
            "Step 2 of 11: try right: push (1,0), depth 1",
            "Schritt 2 von 11: Richtung rechts: (1,0) auf den Stapel legen, Tiefe 1"],
        [{ algorithm: "breadth-first", region: "search" }, ["--algorithm", "breadth-first"], 1,
            "Step 1 of 10: add the start (0,0) to the queue: distance 0",
            "Schritt 1 von 10: den Start (0,0) in die Warteschlange aufnehmen: Abstand 0"],
        [{ algorithm: "a-star", region: "search" }, ["--algorithm", "a-star"], 2,
            "Step 2 of 9: take (0,0): g 0 + h 2 = f 2; add (1,0)",
            "Schritt 2 von 9: (0,0) nehmen: g 0 + h 2 = f 2; (1,0) aufnehmen"],
        [{ algorithm: "wall-follower", region: "search" }, ["--algorithm", "wall-follower"], 2,
            "Step 2 of 10: go straight and move to (1,0), now facing right",
            "Schritt 2 von 10: geradeaus gehen und auf (1,0) treten, Blick jetzt nach rechts"],
        [{ algorithm: "bidirectional", region: "search" }, ["--algorithm", "bidirectional"], 3,
            "Step 3 of 10: the start's side takes (0,0): distance 0; add (1,0)",
            "Schritt 3 von 10: die Startseite nimmt (0,0): Abstand 0; (1,0) aufnehmen"],
        [{ algorithm: "iterative-deepening", region: "search" }, ["--algorithm", "iterative-deepening"], 1,
            "Step 1 of 58: a new round with depth limit 0: start at (0,0)",
            "Schritt 1 von 58: eine neue Runde mit Tiefengrenze 0: bei (0,0) beginnen"],
    ];
    for (const [settings, options, step, english, german] of cases) {
        const facts = steps([0, 0], [0, 2], options)[step - 1];
        useCatalogue("en", catalogue("en"));
        assert.equal(stepText(facts, settings), english);
        useCatalogue("de", catalogue("de"));
        assert.equal(stepText(facts, settings), german);
    }
    // The wall follower counts its moves, not the cells it stood on.
    useCatalogue("en", catalogue("en"));
    const walk = steps([0, 0], [0, 2], ["--algorithm", "wall-follower"])[9];
    assert.equal(walk.counts.expanded, 9);
    assert.equal(countsText(walk, { algorithm: "wall-follower", region: "search" }), "Moves: 8\nCells stood on: 8\nHand: left, on the wall\nFacing: left");
});

test("the race's ranking: a found path first, then the shorter, then the fewer cells", () => {
    useCatalogue("en", catalogue("en"));
    const row = (pane, name, found, length, expanded, shortest = true) => ({
        pane,
        name,
        found,
        length,
        shortest,
        shortestLength: 10,
        expanded,
        largest: 2,
        steps: expanded,
    });
    const ranked = rankRows([row(0, "Depth-first", true, 18, 19, false), row(1, "Breadth-first", true, 10, 17), row(2, "A*", true, 10, 11), row(3, "Wall follower (left hand)", false, 0, 40)]);
    assert.deepEqual(
        ranked.map((r) => r.pane),
        [2, 1, 0, 3]
    );
    assert.equal(rankingSentence(ranked), "A* found a shortest path after 11 cells. Wall follower (left hand) found none after 40 cells.");
    assert.equal(rankingSentence(ranked.slice(0, 2)), "A* found a shortest path after 11 cells. Breadth-first needed 17.");
    assert.equal(
        rankingSentence([row(0, "A", false, 0, 3), row(1, "B", false, 0, 5)].map((r) => ({ ...r, shortestLength: -1 })), true),
        "No search found a path: the destination cannot be reached from the start within the search region."
    );
});
