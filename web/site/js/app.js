// SPDX-License-Identifier: MIT
// The page: the maze canvas and its controls. It holds the page's state
// (mode, start, destination, the chosen search and the walk), asks the
// engine to edit, load, save, generate and search, and hands the inspector,
// the comparison and the race the `page` object through which they read the
// maze and hear of its changes.

import { attachFileOpening, download, saveNameOf } from './files.js';
import { loadArt, texture } from './maze-art.js';
import { attachEditing } from './maze-editing.js';
import { startEngine } from './maze-engine.js';
import { MazeView } from './maze-view.js';
import { Walk } from './maze-walk.js';
import { loadWords, tr, wordElements, wordsModule } from './maze-words.js';
import { decodeShare, encodeShare, fileTextOf } from './share.js';

const $ = (id) => document.getElementById(id);

// The desktop's timer runs from 100 ms ("Min") to 1 ms ("Max").
const kSlowestInterval = 100;
// Ticks run at most this many at once when the page falls behind.
const kMostTicksAFrame = 1000;

const state = {
  mode: 'editor',
  // In the Maze mode: 'start' (the next click chooses the start),
  // 'destination' or 'walking'.
  stage: 'start',
  start: null,
  destination: null,
  settings: { algorithm: 'depth-first', region: 'search', distanceOrder: true,
              loopElimination: true },
  wallTexture: 1,
  pathwayTexture: 1,
  animationSpeed: 0,
  movementSpeed: 4,
  mazeName: '',
  path: null,
  walking: false,
};

const listeners = new Map();
function emit(event, ...values) {
  for (const listener of listeners.get(event) ?? [])
    listener(...values);
}

let engine;
let art;
let view;
const walk = new Walk();

function announce(text) {
  // A repeated message is announced again when the text is put anew.
  const status = $('status');
  status.textContent = '';
  requestAnimationFrame(() => { status.textContent = text; });
  status.dataset.message = text;
}

// --- The picture ---------------------------------------------------------------

function compose() {
  const document_ = engine.document;
  view.compose(document_.cells(), document_.columns(), document_.rows(), $('canvas-box'),
               texture(art.walls, state.wallTexture), texture(art.pathways, state.pathwayTexture));
  view.showRegion = state.settings.region === 'search';
  render();
  describeMaze();
}

function render(frames = null) {
  view.render({ start: state.start, destination: state.destination, frames });
}

// The picture's text alternative: the maze's size, its walls and its ends.
function describeMaze() {
  const document_ = engine.document;
  const cells = document_.cells();
  let walls = 0;
  for (const value of cells)
    walls += value === 1 ? 1 : 0;
  const parts = [tr('WebPage', 'A maze of %1 columns and %2 rows with %3 walls.',
                    document_.columns(), document_.rows(), walls)];
  if (state.start)
    parts.push(tr('FocusCell', 'start at column %1, row %2', state.start.x, state.start.y));
  if (state.destination)
    parts.push(tr('FocusCell', 'destination at column %1, row %2', state.destination.x,
                  state.destination.y));
  if (state.path && !state.walking)
    parts.push(resultText(state.path));
  const text = parts.join(' ');
  $('maze-text').textContent = text;
  $('maze').setAttribute('aria-label', tr('TPagrindineForm', 'Maze'));
  $('maze').dataset.walls = String(walls);
}

function cellValue(cell) {
  const document_ = engine.document;
  return document_.cells()[cell.y * document_.columns() + cell.x];
}

function isPathway(cell) {
  const document_ = engine.document;
  return cell.x >= 0 && cell.y >= 0 && cell.x < document_.columns() &&
         cell.y < document_.rows() && cellValue(cell) === 0;
}

// --- The walk ------------------------------------------------------------------

let walkFrame = 0;
let lastTick = 0;
let owedTime = 0;

function stopWalk() {
  state.walking = false;
  cancelAnimationFrame(walkFrame);
  $('maze').dataset.walk = 'stopped';
}

function tickInterval() {
  return kSlowestInterval - state.animationSpeed;
}

