// SPDX-License-Identifier: MIT
// What the engine's node tests share: the engine module built for the page,
// loaded in node; the reference orvanta-cli run on files in a fresh folder;
// and maze files drawn as text pictures ('#' wall, '.' pathway).
//
// Run as: node TEST.test.mjs SITE_DIR CLI [NODE]: SITE_DIR holds
// orvanta-engine.js/.wasm; CLI is the orvanta-cli the engine must agree
// with (a .js one runs under NODE, default node).
import { spawnSync } from "node:child_process";
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join, resolve } from "node:path";
import { pathToFileURL } from "node:url";
import { after } from "node:test";

const [site, cliArgument, nodePath = process.execPath] = process.argv.slice(2);
if (!site || !cliArgument) throw new Error("usage: node TEST.test.mjs SITE_DIR CLI [NODE]");
const siteDir = resolve(site);
const cliPath = resolve(cliArgument);

export async function loadModule() {
  const { default: OrvantaEngine } = await import(
    pathToFileURL(join(siteDir, "orvanta-engine.js")).href);
  // Given its bytes, the module does not fetch them: node's fetch reads no
  // files.
  return OrvantaEngine({ wasmBinary: readFileSync(join(siteDir, "orvanta-engine.wasm")) });
}

const folder = mkdtempSync(join(tmpdir(), "orvanta-engine-test-"));
after(() => rmSync(folder, { recursive: true, force: true }));

// A file of the test's folder, where the command line runs, with these
// bytes.
export function writeFile(name, bytes) {
  writeFileSync(join(folder, name), bytes);
}

export function readFile(name) {
  return new Uint8Array(readFileSync(join(folder, name)));
}

// The reference command line: {status, stdout, stderr}.
export function cli(...args) {
  const [command, commandArgs] = cliPath.endsWith(".js")
    ? [nodePath, [cliPath, ...args]]
    : [cliPath, args];
  const run = spawnSync(command, commandArgs, { cwd: folder, encoding: "utf8",
    maxBuffer: 1 << 30 });
  if (run.error) throw run.error;
  return { status: run.status, stdout: run.stdout, stderr: run.stderr };
}

// The maze file of a picture, one string per row, with these line breaks.
export function pictureFile(rows, lineBreak = "\r\n") {
  const values = rows.map((row) => [...row].map((c) => (c === "#" ? "1" : c === "." ? "0" : c)));
  const lines = [`${rows[0].length},${rows.length},`, ...values.map((row) => row.join(",") + ",")];
  return lines.join(lineBreak) + lineBreak;
}

// The picture's cells as MazeDocument.cells() gives them.
export function pictureMaze(rows) {
  const columns = rows[0].length;
  const cells = new Uint8Array(columns * rows.length);
  rows.forEach((row, y) => [...row].forEach((c, x) => (cells[y * columns + x] = c === "#" ? 1 : 0)));
  return { columns, rows: rows.length, cells };
}

export const text = (bytes) => new TextDecoder().decode(bytes);
