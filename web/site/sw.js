// Offline: the first visit stores the whole site; later visits take each file from the network
// when there is one, revalidated with the host (a new version arrives at the next visit, whatever
// the browser's HTTP cache guessed), and from the store when there is none. The store is named
// after the build, which the build stamps below: a new build's worker drops the older stores.
const kStorePrefix = 'voltdrop-site-';
const kStore = `${kStorePrefix}@VOLTDROP_BUILD_ID@`;
const kSite = [
  './', 'index.html', 'app.js', 'dialogs.js', 'style.css', 'voltdrop.js', 'voltdrop.wasm',
  'manifest.webmanifest', 'icons/voltdrop-48.png', 'icons/voltdrop-128.png',
  'icons/voltdrop-256.png', 'icons/voltdrop.svg', 'samples/saveper.kdt', 'samples/savepost.kdt',
  'samples/apple.kdt',
];

self.addEventListener('install', (event) => {
  event.waitUntil((async () => {
    const store = await caches.open(kStore);
    await store.addAll(kSite.map((file) => new Request(file, { cache: 'reload' })));
    await self.skipWaiting();
  })());
});

self.addEventListener('activate', (event) => {
  event.waitUntil((async () => {
    const names = await caches.keys();
    await Promise.all(names.filter((name) => name.startsWith(kStorePrefix) && name !== kStore)
      .map((name) => caches.delete(name)));
    await self.clients.claim();
  })());
});

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  event.respondWith((async () => {
    const store = await caches.open(kStore);
    try {
      const response = await fetch(request, { cache: 'no-cache' });
      if (response.ok) await store.put(request, response.clone());
      return response;
    } catch (error) {
      const kept = await store.match(request, { ignoreSearch: true });
      if (kept) return kept;
      throw error;
    }
  })());
});
