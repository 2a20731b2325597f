// The web page's figures, in headless Chromium (not a test: it prints numbers and asserts none).
//   1. bytes transferred on a first visit: the files as they are, and as the host sends them (the
//      build's .br copies, which Chromium accepts; the service worker's revalidations included);
//      then the table module's bytes, which move when the table of sections first opens;
//   2. time from navigation to the first result after a scripted Enter, on first visits;
//   3. one calculation request inside the page (the "voltdrop:request" user timing: the binding's
//      asynchronous call, the C++ request and the three texts written into the page);
//   4. one cell of a 1 000-row table edited with the keyboard (the "voltdrop:table-edit" user
//      timing: the module's change and computation, the grid's repaint, up to the next frame); the
//      power of the source's first section, so that the drop from the source of every row changes;
//      then, in the same table with every board's power derived, the power of its last leaf;
//   5. a 10 000-row table opened through the file chooser: until its first rows are in the grid,
//      until the whole table is painted, the longest task meanwhile (the page answers no input
//      during a task; the opening runs in steps with a paint between them), and the JS heap then;
//      each on a fresh profile; then one 100 000-row table, its time and longest task;
//   6. one cell of that 100 000-row table edited as in 4: the power of its first tree's source, so
//      that the 3 280 rows of that tree change and the other trees stay.
// The tables are trees like bench/table_bench.cpp's, written as CSV files into a temporary folder.
// The native figures for comparison: calc_bench --benchmark_filter=BM_CalculationRequest, and
// table_bench for the table read, computed and written.
// Usage: node bench/web/run.mjs   (after scripts/web-test.sh or cmake --build --preset web,
// with tests/web's npm packages installed)
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { launchBrowser, menu, serveSite, siteDir, waitReady } from '../../tests/web/site.mjs';

const kVisits = 7;
const kRequests = 300;
const kEditedRows = 1000;
const kEdits = 30;
const kLongEdits = 10;
const kOpenedRows = 10000;
const kOpens = 5;
const kLongRows = 100000;
// What the service worker stores on a first visit, and with the table module once its view opened.
const kSiteFiles = 16;
const kTableFiles = 2;
const kPowerColumn = 4;
const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const mib = (bytes) => (bytes / (1024 * 1024)).toFixed(1);

// ---- The tables: boards feeding three each, eight levels deep, as many trees side by side as the
// rows need (bench/table_bench.cpp's shape). Loads and sections shrink from the source down, as
// in a real installation, with lengths and limits varied so that some rows exceed their limit.

const kHeader = ['Участок', 'Питается от', 'Род тока', 'Подключение нагрузки',
  'Мощность нагрузки (кВт)', 'Напряжение сети (В)', 'Длина участка сети (м)',
  'Сечение провода (мм. кв.)', 'Материал провода', 'Cos ф', 'Допустимая потеря (%)', 'Кс'];
const kBranches = 3;
const kLevels = 8;
const kLevelPower = [160, 63, 25, 11, 5, 3, 2, 1];
const kLevelSection = ['185', '95', '35', '16', '10', '6', '4', '2,5'];
const kCosPhi = ['0,85', '0,9', '0,95'];

// derived: every board leaves its power empty, with Кс 0,8, and derives it from what it feeds.
function installationCsv(rows, derived = false) {
  let perTree = 0;
  for (let level = 0, width = 1; level < kLevels; level += 1, width *= kBranches) perTree += width;
  const trees = Math.ceil(rows / perTree);
  const depth = [];
  const lines = [kHeader.join(';')];
  for (let i = 0; i < rows; i += 1) {
    const feeder = i < trees ? -1 : Math.floor((i - trees) / kBranches);
    const level = feeder < 0 ? 0 : depth[feeder] + 1;
    depth.push(level);
    const board = derived && trees + kBranches * i < rows;
    lines.push([`Участок ${i}`, feeder < 0 ? '' : `Участок ${feeder}`, '~', '3ф',
      board ? '' : `${kLevelPower[level] + (i % 4)},5`, '380', String(5 + (i % 31)), kLevelSection[level],
      level < 2 ? 'алюминий' : 'медь', kCosPhi[i % 3], i % 11 === 0 ? '3' : '', board ? '0,8' : ''].join(';'));
  }
  return `\uFEFF${lines.join('\r\n')}\r\n`;
}

