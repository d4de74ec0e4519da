// SPDX-License-Identifier: MIT
// Where the page tests find the browser, the site and where screenshots go.
// run-tests.js sets the environment from its arguments; a test file run on
// its own (node --test file.test.js) reads the same variables.

import { accessSync, constants } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

const here = path.dirname(fileURLToPath(import.meta.url));

// The minimal page the harness tests itself on when no built site is given.
export const placeholderFolder = path.join(here, 'placeholder');

// The folder whose node_modules holds puppeteer-core: ORVANTA_WEB_DRIVER
// (scripts/web-page-test.sh installs it in the build tree), else this one
// (after a plain npm ci here).
export function driverFolder() {
  return path.resolve(process.env.ORVANTA_WEB_DRIVER || here);
}

// Debian's chromium: CHROME_PATH when set, else the first of the usual
// names on PATH.
export function findChromium() {
  if (process.env.CHROME_PATH) return process.env.CHROME_PATH;
  const names = ['chromium', 'chromium-browser', 'google-chrome-stable', 'google-chrome'];
  for (const folder of (process.env.PATH ?? '').split(path.delimiter)) {
    for (const name of names) {
      const candidate = path.join(folder, name);
      try {
        accessSync(candidate, constants.X_OK);
        return candidate;
      } catch {
        // not here; look further
      }
    }
  }
  throw new Error('no chromium found: install Debian\'s chromium or set CHROME_PATH');
}

// The folder served as the site: ORVANTA_WEB_SITE (the build's web/site),
// else the placeholder.
export function siteFolder() {
  return path.resolve(process.env.ORVANTA_WEB_SITE || placeholderFolder);
}

// Screenshots go to ORVANTA_WEB_SHOTS; by default beside the built site
// (<build>/web/screenshots), never into the sources.
export function screenshotFolder() {
  if (process.env.ORVANTA_WEB_SHOTS) return path.resolve(process.env.ORVANTA_WEB_SHOTS);
  if (siteFolder() === placeholderFolder) return path.join(tmpdir(), 'orvanta-web-screenshots');
  return path.join(siteFolder(), '..', 'screenshots');
}
