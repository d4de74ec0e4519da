// SPDX-License-Identifier: MIT
// The one module through which the maze views reach the engine
// (web/engine/README.md): the MazeDocument being edited, the example mazes,
// and the search whose path the creature walks, run in the engine's worker.
// Cells come from the engine as [x, y] and go to the page as {x, y}.

import { loadEngine } from './engine-client.js';

const point = ([x, y]) => ({ x, y });

function adapt(client, document) {
  return {
    client,
    document,
    // The examples in the menu's order, their ends as {x, y}.
    examples() {
      return client.module.examples().map((example) => ({
        ...example, start: point(example.start), destination: point(example.destination),
      }));
    },
    exampleBytes: (file) => client.module.exampleBytes(file),
    // Runs the search, unrecorded (the walk needs only its path), and gives
    // {found, path: [{x, y}, ...]}; throws with the engine's reason when it
    // cannot run.
    async search(maze, start, destination, settings) {
      const run = await client.solve(maze, start, destination, settings);
      if (!run.ok)
        throw new Error(run.error);
      return { found: run.result.found, path: run.result.path.map(point) };
    },
  };
}

// Starts the engine with the program's first maze, 32 x 32 pathways.
export async function startEngine() {
  const client = await loadEngine();
  return adapt(client, client.newDocument(32, 32));
}
