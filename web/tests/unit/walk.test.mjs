// SPDX-License-Identifier: MIT
// The page's walk ticks as the desktop's timer does: the frame each tick
// draws and where, the turn at each point, the overshoot at speeds that do
// not divide a cell, the spin after the arrival, and frame counters that go
// on from one walk to the next.

import assert from "node:assert/strict";
import test from "node:test";
import { Walk } from "../../site/js/maze-walk.js";

// Stand-ins for the art: each frame says which list and index it is.
const series = {
    Marker: { frames: 7, offsetX: 0, offsetY: -15 },
    SmallRunning: { frames: 4, offsetX: 0, offsetY: 0 },
    SmallSpinning: { frames: 9, offsetX: 0, offsetY: -11 },
};
const list = (name, n) => Array.from({ length: n }, (_, i) => `${name} ${i}`);
const art = { series, marker: list("marker", 7), running: list("running", 4),
              spinning: list("spinning", 9) };
const cells = (...points) => points.map(([x, y]) => ({ x, y }));

// Runs `ticks` ticks; gives per tick the sprite's frame with where it is
// drawn (its series' offset applied) and whether that tick ended the walk.
function run(walk, ticks, speed) {
    const seen = [];
    for (let tick = 1; tick <= ticks; ++tick) {
        const [marker, sprite] = walk.frames(art);
        const ended = walk.tick(speed);
        seen.push({ tick, marker: marker.picture, sprite: sprite.picture,
                    at: [sprite.x + sprite.offsetX, sprite.y + sprite.offsetY], ended,
                    after: [walk.spriteX, walk.spriteY] });
    }
    return seen;
}

test("the worked walk: speed 4 over (1,1), (2,1), (2,2)", () => {
    const walk = new Walk();
    walk.prepare(cells([1, 1], [2, 1], [2, 2]), { x: 2, y: 2 }, 4);
    const seen = run(walk, 22, 4);
    const rows = [
        // tick, sprite frame drawn, at, position after the step, ended
        [1, "running 0", [30, 30], [34, 30], false],
        [2, "running 1", [34, 30], [38, 30], false],
        [7, "running 2", [54, 30], [58, 30], false],
        [8, "running 3", [58, 30], [62, 30], false],
        [9, "running 0", [62, 30], [62, 34], false],
        [15, "running 2", [62, 54], [62, 58], false],
        [16, "running 3", [62, 58], [62, 62], true],
        [17, "spinning 4", [62, 51], [62, 62], true],
        [21, "spinning 8", [62, 51], [62, 62], true],
        [22, "spinning 0", [62, 51], [62, 62], true],
    ];
    for (const [tick, sprite, at, after, ended] of rows) {
        const got = seen[tick - 1];
        assert.deepEqual([got.sprite, got.at, got.after, got.ended], [sprite, at, after, ended],
                         `tick ${tick}`);
    }
    assert.deepEqual(seen.slice(0, 8).map((t) => t.marker),
                     [0, 1, 2, 3, 4, 5, 6, 0].map((i) => `marker ${i}`));
});

test("ticks a segment takes, and where it ends, at each speed", () => {
    // Speed, ticks to walk one cell to the right, the overshoot past it.
    const table = [[1, 30, 0], [4, 8, 2], [7, 5, 5], [8, 4, 2], [9, 4, 6], [10, 3, 0]];
    for (const [speed, ticks, overshoot] of table) {
        const walk = new Walk();
        walk.prepare(cells([0, 0], [1, 0]), { x: 1, y: 0 }, speed);
        const seen = run(walk, ticks, speed);
        assert.equal(seen.findIndex((t) => t.ended) + 1, ticks, `speed ${speed}: ticks`);
        assert.equal(walk.spriteX - 30, overshoot, `speed ${speed}: overshoot`);
    }
});

test("a walk without steps spins on the start from its second tick", () => {
    const walk = new Walk();
    walk.prepare(cells([3, 2]), { x: 3, y: 2 }, 4);
    const seen = run(walk, 3, 4);
    assert.deepEqual(seen.map((t) => [t.sprite, t.at, t.ended]),
                     [["running 0", [90, 60], true], ["spinning 1", [90, 49], true],
                      ["spinning 2", [90, 49], true]]);
});

test("the next walk goes on with the frames where the last one left them", () => {
    const walk = new Walk();
    walk.prepare(cells([0, 0], [1, 0]), { x: 1, y: 0 }, 10);
    run(walk, 2, 10);
    walk.prepare(cells([0, 0], [0, 1]), { x: 0, y: 1 }, 10);
    assert.deepEqual(run(walk, 1, 10).map((t) => [t.marker, t.sprite]), [["marker 2", "running 2"]]);
    // Five ticks on, the sprite has arrived and spun three frames: its
    // counter, 4, is past the running frames (0 to 3), so the next walk
    // starts at running frame 0; the marker goes on at 1 (8 ticks drawn).
    assert.deepEqual(run(walk, 5, 10).map((t) => t.sprite),
                     ["running 3", "running 0", "spinning 1", "spinning 2", "spinning 3"]);
    walk.prepare(cells([0, 0], [1, 0]), { x: 1, y: 0 }, 10);
    assert.deepEqual(run(walk, 1, 10).map((t) => [t.marker, t.sprite]), [["marker 1", "running 0"]]);
});
