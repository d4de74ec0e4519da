// SPDX-License-Identifier: MIT
// The page by keyboard and screen reader, at a phone's and a desktop's
// width: Tab reaches every control that is shown, every control has a name
// a screen reader can say, every picture has a text alternative, there is
// a live region for what changes (the step text, the search's result), and
// nothing is wider than the window.

import assert from 'node:assert/strict';
import { desktop, pageTest, phone } from './harness.js';

// Roles a user operates; each must have a name.
const CONTROL_ROLES = new Set(['button', 'link', 'textbox', 'searchbox', 'spinbutton', 'combobox', 'listbox',
  'checkbox', 'radio', 'switch', 'slider', 'menuitem', 'menuitemcheckbox', 'menuitemradio', 'tab', 'option']);

// How many Tab presses a round of the page may take at most.
const MOST_TABS = 400;

// Where the focus is after a Tab: null when it left the page; `again` when
// it came back to the first element it reached this round.
function focusNow() {
  const element = document.activeElement;
  if (!element || element === document.body) return null;
  window.accessFirst ??= element;
  const id = element.id ? `#${element.id}` : '';
  const label = element.getAttribute('aria-label') ?? element.textContent?.trim().slice(0, 30) ?? '';
  return {
    group: element.dataset.accessGroup ?? null,
    shown: element.getClientRects().length > 0,
    again: window.accessFirst === element && window.accessSeen === true,
    what: `${element.tagName.toLowerCase()}${id} "${label}"`,
    seen: (window.accessSeen = true),
  };
}

// Every control shown on the page that a keyboard user must reach, marked
// with data-access-group so that the Tab round can tick them off. Tab
// stops once in a group of radio buttons and once in a composite widget
// (toolbar, tab list, list box ... whose arrow keys move inside it), so
// such a group counts as reached when any of its members is.
function markControls() {
  const selector = 'button, input:not([type=hidden]), select, textarea, a[href], summary, '
    + '[tabindex]:not([tabindex="-1"]), [contenteditable=""], [contenteditable=true]';
  const composite = '[role=toolbar], [role=radiogroup], [role=tablist], [role=listbox], [role=menu], '
    + '[role=menubar], [role=grid], [role=tree]';
  const shown = [...document.querySelectorAll(selector)].filter((element) =>
    !element.matches(':disabled') && !element.closest('[inert]') && element.checkVisibility?.({ visibilityProperty: true })
    && element.getClientRects().length > 0);
  const composites = [...document.querySelectorAll(composite)];
  const groups = {};
  shown.forEach((element, index) => {
    const widget = element.closest(composite);
    const group = widget ? `widget ${composites.indexOf(widget)}`
      : element.type === 'radio' && element.name ? `radio ${element.name}` : `control ${index}`;
    element.dataset.accessGroup = group;
    const id = element.id ? `#${element.id}` : '';
    const label = element.getAttribute('aria-label') ?? element.textContent?.trim().slice(0, 30) ?? '';
    (groups[group] ??= []).push(`${element.tagName.toLowerCase()}${id} "${label}"`);
  });
  return groups;
}

// The controls of an accessibility tree without a name, as "role (where)".
function unnamed(node, trail = [], found = []) {
  if (!node) return found;
  const here = [...trail, node.name ? `${node.role} "${node.name}"` : node.role];
  if (CONTROL_ROLES.has(node.role) && !node.name?.trim()) found.push(here.slice(-3).join(' > '));
  for (const child of node.children ?? []) unnamed(child, here, found);
  return found;
}

