// SPDX-License-Identifier: MIT
// The search the page runs when both ends are chosen, and the creature's
// walk after it: the desktop's timer ticks (100 ms minus the animation
// speed), each showing the marker and the sprite where the walk has them
// and then moving the sprite; the red line is drawn on the tick on which it
// arrives, and it spins from the next one on until the page stops it.

import { $, announce, cells, compose, describeMaze, emit, parts, render, resultText, state }
  from './maze-state.js';
import { Walk } from './maze-walk.js';
import { tr } from './maze-words.js';

const kSlowestInterval = 100;
// Ticks run at most this many at once when the page falls behind.
const kMostTicksAFrame = 1000;

const walk = new Walk();
// The cells the creature walks: the path found, or the start alone when
// there is none, where it spins as the desktop's does.
let walked = [];
let animationFrame = 0;
let lastTime = 0;
let owedTime = 0;
let searchNumber = 0;

export function stopWalk() {
  state.walking = false;
  cancelAnimationFrame(animationFrame);
  $('maze').dataset.walk = 'stopped';
}

function interval() {
  return kSlowestInterval - state.animationSpeed;
}

// One tick as the desktop's timer runs it; gives the frames it drew.
function tick() {
  const frames = walk.frames(parts.art);
  const arrived = walk.tick(state.movementSpeed);
  if (arrived && !parts.view.picture.lineDrawn) {
    parts.view.picture.drawPathLine(walked);
    state.arrived = true;
    $('maze').dataset.walk = 'arrived';
    describeMaze();
    // The desktop shows the maze with its new line and nothing on it until
    // the next tick.
    return [];
  }
  return frames;
}

function loop(now) {
  if (!state.walking)
    return;
  owedTime += now - lastTime;
  lastTime = now;
  let frames = null;
  for (let ticks = 0; owedTime >= interval() && ticks < kMostTicksAFrame; ++ticks) {
    owedTime -= interval();
    frames = tick();
  }
  owedTime = Math.min(owedTime, interval() * kMostTicksAFrame);
  if (frames)
    render(frames);
  animationFrame = requestAnimationFrame(loop);
}

// Draws the walked path's red line (a dot on the start when no path was
// found) on the composed picture, as the walk's end does.
export function drawWalkedLine() {
  parts.view.picture.drawPathLine(walked);
}

function startWalk(result) {
  stopWalk();
  walked = result.found ? result.path : [state.start];
  state.arrived = false;
  walk.prepare(walked, state.destination, state.movementSpeed);
  state.walking = true;
  $('maze').dataset.walk = 'walking';
  // Until the first tick, one interval on, the picture shows the ends' first
  // frames, as the desktop's does after the search.
  owedTime = 0;
  lastTime = performance.now();
  render();
  animationFrame = requestAnimationFrame(loop);
}

export function promptForEnd() {
  const source = state.stage === 'destination' ? 'Please choose the final destination.'
                                               : 'Please choose the starting position.';
  announce(() => tr('ProgramMessages', source));
}

// Runs the chosen search between the ends, says its result and walks it.
// A search asked for while one runs replaces it.
export async function runSearch() {
  if (!state.start || !state.destination) {
    promptForEnd();
    return;
  }
  const number = ++searchNumber;
  const maze = parts.engine.document;
  stopWalk();
  compose();
  $('maze').dataset.walk = 'searching';
  let result;
  try {
    result = await parts.engine.search({ columns: maze.columns(), rows: maze.rows(),
                                         cells: cells() }, state.start, state.destination,
                                       { ...state.settings });
  } catch (error) {
    if (number === searchNumber) {
      // The engine's reasons are the desktop's texts of the background search.
      const reason = String(error?.message ?? error);
      announce(() => tr('BackgroundSearch', reason));
      $('maze').dataset.walk = 'stopped';
    }
    return;
  }
  if (number !== searchNumber)
    return;
  state.path = result;
  state.stage = 'walking';
  announce(() => resultText(result));
  startWalk(result);
  emit('searched', result);
}
