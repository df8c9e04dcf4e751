// The served site's service worker: it keeps this build's files and answers
// from them, so that after one visit the page opens and calculates without
// a network. The cache is named after a hash of the files: a new build
// installs on the next visit, takes over at once and deletes the old cache.
// build_site.mjs writes BUILD and FILES before it.
const CACHE_PREFIX = 'sorvane-calc-';
const CACHE = CACHE_PREFIX + BUILD;

self.addEventListener('install', (event) => {
  // Past the browser's HTTP cache, which may still hold the last build.
  const requests = FILES.map((file) => new Request(file, { cache: 'reload' }));
  event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(requests)).then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
    .then((names) => Promise.all(names
      .filter((name) => name.startsWith(CACHE_PREFIX) && name !== CACHE)
      .map((name) => caches.delete(name))))
    .then(() => self.clients.claim()));
});

self.addEventListener('fetch', (event) => {
  const { request } = event;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  event.respondWith(caches.open(CACHE)
    .then((cache) => cache.match(request, { ignoreSearch: true }))
    .then((cached) => cached ?? fetch(request)));
});
