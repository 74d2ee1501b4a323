// Keeps each build's files in a cache of its own, named after their content,
// so that the page plays with the network gone once it has been visited. The
// build names the page's scripts and their style sheet after their content
// too (the page's own style is in the page): a page asks only for its own
// build's, however late (a tab in the background
// asks for its script at its first frame, which may come after a new build
// has taken over). So a new build takes over as soon as it is installed, and
// an older build's cache stays as long as a page that may need it is open.
'use strict';

// The build's files, each with its hash: "name sha256-…,name sha256-…".
const siteFiles = '@SITE_FILES@'.split(',').map((entry) => entry.split(' '));
// Another copy of the site on the same origin keeps its own caches.
const scope = self.registration.scope;
const cacheName = 'column-trick @CONTENT_HASH@ ' + scope;
const olderCaches = async () =>
  (await caches.keys()).filter(
    (name) => name.startsWith('column-trick ') && name.endsWith(' ' + scope) && name !== cacheName,
  );
// The pages whose navigation this worker answered (this build's page, or
// none of the site's): none needs an older build's files. A worker started
// again has forgotten them, and keeps the older caches the longer.
const freshPages = new Set();

self.addEventListener('install', (event) => {
  // The files as the server has them now, not as the HTTP cache kept them,
  // and each with the bytes that the build made: a stale copy or a deploy
  // caught halfway fails the install, and the build installed plays on.
  const requests = siteFiles.map(([file, integrity]) => new Request(file, { cache: 'no-cache', integrity }));
  event.waitUntil(
    caches.open(cacheName).then((cache) =>
      cache.addAll(requests).then(
        () => self.skipWaiting(),
        (error) => caches.delete(cacheName).then(() => Promise.reject(error)),
      ),
    ),
  );
});

// The older builds' caches go once every page open is a fresh one.
async function dropOlderCaches() {
  const pages = await self.clients.matchAll({ type: 'window' });
  if (pages.some((page) => !freshPages.has(page.id))) return;
  await Promise.all((await olderCaches()).map((name) => caches.delete(name)));
}

self.addEventListener('activate', (event) => {
  event.waitUntil(self.clients.claim().then(dropOlderCaches));
});

// This build's file first: an older build's is asked for only by its own
// pages, by a name that no other build has. The site's folder address is
// its page.
async function answer(request, ownFolder) {
  for (const name of [cacheName, ...(await olderCaches())]) {
    const kept = await (await caches.open(name)).match(request, { ignoreSearch: true });
    if (kept) return kept;
  }
  return (ownFolder && (await (await caches.open(cacheName)).match('index.html'))) || fetch(request);
}

// The site's files are all in its folder, none in a folder under it: what is
// under it, as what is beside it, is another app's or none, and the worker
// leaves it to the network as if it were not there.
self.addEventListener('fetch', (event) => {
  if (event.request.method !== 'GET') return;
  const url = new URL(event.request.url);
  const path = url.origin + url.pathname;
  if (path.startsWith(scope) && !path.slice(scope.length).includes('/')) {
    event.respondWith(answer(event.request, event.request.mode === 'navigate' && path === scope));
  }
  if (event.request.mode === 'navigate') freshPages.add(event.resultingClientId);
  else event.waitUntil(dropOlderCaches());
});
