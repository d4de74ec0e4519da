// SPDX-License-Identifier: MIT
// The maze on the page's canvas: the composed picture, the start's sprite
// and the destination's marker, the walk's frames tick by tick, the search
// region's edge on a maze larger than it, and the keyboard's focus cell. The
// canvas holds the picture at `side` pixels a cell (the program's 30 at
// most) and the page's style scales it to the space it has.

import { kCellSize } from './maze-walk.js';
import { MazePicture } from './maze-picture.js';

// A sprite is never shown smaller than this many CSS pixels, so that the
// creature and the marker stay visible on a large maze's small cells (a
// 2000 x 2000 maze has less than one CSS pixel a cell).
const kSmallestSprite = 16;
// The most a cell may be enlarged on the screen, in CSS pixels.
const kLargestCell = 2 * kCellSize;
export const kRegionColumns = 21;
export const kRegionRows = 14;

export class MazeView {
  // `canvas` is the page's maze canvas; `art` the loaded art (maze-art.js).
  constructor(canvas, art) {
    this.canvas = canvas;
    this.art = art;
    this.picture = new MazePicture();
    this.columns = 0;
    this.rows = 0;
    this.focus = { x: 0, y: 0, shown: false };
    this.showRegion = false;
    this.frames = null;
    // CSS pixels a cell is shown with.
    this.cellCss = kCellSize;
  }

  // The cell size in canvas pixels for a maze of columns x rows shown in an
  // area `width` CSS pixels wide and `height` high.
  static sideFor(columns, rows, width, height) {
    const css = Math.min(width / Math.max(columns, 1), height / Math.max(rows, 1), kLargestCell);
    const device = Math.floor(css * (window.devicePixelRatio || 1));
    return Math.max(1, Math.min(kCellSize, device));
  }

  // Lays the canvas out for the maze in the space of `area` (an element) and
  // composes the picture; `cells` as the engine gives them.
  compose(cells, columns, rows, area, wall, pathway) {
    this.columns = columns;
    this.rows = rows;
    const width = Math.max(area.clientWidth, 120);
    const height = Math.max(window.innerHeight * 0.8, 240);
    const side = MazeView.sideFor(columns, rows, width, height);
    this.picture.compose(cells, columns, rows, side, wall, pathway);
    this.canvas.width = this.picture.canvas.width;
    this.canvas.height = this.picture.canvas.height;
    const css = Math.min(width / Math.max(columns, 1), height / Math.max(rows, 1), kLargestCell);
    this.cellCss = css;
    this.canvas.style.width = `${Math.max(1, Math.floor(css * columns))}px`;
    this.canvas.style.height = `${Math.max(1, Math.floor(css * rows))}px`;
    this.canvas.classList.toggle('enlarged', css * (window.devicePixelRatio || 1) > side);
  }

  get side() {
    return this.picture.side;
  }

  // The cell under a pointer event, or null outside the maze.
  cellAt(event) {
    const box = this.canvas.getBoundingClientRect();
    const x = Math.floor(((event.clientX - box.left) / box.width) * this.columns);
    const y = Math.floor(((event.clientY - box.top) / box.height) * this.rows);
    if (x < 0 || y < 0 || x >= this.columns || y >= this.rows)
      return null;
    return { x, y };
  }

  // Draws one frame of the art with its bottom on the bottom of the cell whose
  // corner is (x, y) in the program's pixels, as the desktop draws it. A
  // sprite enlarged beyond its cell is kept inside the canvas, so that one
  // on the maze's edge is not drawn mostly outside it.
  drawFrame(context, frame) {
    const side = this.side;
    const smallest = (kSmallestSprite * side) / Math.max(this.cellCss, 1e-6);
    const scale = Math.max(side, smallest) / kCellSize;
    const width = frame.picture.width * scale;
    const height = frame.picture.height * scale;
    let x = (frame.x / kCellSize) * side + (side - kCellSize * scale) / 2 + frame.offsetX * scale;
    let y = (frame.y / kCellSize) * side + (side - kCellSize * scale) + frame.offsetY * scale;
    if (scale * kCellSize > side) {
      x = Math.max(0, Math.min(x, this.canvas.width - width));
      y = Math.max(0, Math.min(y, this.canvas.height - height));
    }
    context.imageSmoothingEnabled = scale < 1;
    context.drawImage(frame.picture, x, y, width, height);
  }

  // Shows the picture with what stands on it: `frames` from the walk, or
  // else the start's first running frame and the destination's first marker
  // frame, as the desktop shows them before the walk.
  render({ start, destination, frames }) {
    const context = this.canvas.getContext('2d');
    context.drawImage(this.picture.canvas, 0, 0);
    const side = this.side;
    if (this.showRegion && (this.columns > kRegionColumns || this.rows > kRegionRows)) {
      context.save();
      context.strokeStyle = 'rgba(0, 0, 0, 0.7)';
      context.lineWidth = Math.max(1, side / 10);
      context.setLineDash([side / 2, side / 4]);
      context.strokeRect(0, 0, Math.min(this.columns, kRegionColumns) * side,
                         Math.min(this.rows, kRegionRows) * side);
      context.restore();
    }
    if (frames) {
      for (const frame of frames)
        this.drawFrame(context, frame);
    } else {
      const series = this.art.series;
      if (destination)
        this.drawFrame(context, { picture: this.art.marker[0], x: destination.x * kCellSize,
                                  y: destination.y * kCellSize, offsetX: series.Marker.offsetX,
                                  offsetY: series.Marker.offsetY });
      if (start)
        this.drawFrame(context, { picture: this.art.running[0], x: start.x * kCellSize,
                                  y: start.y * kCellSize, offsetX: 0, offsetY: 0 });
    }
    if (this.focus.shown) {
      context.save();
      const width = Math.max(2, side / 8);
      context.lineWidth = width;
      context.strokeStyle = '#000';
      context.strokeRect(this.focus.x * side + width / 2, this.focus.y * side + width / 2,
                         side - width, side - width);
      context.strokeStyle = '#ff0';
      context.setLineDash([Math.max(2, side / 5), Math.max(2, side / 5)]);
      context.strokeRect(this.focus.x * side + width / 2, this.focus.y * side + width / 2,
                         side - width, side - width);
      context.restore();
    }
  }
}
