// SPDX-License-Identifier: MIT
// The page's Web Worker: it loads the engine and runs the searches and their
// records, so that a search of a large maze never freezes the page. It
// answers {id, call, args} with {id, ok: true, value} or {id, ok: false,
// error}; engine-client.js is the other end. Messages wait for the module.
import OrvantaEngine from "../orvanta-engine.js";
import { createEngineCalls } from "./engine-calls.js";

const ready = OrvantaEngine().then((module) => createEngineCalls(module));

self.onmessage = async ({ data: { id, call, args } }) => {
  try {
    const calls = await ready;
    if (!Object.hasOwn(calls, call)) throw new Error(`no call ${call}`);
    const { value, transfer } = calls[call](...args);
    self.postMessage({ id, ok: true, value }, transfer);
  } catch (error) {
    self.postMessage({ id, ok: false, error: String(error?.message ?? error) });
  }
};

ready.then(
  () => self.postMessage({ ready: true }),
  (error) => self.postMessage({ ready: false, error: String(error?.message ?? error) }),
);
