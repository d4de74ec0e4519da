// SPDX-License-Identifier: MIT
// The creature's walk along the found path, tick by tick as the desktop
// window walks it: positions in the program's pixels (30 to a cell), a step
// per tick of the movement speed along one axis, a turn at each path point
// once the sprite has reached or passed it, running frames while it walks
// and spinning frames from the tick after it arrives, the marker cycling on
// the destination all the while. The page's picture scales these pixels to
// its own cell size.

export const kCellSize = 30;
// The desktop's path buffers hold this many points; past the last the walk
// starts over from point 0.
const kPathCapacity = 16384;

export class Walk {
  constructor() {
    this.x = new Int32Array(kPathCapacity);
    this.y = new Int32Array(kPathCapacity);
    this.length = 0;
    this.spriteX = 0;
    this.spriteY = 0;
    this.stepX = 0;
    this.stepY = 0;
    this.position = 0;
    this.targetX = 0;
    this.targetY = 0;
    this.arrived = false;
    this.markerX = 0;
    this.markerY = 0;
    // The frames the next tick draws; a walk goes on from where the previous
    // one left them.
    this.spriteFrame = 0;
    this.markerFrame = 0;
  }

  // Puts the sprite on point 0 of `path` ([{x, y}, ...], start first),
  // heading for point 1 at `speed` pixels a tick, and the marker on
  // `destination`.
  prepare(path, destination, speed) {
    const capacity = Math.max(kPathCapacity, path.length + 2);
    if (this.x.length !== capacity) {
      this.x = new Int32Array(capacity);
      this.y = new Int32Array(capacity);
    } else {
      this.x.fill(0);
      this.y.fill(0);
    }
    path.forEach((point, i) => {
      this.x[i] = point.x;
      this.y[i] = point.y;
    });
    this.length = Math.max(path.length - 1, 0);
    const L = kCellSize;
    this.spriteX = this.x[0] * L;
    this.spriteY = this.y[0] * L;
    if (this.length >= 1) {
      this.stepX = (this.x[1] - this.x[0]) * speed;
      this.stepY = (this.y[1] - this.y[0]) * speed;
      this.targetX = this.x[1] * L;
      this.targetY = this.y[1] * L;
      this.position = 1;
    } else {
      this.stepX = 0;
      this.stepY = 0;
      this.targetX = this.spriteX;
      this.targetY = this.spriteY;
      this.position = 0;
    }
    this.arrived = false;
    this.markerX = destination.x * L;
    this.markerY = destination.y * L;
  }

  // The frames one tick draws, before it moves the sprite: the marker's and
  // then the sprite's, each {picture, x, y, offsetX, offsetY}: the cell
  // corner it stands on in the program's pixels and the series' offset from
  // it in the frame's own pixels. Advances both frame counters.
  frames(art) {
    const drawn = [];
    const marker = art.series.Marker;
    if (this.markerFrame >= marker.frames)
      this.markerFrame = 0;
    drawn.push({ picture: art.marker[this.markerFrame], x: this.markerX, y: this.markerY,
                 offsetX: marker.offsetX, offsetY: marker.offsetY });
    ++this.markerFrame;
    const series = this.arrived ? art.series.SmallSpinning : art.series.SmallRunning;
    const list = this.arrived ? art.spinning : art.running;
    if (this.spriteFrame >= series.frames)
      this.spriteFrame = 0;
    drawn.push({ picture: list[this.spriteFrame], x: this.spriteX, y: this.spriteY,
                 offsetX: series.offsetX, offsetY: series.offsetY });
    ++this.spriteFrame;
    return drawn;
  }

  // Moves the sprite by its step, then turns it; true on the tick on which it
  // has walked the whole path.
  tick(speed) {
    this.spriteX += this.stepX;
    this.spriteY += this.stepY;
    return this.turn(speed);
  }

  // The arrival test and turn: a step that has reached or passed its point
  // stops, and once both have stopped the sprite heads for the next point at
  // the current speed.
  turn(speed) {
    if ((this.stepX > 0 && this.spriteX >= this.targetX) ||
        (this.stepX < 0 && this.spriteX <= this.targetX))
      this.stepX = 0;
    if ((this.stepY > 0 && this.spriteY >= this.targetY) ||
        (this.stepY < 0 && this.spriteY <= this.targetY))
      this.stepY = 0;
    if (this.stepX !== 0 || this.stepY !== 0)
      return false;
    const p = this.position;
    let n = p + 1;
    this.stepX = (this.x[n] - this.x[p]) * speed;
    this.stepY = (this.y[n] - this.y[p]) * speed;
    this.position = n;
    this.targetX = kCellSize * this.x[n];
    this.targetY = kCellSize * this.y[n];
    if (n >= this.x.length - 1) {
      this.position = 0;
      n = 0;
    }
    if (n <= this.length)
      return false;
    this.arrived = true;
    this.stepX = 0;
    this.stepY = 0;
    return true;
  }
}
