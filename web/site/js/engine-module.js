// SPDX-License-Identifier: MIT
// The engine's module, compiled once on the page's thread and handed to the
// worker already compiled: the worker then fetches no WebAssembly itself,
// and the two threads run the same code.
import OrvantaEngine from "../orvanta-engine.js";

const WASM = new URL("../orvanta-engine.wasm", import.meta.url);

// The compiled WebAssembly.Module of orvanta-engine.wasm.
export async function compileEngine() {
  const response = await fetch(WASM);
  if (!response.ok) throw new Error(`cannot load ${WASM.pathname}: HTTP ${response.status}`);
  return WebAssembly.compile(await response.arrayBuffer());
}

// The engine's embind module, instantiated from `wasmModule`.
export function startEngine(wasmModule) {
  return new Promise((resolve, reject) => {
    OrvantaEngine({
      instantiateWasm(imports, receive) {
        WebAssembly.instantiate(wasmModule, imports)
          .then((instance) => receive(instance, wasmModule), reject);
        return {};
      },
    }).then(resolve, reject);
  });
}
