// The page's table of sections and its files as a user meets them: "Новая таблица" by its keys,
// after the question about unsaved changes, and a file dropped on the view from the system,
// read as the user sees them.
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { test } from 'node:test';
import { box, boxClosed, menu, openPage, siteAndBrowser, text } from './site.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));
const kSample = path.resolve(here, '../../samples/installation.csv');
const kSampleRows = 15;

const shared = siteAndBrowser();

async function openTableView() {
  const page = await openPage(shared.browser, shared.site.url, {
    // A download is only recorded: the browser's download bar is not part of the page.
    beforeLoad: () => {
      window.downloads = [];
      HTMLAnchorElement.prototype.click = function record() { window.downloads.push(this.download); };
    },
  });
  await page.setViewport({ width: 1300, height: 900 });
  await menu(page, 'C1', 'SectionTableItem');
  await page.waitForSelector('#SectionTableWindow:not([hidden])');
  return page;
}

const rowCount = (page) => page.$eval('#TableRows', (rows) => rows.rows.length);

// A file dragged from the system and let go over the grid: whether the view took the drag.
async function dropOnView(page, name, bytes) {
  return page.evaluate((fileName, data) => {
    const transfer = new DataTransfer();
    transfer.items.add(new File([new Uint8Array(data)], fileName, { type: 'text/csv' }));
    const target = document.getElementById('TableRows');
    const init = { dataTransfer: transfer, bubbles: true, cancelable: true };
    target.dispatchEvent(new DragEvent('dragenter', init));
    const over = new DragEvent('dragover', init);
    target.dispatchEvent(over);
    if (!over.defaultPrevented) return false;
    const drop = new DragEvent('drop', init);
    target.dispatchEvent(drop);
    return drop.defaultPrevented;
  }, name, [...bytes]);
}

// A file's opening has ended, in all its steps.
const opened = (page) => page.waitForSelector('#SectionTableWindow[aria-busy="false"]');

async function changeFirstPower(page) {
  await page.click('#TableRows tr[aria-rowindex="2"] > :nth-child(5)');
  await page.keyboard.press('Enter');
  await page.keyboard.type('77');
  await page.keyboard.press('Enter');
  await page.waitForFunction(() => document.getElementById('TableFileName').textContent.endsWith('*'));
}

async function pressNewTable(page) {
  await page.keyboard.down('Control');
  await page.keyboard.down('Alt');
  await page.keyboard.press('KeyN');
  await page.keyboard.up('Alt');
  await page.keyboard.up('Control');
}

test('a dropped file opens as a chosen one; "Новая таблица" asks about changes, then empties the table', async () => {
  const page = await openTableView();
  assert.equal(await page.$eval('#NewItem', (b) => [b.textContent, b.getAttribute('aria-keyshortcuts')].join(' ')),
    'Новая таблица Control+Alt+N');
  const sample = readFileSync(kSample);
  assert.equal(await dropOnView(page, 'сеть.csv', sample), true);
  await opened(page);
  assert.equal(await rowCount(page), kSampleRows);
  assert.equal(await text(page, 'TableFileName'), '— сеть.csv');

  // A drop over a cell being edited is the editor's, which refuses it. The opened table's first
  // cell has the keyboard.
  await page.keyboard.press('Enter');
  await page.waitForSelector('.cell-editor');
  assert.equal(await page.evaluate(() => {
    const transfer = new DataTransfer();
    transfer.items.add(new File(['x'], 'x.csv'));
    const over = new DragEvent('dragover', { dataTransfer: transfer, bubbles: true, cancelable: true });
    document.querySelector('.cell-editor').dispatchEvent(over);
    return over.dataTransfer.dropEffect;
  }), 'none');
  await page.keyboard.press('Escape');

  await changeFirstPower(page);
  await pressNewTable(page);
  assert.equal((await box(page)).text, 'Сохранить изменения в таблице участков?');
  await page.keyboard.press('Escape'); // No: the changes go
  await boxClosed(page);
  await page.waitForFunction(() => document.getElementById('TableRows').rows.length === 0);
  assert.equal(await text(page, 'TableFileName'), '');
  assert.deepEqual(await page.evaluate(() => window.downloads), []);

  // Kept so in the storage: a reload shows the new table, of no file.
  await page.reload();
  await menu(page, 'C1', 'SectionTableItem');
  await page.waitForSelector('#SectionTableWindow:not([hidden])');
  assert.equal(await rowCount(page), 0);
  assert.equal(await text(page, 'TableFileName'), '');

  // With changes, a drop asks too; Yes downloads them before the dropped file opens.
  await page.keyboard.down('Alt');
  await page.keyboard.press('KeyN');
  await page.keyboard.up('Alt');
  await page.keyboard.press('Enter');
  assert.equal(await rowCount(page), 1);
  assert.equal(await dropOnView(page, 'другая.csv', sample), true);
  assert.equal((await box(page)).text, 'Сохранить изменения в таблице участков?');
  await page.keyboard.press('Enter'); // Yes
  await boxClosed(page);
  await page.waitForFunction(() => document.getElementById('TableFileName').textContent === '— другая.csv');
  assert.equal(await rowCount(page), kSampleRows);
  assert.deepEqual(await page.evaluate(() => window.downloads), ['участки.csv']);
  await page.browserContext().close();
});
