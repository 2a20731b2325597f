// The page's table of sections edited as a spreadsheet is: every step undone and redone by the
// keys (in an open cell editor they are the editor's), a block pasted from a spreadsheet, a
// selected block cleared and filled down, a renamed board followed by the rows it feeds.
import assert from 'node:assert/strict';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { test } from 'node:test';
import { allowClipboard, box, boxClosed, menu, openPage, siteAndBrowser, text } from './site.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));
const kSample = path.resolve(here, '../../samples/installation.csv');
const kRows = 15;
const C = { name: 0, fedFrom: 1, power: 4, voltage: 5, length: 6, section: 7 };
const R = { verdict: 22 };

const shared = siteAndBrowser();

async function openSample() {
  const page = await openPage(shared.browser, shared.site.url);
  await page.setViewport({ width: 1300, height: 900 });
  await allowClipboard(page, shared.site);
  await menu(page, 'C1', 'SectionTableItem');
  await page.waitForSelector('#SectionTableWindow:not([hidden])');
  const [chooser] = await Promise.all([page.waitForFileChooser(), page.click('#OpenItem')]);
  await chooser.accept([kSample]);
  await page.waitForFunction((n) => document.getElementById('TableRows').rows.length === n, {}, kRows);
  return page;
}

const rowCount = (page) => page.$eval('#TableRows', (body) => body.rows.length);
const cell = (page, row, col) => page.$eval(`#TableRows tr[aria-rowindex="${row + 2}"] > :nth-child(${col + 1})`, (el) => el.textContent);
const column = async (page, rows, col) => Promise.all(rows.map((row) => cell(page, row, col)));
const modified = async (page) => (await text(page, 'TableFileName')).endsWith(' *');

async function clickCell(page, row, col) {
  await page.click(`#TableRows tr[aria-rowindex="${row + 2}"] > :nth-child(${col + 1})`);
}

async function typeInto(page, row, col, typed) {
  await clickCell(page, row, col);
  await page.keyboard.press('Enter');
  await page.keyboard.type(typed);
  await page.keyboard.press('Enter');
}

async function press(page, keys, options = {}) {
  const parts = keys.split('+');
  const key = parts.pop();
  for (const modifier of parts) await page.keyboard.down(modifier);
  await page.keyboard.down(key, options);
  await page.keyboard.up(key);
  for (const modifier of parts.reverse()) await page.keyboard.up(modifier);
}

// Ctrl+V as the browser takes it: its paste, from the clipboard, at the focused element.
async function paste(page, clip) {
  await page.evaluate((t) => navigator.clipboard.writeText(t), clip);
  await press(page, 'Control+KeyV', { commands: ['paste'] });
}

test('every step is undone and redone from the grid, back to the unchanged mark', async () => {
  const page = await openSample();
  await typeInto(page, 2, C.length, '40');
  assert.equal(await cell(page, 2, C.length), '40');
  // A row moves among the rows fed from its feeder.
  await clickCell(page, 12, C.name);
  await press(page, 'Alt+ArrowUp');
  assert.equal(await cell(page, 11, C.name), 'Наружное освещение');
  await clickCell(page, 3, C.power);
  await press(page, 'Control+Delete');
  assert.equal(await rowCount(page), kRows - 1);
  assert.equal(await modified(page), true);

  await press(page, 'Control+KeyZ');
  assert.equal(await rowCount(page), kRows);
  assert.equal(await cell(page, 3, C.name), 'Розетки комнат');
  await press(page, 'Control+KeyZ');
  assert.equal(await cell(page, 12, C.name), 'Наружное освещение');
  assert.equal(await modified(page), true);
  await press(page, 'Control+KeyZ');
  assert.equal(await cell(page, 2, C.length), '18');
  assert.equal(await modified(page), false);

  await press(page, 'Control+KeyY');
  assert.equal(await cell(page, 2, C.length), '40');
  assert.equal(await modified(page), true);
  await press(page, 'Control+Shift+KeyZ');
  assert.equal(await cell(page, 11, C.name), 'Наружное освещение');

  // In an open editor the keys are the text field's: the table keeps its steps.
  await clickCell(page, 4, C.name);
  await page.keyboard.press('Enter');
  await page.keyboard.press('End');
  await page.keyboard.type('7');
  const editor = () => page.$eval('.cell-editor', (el) => el.value);
  assert.equal(await editor(), 'Плита7');
  await press(page, 'Control+KeyZ');
  assert.equal(await editor(), 'Плита');
  await page.keyboard.press('Escape');
  assert.equal(await cell(page, 11, C.name), 'Наружное освещение');
  // So in the limit box (whose keys its rule types, which leaves the field no undo of its own).
  const limit = () => page.$eval('#TableLimitBox', (el) => el.value);
  await page.click('#TableLimitBox');
  await page.keyboard.press('End');
  await page.keyboard.type('1');
  assert.equal(await limit(), '51');
  await press(page, 'Control+KeyZ');
  await page.keyboard.press('Home');
  await page.keyboard.press('Delete');
  assert.equal((await limit()).length, 1);
  assert.equal(await cell(page, 11, C.name), 'Наружное освещение');
  assert.equal(await cell(page, 2, C.length), '40');
  await page.browserContext().close();
});

