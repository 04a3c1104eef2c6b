// The page's service worker: every file of the site is kept in a cache named
// after the site's content, so that the page starts and computes offline once
// visited. Online, each file is asked of the server first (a "304 Not
// Modified" while nothing changed), so that a new build is the one a visit
// gets; the kept copy answers when the network does not. A new build changes
// the name (and so this file): the browser then installs the new worker,
// which fills its own cache and drops the older ones.
'use strict';

const VERSION = '@ZELTO_SITE_VERSION@';
const CACHE = 'zelto-' + VERSION;
const FILES = [@ZELTO_SITE_FILES@];

// What the page loads at every start (the help and the manifest it does not).
const loadedByThePage = (f) => !f.startsWith('help/') && f !== 'manifest.webmanifest';

self.addEventListener('install', (event) => {
  event.waitUntil((async () => {
    // At the first install the page has just loaded its files, each asked of
    // the server at this visit: they are taken from the browser's cache, not
    // downloaded twice. A later install asks for each file again ("no-cache"),
    // as the page then ran from the older copy.
    const first = !(await caches.keys()).some((n) => n.startsWith('zelto-'));
    const cache = await caches.open(CACHE);
    await cache.addAll(FILES.map((f) => new Request(f, { cache: first && loadedByThePage(f) ? 'force-cache' : 'no-cache' })));
    await self.skipWaiting();
  })());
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
  const navigate = request.mode === 'navigate';
  const page = navigate && (url.pathname === scope.pathname || url.pathname === scope.pathname + 'index.html');
  // A help page not kept yet is kept once read, for the next time offline.
  const help = url.pathname.startsWith(scope.pathname + 'help/');
  event.respondWith((async () => {
    const cache = await caches.open(CACHE);
    try {
      const response = await fetch(request);
      if (help && response.ok) cache.put(request, response.clone());
      return response;
    } catch (offline) {
      const kept = await cache.match(page ? scope.href : request, { ignoreSearch: navigate });
      if (kept) return kept;
      throw offline;
    }
  })());
});
