// SPDX-License-Identifier: MIT
// The page: loads the engine, the art and the words, wires the controls to
// the maze views, and hands the inspector, the comparison and the race the
// `page` object through which they read the maze and hear of its changes.

import { attachFileOpening } from './files.js';
import * as i18n from './i18n.js';
import { loadArt } from './maze-art.js';
import { editingActions, mapChanged, stepHistory, updateEditButtons } from './maze-actions.js';
import { checkSeed, fillExamples, fillTextures, generateMaze, newMaze, openExample, openMaze,
         prepareGenerate, readSettings, saveMaze, showExampleText, showGenerateFields }
  from './maze-commands.js';
import { attachEditing } from './maze-editing.js';
import { startEngine } from './maze-engine.js';
import { registerOffline } from './offline.js';
import { copyLink, openAddress, updateAddress } from './maze-sharing.js';
import { $, announce, cells, compose, describeMaze, emit, on, parts, pathwayTexture, render,
         rewordStatus, setMode, state, wallTexture } from './maze-state.js';
import { MazeView } from './maze-view.js';
import { drawWalkedLine, promptForEnd, runSearch, stopWalk } from './maze-walking.js';
import { tr } from './maze-words.js';

// What the other views read of the maze; see NOTES.md for the names.
const page = {
  get engine() { return parts.engine.client; },
  get art() { return parts.art; },
  maze() {
    const maze = parts.engine.document;
    return { columns: maze.columns(), rows: maze.rows(), cells: cells().slice() };
  },
  ends() { return { start: state.start, destination: state.destination }; },
  settings() { return { ...state.settings }; },
  // The chosen textures' canvases, {wall, pathway}; 'textures' tells of a change.
  textures() { return { wall: wallTexture(), pathway: pathwayTexture() }; },
  on,
  announce,
  tr,
  // Opens 'inspector', 'comparison' or 'race' with `options`, {settings,
  // step} for the inspector.
  open(view, options) {
    return openTool(`${view}-panel`, options);
  },
};

// The tool panels and the entry point each one's module gives.
const tools = {
  'inspector-panel': ['./inspector-view.js', 'openInspector'],
  'comparison-panel': ['./comparison.js', 'openComparison'],
  'race-panel': ['./race.js', 'openRace'],
};
// The Tools button that opens each panel.
const kOpeners = {
  'inspector-panel': 'open-inspector',
  'comparison-panel': 'open-comparison',
  'race-panel': 'open-race',
};
const openTools = new Map();
// The control each open panel was opened from, which has the focus again
// when the panel closes.
const openedFrom = new Map();

// Brings the panel's top to the top of the window, once its view is laid
// out: scrolled before, an empty panel would stop the scroll short.
// While the view fills itself in (a picture drawn once its search is
// recorded), the panel is brought up again as it grows, until the user
// scrolls or presses a key.
function showPanel(panel) {
  const up = () => panel.scrollIntoView({ block: 'start' });
  up();
  const until = performance.now() + 2000;
  const growing = new ResizeObserver(() => {
    if (performance.now() > until)
      stop();
    else
      up();
  });
  const stop = () => {
    growing.disconnect();
    for (const event of kUserScrolls)
      window.removeEventListener(event, stop, true);
  };
  for (const event of kUserScrolls)
    window.addEventListener(event, stop, true);
  growing.observe(panel);
}
const kUserScrolls = ['wheel', 'touchstart', 'keydown', 'mousedown'];

// Shows a tool's panel; its module's entry point is called the first time,
// with `options`, and later openings pass `options` to the view's show().
// The focus goes to the panel's heading, where the view's keys work.
async function openTool(id, options = undefined) {
  const panel = $(id);
  const from = document.activeElement;
  if (from && from !== document.body && !panel.contains(from))
    openedFrom.set(id, from);
  panel.hidden = false;
  panel.querySelector('h2').tabIndex = -1;
  panel.querySelector('h2').focus({ preventScroll: true });
  if (openTools.has(id)) {
    if (options)
      openTools.get(id)?.show?.(options.settings, options.step);
    showPanel(panel);
    return;
  }
  const [file, entry] = tools[id];
  const body = panel.querySelector('.tool-body');
  try {
    const module = await import(file);
    openTools.set(id, module[entry](body, page, options));
  } catch {
    body.textContent = tr("WebPage", "This view is not part of this copy of the page.");
  }
  showPanel(panel);
}

