// SPDX-License-Identifier: MIT
// The page opens and settles at a phone's and a desktop's width, and the
// harness catches what it must: a console message, a request to another
// origin (the page's or its worker's), a file the site lacks; and nothing
// the browser asks of another host leaves the machine.

import assert from 'node:assert/strict';
import { desktop, newPage, pageTest, phone, sharedBrowser } from './harness.js';

pageTest('the page opens at every width', async ({ page, open }) => {
  await open();
  assert.ok((await page.title()).length > 0, 'the page has a title');
  const width = await page.evaluate(() => document.documentElement.scrollWidth);
  assert.ok(width <= page.viewport().width, `nothing sticks out sideways (${width} px wide)`);
}, { viewports: [phone, desktop] });

// Each line does one thing a view must never do; the watcher must name it.
const faults = [
  ['a warning in the console', () => console.warn('careful'), /console\.warn: careful/],
  ['a plain log line', () => console.log('hello'), /console\.log: hello/],
  ['an uncaught error', () => setTimeout(() => { throw new Error('boom'); }), /uncaught: .*boom/],
  ['a request to another origin', () => fetch('http://example.invalid/x').catch(() => {}),
    /outside the page's origin: http:\/\/example\.invalid\/x/],
  ['a file the site lacks', () => fetch('missing.js').catch(() => {}), /HTTP 404 .*missing\.js/],
  ['a worker\'s request to another host', () => {
    const code = "fetch('https://worker.example.invalid/y').catch(() => {});";
    new Worker(URL.createObjectURL(new Blob([code], { type: 'text/javascript' })));
  }, /outside the page's origin: https:\/\/worker\.example\.invalid\/y/],
];

pageTest('the checks see what no view may do', async () => {
  for (const [what, fault, expected] of faults) {
    const session = await newPage(desktop, { label: 'fault' });
    try {
      await session.open();
      await session.page.evaluate(fault);
      await new Promise((resolve) => setTimeout(resolve, 300));
      assert.match(session.problems().join('\n'), expected, what);
    } finally {
      await session.context.close();
    }
  }
});

pageTest('nothing reaches another host', async () => {
  const session = await newPage(desktop, { label: 'trap' });
  try {
    await session.open();
    const asked = sharedBrowser().outside.length;
    const answer = await session.page.evaluate(() => fetch('http://elsewhere.example.invalid/z')
      .then((response) => response.status, (error) => String(error)));
    assert.notEqual(answer, 200, 'the request was refused');
    assert.match(sharedBrowser().outside.slice(asked).join('\n'), /elsewhere\.example\.invalid/, 'the trap refused it');
  } finally {
    await session.context.close();
  }
});
