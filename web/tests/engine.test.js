// SPDX-License-Identifier: MIT
// The engine in the browser: the page's thread edits and saves a maze while
// the worker records a search of it and answers for its steps, and a
// cancelled search leaves a worker that answers again.

import assert from 'node:assert/strict';
import { desktop, pageTest } from './harness.js';

pageTest('the engine edits on the page and searches in its worker', async ({ page, open }) => {
  await open();
  const seen = await page.evaluate(async () => {
    const { loadEngine } = await import('./js/engine-client.js');
    const engine = await loadEngine();
    const doc = engine.newDocument(6, 4);
    doc.beginStroke(1, 0);
    doc.strokeTo(1, 2);
    doc.endStroke();
    const saved = new TextDecoder().decode(doc.save());
    const maze = { columns: doc.columns(), rows: doc.rows(), cells: doc.cells() };
    const recorded = await engine.record(maze, { x: 0, y: 0 }, { x: 2, y: 0 },
      { algorithm: 'a-star', region: 'whole' });
    const last = await engine.seek(recorded.search, recorded.steps - 1);
    const solved = await engine.solve(maze, { x: 0, y: 0 }, { x: 2, y: 0 },
      { algorithm: 'a-star', region: 'whole' });
    const marks = await engine.marks(recorded.search);
    const values = await engine.values(recorded.search);
    // A search cut short: every id is gone, and the new worker answers.
    const waiting = engine.record(maze, { x: 0, y: 0 }, { x: 5, y: 3 },
      { algorithm: 'breadth-first', region: 'whole' }).then(() => 'answered', (e) => e.message);
    await engine.cancel();
    const cancelled = await waiting;
    const gone = await engine.seek(recorded.search, 0).then(() => 'answered', (e) => e.message);
    const again = await engine.compare(maze, { x: 0, y: 0 }, { x: 2, y: 0 }, 'whole');
    doc.delete();
    return { saved, ok: recorded.ok, length: recorded.result.length, kind: last.kind,
      solved: solved.result.length,
      path: last.path, marks: marks.constructor.name, cells: marks.length,
      depth: values.depth.constructor.name, cancelled, gone, rows: again.rows.length };
  });
  assert.equal(seen.saved, '6,4,\r\n0,1,0,0,0,0,\r\n0,1,0,0,0,0,\r\n0,1,0,0,0,0,\r\n0,0,0,0,0,0,\r\n');
  assert.equal(seen.ok, true);
  assert.equal(seen.length, 8);
  assert.equal(seen.solved, 8);
  assert.equal(seen.kind, 'arrive');
  assert.deepEqual(seen.path.at(-1), [2, 0]);
  assert.deepEqual([seen.marks, seen.cells, seen.depth], ['Uint8Array', 24, 'Int32Array']);
  assert.equal(seen.cancelled, 'cancelled');
  assert.match(seen.gone, /no search/);
  assert.equal(seen.rows, 10);
}, { viewports: [desktop] });