// One tick as the desktop's timer runs it: the frames where the walk has
// them, then the step and the turn; the line once the sprite has arrived.
function walkTick() {
  const frames = walk.frames(art);
  const arrived = walk.tick(state.movementSpeed);
  if (arrived && !view.picture.lineDrawn) {
    view.picture.drawPathLine(state.path.path);
    $('maze').dataset.walk = 'arrived';
    describeMaze();
  }
  return frames;
}

function walkLoop(now) {
  if (!state.walking)
    return;
  owedTime += now - lastTick;
  lastTick = now;
  let frames = null;
  for (let ticks = 0; owedTime >= tickInterval() && ticks < kMostTicksAFrame; ++ticks) {
    owedTime -= tickInterval();
    frames = walkTick();
  }
  owedTime = Math.min(owedTime, tickInterval() * kMostTicksAFrame);
  if (frames)
    render(frames);
  walkFrame = requestAnimationFrame(walkLoop);
}

function startWalk(result) {
  stopWalk();
  walk.prepare(result.path, state.destination, state.movementSpeed);
  state.walking = true;
  $('maze').dataset.walk = 'walking';
  // The first tick comes at once, as the desktop's first comes one interval
  // after the search's message closes.
  owedTime = tickInterval();
  lastTick = performance.now();
  render(walkTick());
  walkFrame = requestAnimationFrame(walkLoop);
}

// --- The search ------------------------------------------------------------------

function resultText(result) {
  return result.found
    ? tr('ProgramMessages', 'The path length to the destination = %1', result.path.length - 1)
    : tr('ProgramMessages', 'The path to the destination does not exist.');
}

let searchNumber = 0;

async function runSearch() {
  if (!state.start || !state.destination) {
    setMode('path');
    promptForEnd();
    return;
  }
  const number = ++searchNumber;
  const document_ = engine.document;
  stopWalk();
  compose();
  $('maze').dataset.walk = 'searching';
  let result;
  try {
    result = await engine.search(document_.cells(), document_.columns(), document_.rows(),
                                 state.start, state.destination, { ...state.settings });
  } catch (error) {
    announce(String(error?.message ?? error));
    $('maze').dataset.walk = 'stopped';
    return;
  }
  if (number !== searchNumber)
    return;
  state.path = result;
  state.stage = 'walking';
  announce(resultText(result));
  startWalk(result);
  emit('searched', result);
}

function promptForEnd() {
  if (state.stage === 'destination')
    announce(tr('ProgramMessages', 'Please choose the final destination.'));
  else
    announce(tr('ProgramMessages', 'Please choose the starting position.'));
}

// --- Modes, ends and the map ------------------------------------------------------------

function setMode(mode) {
  state.mode = mode;
  $(mode === 'path' ? 'mode-path' : 'mode-editor').checked = true;
  $('maze').classList.toggle('choosing', mode === 'path');
}

function setEnd(which, cell) {
  state[which] = cell;
  emit('ends', { start: state.start, destination: state.destination });
  updateAddress();
}

// Ends that are no longer pathways after the map changed are dropped.
function mapChanged() {
  stopWalk();
  state.path = null;
  for (const which of ['start', 'destination'])
    if (state[which] && !isPathway(state[which]))
      setEnd(which, null);
  if (state.stage === 'walking')
    state.stage = state.start ? 'destination' : 'start';
  const document_ = engine.document;
  view.focus.x = Math.min(view.focus.x, document_.columns() - 1);
  view.focus.y = Math.min(view.focus.y, document_.rows() - 1);
  compose();
  updateEditButtons();
  updateAddress();
  emit('maze');
}

function stepCaption(redo, kind) {
  const captions = {
    Stroke: ['Undo stroke', 'Redo stroke'],
    New: ['Undo New', 'Redo New'],
    Open: ['Undo Open', 'Redo Open'],
    Generate: ['Undo Generate', 'Redo Generate'],
  };
  const pair = captions[kind] ?? ['Undo', 'Redo'];
  return tr('TPagrindineForm', pair[redo ? 1 : 0]);
}

