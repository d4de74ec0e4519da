// SPDX-License-Identifier: MIT
// Each search's words, as the desktop's inspector has them: its name, the
// title of its frontier list, why it finds no path, its legend and its
// pseudocode with the kinds of step each line carries out; and what the
// core says of each search (the frontier it keeps, the values it keeps,
// whether it has settings of its own). The texts are the desktop's English
// source texts with their translation contexts; they are translated where
// they are shown. Searches are named as the command line names them.

// The searches in the desktop's order.
export const ALGORITHMS = [
    "depth-first",
    "breadth-first",
    "a-star",
    "greedy-best-first",
    "bidirectional",
    "iterative-deepening",
    "wall-follower",
];

// The core's descriptor of each search: the frontier (stack, queue,
// two-queues, priority-queue, none), the values it keeps (depth, g, h, ghf,
// none), whether the depth-first settings apply to it, and whether it has a
// depth limit.
export const DESCRIPTORS = {
    "depth-first": { frontier: "stack", values: "depth", ownSettings: true, depthLimited: false },
    "breadth-first": { frontier: "queue", values: "g", ownSettings: false, depthLimited: false },
    "a-star": { frontier: "priority-queue", values: "ghf", ownSettings: false, depthLimited: false },
    "greedy-best-first": { frontier: "priority-queue", values: "h", ownSettings: false, depthLimited: false },
    bidirectional: { frontier: "two-queues", values: "g", ownSettings: false, depthLimited: false },
    "iterative-deepening": { frontier: "stack", values: "depth", ownSettings: false, depthLimited: true },
    "wall-follower": { frontier: "none", values: "none", ownSettings: false, depthLimited: false },
};

// The depth-first search in the search region is the program's own search:
// drawn as its numbered trail and worded through its stack.
export function programSearch(settings) {
    return settings.algorithm === "depth-first" && settings.region !== "whole";
}

// A legend line: what its swatch shows, and its text (context ReplayPicture).
// Swatches: frontier, closed, frontier-back, closed-back, visited, current,
// heading (the ring with the wall follower's wedge), meeting, before, path.
const CURRENT = { swatch: "current", text: "current cell" };
const PATH = { swatch: "path", text: "path found" };
const OPEN_SET = [
    { swatch: "frontier", text: "in the open set" },
    { swatch: "closed", text: "taken" },
    CURRENT,
    PATH,
];

