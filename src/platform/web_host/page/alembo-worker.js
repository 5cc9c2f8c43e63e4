// SPDX-License-Identifier: GPL-3.0-or-later
// The site's service worker: it keeps the site's files in a cache named by
// their content, so that the program starts with no network once the page
// has been opened. The build writes the cache's name and the list of files
// in place of the two markers below; a new build is a new worker, which
// fills its own cache, takes over the open pages (the page loads itself
// again then) and deletes the caches of the builds before it.
'use strict';

const kCache = '@ALEMBO_CACHE@';
const kFiles = [@ALEMBO_FILES@];

self.addEventListener('install', (event) => {
  // Past the browser's HTTP cache, which may still hold the old build's files.
  event.waitUntil(caches.open(kCache)
    .then((cache) => cache.addAll(kFiles.map((file) => new Request(file, { cache: 'reload' }))))
    .then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
    .then((names) => Promise.all(names.filter((name) => name.startsWith('alembo-') && name !== kCache)
      .map((name) => caches.delete(name))))
    .then(() => self.clients.claim()));
});

// The site's own files from the cache, the folder as its index.html;
// anything else from the network.
self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET') return;
  const scope = new URL(self.registration.scope);
  const url = new URL(request.url);
  if (url.origin !== scope.origin || !url.pathname.startsWith(scope.pathname)) return;
  const name = url.pathname.slice(scope.pathname.length) || 'index.html';
  if (!kFiles.includes(name)) return;
  event.respondWith(caches.open(kCache)
    .then((cache) => cache.match(name))
    .then((cached) => cached || fetch(request)));
});
