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
// or asked for anything outside its own origin (such requests are refused
// before they leave). Each viewport runs the body once, on a fresh page.

import { after, before, test } from 'node:test';
import { mkdir, mkdtemp, rm } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { createRequire } from 'node:module';
import { driverFolder, findChromium, siteFolder, screenshotFolder } from './settings.js';
import { serve } from './static-server.js';

// A phone held upright, and a desktop screen.
export const phone = { name: '360', width: 360, height: 740, isMobile: true, hasTouch: true };
export const desktop = { name: '1920', width: 1920, height: 1080 };

// How long open() waits for the page to say it is ready.
const READY_TIMEOUT_MS = 20000;

// The driver is installed in the build tree (scripts/web-page-test.sh), not
// beside the sources, so it is looked up from there.
const puppeteer = createRequire(path.join(driverFolder(), 'package.json'))('puppeteer-core');

let server = null;
let browser = null;
let userDataDir = null;

// The browser's flags: headless, and nothing that talks to a network on its
// own (no first-run page, no component or safe-browsing updates, no sync, no
// QUIC probes). Root cannot use chromium's sandbox, so only root turns it off.
export function chromiumArguments(profile) {
  const args = [
    '--headless=new',
    '--disable-gpu',
    '--no-first-run',
    '--no-default-browser-check',
    '--disable-background-networking',
    '--disable-component-update',
    '--disable-sync',
    '--disable-quic',
    '--disable-domain-reliability',
    '--disable-breakpad',
    `--user-data-dir=${profile}`,
  ];
  if (process.getuid?.() === 0) args.push('--no-sandbox');
  return args;
}

// Starts the server and the browser once for the file's tests. Tests that
// need a browser of their own (another profile, say) can call it too.
export async function launchBrowser(profile) {
  return puppeteer.launch({
    executablePath: findChromium(),
    headless: true,
    args: chromiumArguments(profile),
    ignoreDefaultArgs: ['--headless'],
    defaultViewport: null,
  });
}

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

// Watches a page for what no view may do; problems() lists what it saw.
export function watch(page, siteOrigin) {
  const seen = [];
  page.on('console', (message) => {
    const where = message.location()?.url ?? '';
    seen.push(`console.${message.type()}: ${message.text()}${where ? ` (${where})` : ''}`);
  });
  // The error's first lines of stack say where it was thrown.
  page.on('pageerror', (error) => {
    seen.push(`uncaught: ${(error.stack ?? String(error)).split('\n').slice(0, 3).join(' | ')}`);
  });
  page.on('request', (request) => {
    const url = request.url();
    if (isOwn(url, siteOrigin)) {
      if (request.isInterceptResolutionHandled?.()) return;
      request.continue().catch(() => {});
    } else {
      seen.push(`request outside the page's origin: ${url}`);
      request.abort('blockedbyclient').catch(() => {});
    }
  });
  page.on('response', (response) => {
    if (response.status() >= 400 && isOwn(response.url(), siteOrigin)) {
      seen.push(`HTTP ${response.status()} for ${response.url()}`);
    }
  });
  return { problems: () => seen.slice() };
}

// Whether a URL stays with the page: its own origin, or data the page made
// itself (data:, blob:, about:blank).
function isOwn(url, siteOrigin) {
  if (/^(data|blob):/.test(url) || url === 'about:blank') return true;
  try {
    return new URL(url).origin === siteOrigin;
  } catch {
    return false;
  }
}

// A file name from a test's name: letters, digits and dashes.
function fileName(text) {
  return text.toLowerCase().replace(/[^a-z0-9]+/g, '-').replace(/^-|-$/g, '').slice(0, 80);
}

// Opens a fresh page at `viewport` with the checks on; gives the test's
// helpers. `intercept: false` only watches requests instead of refusing
// them; `site` is another server (from static-server.js's serve) to open
// the page from instead of the file's own.
export async function newPage(viewport, { intercept = true, label = 'page', site = server } = {}) {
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
export function pageTest(name, body, { viewports = [desktop], intercept = true, timeout = 120000 } = {}) {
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
