// SPDX-License-Identifier: MIT
// The one module through which the page's maze views reach the engine. Until
// the engine's module is built this holds a small stand-in written here, so
// that the page can be drawn and clicked; it is replaced by the engine's
// MazeDocument and worker client.

// A maze being edited: its cells, strokes, undo and redo.
class StandInDocument {
  constructor() {
    this.newMaze(32, 32);
    this.undoSteps = [];
    this.redoSteps = [];
  }
  newMaze(columns, rows) {
    this.record('New');
    this.columns_ = columns;
    this.rows_ = rows;
    this.cells_ = new Uint8Array(columns * rows);
  }
  record(kind) {
    if (this.cells_)
      this.undoSteps?.push({ kind, columns: this.columns_, rows: this.rows_,
                             cells: this.cells_.slice() });
    if (this.redoSteps)
      this.redoSteps = [];
  }
  columns() { return this.columns_; }
  rows() { return this.rows_; }
  cells() { return this.cells_.slice(); }
  strokeBegin(x, y) {
    if (x < 0 || y < 0 || x >= this.columns_ || y >= this.rows_)
      return [];
    this.record('Stroke');
    const i = y * this.columns_ + x;
    this.value = this.cells_[i] === 1 ? 0 : 1;
    this.cells_[i] = this.value;
    this.last = { x, y };
    return [{ x, y, value: this.value }];
  }
  strokePaint(x, y) {
    if (!this.last)
      return [];
    const changed = [];
    let { x: cx, y: cy } = this.last;
    while (cx !== x || cy !== y) {
      if (cx !== x)
        cx += Math.sign(x - cx);
      else
        cy += Math.sign(y - cy);
      if (cx < 0 || cy < 0 || cx >= this.columns_ || cy >= this.rows_)
        break;
      const i = cy * this.columns_ + cx;
      if (this.cells_[i] !== this.value) {
        this.cells_[i] = this.value;
        changed.push({ x: cx, y: cy, value: this.value });
      }
    }
    this.last = { x, y };
    return changed;
  }
  strokeEnd() { this.last = null; }
  canUndo() { return this.undoSteps.length > 0; }
  canRedo() { return this.redoSteps.length > 0; }
  undoKind() { return this.undoSteps.at(-1)?.kind ?? null; }
  redoKind() { return this.redoSteps.at(-1)?.kind ?? null; }
  step(from, to) {
    const step = from.pop();
    if (!step)
      return;
    to.push({ kind: step.kind, columns: this.columns_, rows: this.rows_,
              cells: this.cells_.slice() });
    this.columns_ = step.columns;
    this.rows_ = step.rows;
    this.cells_ = step.cells;
  }
  undo() { this.step(this.undoSteps, this.redoSteps); }
  redo() { this.step(this.redoSteps, this.undoSteps); }
  load(text) {
    const lines = text.split(/\r?\n/).filter((line) => line.length > 0);
    const [columns, rows] = (lines[0] ?? '').split(',').map(Number);
    if (!(columns > 0 && rows > 0) || lines.length < rows + 1)
      return { ok: false, messages: ['This is not a maze file.'] };
    this.record('Open');
    this.columns_ = columns;
    this.rows_ = rows;
    this.cells_ = new Uint8Array(columns * rows);
    for (let y = 0; y < rows; ++y)
      lines[y + 1].split(',').slice(0, columns).forEach((v, x) => {
        this.cells_[y * columns + x] = Number(v) === 1 ? 1 : 0;
      });
    return { ok: true, messages: [] };
  }
  save() {
    let text = `${this.columns_},${this.rows_},\r\n`;
    for (let y = 0; y < this.rows_; ++y) {
      for (let x = 0; x < this.columns_; ++x)
        text += `${this.cells_[y * this.columns_ + x]},`;
      text += '\r\n';
    }
    return new TextEncoder().encode(text);
  }
  generate(kind, params, seed) {
    this.record('Generate');
    const { columns, rows, wallDensityPercent = 30 } = params;
    this.columns_ = columns;
    this.rows_ = rows;
    this.cells_ = new Uint8Array(columns * rows);
    let state = seed >>> 0 || 1;
    for (let i = 0; i < this.cells_.length; ++i) {
      state = (state * 1103515245 + 12345) >>> 0;
      this.cells_[i] = (state >>> 16) % 100 < wallDensityPercent ? 1 : 0;
    }
  }
  examples() { return []; }
}

// A breadth-first stand-in for the engine's searches: the path, start first.
function standInSearch(cells, columns, rows, start, destination, settings) {
  const lastX = settings.region === 'search' ? Math.min(columns, 21) - 1 : columns - 1;
  const lastY = settings.region === 'search' ? Math.min(rows, 14) - 1 : rows - 1;
  const from = new Int32Array(columns * rows).fill(-1);
  const queue = [start.y * columns + start.x];
  from[queue[0]] = queue[0];
  const goal = destination.y * columns + destination.x;
  for (let head = 0; head < queue.length && from[goal] < 0; ++head) {
    const at = queue[head];
    const x = at % columns;
    const y = (at - x) / columns;
    for (const [dx, dy] of [[-1, 0], [0, -1], [1, 0], [0, 1]]) {
      const nx = x + dx;
      const ny = y + dy;
      const next = ny * columns + nx;
      if (nx < 0 || ny < 0 || nx > lastX || ny > lastY || cells[next] !== 0 || from[next] >= 0)
        continue;
      from[next] = at;
      queue.push(next);
    }
  }
  if (from[goal] < 0)
    return { found: false, path: [start] };
  const path = [];
  for (let at = goal; ; at = from[at]) {
    path.push({ x: at % columns, y: Math.floor(at / columns) });
    if (at === from[at])
      break;
  }
  return { found: true, path: path.reverse() };
}

// Starts the engine: {document, search(cells, columns, rows, start,
// destination, settings) -> Promise<{found, path}>, examples}.
export async function startEngine() {
  const document = new StandInDocument();
  return {
    document,
    search: async (...args) => standInSearch(...args),
  };
}
