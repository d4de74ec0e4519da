// SPDX-License-Identifier: MIT
// The maze canvas's input: the pointer (mouse, pen and touch alike) and the
// keys. In the map editor a press toggles a cell and a drag gives every cell
// it crosses the value the press gave; in path finding a press chooses the
// start and then the destination, and dragging the start's sprite or the
// destination's marker moves it. The keys move a focus cell: Space toggles
// its wall, S and D put the start and the destination on it, and Enter acts
// on it as a press does. What each does to the maze is the page's
// (`actions`); this only turns input into cells.

const kMoves = {
  ArrowLeft: [-1, 0],
  ArrowRight: [1, 0],
  ArrowUp: [0, -1],
  ArrowDown: [0, 1],
};

// `view` is the MazeView; `actions` the page's handlers: mode() ('editor' or
// 'path'), strokeBegin(cell), strokePaint(cell), strokeEnd(), press(cell),
// endAt(cell) ('start', 'destination' or null), moveEnd(which, cell),
// movedEnd(which), toggleWall(cell), placeEnd(which, cell), focusMoved(cell).
export function attachEditing(view, actions) {
  const canvas = view.canvas;
  let drag = null;

  canvas.addEventListener('pointerdown', (event) => {
    if (event.button !== 0 && event.pointerType === 'mouse')
      return;
    const cell = view.cellAt(event);
    if (!cell)
      return;
    event.preventDefault();
    canvas.focus({ preventScroll: true });
    canvas.setPointerCapture(event.pointerId);
    if (actions.mode() === 'editor') {
      drag = { kind: 'stroke', pointer: event.pointerId };
      actions.strokeBegin(cell);
      return;
    }
    const end = actions.endAt(cell);
    if (end) {
      drag = { kind: 'end', which: end, pointer: event.pointerId, moved: false, from: cell };
      return;
    }
    actions.press(cell);
  });

  canvas.addEventListener('pointermove', (event) => {
    if (!drag || event.pointerId !== drag.pointer)
      return;
    const cell = view.cellAt(event);
    if (!cell)
      return;
    if (drag.kind === 'stroke') {
      actions.strokePaint(cell);
    } else if (cell.x !== drag.from.x || cell.y !== drag.from.y) {
      if (actions.moveEnd(drag.which, cell)) {
        drag.moved = true;
        drag.from = cell;
      }
    }
  });

  const finish = (event) => {
    if (!drag || event.pointerId !== drag.pointer)
      return;
    const ended = drag;
    drag = null;
    if (ended.kind === 'stroke')
      actions.strokeEnd();
    else if (ended.moved)
      actions.movedEnd(ended.which);
    else
      actions.press(ended.from);
  };
  canvas.addEventListener('pointerup', finish);
  canvas.addEventListener('pointercancel', finish);
  canvas.addEventListener('lostpointercapture', finish);

  // The focus cell shows from the first key on, as the desktop's does, so
  // that a click does not leave an outline behind.
  canvas.addEventListener('blur', () => {
    view.focus.shown = false;
    actions.focusMoved(null);
  });

  canvas.addEventListener('keydown', (event) => {
    if (event.ctrlKey || event.metaKey || event.altKey)
      return;
    const focus = view.focus;
    let move = kMoves[event.key];
    // Larger mazes: Shift moves ten cells, Home and End go to the row's ends,
    // Page Up and Page Down to the column's.
    if (move && event.shiftKey)
      move = [move[0] * 10, move[1] * 10];
    const far = Math.max(view.columns, view.rows);
    move ??= { Home: [-far, 0], End: [far, 0], PageUp: [0, -far], PageDown: [0, far] }[event.key];
    const cell = { x: focus.x, y: focus.y };
    if (!focus.shown && (move || [' ', 's', 'S', 'd', 'D', 'Enter'].includes(event.key))) {
      event.preventDefault();
      focus.shown = true;
      actions.focusMoved(focus);
      return;
    }
    if (move) {
      focus.x = Math.max(0, Math.min(view.columns - 1, focus.x + move[0]));
      focus.y = Math.max(0, Math.min(view.rows - 1, focus.y + move[1]));
      actions.focusMoved(focus);
    } else if (event.key === ' ') {
      actions.toggleWall(cell);
    } else if (event.key === 's' || event.key === 'S') {
      actions.placeEnd('start', cell);
    } else if (event.key === 'd' || event.key === 'D') {
      actions.placeEnd('destination', cell);
    } else if (event.key === 'Enter') {
      if (actions.mode() === 'editor')
        actions.toggleWall(cell);
      else
        actions.press(cell);
    } else {
      return;
    }
    event.preventDefault();
  });
}
