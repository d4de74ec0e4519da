// SPDX-License-Identifier: MIT
// Every search recorded in the page's engine and moved to each of its steps,
// forwards and back, tells the same facts as `orvanta-cli steps --format
// json` on the same maze; and the comparison's and the race's figures come
// from those records.
import assert from "node:assert/strict";
import { test } from "node:test";
import { cli, loadModule, pictureFile, pictureMaze, writeFile } from "./support.mjs";
import { createEngineCalls } from "../../site/js/engine-calls.js";

const engine = await loadModule();
const calls = createEngineCalls(engine);
const call = (name, ...args) => calls[name](...args).value;

// The keys a step has besides the command line's.
const PAGE_KEYS = ["index", "atEnd", "about", "start", "destination", "area", "pathBefore",
  "shortcuts", "frontierSize"];

const LOOPS = [
  "........#.",
  ".##.##..#.",
  ".#...#....",
  ".#.#.####.",
  "...#......",
  "##.####.#.",
  "........#.",
];
// No way from the left half to the right one.
const WALLED = [
  "...#...",
  ".#.#.#.",
  "...#...",
];

const SEARCHES = engine.searches().map((search) => search.name);

const CASES = [
  ...SEARCHES.flatMap((algorithm) => ["search", "whole"].map((region) =>
    ({ picture: LOOPS, from: [0, 0], to: [9, 6], settings: { algorithm, region } }))),
  ...SEARCHES.map((algorithm) =>
    ({ picture: WALLED, from: [0, 0], to: [6, 2], settings: { algorithm, region: "whole" } })),
  ...[[false, false], [false, true], [true, false]].map(([distanceOrder, loopElimination]) => ({
    picture: LOOPS, from: [2, 2], to: [9, 0],
    settings: { algorithm: "depth-first", region: "search", distanceOrder, loopElimination },
  })),
];

function cliSteps(file, { from, to, settings }) {
  const args = ["steps", file, "--from", from.join(","), "--to", to.join(","),
    "--algorithm", settings.algorithm, "--region", settings.region, "--format", "json"];
  if (settings.distanceOrder === false) args.push("--no-distance-ordering");
  if (settings.loopElimination === false) args.push("--no-loop-elimination");
  const { stdout } = cli(...args);
  return stdout.trim().split("\n").map((line) => JSON.parse(line));
}

function withoutPageKeys(step) {
  const facts = { ...step };
  for (const key of PAGE_KEYS) delete facts[key];
  return facts;
}

test("every search's every step has the command line's facts, in either direction", () => {
  CASES.forEach((testCase, n) => {
    const file = `maze-${n}.txt`;
    writeFile(file, pictureFile(testCase.picture));
    const expected = cliSteps(file, testCase);
    const name = JSON.stringify(testCase.settings) + " on " + file;
    const [sx, sy] = testCase.from;
    const [dx, dy] = testCase.to;
    const recorded = call("record", pictureMaze(testCase.picture), { x: sx, y: sy },
      { x: dx, y: dy }, testCase.settings);
    assert.equal(recorded.ok, true, name);
    assert.equal(recorded.steps, expected.length, name);
    const order = [...expected.keys(), ...[...expected.keys()].reverse()];
    for (const k of order) {
      const step = call("seek", recorded.search, k);
      assert.deepEqual(withoutPageKeys(step), expected[k], `${name}, step ${k + 1}`);
      assert.equal(step.index, k);
      assert.equal(step.atEnd, k === expected.length - 1);
    }
    // The record's answer is the search's result: its path is the last
    // step's.
    assert.deepEqual(recorded.result.path, expected.at(-1).path, name);
    // Unrecorded, the search finds and costs the same.
    const solved = call("solve", pictureMaze(testCase.picture), { x: sx, y: sy },
      { x: dx, y: dy }, testCase.settings);
    assert.deepEqual([solved.result, solved.message], [recorded.result, recorded.message], name);
    const marks = call("marks", recorded.search);
    assert.equal(marks.length, recorded.area.columns * recorded.area.rows);
    call("release", recorded.search);
    assert.throws(() => call("seek", recorded.search, 0), /no search/);
  });
});

