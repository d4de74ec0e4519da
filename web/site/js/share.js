// SPDX-License-Identifier: MIT
// The page's address after '#': the maze, its start and destination and the
// chosen search, so that a link opens the same maze and search. The cells go
// as bits, walls 1, row by row, packed eight to a byte or as run lengths
// (whichever is shorter), in base64url:
//   #maze=COLUMNSxROWS.b<bits> | .r<runs>&start=X,Y&destination=X,Y
//    &search=NAME&region=search|whole&order=1|0&loops=1|0
// Runs alternate pathway, wall, pathway ... from the first cell, each a
// varint (seven bits a byte, low first).

// Longer addresses do not travel well through mail and chat.
export const kLongestAddress = 8000;

function toBase64Url(bytes) {
  let text = '';
  for (let i = 0; i < bytes.length; i += 0x8000)
    text += String.fromCharCode(...bytes.subarray(i, i + 0x8000));
  return btoa(text).replaceAll('+', '-').replaceAll('/', '_').replace(/=+$/, '');
}

function fromBase64Url(text) {
  const plain = atob(text.replaceAll('-', '+').replaceAll('_', '/'));
  const bytes = new Uint8Array(plain.length);
  for (let i = 0; i < plain.length; ++i)
    bytes[i] = plain.charCodeAt(i);
  return bytes;
}

function packBits(cells) {
  const bytes = new Uint8Array(Math.ceil(cells.length / 8));
  cells.forEach((value, i) => {
    if (value === 1)
      bytes[i >> 3] |= 0x80 >> (i & 7);
  });
  return bytes;
}

function packRuns(cells) {
  const out = [];
  let value = 0;
  let i = 0;
  while (i < cells.length) {
    let run = 0;
    while (i < cells.length && (cells[i] === 1 ? 1 : 0) === value) {
      ++run;
      ++i;
    }
    for (; run >= 0x80; run >>>= 7)
      out.push((run & 0x7f) | 0x80);
    out.push(run);
    value ^= 1;
  }
  return Uint8Array.from(out);
}

function unpackBits(bytes, count) {
  const cells = new Uint8Array(count);
  for (let i = 0; i < count; ++i)
    cells[i] = (bytes[i >> 3] >> (7 - (i & 7))) & 1;
  return cells;
}

function unpackRuns(bytes, count) {
  const cells = new Uint8Array(count);
  let at = 0;
  let value = 0;
  for (let i = 0; i < bytes.length;) {
    let run = 0;
    for (let shift = 0; i < bytes.length; shift += 7) {
      const byte = bytes[i++];
      run += (byte & 0x7f) * 2 ** shift;
      if (byte < 0x80)
        break;
    }
    if (at + run > count)
      throw new Error('runs beyond the maze');
    cells.fill(value, at, at + run);
    at += run;
    value ^= 1;
  }
  return cells;
}

// The address part for `shared` {columns, rows, cells, start, destination,
// settings}; {hash} or {tooLarge: length} when the link would be too long,
// {otherValues: true} when cells hold values other than 0 and 1, which only
// a file keeps.
export function encodeShare(shared) {
  const { columns, rows, cells, start, destination, settings } = shared;
  if (cells.some((value) => value > 1))
    return { otherValues: true };
  const bits = toBase64Url(packBits(cells));
  const runs = toBase64Url(packRuns(cells));
  const parts = [`maze=${columns}x${rows}.${runs.length < bits.length ? `r${runs}` : `b${bits}`}`];
  if (start)
    parts.push(`start=${start.x},${start.y}`);
  if (destination)
    parts.push(`destination=${destination.x},${destination.y}`);
  parts.push(`search=${settings.algorithm}`, `region=${settings.region}`,
             `order=${settings.distanceOrder ? 1 : 0}`, `loops=${settings.loopElimination ? 1 : 0}`);
  const hash = `#${parts.join('&')}`;
  if (hash.length > kLongestAddress)
    return { tooLarge: hash.length };
  return { hash };
}

function cellOf(text) {
  const match = /^(\d+),(\d+)$/.exec(text ?? '');
  return match ? { x: Number(match[1]), y: Number(match[2]) } : null;
}

// What an address part holds: {columns, rows, cells, start, destination,
// settings} with the settings it names, or null when it holds no maze; a
// damaged maze part throws.
export function decodeShare(hash) {
  const fields = new URLSearchParams(hash.replace(/^#/, ''));
  const maze = fields.get('maze');
  if (!maze)
    return null;
  const match = /^(\d+)x(\d+)\.([br])([A-Za-z0-9_-]*)$/.exec(maze);
  if (!match)
    throw new Error('damaged maze in the address');
  const columns = Number(match[1]);
  const rows = Number(match[2]);
  const bytes = fromBase64Url(match[4]);
  const count = columns * rows;
  if (!(count > 0) || count > 2 ** 28)
    throw new Error('damaged maze size in the address');
  const cells = match[3] === 'b' ? unpackBits(bytes, count) : unpackRuns(bytes, count);
  const settings = {};
  if (fields.has('search'))
    settings.algorithm = fields.get('search');
  if (fields.has('region'))
    settings.region = fields.get('region') === 'whole' ? 'whole' : 'search';
  if (fields.has('order'))
    settings.distanceOrder = fields.get('order') !== '0';
  if (fields.has('loops'))
    settings.loopElimination = fields.get('loops') !== '0';
  return { columns, rows, cells, start: cellOf(fields.get('start')),
           destination: cellOf(fields.get('destination')), settings };
}

// The maze file text for shared cells, as the desktop writes one: the
// engine reads it like any other file.
export function fileTextOf(columns, rows, cells) {
  const lines = [`${columns},${rows},`];
  for (let y = 0; y < rows; ++y)
    lines.push(`${Array.from(cells.subarray(y * columns, (y + 1) * columns)).join(',')},`);
  return `${lines.join('\r\n')}\r\n`;
}
