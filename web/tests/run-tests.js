// SPDX-License-Identifier: MIT
// Runs the page tests: every *.test.js beside this file, each file in a
// process of its own with its own server and browser.
//
//   node run-tests.js [SITE_FOLDER] [TEST_FILE...]
//
// SITE_FOLDER is the built site (<build>/web/site); without it the tests
// run on the placeholder page (the harness's own check). Screenshots go to
// <build>/web/screenshots (ORVANTA_WEB_SHOTS moves them). CHROME_PATH names
// the browser when it is not on PATH.

import { spawnSync } from 'node:child_process';
import { readdirSync, statSync } from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { screenshotFolder } from './settings.js';

const here = path.dirname(fileURLToPath(import.meta.url));
const [site, ...chosen] = process.argv.slice(2);

if (site) {
  if (!statSync(site, { throwIfNoEntry: false })?.isDirectory()) {
    console.error(`run-tests.js: ${site} is not a folder (build the page first: scripts/web.sh)`);
    process.exit(2);
  }
  process.env.ORVANTA_WEB_SITE = path.resolve(site);
}

const files = chosen.length
  ? chosen.map((file) => path.resolve(file))
  : readdirSync(here).filter((name) => name.endsWith('.test.js')).sort().map((name) => path.join(here, name));

// A few browsers at once: each test file starts one.
const parallel = Math.max(1, Math.min(4, (os.availableParallelism?.() ?? 2) >> 1));
const run = spawnSync(
  process.execPath,
  ['--test', `--test-concurrency=${parallel}`, '--test-reporter=spec', ...files],
  { stdio: 'inherit', env: process.env },
);
console.log(`screenshots: ${screenshotFolder()}`);
process.exit(run.status ?? 1);
