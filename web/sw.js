// The page's offline cache: every file of one build in one cache named for
// the build. A new build's worker fills a cache of its own (all its files
// when an older build is cached, so an update is never half there) and takes
// over only when no page of the old build is open; then the old cache goes.
// Files are served from the cache first; what is not there yet is fetched
// and kept. The build script fills in BUILD, SHELL and FILES.
const BUILD = '@STYLEDUEL_BUILD@';
const CACHE = 'styleduel-' + BUILD;
const SHELL = @STYLEDUEL_SHELL@;  // what the page loads before its loader runs
const FILES = new Set(@STYLEDUEL_FILES@);

function url(path) { return new URL(path, self.registration.scope).href; }

self.addEventListener('install', (event) => {
  event.waitUntil((async () => {
    const older = (await caches.keys()).some((k) => k.startsWith('styleduel-') && k !== CACHE);
    const cache = await caches.open(CACHE);
    // The first visit's page fetches and keeps its own files; an update
    // brings all of them before it may take over.
    const wanted = older ? [...FILES] : SHELL;
    await Promise.all(wanted.map(async (path) => {
      if (await cache.match(url(path))) return;
      const response = await fetch(url(path), { cache: older ? 'reload' : 'force-cache' });
      if (!response.ok) throw new Error(path + ': HTTP ' + response.status);
      await cache.put(url(path), response);
    }));
  })());
});

self.addEventListener('activate', (event) => {
  event.waitUntil((async () => {
    for (const key of await caches.keys())
      if (key.startsWith('styleduel-') && key !== CACHE) await caches.delete(key);
    await self.clients.claim();
  })());
});

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET') return;
  const here = new URL(request.url);
  if (here.origin !== self.location.origin) return;
  const path = here.href.slice(self.registration.scope.length);
  const page = request.mode === 'navigate';
  event.respondWith((async () => {
    const cache = await caches.open(CACHE);
    const hit = await cache.match(page ? url('styleduel.html') : request);
    if (hit) return hit;
    const response = await fetch(request);
    if (response.ok && FILES.has(path)) cache.put(request, response.clone());
    return response;
  })());
});
