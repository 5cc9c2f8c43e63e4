// SPDX-License-Identifier: GPL-3.0-or-later
// The site's service worker: it keeps the site's files in a cache named by
// their content, so that the program starts with no network once the page
// has been opened. The build writes the cache's name and the list of files
// in place of the two markers below; a new build is a new worker, which
// fills its own cache, takes over the open pages (the page loads itself
// again then) and deletes the caches of the builds before it. A teacher's
// own files beside the page are fetched afresh each time, and the last copy
// fetched is kept, in a cache of its own, for a start with no network.
'use strict';

const kCache = '@ALEMBO_CACHE@';
const kFiles = [@ALEMBO_FILES@];
const kOwnCache = 'alembo-own-files';
// Each in capitals or in small letters, as the page asks for it.
const kOwnFiles = ['KOLBEX.PTC', 'KX-TEST.PTC'].flatMap((name) => [name, name.toLowerCase()]);

// A teacher's file from the network, and kept; with no network, the copy
// kept. One the server no longer has is forgotten.
async function ownFile(request, name) {
  try {
    const response = await fetch(request);
    if (response.ok) await (await caches.open(kOwnCache)).put(name, response.clone());
    else if (response.status === 404 && await caches.has(kOwnCache)) await (await caches.open(kOwnCache)).delete(name);
    return response;
  } catch (error) {
    return (await caches.match(name, { cacheName: kOwnCache })) || Response.error();
  }
}

// The site's files, each checked with the server (the browser's HTTP cache
// may hold an old build's; an unchanged file, which the page has just
// loaded, comes from there); and the teacher's files, which the page
// fetched before the worker was there to keep them.
self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(kCache)
    .then((cache) => cache.addAll(kFiles.map((file) => new Request(file, { cache: 'no-cache' }))))
    .then(() => Promise.all(kOwnFiles.map((name) => ownFile(new Request(name, { cache: 'no-cache' }), name))))
    .then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
    .then((names) => Promise.all(names.filter((name) => name.startsWith('alembo-') && name !== kCache && name !== kOwnCache)
      .map((name) => caches.delete(name))))
    .then(() => self.clients.claim()));
});

// The site's own files from the cache, the folder as its index.html; the
// teacher's files as above; anything else from the network.
self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET') return;
  const scope = new URL(self.registration.scope);
  const url = new URL(request.url);
  if (url.origin !== scope.origin || !url.pathname.startsWith(scope.pathname)) return;
  const name = url.pathname.slice(scope.pathname.length) || 'index.html';
  if (kOwnFiles.includes(name)) {
    event.respondWith(ownFile(request, name));
    return;
  }
  if (!kFiles.includes(name)) return;
  event.respondWith(caches.open(kCache)
    .then((cache) => cache.match(name))
    .then((cached) => cached || fetch(request)));
});