function closeTool(id) {
  // Forgotten first: a view's close() may say again that it closed.
  const handle = openTools.get(id);
  openTools.delete(id);
  const panel = $(id);
  const hadFocus = panel.contains(document.activeElement);
  panel.hidden = true;
  handle?.close?.();
  panel.querySelector('.tool-body').replaceChildren();
  // The focus goes back where the panel was opened from (the Tools
  // button, say), not to the page's start.
  const from = openedFrom.get(id);
  openedFrom.delete(id);
  if (hadFocus || document.activeElement === document.body)
    (from?.isConnected && from.offsetParent !== null ? from : $(kOpeners[id]))?.focus();
}

function fillLanguages() {
  $('language').replaceChildren(...i18n.languages.map(({ code, name }) => {
    const option = document.createElement('option');
    option.value = code;
    option.lang = code;
    option.textContent = name;
    return option;
  }));
  $('language').value = i18n.language();
}

// Words the page in the language chosen now.
function reword() {
  i18n.translateElements(document.body);
  for (const heading of document.querySelectorAll('.tool-head h2'))
    heading.textContent = heading.textContent.replace(/…$/, '');
  $('language').value = i18n.language();
  updateEditButtons();
  fillExamples();
  describeMaze();
  rewordStatus();
  updateAddress();
}

function enterMode(mode) {
  setMode(mode);
  stopWalk();
  if (mode === 'path')
    state.stage = state.start && !state.destination ? 'destination' : 'start';
  compose();
  if (mode === 'path')
    promptForEnd();
}

function wire() {
  attachEditing(parts.view, editingActions);
  // A file dropped anywhere on the page opens, rather than replacing the page.
  attachFileOpening($('open-file'), document.body, openMaze);
  // Choosing the mode again starts it again, as the desktop's Mode items do;
  // a radio button is clicked also when the arrow keys choose it.
  $('mode-path').addEventListener('click', () => enterMode('path'));
  $('mode-editor').addEventListener('click', () => enterMode('editor'));
  $('undo').addEventListener('click', () => stepHistory(true));
  $('redo').addEventListener('click', () => stepHistory(false));
  document.addEventListener('keydown', (event) => {
    if (!(event.ctrlKey || event.metaKey) || event.altKey || event.target.matches('input'))
      return;
    const key = event.key.toLowerCase();
    if (key === 'z' || key === 'y') {
      event.preventDefault();
      stepHistory(key === 'z' && !event.shiftKey);
    }
  });
  for (const id of ['run-search', 'run-search-2'])
    $(id).addEventListener('click', runSearch);
  $('new').addEventListener('click', newMaze);
  $('save').addEventListener('click', saveMaze);
  $('generate').addEventListener('click', generateMaze);
  $('generate-algorithm').addEventListener('change', showGenerateFields);
  $('generate-seed').addEventListener('input', checkSeed);
  $('generate-panel').addEventListener('toggle', () => {
    if ($('generate-panel').open)
      prepareGenerate();
  });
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
  $('language').addEventListener('change', () => i18n.setLanguage($('language').value));
  for (const id of Object.keys(tools)) {
    $(id).querySelector('.close-tool').addEventListener('click', () => closeTool(id));
    // A view closed from within (Escape) says so.
    $(id).addEventListener('orvanta-close', () => closeTool(id));
  }
  for (const [id, opener] of Object.entries(kOpeners))
    $(opener).addEventListener('click', () => openTool(id));
  for (const event of ['maze', 'ends', 'settings'])
    on(event, updateAddress);
  window.addEventListener('hashchange', () => openAddress(location.hash));
  // A new width lays the maze out again; the walk, if any, goes on at the
  // next search.
  let width = window.innerWidth;
  window.addEventListener('resize', () => {
    if (Math.abs(window.innerWidth - width) < 40 || state.walking)
      return;
    width = window.innerWidth;
    compose();
    if (state.path)
      drawWalkedLine();
    render();
  });
}

async function start() {
  [parts.engine, parts.art] = await Promise.all([startEngine(), loadArt(),
                                                 i18n.startLanguage()]);
  parts.view = new MazeView($('maze'), parts.art);
  fillLanguages();
  i18n.onLanguageChange((code) => {
    reword();
    emit('language', code);
  });
  fillTextures();
  wire();
  showGenerateFields();
  reword();
  mapChanged();
  if (location.hash)
    openAddress(location.hash);
  document.documentElement.dataset.ready = 'true';
  registerOffline();
}

start().catch((error) => {
  $('status').textContent = String(error?.message ?? error);
  throw error;
});
