// SPDX-License-Identifier: MIT
// What the maze canvas's input does: strokes of the map editor, presses that
// choose the ends, the ends dragged to other cells, the keyboard's focus
// cell, and undo and redo. Ends that a change of the map walls in are
// dropped.

import { $, cellValue, compose, emit, forgetCells, isPathway, parts, pathwayTexture, render,
         setMode, state, wallTexture } from './maze-state.js';
import { promptForEnd, runSearch, stopWalk } from './maze-walking.js';
import { arg, tr } from './maze-words.js';

export function setEnd(which, cell) {
  state[which] = cell;
  emit('ends', { start: state.start, destination: state.destination });
}

// After the engine's map changed: the walk stops, the picture is composed
// anew, and the views hear of it.
export function mapChanged() {
  forgetCells();
  stopWalk();
  state.path = null;
  for (const which of ['start', 'destination'])
    if (state[which] && !isPathway(state[which]))
      setEnd(which, null);
  if (state.stage === 'walking')
    state.stage = state.start ? 'destination' : 'start';
  const maze = parts.engine.document;
  const focus = parts.view.focus;
  focus.x = Math.max(0, Math.min(focus.x, maze.columns() - 1));
  focus.y = Math.max(0, Math.min(focus.y, maze.rows() - 1));
  compose();
  updateEditButtons();
  emit('maze');
}

const kCaptions = {
  stroke: ['Undo stroke', 'Redo stroke'],
  new: ['Undo New', 'Redo New'],
  open: ['Undo Open', 'Redo Open'],
  generate: ['Undo Generate', 'Redo Generate'],
};

// Undo and Redo named after the step they would take, as the Edit menu does.
export function updateEditButtons() {
  const maze = parts.engine.document;
  for (const [id, redo] of [['undo', false], ['redo', true]]) {
    const kind = redo ? maze.redoKind() : maze.undoKind();
    const pair = kCaptions[kind] ?? ['Undo', 'Redo'];
    $(id).disabled = !kind;
    $(id).textContent = tr('TPagrindineForm', pair[redo ? 1 : 0]);
  }
}

export function stepHistory(undo) {
  const maze = parts.engine.document;
  if (!(undo ? maze.undo() : maze.redo()))
    return;
  setMode('editor');
  mapChanged();
}

// A press in the Maze mode: the start first, then the destination, which
// runs the search; a press after the search chooses a new start.
export function press(cell) {
  if (state.mode === 'editor') {
    toggleWall(cell);
    return;
  }
  if (!isPathway(cell))
    return;
  if (state.stage === 'destination' && state.start) {
    setEnd('destination', cell);
    runSearch();
    return;
  }
  stopWalk();
  state.path = null;
  setEnd('start', cell);
  setEnd('destination', null);
  state.stage = 'destination';
  compose();
  promptForEnd();
}

export function toggleWall(cell) {
  parts.engine.document.beginStroke(cell.x, cell.y);
  parts.engine.document.endStroke();
  mapChanged();
  describeFocus(parts.view.focus);
}

// S and D: that end on the focus cell; with both ends the search runs.
function placeEnd(which, cell) {
  if (!isPathway(cell))
    return;
  setMode('path');
  setEnd(which, cell);
  if (state.start && state.destination) {
    runSearch();
  } else {
    stopWalk();
    state.stage = state.start ? 'destination' : 'start';
    compose();
    promptForEnd();
  }
  describeFocus(parts.view.focus);
}

// Tells screen readers what the focus cell holds, as the desktop's does.
function describeFocus(focus) {
  if (!focus) {
    $('focus-cell').textContent = '';
  } else {
    const same = (end) => end && end.x === focus.x && end.y === focus.y;
    let source = cellValue(focus) === 1 ? 'wall at column %1, row %2'
                                        : 'pathway at column %1, row %2';
    if (same(state.start) && same(state.destination))
      source = 'start and destination at column %1, row %2';
    else if (same(state.start))
      source = 'start at column %1, row %2';
    else if (same(state.destination))
      source = 'destination at column %1, row %2';
    $('focus-cell').textContent = arg(tr('FocusCell', source), focus.x, focus.y);
  }
  if (!state.walking)
    render();
}

// `changed` as the engine gives a stroke's cells: x, y, value, x, y, ...
function redrawCells(changed) {
  if (changed.length === 0)
    return;
  forgetCells();
  for (let i = 0; i + 2 < changed.length; i += 3)
    parts.view.picture.redrawCell(changed[i], changed[i + 1], changed[i + 2], wallTexture(),
                                  pathwayTexture());
  render();
}

// The handlers of maze-editing.js.
export const editingActions = {
  mode: () => state.mode,
  strokeBegin(cell) {
    stopWalk();
    redrawCells(parts.engine.document.beginStroke(cell.x, cell.y));
  },
  strokePaint(cell) {
    redrawCells(parts.engine.document.strokeTo(cell.x, cell.y));
  },
  strokeEnd() {
    parts.engine.document.endStroke();
    mapChanged();
  },
  press,
  endAt(cell) {
    return ['start', 'destination'].find(
      (which) => state[which] && state[which].x === cell.x && state[which].y === cell.y) ?? null;
  },
  moveEnd(which, cell) {
    if (!isPathway(cell))
      return false;
    stopWalk();
    state.path = null;
    setEnd(which, cell);
    // Only a drawn line needs the picture composed again.
    if (parts.view.picture.lineDrawn)
      compose();
    else
      render();
    return true;
  },
  movedEnd() {
    if (state.start && state.destination)
      runSearch();
  },
  toggleWall,
  placeEnd,
  focusMoved: describeFocus,
};
