// SPDX-License-Identifier: MIT
// Keeps the page working without a network. On install it stores every file
// of the page's own folder in a cache named after the build; afterwards the
// page's requests are answered from that cache, and only what it lacks is
// asked of the server. A new build writes a new list and version into this
// file (web/tools/site_files.py), so the browser installs this worker again,
// the new cache replaces the old one, and the page never mixes two builds.
//
// The two lines below are rewritten by the build; as written here (the
// sources, unbuilt) the worker caches nothing.
const SITE_VERSION = 'unbuilt';
const SITE_FILES = [];

const CACHE_PREFIX = 'orvanta-';
const CACHE = CACHE_PREFIX + SITE_VERSION;

self.addEventListener('install', (event) => {
  // cache: 'reload' skips the browser's HTTP cache, so an old build's file
  // kept there cannot slip into the new build's cache.
  event.waitUntil(
    caches.open(CACHE)
      .then((cache) => cache.addAll(SITE_FILES.map((file) => new Request(file, { cache: 'reload' }))))
      .then(() => self.skipWaiting()),
  );
});

self.addEventListener('activate', (event) => {
  event.waitUntil(
    caches.keys()
      .then((names) => Promise.all(names
        .filter((name) => name.startsWith(CACHE_PREFIX) && name !== CACHE)
        .map((name) => caches.delete(name))))
      .then(() => self.clients.claim()),
  );
});

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  event.respondWith(answer(request));
});

// The cached file for `request` (its query left aside: a shared link's
// maze travels after '#', which never reaches here); a page address that is
// not a file ('./', a folder) gets the page itself.
async function answer(request) {
  const cache = await caches.open(CACHE);
  const hit = (await cache.match(request, { ignoreSearch: true }))
    ?? (request.mode === 'navigate' ? await cache.match('./') : undefined);
  return hit ?? fetch(request);
}