test("the comparison's rows are the command line's stats of every search, in its order", () => {
  writeFile("compare.txt", pictureFile(LOOPS));
  for (const region of ["search", "whole"]) {
    const answer = call("compare", pictureMaze(LOOPS), { x: 0, y: 0 }, { x: 9, y: 6 }, region);
    const [titles, ...lines] = cli("stats", "--from", "0,0", "--to", "9,6", "--algorithm", "all",
      "--region", region, "compare.txt").stdout.trim().split("\n").map((line) => line.split(","));
    const rows = lines.map((line) => Object.fromEntries(titles.map((t, i) => [t, line[i]])));
    const yesNo = (on) => (on ? "yes" : "no");
    assert.deepEqual(answer.rows.map(({ settings, result }) => ({
      algorithm: settings.algorithm,
      distance_ordering: settings.algorithm === "depth-first" ? yesNo(settings.distanceOrder) : "",
      loop_elimination: settings.algorithm === "depth-first" ? yesNo(settings.loopElimination) : "",
      found: yesNo(result.found),
      length_before_elimination: String(result.lengthBefore),
      length_after_elimination: String(result.length),
      cells_expanded: String(result.expanded),
      cells_added: String(result.added),
      largest_frontier: String(result.largestFrontier),
      shortest_possible_length: String(result.shortestLength ?? ""),
      shortest: yesNo(result.shortest),
    })), rows.map((row) => ({
      algorithm: row.algorithm,
      distance_ordering: row.distance_ordering,
      loop_elimination: row.loop_elimination,
      found: row.found,
      length_before_elimination: row.length_before_elimination,
      length_after_elimination: row.length_after_elimination,
      cells_expanded: row.cells_expanded,
      cells_added: row.cells_added,
      largest_frontier: row.largest_frontier,
      shortest_possible_length: row.shortest_possible_length,
      shortest: row.shortest,
    })), region);
  }
  assert.match(call("compare", pictureMaze(LOOPS), { x: 1, y: 1 }, { x: 9, y: 6 }, "search").error,
    /not a pathway/);
});

test("a race shows each lane at its own step of one timeline", () => {
  const maze = pictureMaze(LOOPS);
  const ids = ["breadth-first", "a-star", "wall-follower"].map((algorithm) =>
    call("record", maze, { x: 0, y: 0 }, { x: 9, y: 6 }, { algorithm, region: "whole" }).search);
  const race = call("race", ids);
  assert.equal(race.length, Math.max(...race.units));
  const start = call("raceAt", race.race, 0);
  assert.deepEqual(start.lanes.map((lane) => lane.facts.index), [0, 0, 0]);
  const end = call("raceAt", race.race, race.length);
  assert.deepEqual(end.lanes.map((lane) => lane.done), [true, true, true]);
  assert.deepEqual(end.lanes.map((lane) => lane.facts.atEnd), [true, true, true]);
  // The fewest units finish first: halfway, only the lanes done in time are.
  const half = Math.floor(race.length / 2);
  assert.deepEqual(call("raceAt", race.race, half).lanes.map((lane) => lane.done),
    race.units.map((units) => units <= half));
  call("release", ids[0]);
  assert.throws(() => call("raceAt", race.race, 0), /no race/);
});

test("a search that cannot run says why, and keeps nothing", () => {
  const maze = pictureMaze(LOOPS);
  assert.match(call("record", maze, { x: 8, y: 0 }, { x: 9, y: 6 },
    { algorithm: "a-star" }).error, /start 8,0 is not a pathway/);
  assert.match(call("record", maze, { x: 0, y: 0 }, { x: 9, y: 6 },
    { algorithm: "sideways" }).error, /unknown search/);
});
