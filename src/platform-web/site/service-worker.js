// SPDX-License-Identifier: GPL-3.0-or-later
// Keeps the page working without a network once it was visited: every
// file of the site is cached at the first visit; later requests go to the
// network first (a newer build is seen at once) and to the cache when the
// network fails. Parameters in the address do not change which file it is;
// the caches of earlier versions are removed.
'use strict';
const CACHE = 'libration-v4';
const FILES = ['./', 'index.html', 'libration-page.js', 'libration-controls.js', 'picture-size.js', 'libration-page.css', 'libration.js',
  'libration.wasm', 'manifest.webmanifest', 'libration.svg', 'libration.txt', 'libration.en.txt',
  'libration.fr.txt', 'libration.es.txt', 'mond.txt', 'erde.txt', 'moon.txt', 'earth.txt',
  'lune.txt', 'terre.txt', 'luna.txt', 'tierra.txt', 'page-controls.js', 'page-controls.css',
  'table-worker.js', 'qrcode.js'];

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(FILES)).then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
    .then((keys) => Promise.all(keys.filter((k) => k !== CACHE).map((k) => caches.delete(k))))
    .then(() => self.clients.claim()));
});

// One entry per file: kept under its address without the parameters, so
// that each visit with other parameters replaces it instead of adding one.
const fileOf = (request) => {
  const url = new URL(request.url);
  return url.origin + url.pathname;
};

self.addEventListener('fetch', (event) => {
  if (event.request.method !== 'GET') return;
  event.respondWith(fetch(event.request).then((response) => {
    if (response.ok && new URL(event.request.url).origin === self.location.origin) {
      const copy = response.clone();
      caches.open(CACHE).then((cache) => cache.put(fileOf(event.request), copy));
    }
    return response;
  }).catch(() => caches.match(fileOf(event.request)).then((cached) => cached || Response.error())));
});
