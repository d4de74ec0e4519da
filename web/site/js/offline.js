// SPDX-License-Identifier: MIT
// Registers the page's service worker (service-worker.js beside index.html),
// which keeps the page working offline once it has been opened. Where the
// browser offers no service workers (a page opened from a file, an old
// browser) the page simply works online only.
//
// updateViaCache 'none': the browser asks the server for the worker's file
// on every check, whatever cache headers a school's web host sends, so a
// new build is seen on the next visit.
export function registerOffline() {
  if (!('serviceWorker' in navigator)) return Promise.resolve(null);
  return navigator.serviceWorker
    .register(new URL('../service-worker.js', import.meta.url), { updateViaCache: 'none' })
    .catch(() => null);
}