test('a renamed board is renamed in the rows it feeds, one step', async () => {
  const page = await openSample();
  const verdict = await cell(page, 6, R.verdict);
  await typeInto(page, 5, C.name, 'ЩР-5');
  assert.deepEqual(await column(page, [6, 7, 8], C.fedFrom), ['ЩР-5', 'ЩР-5', 'ЩР-5']);
  assert.equal(await cell(page, 6, R.verdict), verdict);
  await press(page, 'Control+KeyZ');
  assert.deepEqual(await column(page, [5, 6, 7, 8], C.fedFrom), ['Ввод от ТП', 'ЩР-2', 'ЩР-2', 'ЩР-2']);
  assert.equal(await cell(page, 5, C.name), 'ЩР-2');
  await page.browserContext().close();
});

test('a spreadsheet\'s block pastes over the cells from the current one, adding rows; a refused cell is said', async () => {
  const page = await openSample();
  await clickCell(page, kRows - 1, C.power);
  await paste(page, '5\t220\t12\r\n1.5\t380\t30\r\n');
  await page.waitForFunction((n) => document.getElementById('TableRows').rows.length === n, {}, kRows + 1);
  assert.deepEqual(await column(page, [kRows - 1, kRows], C.power), ['5', '1,5']);
  assert.deepEqual(await column(page, [kRows - 1, kRows], C.length), ['12', '30']);
  await press(page, 'Control+KeyZ');
  assert.equal(await rowCount(page), kRows);
  assert.equal(await cell(page, kRows - 1, C.power), '0,1');
  assert.equal(await modified(page), false);

  await clickCell(page, 0, C.power);
  await paste(page, '5\t220\n6\tмного\n');
  assert.equal((await box(page)).text, 'Не вставлено: строка 2, «Напряжение сети (В)»: не число');
  await page.keyboard.press('Enter');
  await boxClosed(page);
  assert.equal(await cell(page, 0, C.power), '72');
  assert.equal(await modified(page), false);
  await page.browserContext().close();
});

test('Shift with the arrows selects a block: Ctrl+D fills it down, Delete clears it', async () => {
  const page = await openSample();
  await clickCell(page, 2, C.length);
  await press(page, 'Shift+ArrowDown');
  await press(page, 'Shift+ArrowDown');
  assert.equal(await page.$$eval('#TableRows [aria-selected="true"]', (els) => els.length), 3);
  await press(page, 'Control+KeyD');
  assert.deepEqual(await column(page, [2, 3, 4], C.length), ['18', '18', '18']);
  await page.keyboard.press('Delete');
  assert.deepEqual(await column(page, [2, 3, 4], C.length), ['', '', '']);
  assert.equal(await cell(page, 2, C.power), '3,5');
  await press(page, 'Control+KeyZ');
  await press(page, 'Control+KeyZ');
  assert.deepEqual(await column(page, [2, 3, 4], C.length), ['18', '25', '15']);
  // One cell takes the one above it.
  await clickCell(page, 4, C.section);
  await press(page, 'Control+KeyD');
  assert.equal(await cell(page, 4, C.section), '2,5');
  await page.browserContext().close();
});
