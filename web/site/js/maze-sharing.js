// SPDX-License-Identifier: MIT
// Sharing on the page: the address follows the maze, its ends and the
// chosen search (share.js encodes them), the link can be copied, and an
// address opened shows its maze and runs its search. A maze too large for an
// address says so and points to the file instead.

import { setEnd } from './maze-actions.js';
import { openMaze, setSettings } from './maze-commands.js';
import { $, announce, compose, cells, isPathway, parts, state } from './maze-state.js';
import { promptForEnd, runSearch } from './maze-walking.js';
import { arg, tr } from './maze-words.js';
import { decodeShare, encodeShare, fileTextOf } from './share.js';

let timer = 0;
let written = '';

function shared() {
  const maze = parts.engine.document;
  return { columns: maze.columns(), rows: maze.rows(), cells: cells(), start: state.start,
           destination: state.destination, settings: state.settings };
}

// Writes the address a moment after the last change, so that a drag writes
// it once.
export function updateAddress() {
  clearTimeout(timer);
  timer = setTimeout(writeAddress, 150);
}

function writeAddress() {
  const encoded = encodeShare(shared());
  const note = $('share-note');
  if (encoded.hash) {
    written = encoded.hash;
    history.replaceState(null, '', encoded.hash);
    $('share-link').value = location.href;
    $('copy-link').disabled = false;
    note.textContent = '';
    return;
  }
  written = '';
  history.replaceState(null, '', location.pathname + location.search);
  $('share-link').value = '';
  $('copy-link').disabled = true;
  if (encoded.otherValues)
    note.textContent = tr("WebPage",
      "This maze has cells other than walls and pathways, which a link cannot hold. Save it as a file and send the file instead.");
  else
    note.textContent = arg(tr("WebPage",
      "This maze is too large for a link (%1 characters). Save it as a file and send the file instead."),
                           encoded.tooLarge);
}

export async function copyLink() {
  const link = $('share-link');
  link.select();
  try {
    await navigator.clipboard.writeText(link.value);
    announce(() => tr("WebPage", "The link is copied."));
  } catch {
    announce(() => tr("WebPage", "Select the link and copy it."));
  }
}

// Opens the maze of an address and runs its search when it names both ends.
export function openAddress(hash) {
  if (hash === written)
    return;
  let opened;
  try {
    opened = decodeShare(hash);
  } catch {
    announce(() => tr("WebPage", "The address holds no maze that can be read."));
    return;
  }
  if (!opened)
    return;
  const text = fileTextOf(opened.columns, opened.rows, opened.cells);
  if (!openMaze('', new TextEncoder().encode(text)))
    return;
  setSettings(opened.settings);
  const usable = (cell) => (cell && isPathway(cell) ? cell : null);
  setEnd('start', usable(opened.start));
  setEnd('destination', usable(opened.destination));
  if (state.start && state.destination) {
    runSearch();
  } else {
    state.stage = state.start ? 'destination' : 'start';
    compose();
    promptForEnd();
  }
}


