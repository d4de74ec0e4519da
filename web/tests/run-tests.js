// SPDX-License-Identifier: MIT
// Runs the page tests: every *.test.js beside this file, each file in a
// process of its own with its own server and browser.
//
//   node run-tests.js [SITE_FOLDER] [TEST_FILE...]
//
// SITE_FOLDER is the built site (<build>/web/site). Without it, or when it
// is web/tests/placeholder, the tests run on a small site made in a
// temporary folder from the placeholder page and the page's offline files,
// as the build would make it (the harness's own check). Screenshots go to
// <build>/web/screenshots (ORVANTA_WEB_SHOTS moves them). CHROME_PATH names
// the browser when it is not on PATH.

import { execFileSync, spawn } from 'node:child_process';
import { cpSync, mkdirSync, mkdtempSync, readdirSync, rmSync, statSync } from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { placeholderFolder, screenshotFolder } from './settings.js';

const here = path.dirname(fileURLToPath(import.meta.url));
const root = path.join(here, '..', '..');
const [site, ...chosen] = process.argv.slice(2);

// The placeholder page with the site's offline files, listed as the build
// lists them; the caller removes the folder.
function placeholderSite() {
  const folder = mkdtempSync(path.join(os.tmpdir(), 'orvanta-placeholder-site-'));
  cpSync(placeholderFolder, folder, { recursive: true });
  for (const file of ['manifest.webmanifest', 'service-worker.js', 'js/offline.js']) {
    mkdirSync(path.dirname(path.join(folder, file)), { recursive: true });
    cpSync(path.join(root, 'web', 'site', file), path.join(folder, file));
  }
  cpSync(path.join(root, 'resources', 'icons'), path.join(folder, 'icons'), { recursive: true });
  execFileSync('python3', [path.join(root, 'web', 'tools', 'site_files.py'), folder,
    path.join(root, 'web', 'site', 'service-worker.js')]);
  return folder;
}

let made = null;
if (!site || path.resolve(site) === placeholderFolder) {
  made = placeholderSite();
  process.env.ORVANTA_WEB_SITE = made;
  process.env.ORVANTA_WEB_SHOTS ??= path.join(os.tmpdir(), 'orvanta-web-screenshots');
} else if (statSync(site, { throwIfNoEntry: false })?.isDirectory()) {
  process.env.ORVANTA_WEB_SITE = path.resolve(site);
} else {
  console.error(`run-tests.js: ${site} is not a folder (build the page first: scripts/web.sh)`);
  process.exit(2);
}

// On the placeholder only the harness's own tests run: the views' tests
// need the page.
const own = ['access.test.js', 'offline.test.js', 'page.test.js'];
const files = chosen.length
  ? chosen.map((file) => path.resolve(file))
  : readdirSync(here).filter((name) => name.endsWith('.test.js') && (!made || own.includes(name))).sort()
    .map((name) => path.join(here, name));

// A few browsers at once: each test file starts one.
const parallel = Math.max(1, Math.min(4, (os.availableParallelism?.() ?? 2) >> 1));
// The runner and the test files' processes in a process group of their own,
// so that a run stopped from outside (Ctrl+C, a CI job's time limit, kill)
// stops every one of them: each test file closes its browser as it ends.
// Node before 20.10 has no --test-concurrency (Debian 12's node is 18) and
// runs the files side by side on its own. TAP is the reporter every node
// with a test runner has, and it reads the same in a log and a terminal.
const [major, minor] = process.versions.node.split('.').map(Number);
const concurrency = major > 20 || (major === 20 && minor >= 10) ? [`--test-concurrency=${parallel}`] : [];
const run = spawn(
  process.execPath,
  ['--test', ...concurrency, '--test-reporter=tap', ...files],
  { stdio: 'inherit', env: process.env, detached: true },
);
const group = run.pid;
let running = true;
const stopGroup = (signal) => {
  try {
    process.kill(-group, signal);
  } catch {
    // The group has ended already.
  }
};
// What stopped this process stops the group as Ctrl+C does (each test
// file's driver then kills its browser and exits); what is left after a few
// seconds is killed.
for (const signal of ['SIGINT', 'SIGTERM', 'SIGHUP']) {
  process.on(signal, () => {
    stopGroup('SIGINT');
    setTimeout(() => {
      stopGroup('SIGKILL');
      process.exit(128 + os.constants.signals[signal]);
    }, 5000).unref();
    run.once('exit', () => process.exit(128 + os.constants.signals[signal]));
  });
}
process.on('exit', () => {
  if (running) stopGroup('SIGKILL');
  if (made) rmSync(made, { recursive: true, force: true });
});
run.on('exit', (status, signal) => {
  running = false;
  // A test file's process left behind (a browser it did not close) goes too.
  stopGroup('SIGKILL');
  console.log(`screenshots: ${screenshotFolder()}`);
  process.exit(status ?? (signal ? 128 + os.constants.signals[signal] : 1));
});