// Checks what a keyboard or screen reader user needs of the page as shown
// now; `where` names it in the messages.
async function checkAccess(page, where) {
  const controls = await page.evaluate(markControls);
  assert.ok(Object.keys(controls).length > 0, `the page shows controls (${where})`);

  // One round of Tab from the top of the page, until the focus comes back
  // to where it started or leaves the page. The round starts at a stop put
  // first in the page for it (a click elsewhere moves where Tab starts).
  await page.evaluate(() => {
    window.accessFirst = undefined;
    window.accessSeen = false;
    const stop = document.createElement('span');
    stop.tabIndex = 0;
    stop.id = 'access-round-start';
    document.body.prepend(stop);
    stop.focus();
  });
  const reached = new Set();
  for (let press = 0; press < MOST_TABS; press += 1) {
    await page.keyboard.press('Tab');
    const focus = await page.evaluate(focusNow);
    if (focus === null || focus.again) break;
    assert.ok(focus.shown, `Tab moved to something not shown: ${focus.what} (${where})`);
    if (focus.group !== null) reached.add(focus.group);
  }
  await page.evaluate(() => document.querySelector('#access-round-start').remove());
  const missed = Object.entries(controls).filter(([group]) => !reached.has(group)).map(([, members]) => members.join(', '));
  assert.deepEqual(missed, [], `controls that Tab never reaches (${where})`);

  const tree = await page.accessibility.snapshot({ interestingOnly: true });
  assert.deepEqual(unnamed(tree), [], `controls without an accessible name (${where})`);

  // A picture a screen reader cannot see needs words: a canvas is either
  // hidden from it or named (role img with a label, or a labelled region).
  const pictures = await page.$$('canvas');
  const silent = [];
  for (const picture of pictures) {
    const hidden = await picture.evaluate((element) => element.closest('[aria-hidden=true]') !== null
      || element.getClientRects().length === 0);
    if (hidden) continue;
    const node = await page.accessibility.snapshot({ root: picture, interestingOnly: false });
    if (!node?.name?.trim()) silent.push(await picture.evaluate((element) => element.id || element.className || 'canvas'));
  }
  assert.deepEqual(silent, [], `pictures without a text alternative (${where})`);

  // Nothing sticks out sideways: at a phone's width a reader would have to
  // scroll both ways.
  const wide = await page.evaluate(() => [document.documentElement.scrollWidth, window.innerWidth]);
  assert.ok(wide[0] <= wide[1], `the page is ${wide[0]} px wide in a ${wide[1]} px window (${where})`);

  const live = await page.$$eval('[aria-live]:not([aria-live=off]), [role=status], [role=log], [role=alert]',
    (regions) => regions.length);
  assert.ok(live > 0, `a live region for what changes (${where})`);
}

pageTest('every control is reached by Tab and has a name', async ({ page, open, shot }) => {
  await open();
  await checkAccess(page, 'the page as it opens');
  await shot('opened');
}, { viewports: [phone, desktop] });

// Every part of the side panel open, an example's maze with its ends, then
// each tool's view in turn (the inspector, the comparison, the race).
pageTest('every part and every tool view is reached by Tab and named', async ({ page, open, shot }) => {
  await open();
  await page.$$eval('details', (parts) => parts.forEach((part) => { part.open = true; }));
  if (await page.$('#example option')) {
    await page.select('#example', '1');
    await page.click('#open-example');
    await page.waitForFunction(() => document.querySelector('#maze')?.dataset.destination);
  }
  await checkAccess(page, 'every part open');
  await shot('every-part');
  for (const [button, panel] of [['#open-inspector', '#inspector-panel'], ['#open-comparison', '#comparison-panel'],
    ['#open-race', '#race-panel']]) {
    if (!(await page.$(button))) continue;
    await page.click(button);
    await page.waitForFunction((selector) => {
      const shown = document.querySelector(selector);
      return shown && !shown.hidden && shown.querySelector('.tool-body')?.childElementCount > 0;
    }, { timeout: 30000 }, panel);
    // Let the view settle (its first search answers from the worker).
    await new Promise((resolve) => setTimeout(resolve, 500));
    await checkAccess(page, panel);
    await shot(panel.slice(1));
    const close = await page.$(`${panel} .close-tool`);
    if (close) await close.click();
  }
}, { viewports: [phone, desktop] });
