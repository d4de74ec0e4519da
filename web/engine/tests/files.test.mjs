// SPDX-License-Identifier: MIT
// Open and Save in the page: the bytes saved are those File > Save writes, a
// file the desktop rejects gives the desktop's messages and keeps the maze,
// and the generators give the command line's mazes.
import assert from "node:assert/strict";
import { test } from "node:test";
import { cli, loadModule, pictureFile, readFile, text, writeFile } from "./support.mjs";

const engine = await loadModule();
const encode = (string) => new TextEncoder().encode(string);
// What a command that did what it was asked says: nothing.
const kDone = { message: "", wording: { text: "", values: [] } };
// A message's wording with its values filled in, as the page fills them in
// the English text.
const filled = ({ text, values }) => text.replace(/%(\d)/g, (_, n) => values[n - 1]);

const PICTURES = {
  corridor: ["....", "###.", "...."],
  single: ["."],
  pillars: [".#.#.", ".....", ".#.#.", "....."],
  values: ["..7", "#9."],
};

test("a maze saved after Open has the bytes File > Save writes, however its lines ended", () => {
  for (const [name, rows] of Object.entries(PICTURES)) {
    const saved = pictureFile(rows);
    // Line feeds alone, a UTF-8 byte-order mark and UTF-16 read the same.
    const utf16 = new Uint8Array([0xff, 0xfe,
      ...[...pictureFile(rows, "\n")].flatMap((c) => [c.charCodeAt(0), 0])]);
    for (const bytes of [encode(saved), encode(pictureFile(rows, "\n")), encode("\ufeff" + saved),
      utf16]) {
      const doc = new engine.MazeDocument(32, 32);
      assert.deepEqual(doc.load(bytes), { ok: true, messages: [], wording: [] }, name);
      assert.equal(text(doc.save()), saved, name);
      assert.equal(doc.undoKind(), "open");
      doc.delete();
    }
  }
});

test("a generated maze has the command line's bytes, and Open reads them back", () => {
  const cases = [
    { algorithm: "backtracker", columns: 32, rows: 32, seed: 1, openingsPercent: 10 },
    { algorithm: "prim", columns: 45, rows: 23, seed: 7, openingsPercent: 0 },
    { algorithm: "walls", columns: 21, rows: 14, seed: 12345, wallDensityPercent: 45 },
    { algorithm: "division", columns: 60, rows: 31, seed: "18446744073709551615",
      openingsPercent: 25 },
    { algorithm: "backtracker", columns: 1, rows: 1, seed: 0, openingsPercent: 100 },
  ];
  for (const settings of cases) {
    const file = `${settings.algorithm}-${settings.columns}.txt`;
    const { status } = cli("generate", "--algorithm", settings.algorithm,
      "--size", `${settings.columns}x${settings.rows}`, "--seed", String(settings.seed),
      ...(settings.wallDensityPercent === undefined
        ? ["--openings", String(settings.openingsPercent)]
        : ["--density", String(settings.wallDensityPercent)]),
      file);
    assert.equal(status, 0);
    const expected = readFile(file);
    const doc = new engine.MazeDocument(32, 32);
    assert.deepEqual(doc.generate(settings), { ok: true, ...kDone });
    assert.deepEqual(doc.save(), expected, file);
    assert.equal(doc.undoKind(), "generate");
    const reopened = new engine.MazeDocument(32, 32);
    assert.equal(reopened.load(expected).ok, true);
    assert.deepEqual(reopened.save(), expected, file);
    doc.delete();
    reopened.delete();
  }
});

// The message a file's `check` line gives after its name and the words
// before the message.
function checkMessages(file) {
  return cli("check", file).stdout.split("\n")
    .map((line) => line.match(/^[^:]+: (?:rejected|line \d+): (.*)$/))
    .filter(Boolean)
    .map((match) => match[1]);
}

