// SPDX-License-Identifier: MIT
// The page's maze: drawing and undoing walls with the pointer and the keys,
// opening a maze file and saving it in the desktop writer's bytes, every
// search in both regions walked to its end with the command line's result,
// a shared link that opens the same maze and search, and the page in German.

import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { existsSync, mkdtempSync, readFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { desktop, newPage, pageTest, phone } from './harness.js';

// The pages are watched, not intercepted: with interception on, a file that
// both the page and the engine's worker load is now and then never answered
// and the page never gets ready. Requests elsewhere still fail the test.
const kWatched = { intercept: false };

const repository = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');

// The native command line, whose writer is the desktop's File > Save.
function nativeCli() {
  const candidates = [process.env.ORVANTA_CLI, path.join(repository, 'build/bin/orvanta-cli')];
  const found = candidates.find((candidate) => candidate && existsSync(candidate));
  assert.ok(found, 'the native orvanta-cli is built (build/bin/orvanta-cli or ORVANTA_CLI)');
  return found;
}

function cli(...args) {
  return execFileSync(nativeCli(), args, { encoding: 'utf8' });
}

// The centre of cell (x, y) of the maze canvas, in the page's pixels.
async function cellPoint(page, x, y) {
  const canvas = await page.$('#maze');
  const box = await canvas.boundingBox();
  const columns = Number(await page.$eval('#maze', (e) => e.dataset.columns));
  const rows = Number(await page.$eval('#maze', (e) => e.dataset.rows));
  return [box.x + ((x + 0.5) * box.width) / columns, box.y + ((y + 0.5) * box.height) / rows];
}

const canvasData = (page, key) => page.$eval('#maze', (e, k) => e.dataset[k], key);
const statusText = (page) => page.$eval('#status', (e) => e.dataset.message ?? '');

// Waits until the walk is in one of `walks`: the search has run once it
// walks.
async function waitForWalk(page, walks = ['arrived']) {
  await page.waitForFunction((w) => w.includes(document.querySelector('#maze').dataset.walk),
                             { timeout: 60000 }, walks);
}

// The fastest walk the program settings allow, so that a test waits little.
async function fastestWalk(page) {
  await page.$eval('#animation-speed', (e) => {
    e.value = '99';
    e.dispatchEvent(new Event('input'));
  });
  await page.$eval('#movement-speed', (e) => {
    e.value = '10';
    e.dispatchEvent(new Event('input'));
  });
}

// A maze file made by the native writer, opened through the page's file
// picker.
async function openNativeMaze(page, ...generateArgs) {
  const folder = mkdtempSync(path.join(tmpdir(), 'orvanta-page-'));
  const file = path.join(folder, 'native.txt');
  cli('generate', ...generateArgs, file);
  const input = await page.$('#open-file');
  await input.uploadFile(file);
  await page.waitForFunction(() => document.querySelector('#maze').dataset.walls !== '0');
  return file;
}

pageTest('walls are drawn by dragging and undone and redone', async ({ page, open, shot, viewport }) => {
  await open();
  assert.equal(await canvasData(page, 'walls'), '0', 'the page starts with an empty maze');
  await page.mouse.move(...await cellPoint(page, 3, 0));
  await page.mouse.down();
  for (let y = 1; y <= 5; ++y)
    await page.mouse.move(...await cellPoint(page, 3, y));
  await page.mouse.up();
  assert.equal(await canvasData(page, 'walls'), '6', 'the stroke walls every cell it crossed');
  assert.equal(await page.$eval('#undo', (e) => e.textContent), 'Undo stroke');
  await shot('drawn');
  await page.click('#undo');
  assert.equal(await canvasData(page, 'walls'), '0');
  await page.click('#redo');
  assert.equal(await canvasData(page, 'walls'), '6');
  // A press on a wall starts a stroke that erases.
  await page.mouse.click(...await cellPoint(page, 3, 2));
  assert.equal(await canvasData(page, 'walls'), '5');
  // A finger draws as the mouse does.
  if (viewport.hasTouch) {
    await page.touchscreen.touchStart(...await cellPoint(page, 6, 1));
    for (let x = 7; x <= 9; ++x)
      await page.touchscreen.touchMove(...await cellPoint(page, x, 1));
    await page.touchscreen.touchEnd();
    assert.equal(await canvasData(page, 'walls'), '9', 'a touch stroke walls its cells');
  }
}, { viewports: [phone, desktop], ...kWatched });

pageTest('the keyboard draws walls and places the ends', async ({ page, open, shot }) => {
  await open();
  await fastestWalk(page);
  await page.focus('#maze');
  // The first key shows the focus cell; the next ones act.
  await page.keyboard.press('ArrowRight');
  await page.keyboard.press('ArrowRight');
  await page.keyboard.press(' ');
  assert.equal(await canvasData(page, 'walls'), '1');
  assert.match(await page.$eval('#focus-cell', (e) => e.textContent), /wall at column 1, row 0/);
  await page.keyboard.press('ArrowDown');
  await page.keyboard.press('s');
  for (let i = 0; i < 3; ++i)
    await page.keyboard.press('ArrowRight');
  await page.keyboard.press('d');
  await waitForWalk(page);
  assert.equal(await canvasData(page, 'start'), '1,1');
  assert.equal(await canvasData(page, 'destination'), '4,1');
  assert.equal(await statusText(page), 'The path length to the destination = 3');
  await shot('walked');
  // The creature dragged two cells down: the search runs again from there.
  await page.mouse.move(...await cellPoint(page, 1, 1));
  await page.mouse.down();
  await page.mouse.move(...await cellPoint(page, 1, 2));
  await page.mouse.move(...await cellPoint(page, 1, 3));
  await page.mouse.up();
  await waitForWalk(page);
  assert.equal(await canvasData(page, 'start'), '1,3');
  assert.equal(await statusText(page), 'The path length to the destination = 5');
}, kWatched);

pageTest('a maze file opens and saves in the desktop writer\'s bytes', async ({ page, open }) => {
  await open();
  const file = await openNativeMaze(page, '--algorithm', 'prim', '--size', '25x17', '--seed',
                                    '7');
  assert.equal(await canvasData(page, 'columns'), '25');
  // The download's bytes, taken as the page hands them to the browser.
  await page.evaluate(() => {
    const make = URL.createObjectURL;
    URL.createObjectURL = (blob) => {
      window.savedBlob = blob;
      return make(blob);
    };
  });
  await page.click('#save');
  const saved = await page.evaluate(async () => [...new Uint8Array(
    await window.savedBlob.arrayBuffer())]);
  assert.deepEqual(Buffer.from(saved), readFileSync(file), 'the same bytes as File > Save');
}, kWatched);

// Every search in both regions, from the top left to the far corner of
// the region or the maze: the page's message is the command line's.
pageTest('every search walks its path to the end', async ({ page, open }) => {
  await open();
  await fastestWalk(page);
  const file = await openNativeMaze(page, '--algorithm', 'backtracker', '--size', '25x17',
                                    '--seed', '3', '--openings', '20');
  const searches = await page.$$eval('#algorithm option', (all) => all.map((o) => o.value));
  assert.equal(searches.length, 7);
  for (const region of ['search', 'whole']) {
    const destination = region === 'search' ? [20, 12] : [24, 16];
    for (const algorithm of searches) {
      await page.select('#algorithm', algorithm);
      await page.select('#region', region);
      await page.evaluate(() => document.querySelector('#maze').dataset.walk = '');
      await page.mouse.click(...await cellPoint(page, 0, 0));
      await page.mouse.click(...await cellPoint(page, ...destination));
      await waitForWalk(page);
      const expected = cli('solve', file, '--from', '0,0', '--to', destination.join(','),
                           '--algorithm', algorithm, '--region', region).split('\n')[0];
      assert.equal(await statusText(page), expected, `${algorithm} in the ${region} region`);
    }
  }
}, kWatched);

pageTest('a shared link opens the same maze and search', async ({ page, open, shot }) => {
  await open();
  await fastestWalk(page);
  await openNativeMaze(page, '--algorithm', 'division', '--size', '30x20', '--seed', '11');
  await page.select('#algorithm', 'greedy-best-first');
  await page.select('#region', 'whole');
  await page.mouse.click(...await cellPoint(page, 0, 0));
  await page.mouse.click(...await cellPoint(page, 28, 18));
  await waitForWalk(page);
  const message = await statusText(page);
  const walls = await canvasData(page, 'walls');
  await page.waitForFunction(() => document.querySelector('#share-link').value.includes('#maze='));
  const link = await page.$eval('#share-link', (e) => e.value);
  assert.ok(link.length < 8000, 'the link is short enough to send');

  const other = await newPage(phone, { label: 'shared link', ...kWatched });
  try {
    await other.open(link.slice(link.indexOf('/', 'http://'.length)));
    // At the program's own speed: the search has run once the creature walks.
    await waitForWalk(other.page, ['walking', 'arrived']);
    assert.equal(await canvasData(other.page, 'walls'), walls);
    assert.equal(await canvasData(other.page, 'start'), '0,0');
    assert.equal(await canvasData(other.page, 'destination'), '28,18');
    assert.equal(await other.page.$eval('#algorithm', (e) => e.value), 'greedy-best-first');
    assert.equal(await other.page.$eval('#region', (e) => e.value), 'whole');
    assert.equal(await statusText(other.page), message);
    await other.shot('opened');
    assert.deepEqual(other.problems(), []);
  } finally {
    await other.context.close();
  }
  await shot('sharing');
}, kWatched);

pageTest('a maze too large for a link says so', async ({ page, open }) => {
  await open();
  await page.click('#generate-panel summary');
  // Opening the panel offers the maze's size (its toggle event comes a task later).
  await page.evaluate(() => new Promise((resolve) => setTimeout(resolve, 50)));
  await page.select('#generate-algorithm', 'walls');
  for (const [id, value] of [['#generate-columns', '400'], ['#generate-rows', '400']]) {
    await page.$eval(id, (e, v) => { e.value = v; }, value);
  }
  await page.click('#generate');
  await page.waitForFunction(() => document.querySelector('#share-note').textContent !== '');
  assert.match(await page.$eval('#share-note', (e) => e.textContent), /too large for a link/);
  assert.equal(await page.$eval('#copy-link', (e) => e.disabled), true);
}, kWatched);

pageTest('the page speaks German', async ({ page, open, shot }) => {
  await open();
  await fastestWalk(page);
  await page.click('#mode-path');
  await page.mouse.click(...await cellPoint(page, 0, 0));
  await page.mouse.click(...await cellPoint(page, 5, 3));
  await waitForWalk(page);
  assert.match(await statusText(page), /^The path length to the destination = \d+$/);
  await page.select('#language', 'de');
  await page.waitForFunction(() => document.documentElement.lang === 'de');
  // The last message is worded again, and so is every control.
  assert.match(await statusText(page), /^Die Weglänge bis zum Ziel = \d+$/);
  assert.equal(await page.$eval('#new', (e) => e.textContent), 'Neu');
  assert.equal(await page.$eval('#mode-editor + span', (e) => e.textContent), 'Karteneditor');
  await page.click('#mode-path');
  assert.equal(await statusText(page), 'Bitte die Startposition wählen.');
  await page.click('#examples-panel summary');
  await shot('deutsch');
  assert.deepEqual(await page.evaluate(async () => (await import('/js/i18n.js')).missingTexts()),
                   [], 'every text the page showed has its German translation');
}, { viewports: [phone, desktop], ...kWatched });

// The second example with its suggested ends and search: the walk ends with
// the command line's result for the same example.
pageTest('an example opens with its text, ends and search', async ({ page, open }) => {
  await open();
  await fastestWalk(page);
  await page.click('#examples-panel summary');
  await page.select('#example', '1');
  await page.click('#open-example');
  const [file, start, destination] = await page.evaluate(() => {
    const example = document.querySelector('#example').selectedOptions[0];
    const canvas = document.querySelector('#maze');
    return [example.textContent, canvas.dataset.start, canvas.dataset.destination];
  });
  assert.equal(file, 'A pocket in the way');
  assert.match(await page.$eval('#example-text', (e) => e.textContent), /pocket opens toward/);
  const listed = cli('examples').split('\n');
  const args = listed[listed.indexOf('A pocket in the way') + 2].trim().split(/\s+/);
  assert.deepEqual([start, destination], [args[1], args[3]], 'the example\'s suggested ends');
  assert.equal(await page.$eval('#algorithm', (e) => e.value), args[5]);
  await page.click('#run-search');
  await waitForWalk(page);
  const mazeFile = listed[listed.indexOf('A pocket in the way') + 1].trim();
  assert.equal(await statusText(page), cli('solve', mazeFile, ...args).split('\n')[0]);
}, kWatched);
