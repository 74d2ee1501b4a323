// Keeps the site's files in one cache, so that the page plays with the
// network gone once it has been visited. The build names the cache after the
// files' content: a new build installs a new cache and drops the old one.
'use strict';

const siteFiles = '@SITE_FILES@'.split(',');
// Another copy of the site on the same origin keeps its own caches.
const scope = self.registration.scope;
const cacheName = 'column-trick @CONTENT_HASH@ ' + scope;
const isOlderCache = (name) =>
  name.startsWith('column-trick ') && name.endsWith(' ' + scope) && name !== cacheName;

self.addEventListener('install', (event) => {
  // The files as the server has them now, not as the HTTP cache kept them.
  const requests = siteFiles.map((file) => new Request(file, { cache: 'no-cache' }));
  event.waitUntil(
    caches
      .open(cacheName)
      .then((cache) => cache.addAll(requests))
      .then(() => self.skipWaiting()),
  );
});

self.addEventListener('activate', (event) => {
  event.waitUntil(
    caches
      .keys()
      .then((names) =>
        Promise.all(
          names.filter(isOlderCache).map((name) => caches.delete(name)),
        ),
      )
      .then(() => self.clients.claim()),
  );
});

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET') return;
  const folder = new URL(request.url).pathname.endsWith('/');
  event.respondWith(
    caches.open(cacheName).then(
      async (cache) =>
        (await cache.match(request, { ignoreSearch: true })) ||
        (folder && request.mode === 'navigate' && (await cache.match('index.html'))) ||
        fetch(request),
    ),
  );
});
