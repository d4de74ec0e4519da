// SPDX-License-Identifier: MIT
// Debian's chromium, started headless the one way every page test and the
// page's figures start it, and the watch on a page for what no view may do.

import path from 'node:path';
import { createRequire } from 'node:module';
import { driverFolder, findChromium } from './settings.js';

// The driver is installed in the build tree (scripts/web-page-test.sh), not
// beside the sources, so it is looked up from there.
const puppeteer = createRequire(path.join(driverFolder(), 'package.json'))('puppeteer-core');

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

// Headless Debian chromium with those flags and `profile` as its user data
// folder.
export async function launchBrowser(profile) {
  return puppeteer.launch({
    executablePath: findChromium(),
    headless: true,
    args: chromiumArguments(profile),
    ignoreDefaultArgs: ['--headless'],
    defaultViewport: null,
  });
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
