// SPDX-License-Identifier: MIT
// The browser edition's figures, each against its target, measured in one
// run on this machine (not a test: a loaded machine stretches the times,
// so the speed is a ratio of two searches measured in turns):
//
// - a whole-maze breadth-first search in the page's worker against the same
//   search by the native orvanta-cli on the same maze (at most 1.5x);
// - the page's first contentful paint served from 127.0.0.1 (under 1 s);
// - everything the page loads when first opened, each file gzipped, summed
//   (under 1 MB).
//
//   node web/tests/bench/page-figures.js SITE_FOLDER ORVANTA_CLI [--size N] [--repeat N]
//
// SITE_FOLDER is the built site (build-web/web/site), ORVANTA_CLI the
// native program (build/bin/orvanta-cli); `scripts/web-page-test.sh
// --figures` runs it with both. The figures go to standard output, one Markdown table row each.

import { spawnSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync, statSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { gzipSync } from 'node:zlib';
import { launchBrowser } from '../browser.js';
import { serve } from '../static-server.js';

const [site, cli, ...options] = process.argv.slice(2);
if (!site || !cli) {
  console.error('usage: page-figures.js SITE_FOLDER ORVANTA_CLI [--size N] [--repeat N]');
  process.exit(2);
}
const option = (name, fallback) => {
  const at = options.indexOf(name);
  return at >= 0 ? Number(options[at + 1]) : fallback;
};
const size = option('--size', 2000);
const repeat = option('--repeat', 5);

const median = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  const middle = sorted.length >> 1;
  return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
};
const ms = (value) => `${value.toFixed(value < 10 ? 2 : 1)} ms`;
const row = (what, figure, target, met) => console.log(`| ${what} | ${figure} | ${target} | ${met ? 'met' : 'NOT MET'} |`);

// Wall time of one run of the native program, in milliseconds.
function timed(args) {
  const begin = process.hrtime.bigint();
  const run = spawnSync(cli, args, { stdio: ['ignore', 'ignore', 'pipe'] });
  const took = Number(process.hrtime.bigint() - begin) / 1e6;
  if (run.error) throw run.error;
  return took;
}

// A fresh browser context with the page open and ready.
async function openPage(browser, origin) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.setViewport({ width: 1920, height: 1080 });
  await page.goto(`${origin}/`, { waitUntil: 'load' });
  await page.waitForSelector('html[data-ready]', { timeout: 30000 });
  return { context, page };
}

// Every file the page asked for when first opened (its service worker's
// copies of the whole site included), each gzipped as a web server would
// send it, summed.
async function firstLoadSize(browser, server) {
  server.requests.length = 0;
  const { context, page } = await openPage(browser, server.origin);
  await page.waitForNetworkIdle({ idleTime: 1000, timeout: 30000 });
  await context.close();
  const files = [...new Set(server.requests.map((asked) => (asked.endsWith('/') ? `${asked}index.html` : asked)))];
  let raw = 0;
  let packed = 0;
  for (const asked of files) {
    const file = path.join(site, decodeURIComponent(asked));
    if (!statSync(file, { throwIfNoEntry: false })?.isFile()) continue;
    const bytes = readFileSync(file);
    raw += bytes.length;
    packed += gzipSync(bytes).length;
  }
  return { files: files.length, raw, packed };
}

// The first contentful paint of a page opened in a fresh context (nothing
// cached), in milliseconds from the navigation's start.
async function firstPaint(browser, origin) {
  const { context, page } = await openPage(browser, origin);
  const paint = await page.evaluate(() => new Promise((resolve) => {
    new PerformanceObserver((list) => {
      const entry = list.getEntriesByName('first-contentful-paint')[0];
      if (entry) resolve(entry.startTime);
    }).observe({ type: 'paint', buffered: true });
  }));
  await context.close();
  return paint;
}

// The engine the page uses (module and worker), started in `page`, with the
// maze file's map in the worker's form; window.figures holds them.
async function startEngine(page, mazeText) {
  await page.evaluate(async (text) => {
    const { loadEngine } = await import('./js/engine-client.js');
    const engine = await loadEngine();
    const doc = engine.newDocument(1, 1);
    const loaded = doc.load(text);
    if (!loaded.ok) throw new Error(loaded.messages.join('\n'));
    window.figures = { engine, maze: { columns: doc.columns(), rows: doc.rows(), cells: doc.cells() } };
  }, mazeText);
}

// One call of the worker, timed in the page around the client's promise (the
// maze's copy to the worker and the answer's way back included).
function workerTime(page, call, from, to) {
  return page.evaluate(async (name, start, destination) => {
    const { engine, maze } = window.figures;
    const settings = { algorithm: 'breadth-first', region: 'whole' };
    const begin = performance.now();
    const answer = await engine[name](maze, start, destination, settings);
    const took = performance.now() - begin;
    if (!answer.ok) throw new Error(answer.error);
    if (answer.search != null) await engine.release(answer.search);
    return { took, expanded: answer.result.expanded, found: answer.result.found };
  }, call, from, to);
}