// ---- The table view, as the user reaches it.

async function openTableView(page) {
  await menu(page, 'C1', 'SectionTableItem');
  await page.waitForSelector('#SectionTableView thead th');
  await page.waitForSelector('#SectionTableWindow:not([hidden])');
}

// The file chooser of the view's "Открыть", open and waiting for its file.
async function tableChooser(page) {
  const [chooser] = await Promise.all([page.waitForFileChooser(), page.click('#OpenItem')]);
  return chooser;
}

const storedFiles = (page) => page.evaluate(async () => {
  const [store] = await caches.keys();
  return store === undefined ? 0 : (await (await caches.open(store)).keys()).length;
});

const folder = mkdtempSync(path.join(os.tmpdir(), 'voltdrop-bench-'));
const editedFile = path.join(folder, `sections-${kEditedRows}.csv`);
const openedFile = path.join(folder, `sections-${kOpenedRows}.csv`);
const longFile = path.join(folder, `sections-${kLongRows}.csv`);
writeFileSync(editedFile, installationCsv(kEditedRows));
const derivedFile = path.join(folder, `derived-${kEditedRows}.csv`);
writeFileSync(derivedFile, installationCsv(kEditedRows, true));
writeFileSync(openedFile, installationCsv(kOpenedRows));
writeFileSync(longFile, installationCsv(kLongRows));

