// The page's service worker: keeps the bundle for use offline, and serves it cross-origin
// isolated, which the program's threads need and not every host can arrange.
//
// A page may share memory between threads only when it is isolated from other origins: its
// document opens no window of another origin (the opener policy "same-origin") and loads
// nothing from elsewhere that has not agreed to be embedded (the embedder policy
// "require-corp"). A server says both in the document's headers; this worker adds them to
// every response of the page's own folder, so any static host will do.

// The bundle's version, stamped in by the build: a new bundle makes a new worker and a new cache.
const VERSION = '@MAZE_BUNDLE_VERSION@';
const CACHE = `maze-${VERSION}`;
const BUNDLE = [@MAZE_BUNDLE_FILES@];

const ISOLATION = {
  'Cross-Origin-Opener-Policy': 'same-origin',
  'Cross-Origin-Embedder-Policy': 'require-corp',
};

function isolated(response) {
  // An opaque response (another origin's, unread) has no headers to add to.
  if (response.type === 'opaque' || response.status === 0) return response;
  const headers = new Headers(response.headers);
  for (const [name, value] of Object.entries(ISOLATION)) headers.set(name, value);
  return new Response(response.body, { status: response.status, statusText: response.statusText, headers });
}

self.addEventListener('install', (event) => {
  event.waitUntil((async () => {
    const cache = await caches.open(CACHE);
    // Past the browser's own cache, so that the new version is what gets kept.
    await cache.addAll(BUNDLE.map((file) => new Request(file, { cache: 'reload' })));
    await self.skipWaiting();
  })());
});

self.addEventListener('activate', (event) => {
  event.waitUntil((async () => {
    for (const name of await caches.keys()) {
      if (name !== CACHE && name.startsWith('maze-')) await caches.delete(name);
    }
    await self.clients.claim();
  })());
});

// The folder's files from the cache (the address's query aside: ?seed= names a maze, not a
// file) or, when it has not kept them, from the network; isolated either way. Other origins'
// requests are left to the browser.
self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  event.respondWith((async () => {
    const cache = await caches.open(CACHE);
    const kept = await cache.match(request, { ignoreSearch: true });
    if (kept) return isolated(kept);
    return isolated(await fetch(request));
  })());
});
