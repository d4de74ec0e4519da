// SPDX-License-Identifier: MIT
// The page's Web Worker: it runs the searches and their records, so that a
// search of a large maze never freezes the page. The client's first message
// is {wasmModule}, the engine compiled on the page's thread; then it sends
// {id, call, args} and gets {id, ok: true, value} or {id, ok: false, error}
// (engine-client.js is the other end). Calls wait until the engine is ready.
import { createEngineCalls } from "./engine-calls.js";
import { startEngine } from "./engine-module.js";

let started;
const ready = new Promise((resolve) => (started = resolve));

self.onmessage = async ({ data }) => {
  if (data.wasmModule) {
    startEngine(data.wasmModule).then(
      (module) => {
        started(createEngineCalls(module));
        self.postMessage({ ready: true });
      },
      (error) => self.postMessage({ ready: false, error: String(error?.message ?? error) }),
    );
    return;
  }
  const { id, call, args } = data;
  try {
    const calls = await ready;
    if (!Object.hasOwn(calls, call)) throw new Error(`no call ${call}`);
    const { value, transfer } = calls[call](...args);
    self.postMessage({ id, ok: true, value }, transfer);
  } catch (error) {
    self.postMessage({ id, ok: false, error: String(error?.message ?? error) });
  }
};