function updateEditButtons() {
  const document_ = engine.document;
  $('undo').disabled = !document_.canUndo();
  $('redo').disabled = !document_.canRedo();
  $('undo').textContent = stepCaption(false, document_.undoKind?.());
  $('redo').textContent = stepCaption(true, document_.redoKind?.());
}

function stepHistory(undo) {
  const document_ = engine.document;
  if (undo ? !document_.canUndo() : !document_.canRedo())
    return;
  if (undo)
    document_.undo();
  else
    document_.redo();
  setMode('editor');
  mapChanged();
}

// The press in the Maze mode: the start first, then the destination, which
// runs the search; a press during the walk chooses a new start.
function press(cell) {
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

function toggleWall(cell) {
  engine.document.strokeBegin(cell.x, cell.y);
  engine.document.strokeEnd();
  mapChanged();
  describeFocus(view.focus);
}

// S and D on the keyboard: that end on the focus cell; with both ends the
// search runs.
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
  describeFocus(view.focus);
}

function describeFocus(focus) {
  if (!focus) {
    $('focus-cell').textContent = '';
    render(state.walking ? null : null);
    return;
  }
  const { x, y } = focus;
  const isStart = state.start && state.start.x === x && state.start.y === y;
  const isDestination = state.destination && state.destination.x === x &&
                        state.destination.y === y;
  let source = cellValue(focus) === 1 ? 'wall at column %1, row %2' : 'pathway at column %1, row %2';
  if (isStart && isDestination)
    source = 'start and destination at column %1, row %2';
  else if (isStart)
    source = 'start at column %1, row %2';
  else if (isDestination)
    source = 'destination at column %1, row %2';
  $('focus-cell').textContent = tr('FocusCell', source, x, y);
  if (!state.walking)
    render();
}

const editingActions = {
  mode: () => state.mode,
  strokeBegin(cell) {
    stopWalk();
    for (const changed of engine.document.strokeBegin(cell.x, cell.y) ?? [])
      redrawCell(changed);
    render();
  },
  strokePaint(cell) {
    const changed = engine.document.strokePaint(cell.x, cell.y) ?? [];
    for (const one of changed)
      redrawCell(one);
    if (changed.length > 0)
      render();
  },
  strokeEnd() {
    engine.document.strokeEnd();
    mapChanged();
  },
  press,
  endAt(cell) {
    for (const which of ['start', 'destination'])
      if (state[which] && state[which].x === cell.x && state[which].y === cell.y)
        return which;
    return null;
  },
  moveEnd(which, cell) {
    if (!isPathway(cell))
      return false;
    stopWalk();
    state.path = null;
    setEnd(which, cell);
    render();
    return true;
  },
  movedEnd() {
    if (state.start && state.destination)
      runSearch();
    else
      compose();
  },
  toggleWall,
  placeEnd,
  focusMoved: describeFocus,
};

function redrawCell(changed) {
  view.picture.redrawCell(changed.x, changed.y, changed.value,
                          texture(art.walls, state.wallTexture),
                          texture(art.pathways, state.pathwayTexture));
}

// --- File, Generate, Examples ------------------------------------------------------

function newMaze() {
  const columns = Number($('new-columns').value);
  const rows = Number($('new-rows').value);
  if (!(columns >= 1 && rows >= 1 && columns <= 4096 && rows <= 4096)) {
    announce(tr('WebPage', 'A maze has 1 to 4096 columns and 1 to 4096 rows.'));
    return;
  }
  engine.document.newMaze(columns, rows);
  state.mazeName = '';
  setMode('editor');
  mapChanged();
}

function openMaze(name, bytes) {
  const text = new TextDecoder('latin1').decode(bytes);
  const result = engine.document.load(text);
  if (!result.ok) {
    announce(result.messages.join(' '));
    return false;
  }
  state.mazeName = name;
  setMode('path');
  state.stage = 'start';
  mapChanged();
  if (result.messages.length > 0)
    announce(result.messages.join(' '));
  else
    promptForEnd();
  return true;
}

