// SPDX-License-Identifier: MIT
// The page's way to the engine (web/engine/README.md): the module on this
// thread for the maze being edited, and the worker for searches, whose every
// call returns a promise so that no view ever waits on a search.
import { compileEngine, startEngine } from "./engine-module.js";

const WORKER_CALLS = [
  "record", "solve", "seek", "marks", "values", "release", "compare", "race", "raceAt",
];

class EngineClient {
  constructor(module, wasmModule) {
    this.module = module;
    this.wasmModule = wasmModule;
    this.pending = new Map();
    this.nextId = 1;
    for (const call of WORKER_CALLS)
      this[call] = (...args) => this.send(call, args);
  }

  // A worker, and a promise that it has loaded the module.
  start() {
    this.worker = new Worker(new URL("./engine-worker.js", import.meta.url), { type: "module" });
    const ready = new Promise((resolve, reject) => {
      this.worker.onmessage = ({ data }) => {
        if ("ready" in data) {
          if (data.ready) resolve();
          else reject(new Error(data.error));
          return;
        }
        const waiting = this.pending.get(data.id);
        if (!waiting) return;
        this.pending.delete(data.id);
        if (data.ok) waiting.resolve(data.value);
        else waiting.reject(new Error(data.error));
      };
      this.worker.onerror = (event) => {
        event.preventDefault();
        reject(new Error(event.message || "the engine's worker failed"));
      };
    });
    this.worker.postMessage({ wasmModule: this.wasmModule });
    return ready;
  }

  send(call, args) {
    return new Promise((resolve, reject) => {
      const id = this.nextId++;
      this.pending.set(id, { resolve, reject });
      this.worker.postMessage({ id, call, args });
    });
  }

  // A MazeDocument of columns x rows pathways, on this thread.
  newDocument(columns, rows) {
    return new this.module.MazeDocument(columns, rows);
  }

  // Ends the worker with whatever it is doing and starts another: every
  // promise pending rejects, every search and race id is forgotten.
  cancel() {
    this.worker.terminate();
    for (const { reject } of this.pending.values()) reject(new Error("cancelled"));
    this.pending.clear();
    return this.start();
  }
}

// The engine, once this thread's module and the worker's are both ready.
export async function loadEngine() {
  const wasmModule = await compileEngine();
  const engine = new EngineClient(await startEngine(wasmModule), wasmModule);
  await engine.start();
  return engine;
}
