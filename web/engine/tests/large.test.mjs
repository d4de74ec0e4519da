// SPDX-License-Identifier: MIT
// A whole-maze breadth-first search of a 2000 x 2000 maze is recorded and
// played in the page's engine: its memory grows past the module's first
// 16 MB, and any step can be shown.
import assert from "node:assert/strict";
import { test } from "node:test";
import { cli, loadModule, readFile } from "./support.mjs";
import { createEngineCalls } from "../../site/js/engine-calls.js";

const engine = await loadModule();
const calls = createEngineCalls(engine);
const call = (name, ...args) => calls[name](...args).value;

test("a 2000 x 2000 whole-maze breadth-first search is recorded and every part of it shown", () => {
  assert.equal(cli("generate", "--size", "2000x2000", "--seed", "3", "big.txt").status, 0);
  const doc = new engine.MazeDocument(32, 32);
  assert.equal(doc.load(readFile("big.txt")).ok, true);
  const maze = { columns: doc.columns(), rows: doc.rows(), cells: doc.cells() };
  doc.delete();
  const recorded = call("record", maze, { x: 0, y: 0 }, { x: 1998, y: 1998 },
    { algorithm: "breadth-first", region: "whole" });
  assert.equal(recorded.stopped, false);
  assert.ok(recorded.steps > 1_000_000, `${recorded.steps} steps`);
  const solved = JSON.parse(cli("solve", "big.txt", "--from", "0,0", "--to", "1998,1998",
    "--algorithm", "breadth-first", "--region", "whole", "--format", "json").stdout);
  assert.equal(recorded.result.length, solved.length);
  for (const k of [recorded.steps - 1, recorded.steps >> 1, 0, recorded.steps - 1]) {
    const step = call("seek", recorded.search, k, 20);
    assert.equal(step.index, k);
    assert.ok(step.frontier.length <= 20);
    assert.equal(call("marks", recorded.search).length, 2000 * 2000);
  }
  assert.equal(call("seek", recorded.search, recorded.steps - 1).path.length, solved.length + 1);
});
