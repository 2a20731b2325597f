// Offline: the first visit stores the whole site; later visits take each file from the network
// when it answers within kNetworkWait, revalidated with the host (a new version arrives at the
// next visit, whatever the browser's HTTP cache guessed), and from the store otherwise. The store
// is named after the build, which the build stamps below: a new build's worker drops the older
// stores.
const kStorePrefix = 'voltdrop-site-';
const kStore = `${kStorePrefix}@VOLTDROP_BUILD_ID@`;
// The table of sections' module is left out: it moves when its view first opens, and is stored
// then, so that a first visit moves what the main view needs alone.
const kSite = [
  './', 'index.html', 'app.js', 'dialogs.js', 'printing.js', 'sections.js', 'style.css',
  'voltdrop.js',
  'voltdrop.wasm',
  'manifest.webmanifest', 'icons/voltdrop-48.png', 'icons/voltdrop-128.png',
  'icons/voltdrop-256.png', 'icons/voltdrop.svg', 'samples/saveper.kdt', 'samples/savepost.kdt',
  'samples/apple.kdt',
];

self.addEventListener('install', (event) => {
  event.waitUntil((async () => {
    const store = await caches.open(kStore);
    // Revalidated, not reloaded: what this visit has just fetched comes from the HTTP cache once
    // the host confirms it unchanged, so a first visit moves each file once.
    await store.addAll(kSite.map((file) => new Request(file, { cache: 'no-cache' })));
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

// A host that holds the request (a weak signal, a captive portal) is given kNetworkWait, then the
// stored copy answers; the network's late answer still refreshes the store for the next visit.
const kNetworkWait = 3000;

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  const network = fetch(request, { cache: 'no-cache' }).then(async (response) => {
    if (response.ok) await (await caches.open(kStore)).put(request, response.clone());
    return response;
  });
  event.waitUntil(network.catch(() => {}));
  event.respondWith(answer(request, network));
});

async function answer(request, network) {
  let timer;
  const waited = new Promise((resolve, reject) => {
    timer = setTimeout(() => reject(new Error('no answer from the network')), kNetworkWait);
  });
  try {
    return await Promise.race([network, waited]);
  } catch {
    const kept = await (await caches.open(kStore)).match(request, { ignoreSearch: true });
    // Nothing stored: the network's answer or its error, whenever it comes.
    return kept ?? network;
  } finally {
    clearTimeout(timer);
  }
}
