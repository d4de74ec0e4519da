// SPDX-License-Identifier: MIT
// The program's own depth-first search calls itself once more for each cell
// it goes on to, so its stack grows with the path it is on. The deepest it
// goes is a path through every cell of its 21 x 14 region: on the empty map
// with the directions tried left, up, right, down, from (0, 0) to (0, 13) it
// snakes along all 14 rows. The page's worker, whose stack the browser
// sizes (about 1 MB), must run that search to its end.

import assert from 'node:assert/strict';
import { desktop, pageTest } from './harness.js';

pageTest('the deepest search of the program runs in the worker', async ({ page, open }) => {
  await open();
  const seen = await page.evaluate(async () => {
    const { loadEngine } = await import('./js/engine-client.js');
    const engine = await loadEngine();
    const doc = engine.newDocument(32, 32);
    const maze = { columns: doc.columns(), rows: doc.rows(), cells: doc.cells() };
    doc.delete();
    const settings = { algorithm: 'depth-first', region: 'search', distanceOrder: false,
      loopElimination: false };
    const ends = [{ x: 0, y: 0 }, { x: 0, y: 13 }];
    const recorded = await engine.record(maze, ...ends, settings);
    const solved = await engine.solve(maze, ...ends, settings);
    return { ok: recorded.ok && solved.ok, recorded: recorded.result.length,
      solved: solved.result.length, cells: new Set(recorded.result.path.map(String)).size };
  });
  assert.equal(seen.ok, true);
  assert.equal(seen.recorded, 21 * 14 - 1);
  assert.equal(seen.solved, 21 * 14 - 1);
  assert.equal(seen.cells, 21 * 14);
}, { viewports: [desktop] });
