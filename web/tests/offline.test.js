// SPDX-License-Identifier: MIT
// The page can be installed as an app, once opened it works with no server
// at all, and a new build's files replace the old ones in its cache. The site is served from a copy here, so
// that the server can be stopped (the browser's offline switch does not
// reach the service worker's own requests) and a file changed as a new build
// would change it.

import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { appendFileSync, cpSync, mkdtempSync, readdirSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { test } from 'node:test';
import { READY_TIMEOUT_MS, desktop, newPage, origin, sharedBrowser } from './harness.js';
import { watch } from './browser.js';
import { siteFolder } from './settings.js';
import { serve } from './static-server.js';

const here = path.dirname(fileURLToPath(import.meta.url));
const listTool = path.join(here, '..', 'tools', 'site_files.py');
const workerSource = path.join(here, '..', 'site', 'service-worker.js');

// The files a site folder holds, as the page asks for them.
function filesOf(folder, prefix = '') {
  return readdirSync(folder, { withFileTypes: true }).flatMap((entry) => {
    const name = prefix + entry.name;
    return entry.isDirectory() ? filesOf(path.join(folder, entry.name), `${name}/`) : [name];
  });
}

// Waits until the page's worker controls the page and its cache is `version`
// alone; gives the cache's names.
async function settledCache(page) {
  await page.waitForFunction(() => navigator.serviceWorker?.controller != null, { timeout: READY_TIMEOUT_MS });
  return page.evaluate(async () => {
    await navigator.serviceWorker.ready;
    return caches.keys();
  });
}

// What every file of the site gives when the page asks for it now:
// {name: status or the error's text}.
function fetchEvery(page, files) {
  return page.evaluate(async (names) => {
    const answers = {};
    for (const name of names) {
      try {
        answers[name] = (await fetch(name)).status;
      } catch (error) {
        answers[name] = String(error);
      }
    }
    return answers;
  }, files);
}

test('the page works offline once opened, and a new build replaces its cache', { timeout: 300000 }, async () => {
  const copy = mkdtempSync(path.join(tmpdir(), 'orvanta-offline-site-'));
  cpSync(siteFolder(), copy, { recursive: true });
  let site = await serve(copy);
  const session = await newPage(desktop, { label: 'offline', site });
  const { page } = session;
  try {
    await session.open();
    const [cache] = await settledCache(page);
    assert.match(cache, /^orvanta-[0-9a-f]{16}$/, 'one cache, named after the build');
    const files = filesOf(copy).filter((name) => name !== 'service-worker.js');
    const cached = await page.evaluate(async (name) => {
      const keys = await (await caches.open(name)).keys();
      return keys.map((request) => request.url);
    }, cache);
    assert.ok(cached.every((url) => url.startsWith(site.origin + '/')), 'the cache holds only the page\'s own files');
    const cachedNames = new Set(cached.map((url) => url.slice(site.origin.length + 1)));
    assert.deepEqual(files.filter((name) => !cachedNames.has(name)), [], 'every file of the site is cached');

    // No server, no network: the page starts again and has every file.
    await site.close();
    await page.setOfflineMode(true);
    await page.reload({ waitUntil: 'load' });
    await page.waitForSelector('html[data-ready]', { timeout: READY_TIMEOUT_MS });
    const offline = await fetchEvery(page, files);
    assert.deepEqual(Object.entries(offline).filter(([, status]) => status !== 200), [],
      'every file answers from the cache');
    await session.shot('offline');

    // A new build: one file changes, the list is written again. The next
    // visit installs the new worker, whose cache holds the new file.
    appendFileSync(path.join(copy, 'style.css'), '\n/* next build */\n');
    execFileSync('python3', [listTool, copy, workerSource]);
    site = await serve(copy, site.port);
    await page.setOfflineMode(false);
    await page.evaluate(() => navigator.serviceWorker.ready.then((registration) => registration.update()));
    await page.waitForFunction((old) => caches.keys().then((names) => names.length === 1 && names[0] !== old),
      { timeout: READY_TIMEOUT_MS }, cache);
    await page.reload({ waitUntil: 'load' });
    await page.waitForSelector('html[data-ready]', { timeout: READY_TIMEOUT_MS });
    const style = await page.evaluate(() => fetch('style.css').then((answer) => answer.text()));
    assert.match(style, /next build/, 'the new build\'s file replaced the old one');
  } finally {
    const problems = session.problems();
    await session.context.close().catch(() => {});
    await site.close().catch(() => {});
    rmSync(copy, { recursive: true, force: true });
    assert.deepEqual(problems, [], 'the page did what no view may do');
  }
});

// Chromium's own verdict on the manifest and on whether the page can be
// installed (the install button of its address bar). It gives none in a
// private window, so this page opens in the browser's own profile.
test('the page can be installed from the browser', { timeout: 180000 }, async () => {
  const page = await sharedBrowser().newPage();
  const watcher = watch(page, origin());
  try {
    await page.goto(`${origin()}/`, { waitUntil: 'load' });
    await page.waitForSelector('html[data-ready]', { timeout: READY_TIMEOUT_MS });
    await page.waitForFunction(() => navigator.serviceWorker?.controller != null, { timeout: READY_TIMEOUT_MS });
    const session = await page.createCDPSession();
    const manifest = await session.send('Page.getAppManifest');
    assert.equal(manifest.url, `${origin()}/manifest.webmanifest`);
    assert.deepEqual(manifest.errors, [], 'the manifest reads without errors');
    const { installabilityErrors } = await session.send('Page.getInstallabilityErrors');
    assert.deepEqual(installabilityErrors, [], 'nothing keeps the page from being installed');
  } finally {
    await page.close();
    assert.deepEqual(watcher.problems(), [], 'the page did what no view may do');
  }
});
