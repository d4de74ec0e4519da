// SPDX-License-Identifier: MIT
// The controls beside the maze: New with a size, opening and saving a maze
// file, the four generators with their settings, the example mazes with
// their texts and suggested ends, the chosen search and its settings, the
// program settings and the textures.

import { download, saveNameOf } from './files.js';
import { mapChanged, setEnd } from './maze-actions.js';
import { $, announce, compose, emit, parts, render, setMode, state } from './maze-state.js';
import { promptForEnd, stopWalk } from './maze-walking.js';
import { arg, tr, wordMessage } from './maze-words.js';

// The desktop's New and Generate take 1 to 5000 columns and rows.
const kLargestSide = 5000;

function sizeOf(columnsId, rowsId) {
  const columns = Number($(columnsId).value);
  const rows = Number($(rowsId).value);
  const fits = (n) => Number.isInteger(n) && n >= 1 && n <= kLargestSide;
  if (fits(columns) && fits(rows))
    return { columns, rows };
  announce(() => arg(tr("WebPage", "A maze has 1 to %1 columns and 1 to %1 rows."),
                     kLargestSide));
  return null;
}

export function newMaze() {
  const size = sizeOf('new-columns', 'new-rows');
  if (!size)
    return;
  const made = parts.engine.document.clear(size.columns, size.rows);
  if (!made.ok) {
    announce(() => wordMessage(made.wording));
    return;
  }
  state.mazeName = '';
  setMode('editor');
  // A new maze, and no word left from the last one.
  announce('');
  mapChanged();
}

// Opens the maze file `bytes`; its name is what a save is called. The
// reader's messages are shown; false when the file did not load.
export function openMaze(name, bytes) {
  const result = parts.engine.document.load(bytes);
  const said = () => result.wording.map(wordMessage).join(' ');
  if (!result.ok) {
    announce(said);
    return false;
  }
  state.mazeName = name;
  setMode('path');
  state.stage = 'start';
  mapChanged();
  if (result.wording.length > 0)
    announce(said);
  else
    promptForEnd();
  return true;
}

export function saveMaze() {
  download(saveNameOf(state.mazeName), parts.engine.document.save());
}

// The Generate panel offers the maze's size and a new seed each time it is
// opened, as the desktop's dialog does.
export function prepareGenerate() {
  const maze = parts.engine.document;
  $('generate-columns').value = String(maze.columns());
  $('generate-rows').value = String(maze.rows());
  $('generate-seed').value = String(Math.floor(Math.random() * 1e9));
  checkSeed();
}

// Up to 19 digits, as the desktop's dialog takes: every such number fits
// the generator's 64-bit seed. Generate waits for one.
function seedGiven() {
  return /^[0-9]{1,19}$/.test($('generate-seed').value);
}

export function checkSeed() {
  $('generate').disabled = !seedGiven();
}

export function generateMaze() {
  const size = sizeOf('generate-columns', 'generate-rows');
  if (!size)
    return;
  if (!seedGiven()) {
    $('generate-seed').focus();
    return;
  }
  const made = parts.engine.document.generate({
    algorithm: $('generate-algorithm').value, ...size, seed: $('generate-seed').value,
    openingsPercent: Number($('generate-openings').value),
    wallDensityPercent: Number($('generate-density').value),
  });
  if (!made.ok) {
    announce(() => wordMessage(made.wording));
    return;
  }
  state.mazeName = '';
  setMode('editor');
  // A new maze, and no word left from the last one.
  announce('');
  mapChanged();
}

// Random walls have a density, the perfect mazes their extra openings.
export function showGenerateFields() {
  const walls = $('generate-algorithm').value === 'walls';
  $('density-field').hidden = !walls;
  $('openings-field').hidden = walls;
}

function examples() {
  return parts.engine.examples();
}

export function fillExamples() {
  const select = $('example');
  const chosen = select.value;
  select.replaceChildren(...examples().map((example, i) => {
    const option = document.createElement('option');
    option.value = String(i);
    option.textContent = tr('ExampleTexts', example.title);
    return option;
  }));
  if (chosen)
    select.value = chosen;
  $('examples-panel').hidden = select.options.length === 0;
  showExampleText();
}

export function showExampleText() {
  const example = examples()[Number($('example').value)];
  const box = $('example-text');
  box.replaceChildren();
  if (!example)
    return;
  const title = document.createElement('h3');
  title.textContent = tr('ExampleTexts', example.title);
  const text = document.createElement('p');
  text.textContent = tr('ExampleTexts', example.text);
  const ends = document.createElement('p');
  const { start, destination } = example;
  ends.textContent = [arg(tr('FocusCell', 'start at column %1, row %2'), start.x, start.y),
                      arg(tr('FocusCell', 'destination at column %1, row %2'), destination.x,
                          destination.y)].join('; ');
  box.append(title, text, ends);
}

// Opens the chosen example with its suggested ends and search; the search
// runs when asked.
export function openExample() {
  const example = examples()[Number($('example').value)];
  if (!example)
    return;
  if (!openMaze(example.file, parts.engine.exampleBytes(example.file)))
    return;
  setSettings(example.settings);
  setEnd('start', example.start);
  setEnd('destination', example.destination);
  state.stage = 'walking';
  compose();
  announce(() => tr('ExampleTexts', example.title));
}

export function setSettings(settings) {
  Object.assign(state.settings, settings);
  const algorithm = $('algorithm');
  algorithm.value = state.settings.algorithm;
  if (algorithm.value !== state.settings.algorithm) {
    state.settings.algorithm = 'depth-first';
    algorithm.value = 'depth-first';
  }
  $('region').value = state.settings.region;
  // The boxes are unticked and greyed for the other searches, as the
  // desktop's are; the depth-first settings are kept for its return.
  const depthFirst = state.settings.algorithm === 'depth-first';
  $('distance-order').checked = depthFirst && state.settings.distanceOrder;
  $('loop-elimination').checked = depthFirst && state.settings.loopElimination;
  $('depth-first-settings').disabled = !depthFirst;
  parts.view.showRegion = state.settings.region === 'search';
  emit('settings', { ...state.settings });
}

export function readSettings() {
  // Greyed boxes show no setting: the kept ones stand.
  const kept = $('depth-first-settings').disabled;
  setSettings({
    algorithm: $('algorithm').value,
    region: $('region').value,
    distanceOrder: kept ? state.settings.distanceOrder : $('distance-order').checked,
    loopElimination: kept ? state.settings.loopElimination : $('loop-elimination').checked,
  });
  if (!state.walking)
    render();
}

// The texture settings: the nine textures of each kind as radio buttons
// with their pictures.
export function fillTextures() {
  const kinds = [['wall-textures', parts.art.walls, 'wallTexture', 'Wall'],
                 ['pathway-textures', parts.art.pathways, 'pathwayTexture', 'Pathway']];
  for (const [id, list, key] of kinds) {
    const box = $(id);
    list.forEach((canvas, i) => {
      const label = document.createElement('label');
      const input = document.createElement('input');
      input.type = 'radio';
      input.name = id;
      input.value = String(i + 1);
      input.checked = i + 1 === state[key];
      // The button is named by its number (the fieldset's legend says
      // which textures); its picture says nothing more.
      input.setAttribute('aria-label', String(i + 1));
      const image = document.createElement('img');
      image.src = canvas.toDataURL();
      image.alt = '';
      input.addEventListener('change', () => {
        state[key] = i + 1;
        stopWalk();
        compose();
        emit('textures');
      });
      label.append(input, image);
      box.append(label);
    });
  }
}
