// How the site reaches a phone: touch targets a finger can hit, the compressed copies a host
// sends in place of the files, and a stored copy when the host holds a request.
import assert from 'node:assert/strict';
import { existsSync, readdirSync, readFileSync } from 'node:fs';
import path from 'node:path';
import { brotliDecompressSync, gunzipSync } from 'node:zlib';
import { describe, test } from 'node:test';
import { KnownDevices } from 'puppeteer-core';
import { box, openPage, serveSite, siteAndBrowser, siteDir, waitReady } from './site.mjs';

const shared = siteAndBrowser();

// The controls matched by `selector` that are narrower or lower than 24 px, as "id W×H".
const undersized = (page, selector) => page.$$eval(selector, (controls) => controls
  .filter((control) => control.getClientRects().length > 0)
  .map((control) => [control.id || control.textContent, control.getBoundingClientRect()])
  .filter(([, rect]) => rect.width < 24 || rect.height < 24)
  .map(([name, rect]) => `${name} ${rect.width}×${rect.height}`));

describe('on a phone', () => {
  test('the radio buttons, menus, dialogs and the check view are targets of at least 24 × 24 px', async () => {
    const context = await shared.browser.createBrowserContext();
    const page = await context.newPage();
    page.setDefaultTimeout(10000);
    await page.emulate(KnownDevices['Pixel 5']);
    await page.goto(shared.site.url);
    await waitReady(page);
    const form = '#RadioGroup1 input, .inputs input, .inputs select, .menubar button';
    assert.deepEqual(await undersized(page, form), []);
    await page.tap('#RadioButton2');
    assert.equal(await page.$eval('#RadioButton2', (radio) => radio.checked), true);

    await page.tap('#C1');
    await page.waitForSelector('#C1 + .menu:not([hidden])');
    assert.deepEqual(await undersized(page, '.menu button'), []);
    await page.tap('#N13');
    await box(page);
    assert.deepEqual(await undersized(page, '#MessageBox button, #MessageBox input'), []);
    await page.tap('#MessageBox .box-buttons button:last-child');

    await page.tap('#N6');
    await page.waitForSelector('#Form2:not([hidden])');
    assert.deepEqual(await undersized(page, '#Form2 button'), []);
    await page.tap('#Form2 .close');

    await page.tap('#C1');
    await page.tap('#DropCheckItem');
    await page.waitForSelector('#DropCheckWindow:not([hidden])');
    assert.deepEqual(await undersized(page, '#DropCheckWindow :is(button, input)'), []);
    await context.close();
  });
});

describe('compressed copies', () => {
  function* siteFiles(folder) {
    for (const entry of readdirSync(folder, { withFileTypes: true })) {
      const file = path.join(folder, entry.name);
      if (entry.isDirectory()) yield* siteFiles(file);
      else if (!/\.(br|gz|png)$/.test(entry.name)) yield file;
    }
  }

  test('the .br and .gz copies unpack to their files; every file but the tiny ones has them', () => {
    const files = [...siteFiles(siteDir)];
    assert.ok(files.some((file) => file.endsWith('voltdrop.wasm')));
    for (const file of files) {
      const bytes = readFileSync(file);
      for (const [extension, unpack] of [['.br', brotliDecompressSync], ['.gz', gunzipSync]]) {
        if (bytes.length < 100 && !existsSync(file + extension)) continue;
        assert.ok(unpack(readFileSync(file + extension)).equals(bytes), file + extension);
      }
    }
  });

  test('the page served compressed calculates', async () => {
    const sent = [];
    shared.site.onRequest = (file, bytes) => sent.push(path.basename(bytes));
    const page = await openPage(shared.browser, shared.site.url);
    shared.site.onRequest = null;
    assert.ok(sent.includes('voltdrop.wasm.br') || sent.includes('voltdrop.wasm.gz'), sent.join());
    await page.keyboard.press('Enter');
    await page.waitForFunction(() => document.getElementById('Volts').textContent === '10,39');
    await page.browserContext().close();
  });
});

test('a host that holds the request: the stored copy answers after 3 s', async () => {
  const own = await serveSite();
  const page = await openPage(shared.browser, own.url);
  await page.evaluate(() => navigator.serviceWorker.ready);
  await page.waitForFunction(async () => navigator.serviceWorker.controller !== null
    && (await (await caches.open((await caches.keys())[0])).keys()).length >= 15);
  own.held.add('/index.html');
  const start = Date.now();
  await page.reload();
  await waitReady(page);
  const waited = Date.now() - start;
  assert.ok(waited >= 2900 && waited < 8000, `${waited} ms`);
  await page.keyboard.press('Enter');
  await page.waitForFunction(() => document.getElementById('Volts').textContent === '10,39');
  await page.browserContext().close();
  await own.close();
});