const site = await serveSite();
const browser = await launchBrowser();
try {
  // 1. What one first visit fetches, counted at the server; then what the table view adds.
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
  await page.waitForFunction(async (files) => {
    const [store] = await caches.keys();
    return store !== undefined && (await (await caches.open(store)).keys()).length >= files;
  }, {}, kSiteFiles);
  const firstVisit = served.splice(0);
  // The page's wire stops here: the table module's requests reach the network through the worker,
  // whose own requests the page's session never sees, so only the server counts them.
  await session.send('Network.disable');
  await openTableView(page);
  // The worker stores the module's files once their answers are in; a few seconds at most.
  const storing = performance.now();
  let stored = await storedFiles(page);
  while (stored < kSiteFiles + kTableFiles && performance.now() - storing < 5000) {
    await new Promise((resolve) => { setTimeout(resolve, 50); });
    stored = await storedFiles(page);
  }
  site.onRequest = null;
  const tableServed = served.splice(0);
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

  // 4. The power of the source's first section typed over again and again: F2, the number, Enter.
  const editing = await browser.createBrowserContext();
  const editor = await editing.newPage();
  editor.setDefaultTimeout(120000);
  await editor.goto(site.url);
  await waitReady(editor);
  await openTableView(editor);
  await (await tableChooser(editor)).accept([editedFile]);
  await editor.waitForFunction(
    (n) => document.getElementById('SectionTableView').getAttribute('aria-rowcount') === String(n + 1), {}, kEditedRows);
  await editor.click(`#TableRows tr:first-child > :nth-child(${kPowerColumn + 1})`);
  for (let i = 1; i <= kEdits; i += 1) {
    await editor.keyboard.press('F2');
    await editor.keyboard.type(i % 2 === 1 ? '100' : '160');
    await editor.keyboard.press('Enter');
    await editor.waitForFunction(
      (n) => performance.getEntriesByName('voltdrop:table-edit').length >= n, {}, i);
  }
  const edits = await editor.evaluate(
    () => performance.getEntriesByName('voltdrop:table-edit').map((e) => e.duration));
  await editing.close();

  // 4b. The same table with every board's power derived (Кс 0,8): the last row's power, a leaf,
  // which every board above it follows up to the source.
  const deriving = await browser.createBrowserContext();
  const deriver = await deriving.newPage();
  deriver.setDefaultTimeout(120000);
  await deriver.goto(site.url);
  await waitReady(deriver);
  await openTableView(deriver);
  await (await tableChooser(deriver)).accept([derivedFile]);
  await deriver.waitForFunction(
    (n) => document.getElementById('SectionTableView').getAttribute('aria-rowcount') === String(n + 1), {}, kEditedRows);
  await deriver.click(`#TableRows tr:first-child > :nth-child(${kPowerColumn + 1})`);
  await deriver.keyboard.down('Control');
  await deriver.keyboard.press('End');
  await deriver.keyboard.up('Control');
  await deriver.keyboard.press('Home');
  for (let c = 0; c < kPowerColumn; c += 1) await deriver.keyboard.press('ArrowRight');
  for (let i = 1; i <= kEdits; i += 1) {
    await deriver.keyboard.press('F2');
    await deriver.keyboard.type(i % 2 === 1 ? '40' : '41');
    await deriver.keyboard.press('Enter');
    await deriver.waitForFunction(
      (n) => performance.getEntriesByName('voltdrop:table-edit').length >= n, {}, i);
  }
  const derivedEdits = await deriver.evaluate(
    () => performance.getEntriesByName('voltdrop:table-edit').map((e) => e.duration));
  await deriving.close();

  // 5. The large table opened, timed inside the page from the file's handing over: its first rows
  // in the grid when an observer of the grid's body hears of them (after the script that put them
  // there), and painted once the frame that holds them is (a task queued from that frame's
  // animation callbacks runs after its paint). The grid holds the rows in sight alone.
  const firstRows = [];
  const wholeTable = [];
  const longestTask = [];
  const heapBefore = [];
  const heapAfter = [];
  const long = {};
  for (let i = 0; i <= kOpens; i += 1) {
    const last = i === kOpens;
    const fresh = await browser.createBrowserContext();
    const opener = await fresh.newPage();
    opener.setDefaultTimeout(120000);
    const cdp = await opener.createCDPSession();
    const heap = async () => {
      await cdp.send('HeapProfiler.collectGarbage');
      return (await cdp.send('Runtime.getHeapUsage')).usedSize;
    };
    await opener.goto(site.url);
    await waitReady(opener);
    await openTableView(opener);
    if (!last) heapBefore.push(await heap());
    const chooser = await tableChooser(opener);
    await opener.evaluate(() => {
      const body = document.querySelector('#TableRows');
      const opened = { start: performance.now(), longest: 0 };
      window.voltdropOpened = opened;
      new PerformanceObserver((list) => {
        for (const entry of list.getEntries()) opened.longest = Math.max(opened.longest, entry.duration);
      }).observe({ type: 'longtask' });
      const progress = document.getElementById('TableProgress');
      new MutationObserver(() => {
        if (progress.hidden && opened.first !== undefined) opened.done ??= performance.now();
      }).observe(progress, { attributes: true });
      new MutationObserver((changes, observer) => {
        if (body.rows.length === 0) return;
        opened.first = performance.now();
        observer.disconnect();
        requestAnimationFrame(() => setTimeout(() => { opened.painted = performance.now(); }));
      }).observe(body, { childList: true });
    });
    await chooser.accept([last ? longFile : openedFile]);
    await opener.waitForFunction(() => document.getElementById('TableRows').rows.length > 0,
      { polling: 'mutation' });
    await opener.waitForFunction(() => window.voltdropOpened.painted !== undefined
      && document.getElementById('TableProgress').hidden);
    // The observer hears of a task once it has ended.
    await new Promise((resolve) => { setTimeout(resolve, 200); });
    const opened = await opener.evaluate(() => window.voltdropOpened);
    if (last) {
      Object.assign(long, { total: opened.done - opened.start, longest: opened.longest });
    } else {
      firstRows.push(opened.first - opened.start);
      wholeTable.push(opened.painted - opened.start);
      longestTask.push(opened.longest);
      heapAfter.push(await heap());
    }
    await fresh.close();
  }

  // 6. One cell of the 100 000-row table, as in 4.
  const longEditing = await browser.createBrowserContext();
  const longEditor = await longEditing.newPage();
  longEditor.setDefaultTimeout(300000);
  await longEditor.goto(site.url);
  await waitReady(longEditor);
  await openTableView(longEditor);
  await (await tableChooser(longEditor)).accept([longFile]);
  await longEditor.waitForFunction(
    (n) => document.getElementById('SectionTableView').getAttribute('aria-rowcount') === String(n + 1), {}, kLongRows);
  await longEditor.waitForFunction(() => document.getElementById('TableProgress').hidden);
  await longEditor.click(`#TableRows tr:first-child > :nth-child(${kPowerColumn + 1})`);
  for (let i = 1; i <= kLongEdits; i += 1) {
    await longEditor.keyboard.press('F2');
    await longEditor.keyboard.type(i % 2 === 1 ? '100' : '160');
    await longEditor.keyboard.press('Enter');
    await longEditor.waitForFunction(
      (n) => performance.getEntriesByName('voltdrop:table-edit').length >= n, {}, i);
  }
  const longEdits = await longEditor.evaluate(
    () => performance.getEntriesByName('voltdrop:table-edit').map((e) => e.duration));
  await longEditing.close();

  const names = (list) => list.map(([file, sent]) => (sent ? path.relative(siteDir, sent)
    : `${path.relative(siteDir, file)} not modified`)).sort();
  const raw = (list) => list.reduce((sum, [file]) => sum + readFileSync(file).length, 0);
  const compressed = (list) => list.reduce((sum, [, sent]) => sum + (sent ? readFileSync(sent).length : 0), 0);
  const ms = (value) => `${value.toFixed(0)} ms`;
  const range = (values) => `min ${Math.min(...values).toFixed(0)}, max ${Math.max(...values).toFixed(0)}`;
  console.log(`first visit: ${firstVisit.length} responses (${names(firstVisit).join(', ')})`);
  console.log(`first visit: ${raw(firstVisit)} bytes of files, ${compressed(firstVisit)} bytes sent compressed, ${wire} bytes on the page's wire`);
  console.log(`table view's first opening: ${tableServed.length} responses (${names(tableServed).join(', ')}), `
    + `${raw(tableServed)} bytes of files, ${compressed(tableServed)} bytes sent compressed; `
    + `the worker's store then holds ${stored} files`);
  console.log(`navigation to the first result after Enter: median ${ms(median(firstResult))} of ${kVisits} first visits (${range(firstResult)})`);
  console.log(`one request inside the page: median ${(median(requests) * 1000).toFixed(0)} µs of ${kRequests} (min ${(Math.min(...requests) * 1000).toFixed(0)} µs; the browser rounds timings to 100 µs or coarser)`);
  console.log(`one power cell of a ${kEditedRows}-row table edited: median ${median(edits).toFixed(1)} ms, `
    + `worst ${Math.max(...edits).toFixed(1)} ms of ${edits.length} edits (goal: 50 ms)`);
  console.log(`one leaf's power below derived boards of a ${kEditedRows}-row table edited: median ${median(derivedEdits).toFixed(1)} ms, `
    + `worst ${Math.max(...derivedEdits).toFixed(1)} ms of ${derivedEdits.length} edits (goal: 50 ms)`);
  console.log(`a ${kOpenedRows}-row table opened: first rows in the grid after median ${ms(median(firstRows))} `
    + `of ${kOpens} fresh profiles (${range(firstRows)}; goal: under 1 s), `
    + `painted after median ${ms(median(wholeTable))} (${range(wholeTable)}); `
    + `longest task median ${ms(median(longestTask))} (${range(longestTask)})`);
  console.log(`a ${kLongRows}-row table opened: done (kept, or told that the storage refused it) after `
    + `${ms(long.total)}, longest task ${ms(long.longest)}`);
  console.log(`a ${kOpenedRows}-row table opened: JS heap median ${mib(median(heapAfter))} MiB after, `
    + `${mib(median(heapBefore))} MiB with the view open and empty (after a garbage collection; `
    + 'the modules\' memories are not in it)');
  console.log(`one power cell of a ${kLongRows}-row table edited (a tree of 3 280 rows below it): median `
    + `${median(longEdits).toFixed(1)} ms, worst ${Math.max(...longEdits).toFixed(1)} ms of ${longEdits.length} edits (goal: 100 ms)`);
} finally {
  await browser.close();
  await site.close();
  rmSync(folder, { recursive: true, force: true });
}
