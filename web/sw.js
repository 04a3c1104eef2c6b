// The page's service worker: every file of the site is kept in a cache named
// after the site's content, so that the page starts and computes offline once
// visited. A new build changes the name (and so this file): the browser then
// installs the new worker on the next visit, which fills its own cache and
// drops the older ones.
'use strict';

const VERSION = '@ZELTO_SITE_VERSION@';
const CACHE = 'zelto-' + VERSION;
const FILES = [@ZELTO_SITE_FILES@];

self.addEventListener('install', (event) => {
  // Each file is asked for again ("no-cache"), so that it belongs to this
  // version; what the page has just loaded comes back as "304 Not Modified"
  // from the HTTP cache, and is not downloaded twice.
  event.waitUntil(caches.open(CACHE)
    .then((cache) => cache.addAll(FILES.map((f) => new Request(f, { cache: 'no-cache' }))))
    .then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
    .then((names) => Promise.all(names.filter((n) => n.startsWith('zelto-') && n !== CACHE).map((n) => caches.delete(n))))
    .then(() => self.clients.claim()));
});

self.addEventListener('fetch', (event) => {
  const request = event.request;
  const url = new URL(request.url);
  if (request.method !== 'GET' || url.origin !== self.location.origin) return;
  // The page itself under its names, and with "?args=sn" (its switch
  // letters): the one page kept. A help page in the frame is its own file.
  const scope = new URL('./', self.location);
  const page = request.mode === 'navigate' && (url.pathname === scope.pathname || url.pathname === scope.pathname + 'index.html');
  // A help page not kept yet is kept once read, for the next time offline.
  const help = url.pathname.startsWith(scope.pathname + 'help/');
  event.respondWith(caches.open(CACHE).then(async (cache) => {
    const kept = await cache.match(page ? scope.href : request, { ignoreSearch: request.mode === 'navigate' });
    if (kept) return kept;
    const response = await fetch(request);
    if (help && response.ok) cache.put(request, response.clone());
    return response;
  }));
});
