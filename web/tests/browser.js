// SPDX-License-Identifier: MIT
// Debian's chromium, started headless the one way every page test and the
// page's figures start it, and the watch on a page for what no view may do.

import { createServer } from 'node:net';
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

// A stand-in proxy on 127.0.0.1 that every request for another host is sent
// to: it notes the host and refuses, so nothing the page, its workers or the
// browser itself ask for leaves this machine. Requests to 127.0.0.1 go
// straight to their server (chromium never sends loopback to a proxy).
function startTrap() {
  const asked = [];
  const sockets = new Set();
  const trap = createServer((socket) => {
    sockets.add(socket);
    socket.on('close', () => sockets.delete(socket));
    socket.once('data', (chunk) => {
      // "GET http://host/path HTTP/1.1" or "CONNECT host:443 HTTP/1.1"
      asked.push(chunk.toString('latin1').split('\r\n')[0].split(' ').slice(0, 2).join(' '));
      socket.end('HTTP/1.1 403 Forbidden\r\nContent-Length: 0\r\nConnection: close\r\n\r\n');
    });
    socket.on('error', () => {});
  });
  // Closing drops the connections chromium keeps open to its proxy too.
  const close = () => {
    trap.close();
    for (const socket of sockets) socket.destroy();
  };
  return new Promise((resolve, reject) => {
    trap.once('error', reject);
    trap.listen(0, '127.0.0.1', () => resolve({ close, port: trap.address().port, asked }));
  });
}

// Headless Debian chromium with those flags and `profile` as its user data
// folder, every request for another host sent to the trap (no name is looked
// up either). browser.outside lists what the trap refused, in order.
export async function launchBrowser(profile) {
  const trap = await startTrap();
  const browser = await puppeteer.launch({
    executablePath: findChromium(),
    headless: true,
    args: [...chromiumArguments(profile), `--proxy-server=http://127.0.0.1:${trap.port}`,
      '--host-resolver-rules=MAP * ~NOTFOUND, EXCLUDE 127.0.0.1'],
    ignoreDefaultArgs: ['--headless'],
    defaultViewport: null,
  }).catch((error) => {
    trap.close();
    throw error;
  });
  browser.outside = trap.asked;
  browser.once('disconnected', trap.close);
  return browser;
}

// Watches a page for what no view may do; problems() lists what it saw.
// The page's requests include those of its workers. (The browser's own
// background requests, for its updates and accounts, reach only the trap
// and are not the page's doing.) With request interception on, requests to
// other origins are refused before they reach the trap.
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
    const state = request.interceptResolutionState().action;
    const intercepted = state !== 'disabled' && state !== 'already-handled';
    if (isOwn(url, siteOrigin)) {
      if (intercepted) request.continue().catch(() => {});
    } else {
      seen.push(`request outside the page's origin: ${url}`);
      if (intercepted) request.abort('blockedbyclient').catch(() => {});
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
