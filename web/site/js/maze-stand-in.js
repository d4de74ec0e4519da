// SPDX-License-Identifier: MIT
// A stand-in for the engine while its module is not built into the page:
// the same calls, a plain map with strokes and undo, a breadth-first search.
// It is not the program's behaviour; the engine is.

class StandInDocument {
  constructor(columns, rows) {
    this.undoSteps = [];
    this.redoSteps = [];
    this.size(columns, rows);
  }
  size(columns, rows) {
    this.columns_ = columns;
    this.rows_ = rows;
    this.cells_ = new Uint8Array(columns * rows);
  }
  record(kind) {
    this.undoSteps.push({ kind, columns: this.columns_, rows: this.rows_,
                          cells: this.cells_.slice() });
    this.redoSteps = [];
  }
  columns() { return this.columns_; }
  rows() { return this.rows_; }
  cells() { return this.cells_.slice(); }
  clear(columns, rows) {
    this.record('new');
    this.size(columns, rows);
    return { ok: true, message: '' };
  }
  beginStroke(x, y) {
    if (x < 0 || y < 0 || x >= this.columns_ || y >= this.rows_)
      return new Int32Array(0);
    this.record('stroke');
    const i = y * this.columns_ + x;
    this.value = this.cells_[i] === 1 ? 0 : 1;
    this.cells_[i] = this.value;
    this.last = { x, y };
    return Int32Array.of(x, y, this.value);
  }
  strokeTo(x, y) {
    const changed = [];
    if (!this.last)
      return new Int32Array(0);
    let { x: cx, y: cy } = this.last;
    while (cx !== x || cy !== y) {
      if (cx !== x)
        cx += Math.sign(x - cx);
      else
        cy += Math.sign(y - cy);
      const i = cy * this.columns_ + cx;
      if (this.cells_[i] !== this.value) {
        this.cells_[i] = this.value;
        changed.push(cx, cy, this.value);
      }
    }
    this.last = { x, y };
    return Int32Array.from(changed);
  }
  endStroke() {
    this.last = null;
    return true;
  }
  undoKind() { return this.undoSteps.at(-1)?.kind ?? ''; }
  redoKind() { return this.redoSteps.at(-1)?.kind ?? ''; }
  step(from, to) {
    const step = from.pop();
    if (!step)
      return false;
    to.push({ kind: step.kind, columns: this.columns_, rows: this.rows_,
              cells: this.cells_.slice() });
    this.columns_ = step.columns;
    this.rows_ = step.rows;
    this.cells_ = step.cells;
    return true;
  }
  undo() { return this.step(this.undoSteps, this.redoSteps); }
  redo() { return this.step(this.redoSteps, this.undoSteps); }
  load(bytes) {
    const lines = new TextDecoder('latin1').decode(bytes).split(/\r?\n/).filter(Boolean);
    const [columns, rows] = (lines[0] ?? '').split(',').map(Number);
    if (!(columns > 0 && rows > 0) || lines.length < rows + 1)
      return { ok: false, messages: ['Error reading MAZE file.'] };
    this.record('open');
    this.size(columns, rows);
    for (let y = 0; y < rows; ++y)
      lines[y + 1].split(',').slice(0, columns).forEach((v, x) => {
        this.cells_[y * columns + x] = v === '0' ? 0 : v === '1' ? 1 : 2;
      });
    return { ok: true, messages: [] };
  }
  save() {
    const lines = [`${this.columns_},${this.rows_},`];
    for (let y = 0; y < this.rows_; ++y)
      lines.push(`${Array.from(this.cells_.subarray(y * this.columns_, (y + 1) * this.columns_))
        .join(',')},`);
    return new TextEncoder().encode(`${lines.join('\r\n')}\r\n`);
  }
  generate({ columns, rows, seed, wallDensityPercent = 30 }) {
    this.record('generate');
    this.size(columns, rows);
    let state = Number(seed) >>> 0 || 1;
    for (let i = 0; i < this.cells_.length; ++i) {
      state = (state * 1103515245 + 12345) >>> 0;
      this.cells_[i] = (state >>> 16) % 100 < wallDensityPercent ? 1 : 0;
    }
    return { ok: true, message: '' };
  }
}

function breadthFirst({ columns, rows, cells }, start, destination, settings) {
  const lastX = settings.region === 'search' ? Math.min(columns, 21) - 1 : columns - 1;
  const lastY = settings.region === 'search' ? Math.min(rows, 14) - 1 : rows - 1;
  const from = new Int32Array(columns * rows).fill(-1);
  const queue = [start.y * columns + start.x];
  from[queue[0]] = queue[0];
  const goal = destination.y * columns + destination.x;
  for (let head = 0; head < queue.length && from[goal] < 0; ++head) {
    const x = queue[head] % columns;
    const y = (queue[head] - x) / columns;
    for (const [dx, dy] of [[-1, 0], [0, -1], [1, 0], [0, 1]]) {
      const nx = x + dx;
      const ny = y + dy;
      const next = ny * columns + nx;
      if (nx < 0 || ny < 0 || nx > lastX || ny > lastY || cells[next] !== 0 || from[next] >= 0)
        continue;
      from[next] = queue[head];
      queue.push(next);
    }
  }
  const path = [];
  if (from[goal] >= 0)
    for (let at = goal; ; at = from[at]) {
      path.unshift([at % columns, Math.floor(at / columns)]);
      if (at === from[at])
        break;
    }
  else
    path.push([start.x, start.y]);
  return { ok: true, search: null, result: { found: from[goal] >= 0, path } };
}

export function standInEngine() {
  return {
    module: { examples: () => [], exampleBytes: () => new Uint8Array(0) },
    newDocument: (columns, rows) => new StandInDocument(columns, rows),
    record: async (...args) => breadthFirst(...args),
    release: async () => {},
  };
}