function saveMaze() {
  download(saveNameOf(state.mazeName), engine.document.save());
}

function generateMaze() {
  const algorithm = $('generate-algorithm').value;
  const params = {
    columns: Number($('generate-columns').value),
    rows: Number($('generate-rows').value),
    openingsPercent: Number($('generate-openings').value),
    wallDensityPercent: Number($('generate-density').value),
  };
  try {
    engine.document.generate(algorithm, params, Number($('generate-seed').value));
  } catch (error) {
    announce(String(error?.message ?? error));
    return;
  }
  state.mazeName = '';
  $('generate-seed').value = String(Math.floor(Math.random() * 1e9));
  setMode('editor');
  mapChanged();
}

function showGenerateFields() {
  const walls = $('generate-algorithm').value === 'walls';
  $('density-field').hidden = !walls;
  $('openings-field').hidden = walls;
}

function examples() {
  return engine.examples?.() ?? [];
}

function fillExamples() {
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

function showExampleText() {
  const example = examples()[Number($('example').value)];
  const box = $('example-text');
  box.replaceChildren();
  if (!example)
    return;
  const title = document.createElement('h3');
  title.textContent = tr('ExampleTexts', example.title);
  const text = document.createElement('p');
  text.textContent = tr('ExampleTexts', example.text);
  box.append(title, text);
}

async function openExample() {
  const example = examples()[Number($('example').value)];
  if (!example)
    return;
  const bytes = await engine.exampleFile(example);
  if (!openMaze(tr('ExampleTexts', example.title), bytes))
    return;
  setSettings(example.settings);
  setEnd('start', example.start);
  setEnd('destination', example.destination);
  state.stage = 'walking';
  compose();
  announce(tr('ExampleTexts', example.title));
}

// --- Settings --------------------------------------------------------------------

function setSettings(settings) {
  Object.assign(state.settings, settings);
  $('algorithm').value = state.settings.algorithm;
  if ($('algorithm').value !== state.settings.algorithm) {
    state.settings.algorithm = 'depth-first';
    $('algorithm').value = 'depth-first';
  }
  $('region').value = state.settings.region;
  $('distance-order').checked = state.settings.distanceOrder;
  $('loop-elimination').checked = state.settings.loopElimination;
  $('depth-first-settings').disabled = state.settings.algorithm !== 'depth-first';
  view.showRegion = state.settings.region === 'search';
  emit('settings', { ...state.settings });
  updateAddress();
}

function readSettings() {
  setSettings({
    algorithm: $('algorithm').value,
    region: $('region').value,
    distanceOrder: $('distance-order').checked,
    loopElimination: $('loop-elimination').checked,
  });
  if (!state.walking)
    render();
}

function fillTextures() {
  for (const [id, list, key] of [['wall-textures', art.walls, 'wallTexture'],
                                 ['pathway-textures', art.pathways, 'pathwayTexture']]) {
    const box = $(id);
    list.forEach((canvas, i) => {
      const label = document.createElement('label');
      const input = document.createElement('input');
      input.type = 'radio';
      input.name = id;
      input.value = String(i + 1);
      input.checked = i === 0;
      const image = document.createElement('img');
      image.src = canvas.toDataURL();
      image.alt = String(i + 1);
      input.addEventListener('change', () => {
        state[key] = i + 1;
        stopWalk();
        compose();
      });
      label.append(input, image);
      box.append(label);
    });
  }
}

// --- Sharing ---------------------------------------------------------------------------

function shareState() {
  const document_ = engine.document;
  return { columns: document_.columns(), rows: document_.rows(), cells: document_.cells(),
           start: state.start, destination: state.destination, settings: state.settings };
}

let addressTimer = 0;
let sharedHash = '';

// Keeps the address in step with the maze, a moment after the last change.
function updateAddress() {
  clearTimeout(addressTimer);
  addressTimer = setTimeout(() => {
    const shared = encodeShare(shareState());
    const note = $('share-note');
    if (shared.hash) {
      sharedHash = shared.hash;
      history.replaceState(null, '', shared.hash);
      $('share-link').value = location.href;
      $('copy-link').disabled = false;
      note.textContent = '';
    } else {
      sharedHash = '';
      history.replaceState(null, '', location.pathname + location.search);
      $('share-link').value = '';
      $('copy-link').disabled = true;
      note.textContent = shared.otherValues
        ? tr('WebPage', 'This maze has cells other than walls and pathways, which a link cannot hold. Save it as a file and send the file instead.')
        : tr('WebPage', 'This maze is too large for a link (%1 characters). Save it as a file and send the file instead.', shared.tooLarge);
    }
  }, 150);
}

async function copyLink() {
  const link = $('share-link');
  link.select();
  try {
    await navigator.clipboard.writeText(link.value);
    announce(tr('WebPage', 'The link is copied.'));
  } catch {
    announce(tr('WebPage', 'Select the link and copy it.'));
  }
}

function openShared(hash) {
  let shared;
  try {
    shared = decodeShare(hash);
  } catch {
    announce(tr('WebPage', 'The address holds no maze that can be read.'));
    return;
  }
  if (!shared)
    return;
  const text = fileTextOf(shared.columns, shared.rows, shared.cells);
  if (!openMaze('', new TextEncoder().encode(text)))
    return;
  setSettings(shared.settings);
  const usable = (cell) => cell && isPathway(cell) ? cell : null;
  setEnd('start', usable(shared.start));
  setEnd('destination', usable(shared.destination));
  if (state.start && state.destination) {
    runSearch();
  } else {
    state.stage = state.start ? 'destination' : 'start';
    compose();
    promptForEnd();
  }
}

// --- Language and tools ------------------------------------------------------------------

function fillLanguages() {
  const words = wordsModule();
  const select = $('language');
  select.replaceChildren(...words.languages.map(({ code, name }) => {
    const option = document.createElement('option');
    option.value = code;
    option.textContent = name;
    return option;
  }));
  select.value = words.language();
}

function reword() {
  document.documentElement.lang = wordsModule().language();
  wordElements(document);
  for (const heading of document.querySelectorAll('.tool-head h2'))
    heading.textContent = heading.textContent.replace(/…$/, '');
  updateEditButtons();
  fillExamples();
  describeMaze();
  updateAddress();
}

async function chooseLanguage(code) {
  await wordsModule().setLanguage(code);
  try {
    localStorage.setItem('orvanta-language', code);
  } catch {
    // A page without storage asks the browser's language each time.
  }
  reword();
  emit('language', code);
}

// The object through which the inspector, comparison and race read the maze.
const page = {
  get engine() { return engine; },
  get art() { return art; },
  maze() {
    const document_ = engine.document;
    return { columns: document_.columns(), rows: document_.rows(), cells: document_.cells() };
  },
  ends() { return { start: state.start, destination: state.destination }; },
  settings() { return { ...state.settings }; },
  on(event, listener) {
    if (!listeners.has(event))
      listeners.set(event, []);
    listeners.get(event).push(listener);
  },
  announce,
  tr,
};

const tools = {
  'inspector-panel': ['./inspector-view.js', 'openInspector'],
  'comparison-panel': ['./comparison.js', 'openComparison'],
  'race-panel': ['./race.js', 'openRace'],
};
const openTools = new Map();

async function openTool(id) {
  const panel = $(id);
  panel.hidden = false;
  panel.scrollIntoView({ block: 'start', behavior: 'smooth' });
  if (openTools.has(id))
    return;
  const [file, entry] = tools[id];
  try {
    const module = await import(file);
    openTools.set(id, module[entry](panel.querySelector('.tool-body'), page));
  } catch (error) {
    panel.querySelector('.tool-body').textContent =
      tr('WebPage', 'This view is not part of this copy of the page.');
    console.warn(error);
  }
  panel.querySelector('h2').focus?.();
}

function closeTool(id) {
  const panel = $(id);
  panel.hidden = true;
  openTools.get(id)?.close?.();
  openTools.delete(id);
  panel.querySelector('.tool-body').replaceChildren();
}

// --- Start ---------------------------------------------------------------------------------

function wire() {
  attachEditing(view, editingActions);
  attachFileOpening($('open-file'), document.body, (name, bytes) => openMaze(name, bytes));
  $('mode-path').addEventListener('change', () => {
    setMode('path');
    stopWalk();
    state.stage = state.start && !state.destination ? 'destination' : 'start';
    compose();
    promptForEnd();
  });
  $('mode-editor').addEventListener('change', () => {
    setMode('editor');
    stopWalk();
    compose();
  });
  $('undo').addEventListener('click', () => stepHistory(true));
  $('redo').addEventListener('click', () => stepHistory(false));
  document.addEventListener('keydown', (event) => {
    if (!(event.ctrlKey || event.metaKey) || event.target.matches('input[type=text], input[type=number]'))
      return;
    const key = event.key.toLowerCase();
    if (key === 'z' || key === 'y') {
      event.preventDefault();
      stepHistory(key === 'z' && !event.shiftKey);
    }
  });
  $('run-search').addEventListener('click', runSearch);
  $('run-search-2').addEventListener('click', runSearch);
  $('new').addEventListener('click', newMaze);
  $('save').addEventListener('click', saveMaze);
  $('generate').addEventListener('click', generateMaze);
  $('generate-algorithm').addEventListener('change', showGenerateFields);
  $('example').addEventListener('change', showExampleText);
  $('open-example').addEventListener('click', openExample);
  for (const id of ['algorithm', 'region', 'distance-order', 'loop-elimination'])
    $(id).addEventListener('change', readSettings);
  $('animation-speed').addEventListener('input', () => {
    state.animationSpeed = Number($('animation-speed').value);
  });
  $('movement-speed').addEventListener('input', () => {
    state.movementSpeed = Number($('movement-speed').value);
  });
  $('copy-link').addEventListener('click', copyLink);
  $('language').addEventListener('change', () => chooseLanguage($('language').value));
  for (const id of Object.keys(tools))
    $(id).querySelector('.close-tool').addEventListener('click', () => closeTool(id));
  $('open-inspector').addEventListener('click', () => openTool('inspector-panel'));
  $('open-comparison').addEventListener('click', () => openTool('comparison-panel'));
  $('open-race').addEventListener('click', () => openTool('race-panel'));
  window.addEventListener('hashchange', () => {
    if (location.hash !== sharedHash)
      openShared(location.hash);
  });
  let width = window.innerWidth;
  window.addEventListener('resize', () => {
    if (Math.abs(window.innerWidth - width) < 40)
      return;
    width = window.innerWidth;
    if (!state.walking) {
      compose();
      if (state.path)
        view.picture.drawPathLine(state.path.path);
      render();
    }
  });
}

function startLanguage() {
  const words = wordsModule();
  let stored = null;
  try {
    stored = localStorage.getItem('orvanta-language');
  } catch {
    stored = null;
  }
  const codes = words.languages.map(({ code }) => code);
  const asked = [stored, ...(navigator.languages ?? [navigator.language])]
    .filter(Boolean)
    .map((code) => code.slice(0, 2).toLowerCase())
    .find((code) => codes.includes(code));
  return asked ?? 'en';
}

async function start() {
  await loadWords();
  [engine, art] = await Promise.all([startEngine(), loadArt()]);
  view = new MazeView($('maze'), art);
  fillLanguages();
  await wordsModule().setLanguage(startLanguage());
  $('language').value = wordsModule().language();
  fillTextures();
  wire();
  showGenerateFields();
  reword();
  compose();
  updateEditButtons();
  if (location.hash)
    openShared(location.hash);
  document.body.dataset.ready = 'true';
}

start().catch((error) => {
  console.error(error);
  $('status').textContent = String(error?.message ?? error);
});
