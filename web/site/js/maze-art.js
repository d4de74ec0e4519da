// SPDX-License-Identifier: MIT
// The program's own bitmaps, loaded from art/ as the art copier left them:
// the nine wall and nine pathway textures, the sprite's running and spinning
// frames and the destination marker. Pure blue (0, 0, 255) is the pictures'
// transparent colour, as in the desktop's image lists, so it is made
// transparent here once, when a frame is loaded.

const kTransparent = [0, 0, 255];

function loadImage(url) {
  return new Promise((resolve, reject) => {
    const image = new Image();
    image.onload = () => resolve(image);
    image.onerror = () => reject(new Error(`cannot load ${url}`));
    image.src = url;
  });
}

// A canvas of `width` x `height` holding the picture's top-left corner, as
// the desktop's image lists cut each frame to the list's size.
function toCanvas(image, width, height, keyed) {
  const canvas = document.createElement('canvas');
  canvas.width = width;
  canvas.height = height;
  const context = canvas.getContext('2d');
  context.drawImage(image, 0, 0);
  if (keyed) {
    const pixels = context.getImageData(0, 0, width, height);
    const data = pixels.data;
    for (let i = 0; i < data.length; i += 4) {
      if (data[i] === kTransparent[0] && data[i + 1] === kTransparent[1] &&
          data[i + 2] === kTransparent[2])
        data[i + 3] = 0;
    }
    context.putImageData(pixels, 0, 0);
  }
  return canvas;
}

async function loadSeries(entry, keyed) {
  const images = await Promise.all(entry.files.map((file) => loadImage(`art/${file}`)));
  return images.map((image) => toCanvas(image, entry.width, entry.height, keyed));
}

// Loads every series the main window draws. The result holds, by the
// desktop's names: walls[0..8] and pathways[0..8] (textures 1 to 9), running,
// spinning and marker (frames with transparency) and `series`, the table of
// sizes and offsets from resources/BitmapTable.h.
export async function loadArt() {
  const response = await fetch('art/art.json');
  if (!response.ok)
    throw new Error('cannot load art/art.json');
  const series = await response.json();
  const [walls, pathways, running, spinning, marker] = await Promise.all([
    loadSeries(series.Walls, false),
    loadSeries(series.Pathways, false),
    loadSeries(series.SmallRunning, true),
    loadSeries(series.SmallSpinning, true),
    loadSeries(series.Marker, true),
  ]);
  return { series, walls, pathways, running, spinning, marker };
}

// The texture of number `number` (1 to 9) from `list`; any other number
// selects texture 1, as the desktop's texture settings do.
export function texture(list, number) {
  return Number.isInteger(number) && number >= 1 && number <= list.length ? list[number - 1]
                                                                           : list[0];
}