async function main() {
  const server = await serve(site);
  const profile = mkdtempSync(path.join(tmpdir(), 'orvanta-figures-'));
  const browser = await launchBrowser(profile);
  const scratch = mkdtempSync(path.join(tmpdir(), 'orvanta-figures-maze-'));
  try {
    console.log('| what | figure | target | |');
    console.log('|---|---|---|---|');

    const loadSize = await firstLoadSize(browser, server);
    row(`everything the page loads when first opened (${loadSize.files} files, ${(loadSize.raw / 1024).toFixed(0)} KiB as stored), gzipped`,
      `${(loadSize.packed / 1024).toFixed(0)} KiB`, 'under 1 MB', loadSize.packed < 1024 * 1024);

    const paints = [];
    for (let i = 0; i < repeat; i += 1) paints.push(await firstPaint(browser, server.origin));
    row(`first contentful paint from 127.0.0.1, fresh context, median of ${repeat}`, ms(median(paints)),
      'under 1 s', median(paints) < 1000);

    if (!statSync(path.join(site, 'js', 'engine-client.js'), { throwIfNoEntry: false })) {
      console.log('| search in the page\'s worker against native orvanta-cli | the site has no engine | at most 1.5x | not measured |');
      return;
    }
    // A perfect maze (one way between any two cells), searched from one
    // corner to the other over the whole maze.
    const maze = path.join(scratch, 'maze.txt');
    const made = spawnSync(cli, ['generate', '--algorithm', 'backtracker', '--size', `${size}x${size}`, '--seed', '1', maze]);
    if (made.status !== 0) throw new Error(`orvanta-cli generate failed: ${made.stderr}`);
    const last = size - 2;
    const search = ['--from', '0,0', '--to', `${last},${last}`, '--algorithm', 'breadth-first', '--region', 'whole'];
    // The native search alone: the program's run minus its run that only
    // loads the same file; ten files a run, so the process's start is shared.
    const files = Array(10).fill(maze);
    const { context, page } = await openPage(browser, server.origin);
    await startEngine(page, readFileSync(maze, 'latin1'));
    const hasSolve = await page.evaluate(() => typeof window.figures.engine.solve === 'function');
    // The worker's search alone, as the native one: its call minus the same
    // call for a search that ends at once (the start's neighbour), which
    // still copies the maze to the worker and builds its map there.
    const near = await page.evaluate(() => {
      const { cells } = window.figures.maze;
      return cells[1] === 0 ? { x: 1, y: 0 } : { x: 0, y: 1 };
    });
    const native = [];
    const calls = [];
    const solved = [];
    const recorded = [];
    let expanded = 0;
    for (let i = 0; i < repeat; i += 1) {
      native.push((timed(['stats', ...search, ...files]) - timed(['check', ...files])) / files.length);
      if (hasSolve) {
        const call = (await workerTime(page, 'solve', { x: 0, y: 0 }, { x: last, y: last })).took;
        calls.push(call);
        solved.push(call - (await workerTime(page, 'solve', { x: 0, y: 0 }, near)).took);
      }
      const record = await workerTime(page, 'record', { x: 0, y: 0 }, { x: last, y: last });
      recorded.push(record.took);
      expanded = record.expanded;
    }
    await context.close();
    const peer = median(native);
    const about = `${size} x ${size} perfect maze, breadth-first over the whole maze, ${expanded} cells expanded, medians of ${repeat}`;
    if (hasSolve) {
      const ratio = median(solved) / peer;
      row(`search in the page's worker against native orvanta-cli, each without loading the maze (${about})`,
        `${ms(median(solved))} / ${ms(peer)} = ${ratio.toFixed(2)}x`, 'at most 1.5x', ratio <= 1.5);
      row('... the page\'s whole call (the maze copied to the worker, its map built, the answer back)',
        `${ms(median(calls))} / ${ms(peer)} = ${(median(calls) / peer).toFixed(2)}x`, '', true);
    } else {
      console.log('| search in the page\'s worker against native orvanta-cli | the worker has no unrecorded search (engine.solve) | at most 1.5x | not measured |');
    }
    row(`the same search recorded in the worker, the record the inspector steps through, whole call (${about})`,
      `${ms(median(recorded))} (${(median(recorded) / peer).toFixed(1)}x the native plain search)`, '', true);
  } finally {
    await browser.close();
    await server.close();
    rmSync(profile, { recursive: true, force: true });
    rmSync(scratch, { recursive: true, force: true });
  }
}

await main();
