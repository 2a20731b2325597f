// The web page's figures, in headless Chromium (not a test: it prints numbers and asserts none).
//   1. bytes transferred on a first visit: the files as they are, and as the host sends them (the
//      build's .br copies, which Chromium accepts; the service worker's revalidations included);
//   2. time from navigation to the first result after a scripted Enter, on first visits;
//   3. one calculation request inside the page (the "voltdrop:request" user timing: the binding's
//      asynchronous call, the C++ request and the three texts written into the page).
// The native request's time for comparison: calc_bench --benchmark_filter=BM_CalculationRequest.
// Usage: node bench/web/run.mjs   (after scripts/web-test.sh or cmake --build --preset web,
// with tests/web's npm packages installed)
import { readFileSync } from 'node:fs';
import path from 'node:path';
import { launchBrowser, serveSite, siteDir, waitReady } from '../../tests/web/site.mjs';

const kVisits = 7;
const kRequests = 300;
const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

const site = await serveSite();
const browser = await launchBrowser();
try {
  // 1. What one first visit fetches, counted at the server.
  const served = [];
  site.onRequest = (file, sent) => served.push([file, sent]);
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  const session = await page.createCDPSession();
  await session.send('Network.enable');
  let wire = 0;
  session.on('Network.loadingFinished', (event) => { wire += event.encodedDataLength; });
  await page.goto(site.url);
  await waitReady(page);
  await page.evaluate(() => navigator.serviceWorker.ready);
  await page.waitForFunction(async () => {
    const [store] = await caches.keys();
    return store !== undefined && (await (await caches.open(store)).keys()).length >= 15;
  });
  site.onRequest = null;
  const raw = served.reduce((sum, [file]) => sum + readFileSync(file).length, 0);
  const compressed = served.reduce((sum, [, sent]) => sum + (sent ? readFileSync(sent).length : 0), 0);
  await context.close();

  // 2. Navigation to the first result, each on a fresh profile.
  const firstResult = [];
  for (let i = 0; i < kVisits; i += 1) {
    const fresh = await browser.createBrowserContext();
    const visit = await fresh.newPage();
    const start = performance.now();
    await visit.goto(site.url);
    await waitReady(visit);
    await visit.keyboard.press('Enter');
    await visit.waitForFunction(() => document.getElementById('Volts').textContent !== '');
    firstResult.push(performance.now() - start);
    await fresh.close();
  }

  // 3. Requests one after another, each started by Enter and timed inside the page.
  const timing = await browser.createBrowserContext();
  const bench = await timing.newPage();
  await bench.goto(site.url);
  await waitReady(bench);
  for (let i = 1; i <= kRequests; i += 1) {
    await bench.keyboard.press('Enter');
    await bench.waitForFunction((n) => performance.getEntriesByName('voltdrop:request').length >= n, {}, i);
  }
  const requests = await bench.evaluate(() => performance.getEntriesByName('voltdrop:request').map((e) => e.duration));
  await timing.close();

  const files = served.map(([file, sent]) => (sent ? path.relative(siteDir, sent)
    : `${path.relative(siteDir, file)} not modified`)).sort();
  console.log(`first visit: ${served.length} responses (${files.join(', ')})`);
  console.log(`first visit: ${raw} bytes of files, ${compressed} bytes sent compressed, ${wire} bytes on the page's wire`);
  console.log(`navigation to the first result after Enter: median ${median(firstResult).toFixed(0)} ms of ${kVisits} first visits (min ${Math.min(...firstResult).toFixed(0)}, max ${Math.max(...firstResult).toFixed(0)})`);
  console.log(`one request inside the page: median ${(median(requests) * 1000).toFixed(0)} µs of ${kRequests} (min ${(Math.min(...requests) * 1000).toFixed(0)} µs; the browser rounds timings to 100 µs or coarser)`);
} finally {
  await browser.close();
  await site.close();
}