test("a bad file gives the desktop's messages; one it rejects leaves the maze as it was", () => {
  const cases = {
    "empty.txt": "",
    "rows.txt": "3,2,\r\n0,0,0,\r\n",
    "header.txt": "a,2,\r\n0,0,\r\n",
    "negative.txt": "-1,2,\r\n",
    "huge.txt": "100000,100000,\r\n",
    "badrow.txt": "2,3,\r\n0,x,\r\n0,0,\r\n1,,\r\n",
    "binary.txt": "\u0000\u0001\u0002",
  };
  for (const [file, bytes] of Object.entries(cases)) {
    writeFile(file, bytes);
    const expected = checkMessages(file);
    assert.notDeepEqual(expected, [], file);
    const doc = new engine.MazeDocument(3, 2);
    doc.beginStroke(1, 1);
    doc.endStroke();
    const before = doc.save();
    const opened = doc.load(encode(bytes));
    assert.deepEqual(opened.messages, expected, file);
    assert.deepEqual(opened.wording.map(filled), expected, file);
    if (!opened.ok) {
      assert.deepEqual(doc.save(), before, file);
      assert.equal(doc.undoKind(), "stroke", file);
    } else {
      assert.equal(doc.undoKind(), "open", file);
    }
    doc.delete();
  }
});

// The texts the desktop translates these messages by (ProgramMessages),
// with the values apart.
test("a message's wording is the desktop's text to translate and its values", () => {
  const cases = [
    ["", { text: "Error: maze file is empty.", values: [] }],
    ["a,2,\r\n0,0,\r\n", { text: "'%1' is not a valid integer value", values: ["a"] }],
    ["-1,2,\r\n", { text: "Error: maze size %1 x %2 is not allowed: sizes may not be negative " +
      "and a maze may have at most %3 cells.", values: ["-1", "2", "67108864"] }],
    ["2,1,\r\n0,x,\r\n", { text: "Error reading MAZE file.", values: [] }],
  ];
  for (const [bytes, wording] of cases) {
    const doc = new engine.MazeDocument(3, 2);
    assert.deepEqual(doc.load(encode(bytes)).wording, [wording], JSON.stringify(bytes));
    doc.delete();
  }
  // A maze there is no memory for is said in the reader's words, not the
  // library's "std::bad_alloc", and the maze stays.
  const doc = new engine.MazeDocument(3, 2);
  const side = 2 ** 30;
  const refused = doc.clear(side, side);
  assert.deepEqual(refused, {
    ok: false, message: `Error: not enough memory for a maze of ${side} x ${side} cells.`,
    wording: { text: "Error: not enough memory for a maze of %1 x %2 cells.",
      values: [String(side), String(side)] },
  });
  assert.equal(doc.generate({ algorithm: "walls", columns: side, rows: side }).wording.text,
    "Error: not enough memory for a maze of %1 x %2 cells.");
  assert.deepEqual([doc.columns(), doc.rows(), doc.undoKind()], [3, 2, ""]);
  doc.delete();
});

test("strokes, New and undo change the map as the editor does", () => {
  const doc = new engine.MazeDocument(4, 3);
  assert.deepEqual([...doc.beginStroke(0, 0)], [0, 0, 1]);
  // A drag paints every cell on its way with the press's value.
  assert.deepEqual([...doc.strokeTo(3, 0)], [1, 0, 1, 2, 0, 1, 3, 0, 1]);
  assert.deepEqual([...doc.strokeTo(3, 0)], []);
  assert.equal(doc.endStroke(), true);
  assert.deepEqual([...doc.beginStroke(9, 9)], []);
  assert.equal(doc.endStroke(), false);
  assert.deepEqual([...doc.cells()], [1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0]);
  assert.deepEqual(doc.clear(5, 6), { ok: true, ...kDone });
  assert.equal(doc.columns() * doc.rows(), 30);
  assert.equal(doc.undoKind(), "new");
  assert.equal(doc.undo(), true);
  assert.equal(doc.undo(), true);
  assert.deepEqual([doc.columns(), doc.rows(), doc.undoKind(), doc.redoKind()], [4, 3, "", "stroke"]);
  assert.deepEqual([...doc.cells()], new Array(12).fill(0));
  assert.equal(doc.undo(), false);
  assert.equal(doc.redo(), true);
  assert.equal(doc.value(2, 0), 1);
  assert.equal(doc.selectable(2, 0), false);
  assert.equal(doc.selectable(2, 1), true);
  // Sizes and seeds the page's fields should not let through change nothing.
  for (const refused of [doc.clear(0, 5), doc.generate({ algorithm: "prim", columns: 3, rows: 0 }),
    doc.generate({ algorithm: "walls", seed: "-1" }), doc.generate({ algorithm: "maze" })])
    assert.equal(refused.ok, false);
  assert.deepEqual([doc.columns(), doc.rows(), doc.value(2, 0)], [4, 3, 1]);
  doc.delete();
});
