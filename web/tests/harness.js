// SPDX-License-Identifier: MIT
// What every page test shares: the site served on 127.0.0.1, one headless
// Debian chromium per test file, and the checks that hold for every view.
//
//   import { pageTest, phone, desktop } from './harness.js';
//   pageTest('a wall drawn by dragging', async ({ page, open, shot }) => {
//     await open();                      // the page at '/', once it is ready
//     ...
//     await shot('drawn');               // a screenshot for a person to look at
//   }, { viewports: [phone, desktop] });
//
// After the test's own body, pageTest fails the test when the page wrote
// anything to the console, threw, asked for a file the site does not hold,
// or asked for anything outside its own origin. Nothing reaches another
// host: the browser sends every such request to a trap that refuses it
// (browser.js), the page's workers' requests included. Each viewport runs
// the body once, on a fresh page.

import { after, before, test } from 'node:test';
import { existsSync } from 'node:fs';
import { mkdir, mkdtemp, rm } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { launchBrowser, watch } from './browser.js';
import { siteFolder, screenshotFolder } from './settings.js';
import { serve } from './static-server.js';

// A phone held upright, and a desktop screen.
export const phone = { name: '360', width: 360, height: 740, isMobile: true, hasTouch: true };
export const desktop = { name: '1920', width: 1920, height: 1080 };

// How long open() waits for the page to say it is ready: a busy or slow
// machine (CI runs the tests there) may take many seconds to start the
// browser's first page and the engine's worker.
export const READY_TIMEOUT_MS = 60000;

let server = null;
let browser = null;
let userDataDir = null;

before(async () => {
  server = await serve(siteFolder());
  userDataDir = await mkdtemp(path.join(tmpdir(), 'orvanta-chromium-'));
  browser = await launchBrowser(userDataDir);
});

after(async () => {
  await browser?.close();
  await server?.close();
  if (userDataDir) await rm(userDataDir, { recursive: true, force: true });
});

// The site's origin, e.g. http://127.0.0.1:40123 (valid inside a test).
export function origin() {
  return server.origin;
}

// The file's shared browser (valid inside a test).
export function sharedBrowser() {
  return browser;
}

// A file name from a test's name: letters, digits and dashes.
function fileName(text) {
  return text.toLowerCase().replace(/[^a-z0-9]+/g, '-').replace(/^-|-$/g, '').slice(0, 80);
}

// Opens a fresh page at `viewport` with the checks on; gives the test's
// helpers. `intercept: true` also refuses the page's own requests to other
// origins in puppeteer (off by default: with it on, chromium now and then
// never finishes a request that the page and its worker both make); `site`
// is another server (from static-server.js's serve) to open the page from
// instead of the file's own.
export async function newPage(viewport, { intercept = false, label = 'page', site = server } = {}) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.setViewport({
    width: viewport.width,
    height: viewport.height,
    isMobile: viewport.isMobile ?? false,
    hasTouch: viewport.hasTouch ?? false,
    deviceScaleFactor: 1,
  });
  if (intercept) await page.setRequestInterception(true);
  const watcher = watch(page, site.origin);
  const folder = path.join(screenshotFolder(), fileName(label));
  let shots = 0;
  const shot = async (name = 'view') => {
    await mkdir(folder, { recursive: true });
    const file = path.join(folder, `${String(++shots).padStart(2, '0')}-${fileName(name)}-${viewport.name}.png`);
    await page.screenshot({ path: file, fullPage: true });
    return file;
  };
  // The page at `where` (a path with its query or '#…'), once the page says
  // it is ready: the root element carries data-ready.
  const open = async (where = '/') => {
    await page.goto(site.origin + where, { waitUntil: 'load' });
    await page.waitForSelector('html[data-ready]', { timeout: READY_TIMEOUT_MS });
  };
  return { context, page, open, shot, problems: watcher.problems, origin: site.origin, viewport };
}

// A test that runs `body` once per viewport on a fresh page, takes a last
// screenshot, and fails on anything the page must never do (see the top).
// The test's own `timeout` leaves room for every viewport's wait for ready.
export function pageTest(name, body, { viewports = [desktop], intercept = false, timeout = 300000 } = {}) {
  test(name, { timeout }, async (t) => {
    for (const viewport of viewports) {
      await t.test(`${viewport.width} px`, async () => {
        const session = await newPage(viewport, { intercept, label: name });
        let failure = null;
        try {
          await body(session);
          await session.shot('end');
        } catch (error) {
          failure = error;
        }
        const problems = session.problems();
        await session.context.close().catch(() => {});
        if (problems.length) {
          const seen = `the page did what no view may do:\n  ${problems.join('\n  ')}`;
          throw new Error(failure ? `${failure.stack ?? failure}\n${seen}` : seen);
        }
        if (failure) throw failure;
      });
    }
  });
}

// Whether the served folder holds `file` (a test of a part the page does
// not have yet skips itself with it).
export function siteHas(file) {
  return existsSync(path.join(siteFolder(), file));
}