// Each search's texts. name, frontierTitle and noPath are in the
// ReplayDescription context, the legend and numbers in ReplayPicture's, the
// pseudocode in Pseudocode's; each line of pseudocode lists the step kinds
// that carry it out.
export const SEARCH_TEXTS = {
    "depth-first": {
        name: "Depth-first",
        frontierTitle: "S&tack, top first (number: cell):",
        noPath: "no path: the stack is empty",
        legend: [
            { swatch: "frontier", text: "on the stack" },
            { swatch: "closed", text: "entered and left" },
            CURRENT,
            { swatch: "before", text: "path found, before elimination" },
            PATH,
        ],
        numbers: "numbers: depth",
        pseudocode: [
            ["start at the start, alone on the stack", ["start"]],
            ["while the stack is not empty:", []],
            ["  if the top is the destination: arrive", ["arrive"]],
            ["  try the top's directions in their order", []],
            ["  push the first neighbour not entered yet", ["push"]],
            ["  nothing more to try: back to the cell below", ["backtrack"]],
            ["no path: the stack is empty", ["no-path"]],
            ["loop elimination: cut the cells between", ["shortcut", "pass-end"]],
            ["  two neighbours on the path", []],
        ],
    },
    "breadth-first": {
        name: "Breadth-first",
        frontierTitle: "&Queue, front first:",
        noPath: "no path: the queue is empty",
        legend: [{ swatch: "frontier", text: "in the queue" }, { swatch: "closed", text: "taken" }, CURRENT, PATH],
        numbers: "numbers: distance from the start",
        pseudocode: [
            ["add the start to the queue, distance 0", ["start"]],
            ["while the queue is not empty:", []],
            ["  take the cell at the front", ["take"]],
            ["  if it is the destination: arrive", ["arrive"]],
            ["  for each neighbour left, up, right, down:", []],
            ["    a wall, added already or outside: refuse", []],
            ["    else add it to the back, distance + 1", []],
            ["no path: the queue is empty", ["no-path"]],
        ],
    },
    "a-star": {
        name: "A*",
        frontierTitle: "&Open set, next taken first:",
        noPath: "no path: the open set is empty",
        legend: OPEN_SET,
        numbers: "numbers: g+h above f",
        pseudocode: [
            ["add the start to the open set: g 0 + h = f", ["start"]],
            ["while the open set is not empty:", []],
            ["  take the cell of least f (then h, oldest)", ["take"]],
            ["  if it is the destination: arrive", ["arrive"]],
            ["  for each neighbour left, up, right, down:", []],
            ["    a wall, taken or outside: refuse", []],
            ["    g + 1: add it, or update it if g is less", []],
            ["no path: the open set is empty", ["no-path"]],
        ],
    },
    "greedy-best-first": {
        name: "Greedy best-first",
        frontierTitle: "&Open set, nearest the destination first:",
        noPath: "no path: the open set is empty",
        legend: OPEN_SET,
        numbers: "numbers: distance to the destination",
        pseudocode: [
            ["add the start to the open set: its distance", ["start"]],
            ["while the open set is not empty:", []],
            ["  take the cell nearest the destination", ["take"]],
            ["  if it is the destination: arrive", ["arrive"]],
            ["  for each neighbour left, up, right, down:", []],
            ["    a wall, added already or outside: refuse", []],
            ["    else add it with its distance", []],
            ["no path: the open set is empty", ["no-path"]],
        ],
    },
    bidirectional: {
        name: "Bidirectional breadth-first",
        frontierTitle: "&Queues, front first (start's side, then destination's):",
        noPath: "no path: a queue is empty",
        legend: [
            { swatch: "frontier", text: "in the start's queue" },
            { swatch: "closed", text: "taken by the start's side" },
            { swatch: "frontier-back", text: "in the destination's queue" },
            { swatch: "closed-back", text: "taken by the destination's side" },
            CURRENT,
            { swatch: "meeting", text: "where the sides met" },
            PATH,
        ],
        numbers: "numbers: distance from the start; on the destination's side, from the destination",
        pseudocode: [
            ["add each end to its own side's queue", ["start"]],
            ["while both queues hold cells:", []],
            ["  take a whole layer of one side, start's first", ["take"]],
            ["  add each neighbour that side has not reached", []],
            ["  reached by the other side: the sides meet", ["meet"]],
            ["  after the layer: arrive via the best meeting", ["arrive"]],
            ["no path: a queue is empty", ["no-path"]],
        ],
    },
    "iterative-deepening": {
        name: "Iterative deepening",
        frontierTitle: "S&tack, top first (number: cell):",
        noPath: "no path: a round cut nothing off",
        legend: [{ swatch: "frontier", text: "on the stack" }, { swatch: "closed", text: "entered and left" }, CURRENT, PATH],
        numbers: "numbers: depth",
        pseudocode: [
            ["for limit 0, 1, 2, ...: a new round", ["round"]],
            ["  start at the start, alone on the stack", ["start"]],
            ["  if the top is the destination: arrive", ["arrive"]],
            ["  under the limit: push a neighbour not entered", ["push"]],
            ["    (or entered deeper before this round)", []],
            ["  else: back to the cell below", ["backtrack"]],
            ["  stack empty: next round if the limit cut any", []],
            ["no path: a round cut nothing off", ["no-path"]],
        ],
    },
    "wall-follower": {
        name: "Wall follower (left hand)",
        frontierTitle: "The wall follower keeps no frontier: only its hand and heading.",
        noPath: "no path: the start is walled in",
        legend: [
            { swatch: "visited", text: "stood on" },
            { swatch: "heading", text: "where it stands, facing the wedge" },
            { swatch: "path", text: "its walk to the destination" },
        ],
        numbers: null,
        pseudocode: [
            ["stand on the start facing right", ["start"]],
            ["until at the destination (then arrive):", ["arrive"]],
            ["  turn left if it can, else go straight,", []],
            ["  else turn right, else turn back;", []],
            ["  move one cell", ["move"]],
            ["  back on a cell facing the same way: circle", ["circle"]],
        ],
    },
};

// The numbered trail's legend, for the program's own search (ReplayPicture
// context). Swatches: stack, abandoned, current, before, shortcut, path.
export const TRAIL_LEGEND = [
    { swatch: "stack", text: "on the stack, numbered" },
    { swatch: "abandoned", text: "entered and abandoned" },
    { swatch: "current", text: "current cell" },
    { swatch: "before", text: "path found, before elimination" },
    { swatch: "shortcut", text: "shortcut of the loop elimination" },
    { swatch: "path", text: "final path" },
];
