// SPDX-License-Identifier: MIT
// What the page's maze views share: the page's state (mode, start,
// destination, the chosen search, the walk's settings), the engine, the art
// and the view once they are loaded, the events the other views hear, the
// status line, and the picture drawn from the engine's maze.

import { texture } from './maze-art.js';
import { arg, tr } from './maze-words.js';

export const $ = (id) => document.getElementById(id);

export const state = {
  mode: 'editor',
  // In the Maze mode: 'start' (the next press chooses the start),
  // 'destination' (the next one chooses the destination) or 'walking'.
  stage: 'start',
  start: null,
  destination: null,
  settings: { algorithm: 'depth-first', region: 'search', distanceOrder: true,
              loopElimination: true },
  wallTexture: 1,
  pathwayTexture: 1,
  // The desktop's program settings: 0 (an interval of 100 ms) to 99 (1 ms),
  // and 1 to 10 pixels a tick.
  animationSpeed: 0,
  movementSpeed: 4,
  // The file the maze came from, which a save is named after.
  mazeName: '',
  // The last search's result: {found, path: [{x, y}, ...]}.
  path: null,
  walking: false,
  // The walk has reached its end (the creature spins there).
  arrived: false,
};

// Set once at the start: the engine (maze-engine.js), the art (maze-art.js)
// and the MazeView.
export const parts = { engine: null, art: null, view: null };

const listeners = new Map();

// Events: 'maze' (the map changed), 'ends', 'settings', 'language',
// 'searched' (with the result).
export function on(event, listener) {
  if (!listeners.has(event))
    listeners.set(event, []);
  listeners.get(event).push(listener);
}

export function emit(event, ...values) {
  for (const listener of listeners.get(event) ?? [])
    listener(...values);
}

let statusWords = null;

// Puts `words` in the status line, which screen readers announce; the same
// text twice is announced twice. `words` is a text, or a function that words
// it, so that the line is worded again in another language.
export function announce(words) {
  statusWords = words;
  const text = typeof words === 'function' ? words() : words;
  const status = $('status');
  status.textContent = '';
  status.dataset.message = text;
  requestAnimationFrame(() => { status.textContent = text; });
}

// The status line in the language chosen now.
export function rewordStatus() {
  if (typeof statusWords === 'function')
    announce(statusWords);
}

export function setMode(mode) {
  state.mode = mode;
  $(mode === 'path' ? 'mode-path' : 'mode-editor').checked = true;
}

export function wallTexture() {
  return texture(parts.art.walls, state.wallTexture);
}

export function pathwayTexture() {
  return texture(parts.art.pathways, state.pathwayTexture);
}

let cachedCells = null;

// The engine's map, [y * columns + x], read again after each change.
export function cells() {
  cachedCells ??= parts.engine.document.cells();
  return cachedCells;
}

// Says the map has changed in the engine.
export function forgetCells() {
  cachedCells = null;
}

// Composes the picture from the engine's map and shows it.
export function compose() {
  const maze = parts.engine.document;
  parts.view.compose(cells(), maze.columns(), maze.rows(), $('maze-area'), wallTexture(),
                     pathwayTexture());
  parts.view.showRegion = state.settings.region === 'search';
  render();
  describeMaze();
}

// Shows the picture with the walk's `frames`, or with the ends' first frames.
export function render(frames = null) {
  parts.view.render({ start: state.start, destination: state.destination, frames });
}

export function resultText(result) {
  return result.found
    ? arg(tr('ProgramMessages', 'The path length to the destination = %1'),
          result.path.length - 1)
    : tr('ProgramMessages', 'The path to the destination does not exist.');
}

// The picture's text alternative: the maze's size, its walls, its ends and
// the last search's result.
export function describeMaze() {
  const maze = parts.engine.document;
  let walls = 0;
  for (const value of cells())
    walls += value === 1 ? 1 : 0;
  const words = [arg(tr("WebPage", "A maze of %1 columns and %2 rows with %3 walls."),
                    maze.columns(), maze.rows(), walls)];
  // The ends in one sentence, so that a screen reader pauses between them.
  const ends = [];
  if (state.start)
    ends.push(arg(tr('FocusCell', 'start at column %1, row %2'), state.start.x,
                  state.start.y));
  if (state.destination)
    ends.push(arg(tr('FocusCell', 'destination at column %1, row %2'), state.destination.x,
                  state.destination.y));
  if (ends.length > 0) {
    // The desktop's texts for the ends begin in lower case: here they begin
    // a sentence.
    const sentence = ends.join('; ');
    words.push(`${sentence[0].toLocaleUpperCase(document.documentElement.lang)}${sentence.slice(1)}.`);
  }
  // The result once the creature has got where it goes.
  if (state.path && (!state.walking || state.arrived))
    words.push(resultText(state.path));
  $('maze-text').textContent = words.join(' ');
  $('maze').setAttribute('aria-label', tr('TPagrindineForm', 'Maze'));
  // For the page's tests: what the picture shows, in numbers.
  const canvas = $('maze');
  canvas.dataset.walls = String(walls);
  canvas.dataset.columns = String(maze.columns());
  canvas.dataset.rows = String(maze.rows());
  canvas.dataset.start = state.start ? `${state.start.x},${state.start.y}` : '';
  canvas.dataset.destination =
    state.destination ? `${state.destination.x},${state.destination.y}` : '';
}

export function cellValue(cell) {
  return cells()[cell.y * parts.engine.document.columns() + cell.x];
}

// A press may choose `cell` as start or destination: a pathway in the maze.
export function isPathway(cell) {
  const maze = parts.engine.document;
  return cell.x >= 0 && cell.y >= 0 && cell.x < maze.columns() && cell.y < maze.rows() &&
         cellValue(cell) === 0;
}
