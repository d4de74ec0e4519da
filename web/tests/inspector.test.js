// SPDX-License-Identifier: MIT
// The page's inspector, comparison and race: stepping back and forth
// through a search by keys and buttons with the step texts the command
// line's step facts and the desktop's inspector give, the comparison's rows
// against `orvanta-cli stats`, the race ranked by its rule, and each of
// them in German with no text left in English.

import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { existsSync, mkdtempSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { desktop, pageTest, phone } from './harness.js';
import { siteFolder } from './settings.js';

const repository = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
const siteHas = (file) => existsSync(path.join(siteFolder(), file));

function cli(...args) {
  const found = [process.env.ORVANTA_CLI, path.join(repository, 'build/bin/orvanta-cli')]
    .find((candidate) => candidate && existsSync(candidate));
  assert.ok(found, 'the native orvanta-cli is built (build/bin/orvanta-cli or ORVANTA_CLI)');
  return execFileSync(found, args, { encoding: 'utf8' });
}

// "....", "##.#", "...#": a dead end at (3,0) that the depth-first search
// backs out of (the desktop's inspector tests use it too).
function deadEndFile() {
  const file = path.join(mkdtempSync(path.join(tmpdir(), 'orvanta-inspector-')), 'dead-end.txt');
  writeFileSync(file, '4,3,\r\n0,0,0,0,\r\n1,1,0,1,\r\n0,0,0,1,\r\n');
  return file;
}

async function cellPoint(page, x, y) {
  const box = await (await page.$('#maze')).boundingBox();
  const columns = Number(await page.$eval('#maze', (e) => e.dataset.columns));
  const rows = Number(await page.$eval('#maze', (e) => e.dataset.rows));
  return [box.x + ((x + 0.5) * box.width) / columns, box.y + ((y + 0.5) * box.height) / rows];
}

// The dead-end maze opened, searched from (0,0) to (0,2) by the program's
// own search without distance ordering.
async function searchDeadEnd(page, file) {
  await (await page.$('#open-file')).uploadFile(file);
  await page.waitForFunction(() => document.querySelector('#maze').dataset.columns === '4');
  await page.$eval('#animation-speed', (e) => {
    e.value = '99';
    e.dispatchEvent(new Event('input'));
  });
  await page.$eval('#distance-order', (e) => {
    if (e.checked) e.click();
  });
  await page.mouse.click(...await cellPoint(page, 0, 0));
  await page.mouse.click(...await cellPoint(page, 0, 2));
  await page.waitForFunction(() => document.querySelector('#maze').dataset.destination === '0,2');
}

const text = (page, selector) => page.$eval(selector, (e) => e.textContent);
const stepText = (page) => text(page, '#inspector-panel .orv-step');

async function waitForStep(page, prefix) {
  try {
    await page.waitForFunction((p) => document.querySelector('#inspector-panel .orv-step')
      ?.textContent.startsWith(p), { timeout: 30000 }, prefix);
  } catch (error) {
    const shown = await page.$eval('#inspector-panel .orv-step', (e) => e.textContent).catch(() => 'none');
    throw new Error(`waited for "${prefix}", the step text is "${shown}"`);
  }
}

// The controls in `selector` that a screen reader would name with nothing.
async function unnamedControls(page, selector) {
  const tree = await page.accessibility.snapshot({ root: await page.$(selector), interestingOnly: false });
  const unnamed = [];
  const walk = (node) => {
    if (['button', 'combobox', 'checkbox', 'slider', 'img', 'grid', 'table'].includes(node.role) && !node.name?.trim())
      unnamed.push(node.role);
    (node.children ?? []).forEach(walk);
  };
  walk(tree);
  return unnamed;
}

// The texts the shown language lacks, looked up since the last call.
const missing = (page) => page.evaluate(async () => (await import('/js/i18n.js')).missingTexts());

if (siteHas('js/inspector-view.js') && siteHas('orvanta-engine.wasm')) {
  pageTest('the inspector steps back and forth through the search', async ({ page, open, shot }) => {
    await open();
    const file = deadEndFile();
    await searchDeadEnd(page, file);
    await page.click('#open-inspector');
    await waitForStep(page, 'Step 1 of 11: ');
    assert.equal(await stepText(page), 'Step 1 of 11: start at (0,0), the only cell on the stack');
    // Each step names the kind and cell the command line's facts give.
    const facts = cli('steps', file, '--from', '0,0', '--to', '0,2', '--no-distance-ordering',
                      '--format', 'json').trim().split('\n').map((line) => JSON.parse(line));
    assert.equal(facts.length, 11);
    // The keys work from the panel's heading, where the focus is once it opens.
    await page.focus('#inspector-heading');
    await page.keyboard.press('ArrowRight');
    await waitForStep(page, 'Step 2 of 11');
    const picture = await page.$('#inspector-panel canvas');
    await picture.focus();
    await page.click('#inspector-panel button[aria-label="Step forward"]');
    await waitForStep(page, 'Step 3 of 11');
    assert.equal(await stepText(page),
                 'Step 3 of 11: from (1,0) try right: push (2,0); no more directions to try at (1,0)');
    assert.equal(facts[2].kind, 'push');
    assert.deepEqual(facts[2].cell, [2, 0]);
    for (let i = 0; i < 3; ++i) await page.keyboard.press('ArrowRight');
    await page.keyboard.press('ArrowLeft');
    await waitForStep(page, 'Step 5 of 11');
    assert.equal(facts[4].kind, 'backtrack');
    assert.equal(await stepText(page), 'Step 5 of 11: nothing more to try at (3,0): back to (2,0)');
    assert.deepEqual(await page.$$eval('#inspector-panel .orv-list li', (all) =>
      all.slice(0, 3).map((e) => e.textContent)), ['2: (2,0)', '1: (1,0)', '0: (0,0)']);
    assert.equal(await page.$eval('#inspector-panel li[aria-current="step"]', (e) => e.textContent),
                 '  nothing more to try: back to the cell below');
    await shot('step-5');
    await page.keyboard.press('End');
    await waitForStep(page, 'Step 11 of 11');
    assert.match(await text(page, '#inspector-panel'), /The path is as short as it can be\./);
    await page.keyboard.press('Home');
    await waitForStep(page, 'Step 1 of 11');
    // Space plays, at the fastest of the desktop's speeds, to the end, where it stops.
    await page.select('#inspector-panel .orv-timeline select', '50');
    await picture.focus();
    await page.keyboard.press(' ');
    await waitForStep(page, 'Step 11 of 11');
    await page.waitForFunction(() => document.querySelector('#inspector-panel button[aria-label="Play"]'));
    await page.keyboard.press('Home');
    await waitForStep(page, 'Step 1 of 11');
    assert.deepEqual(await unnamedControls(page, '#inspector-panel'), []);
    // The step text is announced, and the picture has words for it.
    assert.equal(await page.$eval('#inspector-panel .orv-step', (e) => e.getAttribute('aria-live')),
                 'polite');
    assert.match(await page.$eval('#inspector-panel canvas', (e) => e.getAttribute('aria-label')),
                 /on the stack, numbered/);

    // Another search on the same ends, in its own words.
    await page.select('#inspector-panel select', 'a-star');
    await waitForStep(page, 'Step 1 of 9: add the start (0,0) to the open set');
    await page.keyboard.press('ArrowRight');
    await waitForStep(page, 'Step 2 of 9: take (0,0): g 0 + h 2 = f 2; add (1,0)');
    await shot('a-star');

    await page.select('#language', 'de');
    await waitForStep(page, 'Schritt 2 von 9: (0,0) nehmen');
    assert.deepEqual(await missing(page), []);
    await shot('german');
  }, { viewports: [phone, desktop] });

  pageTest('the comparison and the race on the same search', async ({ page, open, shot }) => {
    await open();
    const file = deadEndFile();
    await searchDeadEnd(page, file);
    const stats = cli('stats', file, '--from', '0,0', '--to', '0,2', '--algorithm', 'all')
      .trim().split('\n').slice(1).map((line) => line.split(','));

    await page.click('#open-comparison');
    await page.waitForFunction(() => document.querySelectorAll('#comparison-panel tbody tr').length === 10);
    const rows = await page.$$eval('#comparison-panel tbody tr', (all) =>
      all.map((row) => [...row.cells].map((cell) => cell.textContent)));
    // Found, lengths before and after, cells expanded and largest frontier, as stats counts them.
    rows.forEach((row, i) => {
      const s = stats[i];
      assert.deepEqual([row[4], row[5], row[6], row[8], row[9]], [s[3], s[4], s[5], s[12], s[14]], `row ${i + 1}`);
    });
    assert.equal(rows[2][0], 'current settings', 'distance ordering off, loop elimination on');
    await shot('comparison');
    // By keys alone: two rows down from the current settings is breadth-first, and Enter opens it.
    await page.focus('#comparison-panel table');
    await page.keyboard.press('ArrowDown');
    await page.keyboard.press('ArrowDown');
    await page.keyboard.press('Enter');
    await waitForStep(page, 'Step 1 of 10: add the start (0,0) to the queue');
    assert.equal(await page.$eval('#inspector-panel select', (e) => e.value), 'breadth-first');
    // The creature moved in the inspector by Ctrl+Right: the comparison runs on the new ends.
    await page.focus('#inspector-heading');
    await page.keyboard.down('Control');
    await page.keyboard.press('ArrowRight');
    await page.keyboard.up('Control');
    await waitForStep(page, 'Step 1 of ');
    await page.waitForFunction(() => document.querySelector('#comparison-panel .orv-text')
      ?.textContent === 'From (1,0) to (0,2) on the current maze.');

    await page.click('#open-race');
    await page.waitForFunction(() => document.querySelector('#race-panel button[aria-label="Last step"]')
      ?.disabled === false, { timeout: 30000 });
    await page.click('#race-panel button[aria-label="Last step"]');
    await page.waitForFunction(() => document.querySelectorAll('#race-panel tbody tr').length === 4);
    const ranked = await page.$$eval('#race-panel tbody tr', (all) =>
      all.map((row) => [...row.cells].map((cell) => cell.textContent)));
    // A found path first, then the shorter, then the fewer cells expanded.
    const key = (row) => [row[1] === 'yes' ? 0 : 1, Number(row[2]) || 0, Number(row[4])];
    const before = (a, b) => a.findIndex((value, i) => value !== b[i]) < 0 ||
      a[a.findIndex((value, i) => value !== b[i])] < b[a.findIndex((value, i) => value !== b[i])];
    for (let i = 1; i < ranked.length; ++i)
      assert.ok(before(key(ranked[i - 1]), key(ranked[i])), `${ranked[i - 1][0]} before ${ranked[i][0]}`);
    const expanded = Object.fromEntries(stats.slice(4, 7).map((s) => [s[10], s[12]]));
    assert.equal(ranked.find((row) => row[0].endsWith('Breadth-first'))[4], expanded['breadth-first']);
    assert.equal(ranked.find((row) => row[0].endsWith('A*'))[4], expanded['a-star']);
    assert.match(await text(page, '#race-panel'), /found a shortest path after/);
    assert.deepEqual(await unnamedControls(page, '#race-panel'), []);
    assert.deepEqual(await unnamedControls(page, '#comparison-panel'), []);
    await shot('race');
    // Enter on a pane's picture opens its search in the inspector at the race's step.
    await page.focus('#race-panel .orv-pane canvas');
    await page.keyboard.press('Enter');
    await waitForStep(page, 'Step 11 of 11: loop elimination');
    assert.equal(await page.$eval('#inspector-panel select', (e) => e.value), 'depth-first');

    await page.select('#language', 'de');
    await page.waitForFunction(() => document.querySelector('#race-panel th')?.textContent === 'Suche');
    assert.deepEqual(await missing(page), []);
    await shot('german');
  }, { viewports: [phone, desktop] });
}

// Where showing a step takes longer than a tick (a very large maze), the
// player goes by its clock: steps are skipped rather than the playback
// falling behind its speed.
pageTest('playing keeps its speed when each step is slow to show', async ({ page, open }) => {
  await open();
  await page.click('#examples-panel summary');
  await page.select('#example', '1');
  await page.click('#open-example');
  await page.click('#open-inspector');
  await page.waitForFunction(() => /^Step 1 of 69/.test(document.querySelector('#inspector-panel .orv-step')
    ?.textContent ?? ''), { timeout: 30000 });
  await page.select('#inspector-panel .orv-timeline select', '50');
  // The page's main thread busy three quarters of the time.
  await page.evaluate(() => {
    window.busy = setInterval(() => {
      const from = performance.now();
      while (performance.now() - from < 30);
    }, 10);
  });
  await page.focus('#inspector-heading');
  const started = await page.evaluate(() => performance.now());
  await page.keyboard.press(' ');
  const [step, elapsed] = await page.evaluate((from) => new Promise((resolve) => {
    const look = () => (performance.now() - from >= 1000
      ? resolve([Number(document.querySelector('#inspector-panel input[type=range]').value),
        performance.now() - from])
      : setTimeout(look, 5));
    look();
  }), started);
  await page.evaluate(() => clearInterval(window.busy));
  await page.keyboard.press(' ');
  const due = (elapsed * 50) / 1000;
  assert.ok(step >= 0.7 * due && step <= due + 1,
            `about ${Math.round(due)} steps in ${Math.round(elapsed)} ms at 50 a second: ${step}`);
});
