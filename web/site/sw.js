// Offline: the first visit stores the whole site; later visits take each file from the network
// when there is one (so a new version arrives at once) and from the store when there is none.
const kStore = 'voltdrop-site';
const kSite = [
  './', 'index.html', 'app.js', 'dialogs.js', 'style.css', 'voltdrop.js', 'voltdrop.wasm',
  'manifest.webmanifest', 'icons/voltdrop-48.png', 'icons/voltdrop-128.png',
  'icons/voltdrop-256.png', 'icons/voltdrop.svg', 'samples/saveper.kdt', 'samples/savepost.kdt',
  'samples/apple.kdt',
];

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(kStore).then((store) => store.addAll(kSite)).then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(self.clients.claim());
});

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  event.respondWith((async () => {
    const store = await caches.open(kStore);
    try {
      const response = await fetch(request);
      if (response.ok) await store.put(request, response.clone());
      return response;
    } catch (error) {
      const kept = await store.match(request, { ignoreSearch: true });
      if (kept) return kept;
      throw error;
    }
  })());
});
