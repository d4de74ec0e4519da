// SPDX-License-Identifier: MIT
// The page's frame around the maze: a bad file's messages in the user's
// language, the status line after a new maze, the depth-first boxes of other
// searches, the keyboard's focus on Open, the tool panels brought into view
// and the focus given back when they close, and the creature and the marker
// on a maze far larger than the screen and after a search that finds no
// path, and the picture's text alternative.

import assert from 'node:assert/strict';
import { mkdtempSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { desktop, pageTest, phone } from './harness.js';

const statusText = (page) => page.$eval('#status', (e) => e.dataset.message ?? '');

// Opens a file holding `text` through the page's file picker.
async function openFile(page, text) {
  const file = path.join(mkdtempSync(path.join(tmpdir(), 'orvanta-frame-')), 'bad.txt');
  writeFileSync(file, text);
  const before = await statusText(page);
  await (await page.$('#open-file')).uploadFile(file);
  await page.waitForFunction((b) => (document.querySelector('#status').dataset.message ?? '') !== b,
                             {}, before);
  return statusText(page);
}

pageTest('a bad file is refused in the user\'s language, as the desktop words it',
         async ({ page, open, shot }) => {
  await open();
  await page.select('#language', 'de');
  await page.waitForFunction(() => document.documentElement.lang === 'de');
  const cases = [
    ['a,2,\r\n0,0,\r\n', '\'a\' ist keine gültige ganze Zahl'],
    ['', 'Fehler: Die Labyrinthdatei ist leer.'],
    ['-1,2,\r\n', 'Fehler: Die Labyrinthgröße -1 x 2 ist nicht erlaubt: Größen dürfen nicht ' +
      'negativ sein, und ein Labyrinth darf höchstens 67108864 Felder haben.'],
    ['3,2,\r\n0,0,0,\r\n', 'Fehler: Die Labyrinthdatei ist beschädigt. Die Zahl der Zeilen ' +
      'passt nicht zur Y-Größe des Labyrinths.'],
  ];
  for (const [text, expected] of cases)
    assert.equal(await openFile(page, text), expected, JSON.stringify(text));
  await shot('refused');
  // A file whose rows do not all read loads, and says so for each row.
  assert.equal(await openFile(page, '2,2,\r\n0,x,\r\n0,,\r\n'),
               'Fehler beim Lesen der Labyrinthdatei. Fehler beim Lesen der Labyrinthdatei.');
  // Back in English the last message is worded again.
  await page.select('#language', 'en');
  await page.waitForFunction(() => document.documentElement.lang === 'en');
  assert.equal(await statusText(page), 'Error reading MAZE file. Error reading MAZE file.');
  await page.select('#language', 'de');
  await page.waitForFunction(() => document.documentElement.lang === 'de');
  assert.deepEqual(await page.evaluate(async () => (await import('/js/i18n.js')).missingTexts()),
                   []);
  // A new maze leaves no word of the last one standing.
  await page.click('#generate-panel summary');
  await page.click('#generate');
  await page.waitForFunction(() => document.querySelector('#status').dataset.message === '');
  await openFile(page, '');
  await page.click('#new');
  await page.waitForFunction(() => document.querySelector('#status').dataset.message === '');
}, { viewports: [phone, desktop] });

pageTest('the depth-first boxes are unticked for other searches and keep their settings',
         async ({ page, open }) => {
  await open();
  const boxes = () => page.evaluate(() => ['distance-order', 'loop-elimination'].map((id) => {
    const box = document.getElementById(id);
    return `${box.checked ? 'ticked' : 'unticked'}${box.matches(':disabled') ? ', greyed' : ''}`;
  }));
  assert.deepEqual(await boxes(), ['ticked', 'ticked']);
  await page.click('#loop-elimination');
  await page.select('#algorithm', 'iterative-deepening');
  assert.deepEqual(await boxes(), ['unticked, greyed', 'unticked, greyed']);
  await page.select('#algorithm', 'a-star');
  await page.select('#algorithm', 'depth-first');
  assert.deepEqual(await boxes(), ['ticked', 'unticked'], 'the kept settings are shown again');
});

pageTest('Generate takes a seed of 1 to 19 digits, as the desktop\'s dialog does',
         async ({ page, open }) => {
  await open();
  await page.click('#generate-panel summary');
  await page.waitForFunction(() => document.querySelector('#generate-seed').value !== '1');
  const seed = async (digits) => {
    await page.$eval('#generate-seed', (e) => e.select());
    await page.keyboard.press('Backspace');
    await page.type('#generate-seed', digits);
    return page.$eval('#generate-seed', (e) => [e.value, document.querySelector('#generate')
      .disabled]);
  };
  assert.deepEqual(await seed('9999999999999999999'), ['9999999999999999999', false]);
  assert.deepEqual(await seed('99999999999999999999'), ['9999999999999999999', false],
                   'a twentieth digit is not taken');
  assert.deepEqual(await seed(''), ['', true], 'no seed, no Generate');
});

// A screen reader says each control's name once, without the words around
// it that only the eye needs.
pageTest('the textures and the speeds have plain names', async ({ page, open }) => {
  await open();
  const named = (selector) => page.$eval(selector, (e) => e).then(async () => {
    const node = await page.accessibility.snapshot({ root: await page.$(selector),
                                                     interestingOnly: false });
    const names = [];
    const walk = (n) => {
      if (['radio', 'img', 'image', 'slider'].includes(n.role))
        names.push(`${n.role} ${n.name}`);
      (n.children ?? []).forEach(walk);
    };
    walk(node);
    return names;
  });
  await page.click('#texture-panel summary');
  await page.click('#settings-panel summary');
  assert.deepEqual(await named('#wall-textures'),
                   [...Array(9).keys()].map((i) => `radio ${i + 1}`));
  assert.deepEqual(await named('#settings-panel'),
                   ['slider Animation speed', 'slider Movement speed']);
});

pageTest('the keyboard\'s focus on Open shows', async ({ page, open }) => {
  await open();
  const outline = () => page.$eval('#open-file', (e) => getComputedStyle(e.closest('.button'))
    .outlineStyle);
  assert.equal(await outline(), 'none');
  await page.focus('#open-file');
  assert.equal(await outline(), 'solid', 'Open is outlined as the other buttons are');
});

// Each tool opened from the keyboard: its panel comes into view with its
// view, which takes the page's region, and closing it gives the focus back
// to its button.
pageTest('a tool panel opens in view and gives the focus back as it closes',
         async ({ page, open, shot, viewport }) => {
  await open();
  await page.click('#examples-panel summary');
  await page.select('#example', '1');
  await page.click('#open-example');
  await page.select('#region', 'whole');
  for (const [button, panel] of [['open-inspector', 'inspector-panel'],
                                 ['open-comparison', 'comparison-panel'],
                                 ['open-race', 'race-panel']]) {
    await page.evaluate(() => window.scrollTo(0, 0));
    await page.focus(`#${button}`);
    await page.keyboard.press('Enter');
    await page.waitForFunction((id) => document.querySelector(`#${id} .tool-body`)
      .childElementCount > 0, {}, panel);
    // A few frames for the view to lay itself out.
    await page.evaluate(() => new Promise((resolve) => setTimeout(resolve, 300)));
    const place = await page.$eval(`#${panel}`, (e) => {
      const box = e.getBoundingClientRect();
      return { top: Math.round(box.top), bottom: Math.round(box.bottom) };
    });
    assert.ok(place.top >= 0 && (place.top <= 2 || place.bottom <= viewport.height),
              `${panel} at the top of the window or wholly in it: ${JSON.stringify(place)}`);
    await shot(panel);
    assert.equal(await page.$eval(`#${panel}`, (e) => [...e.querySelectorAll('select')]
      .find((s) => [...s.options].some((o) => o.value === 'whole'))?.value), 'whole',
                 `${panel} takes the page's region`);
    await page.keyboard.press('Escape');
    await page.waitForFunction((id) => document.getElementById(id).hidden, {}, panel);
    assert.equal(await page.evaluate(() => document.activeElement.id), button);
  }
}, { viewports: [phone, desktop] });

// 2000 x 2000 cells on a screen: less than half a CSS pixel a cell.
pageTest('the creature and the marker show on a maze far larger than the screen',
         async ({ page, open, shot }) => {
  await open();
  for (const id of ['#new-columns', '#new-rows'])
    await page.$eval(id, (e) => { e.value = '2000'; });
  await page.click('#new');
  await page.waitForFunction(() => document.querySelector('#maze').dataset.columns === '2000');
  // Each sprite's box on the screen: the canvas pixels that differ from the
  // composed maze near its cell, in CSS pixels.
  const boxes = await page.evaluate(async () => {
    const { parts } = await import('/js/maze-state.js');
    const view = parts.view;
    const ends = { start: { x: 0, y: 0 }, destination: { x: 1999, y: 0 } };
    view.render({ ...ends, frames: null });
    const shown = view.canvas.getContext('2d').getImageData(0, 0, view.canvas.width, 200).data;
    const plain = view.picture.canvas.getContext('2d')
      .getImageData(0, 0, view.canvas.width, 200).data;
    const perCss = view.canvas.width / view.canvas.getBoundingClientRect().width;
    const box = (from, to) => {
      let [left, right, top, bottom] = [Infinity, -Infinity, Infinity, -Infinity];
      for (let y = 0; y < 200; ++y) {
        for (let x = from; x < to; ++x) {
          const at = (y * view.canvas.width + x) * 4;
          if (shown[at] === plain[at] && shown[at + 1] === plain[at + 1] &&
              shown[at + 2] === plain[at + 2])
            continue;
          [left, right, top, bottom] = [Math.min(left, x), Math.max(right, x),
                                        Math.min(top, y), Math.max(bottom, y)];
        }
      }
      return { width: (right - left + 1) / perCss, height: (bottom - top + 1) / perCss };
    };
    return { start: box(0, 200), destination: box(view.canvas.width - 200, view.canvas.width) };
  });
  await shot('sprites');
  for (const [which, box] of Object.entries(boxes))
    assert.ok(box.width >= 10 && box.height >= 10,
              `the ${which}'s sprite is at least 10 CSS pixels: ${JSON.stringify(box)}`);
});

// For each cell [x, y]: how many pixels of the shown canvas differ from the
// composed maze within it and its neighbours (what stands on that cell).
async function standingOn(page, ...cells) {
  return page.evaluate(async (cells) => {
    const { parts } = await import('/js/maze-state.js');
    const view = parts.view;
    // Copies read once each, so the page's own canvases are not read back.
    const copy = (canvas) => {
      const into = document.createElement('canvas');
      [into.width, into.height] = [canvas.width, canvas.height];
      const context = into.getContext('2d', { willReadFrequently: true });
      context.drawImage(canvas, 0, 0);
      return context.getImageData(0, 0, canvas.width, canvas.height).data;
    };
    const [shown, plain] = [copy(view.canvas), copy(view.picture.canvas)];
    const s = view.side;
    return cells.map(([x, y]) => {
      let differ = 0;
      for (let py = Math.max(0, (y - 1) * s); py < Math.min(view.canvas.height, (y + 2) * s); ++py)
        for (let px = Math.max(0, (x - 1) * s); px < Math.min(view.canvas.width, (x + 2) * s); ++px) {
          const i = (py * view.canvas.width + px) * 4;
          differ += shown[i] !== plain[i] || shown[i + 1] !== plain[i + 1] ||
                    shown[i + 2] !== plain[i + 2] ? 1 : 0;
        }
      return differ;
    });
  }, cells);
}

// A wall across the maze: no way from the left to the right.
pageTest('after a search that finds no path the creature spins on the start',
         async ({ page, open, shot }) => {
  await open();
  await page.$eval('#animation-speed', (e) => {
    e.value = '99';
    e.dispatchEvent(new Event('input'));
  });
  await openFile(page, '5,3,\r\n0,0,0,1,0,\r\n0,0,0,1,0,\r\n0,0,0,1,0,\r\n');
  const cell = async (x, y) => {
    const box = await (await page.$('#maze')).boundingBox();
    return [box.x + ((x + 0.5) * box.width) / 5, box.y + ((y + 0.5) * box.height) / 3];
  };
  await page.mouse.click(...await cell(0, 1));
  await page.mouse.click(...await cell(4, 1));
  await page.waitForFunction(() => document.querySelector('#maze').dataset.walk === 'arrived');
  // A few ticks of the spin.
  await page.evaluate(() => new Promise((resolve) => setTimeout(resolve, 300)));
  await shot('no path');
  assert.equal(await statusText(page), 'The path to the destination does not exist.');
  const [creature, carrot] = await standingOn(page, [0, 1], [4, 1]);
  assert.ok(creature > 100, `the creature stands on the start (${creature} pixels)`);
  assert.ok(carrot > 100, `the carrot stands on the destination (${carrot} pixels)`);
  assert.equal(await page.$eval('#maze-text', (e) => e.textContent),
               'A maze of 5 columns and 3 rows with 3 walls. Start at column 0, row 1; ' +
               'destination at column 4, row 1. The path to the destination does not exist.');
});
