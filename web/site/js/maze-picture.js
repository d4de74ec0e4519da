// SPDX-License-Identifier: MIT
// The composed maze picture, as the desktop composes it: one tile per cell,
// the wall texture where the map holds 1 and the pathway texture for every
// other value, and once a walk has ended the found path as a red line with a
// red dot on the start. The desktop's cells are 30 pixels; here a cell has
// `side` pixels (1 to 30) so that a large maze fits the page, the textures
// scaled down to it, and the line scaled with them.

import { kCellSize } from './maze-walk.js';

// The texture as `side` x `side` pixels, 32-bit RGBA words.
function scaledTile(texture, side) {
  const canvas = document.createElement('canvas');
  canvas.width = side;
  canvas.height = side;
  const context = canvas.getContext('2d');
  context.imageSmoothingEnabled = side < kCellSize;
  context.imageSmoothingQuality = 'high';
  context.drawImage(texture, 0, 0, side, side);
  return new Uint32Array(context.getImageData(0, 0, side, side).data.buffer);
}

export class MazePicture {
  constructor() {
    this.canvas = document.createElement('canvas');
    this.side = kCellSize;
    this.lineDrawn = false;
  }

  // Composes the picture anew from `cells` (Uint8Array, [y * columns + x]),
  // `side` pixels to a cell, with the given wall and pathway textures. Removes
  // the path line.
  compose(cells, columns, rows, side, wall, pathway) {
    this.side = side;
    this.columns = columns;
    this.rows = rows;
    const width = Math.max(columns * side, 1);
    const height = Math.max(rows * side, 1);
    if (this.canvas.width !== width || this.canvas.height !== height) {
      this.canvas.width = width;
      this.canvas.height = height;
    }
    const context = this.canvas.getContext('2d');
    const image = context.createImageData(width, height);
    const out = new Uint32Array(image.data.buffer);
    const wallTile = scaledTile(wall, side);
    const pathTile = scaledTile(pathway, side);
    // Row by row of tiles: a line of pixels is laid from the tiles' lines.
    for (let y = 0; y < rows; ++y) {
      const rowCells = y * columns;
      for (let line = 0; line < side; ++line) {
        let at = (y * side + line) * width;
        const from = line * side;
        for (let x = 0; x < columns; ++x) {
          const tile = cells[rowCells + x] === 1 ? wallTile : pathTile;
          for (let k = 0; k < side; ++k)
            out[at++] = tile[from + k];
        }
      }
    }
    if (columns === 0 || rows === 0)
      out.fill(0xffffffff);
    context.putImageData(image, 0, 0);
    this.lineDrawn = false;
  }

  // Redraws one cell's tile, as composing the whole picture would.
  redrawCell(x, y, value, wall, pathway) {
    const context = this.canvas.getContext('2d');
    context.imageSmoothingEnabled = this.side < kCellSize;
    context.drawImage(value === 1 ? wall : pathway, x * this.side, y * this.side, this.side,
                      this.side);
  }

  // Draws `path` ([{x, y}], start first) onto the picture: a red dot on the
  // start cell and a red line from centre to centre, 4 of the program's
  // pixels wide.
  drawPathLine(path) {
    if (path.length === 0)
      return;
    const scale = this.side / kCellSize;
    const h = Math.floor(kCellSize / 2);
    const q = Math.floor(kCellSize / 4);
    const centre = (point) => [(point.x * kCellSize + h) * scale, (point.y * kCellSize + h) * scale];
    const context = this.canvas.getContext('2d');
    context.save();
    context.strokeStyle = '#ff0000';
    context.fillStyle = '#ff0000';
    context.lineWidth = Math.max(4 * scale, 1);
    context.lineCap = 'round';
    context.lineJoin = 'round';
    const [cx, cy] = centre(path[0]);
    context.beginPath();
    context.arc(cx, cy, q * scale, 0, 2 * Math.PI);
    context.fill();
    context.stroke();
    context.beginPath();
    context.moveTo(cx, cy);
    for (let i = 1; i < path.length; ++i)
      context.lineTo(...centre(path[i]));
    context.stroke();
    context.restore();
    this.lineDrawn = true;
  }
}
