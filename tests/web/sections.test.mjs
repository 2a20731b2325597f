// The page's table of sections ("Cервис" > "Участки сети…"), driven by real keys, clicks and the
// file chooser, read as the user sees it: the sample against the command's figures, a table built
// by keyboard alone, the key rules, open, save and the round trip, copy, print, the storage (also
// full and damaged), "В главное окно" with the check view, and a phone's screen.
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { existsSync, mkdtempSync, writeFileSync } from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { test } from 'node:test';
import {
  allowClipboard, box, boxClosed, clipboard, menu, openPage, printedPages, retype, serveSite,
  siteAndBrowser, stored, text, visible, words,
} from './site.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));
const kSample = path.resolve(here, '../../samples/installation.csv');
// The table's command of the native build (scripts/test.sh builds it before the page).
const kCommand = process.env.VOLTDROP_TABLE_COMMAND ?? path.resolve(here, '../../build/test/bin/voltdrop-table');
const kInputs = 16;
const C = { name: 0, fedFrom: 1, kind: 2, power: 4, length: 6, section: 7, cosPhi: 9, limit: 10, demand: 11 };
const R = { installed: 16, design: 17, current: 18, volts: 19, percent: 20, sum: 21, verdict: 22, smallest: 26 };
// The shown results: every one of the command's but the path.
const kResults = 12;

const shared = siteAndBrowser();

// A page whose downloads and print() are only recorded: neither the browser's download bar nor
// its print dialog is part of the page (what the dialog would print is the PDF of printedPages).
async function openTablePage(options = {}) {
  const page = await openPage(shared.browser, shared.site.url, {
    beforeLoad: (extra) => {
      window.printed = 0;
      window.print = () => { window.printed += 1; };
      window.downloads = [];
      const click = HTMLAnchorElement.prototype.click;
      HTMLAnchorElement.prototype.click = function record() {
        if (!this.download) return click.call(this);
        const name = this.download;
        window.downloads.push(fetch(this.href).then((r) => r.arrayBuffer())
          .then((bytes) => ({ name, bytes: Array.from(new Uint8Array(bytes)) })));
        return undefined;
      };
      if (extra) new Function(extra)(); // eslint-disable-line no-new-func
    },
    beforeLoadArgs: [options.extra ?? ''],
  });
  await page.setViewport(options.viewport ?? { width: 1300, height: 900 });
  await allowClipboard(page, shared.site);
  return page;
}

async function openView(page) {
  await menu(page, 'C1', 'SectionTableItem');
  await page.waitForSelector('#SectionTableWindow:not([hidden])');
}

async function openFile(page, file) {
  const [chooser] = await Promise.all([page.waitForFileChooser(), page.click('#OpenItem')]);
  await chooser.accept([file]);
}

const cells = (page) => page.$$eval('#TableRows tr', (rows) => rows.map((row) => [...row.cells].map((cell) => cell.textContent)));
const cell = (page, row, col) => page.$eval(`#TableRows tr[aria-rowindex="${row + 2}"] > :nth-child(${col + 1})`, (el) => el.textContent);
const rowNamed = async (page, name) => (await cells(page)).findIndex((row) => row[C.name] === name);
const summary = (page) => text(page, 'SummaryLabel');
const focusedCell = (page) => page.evaluate(() => {
  const el = document.activeElement.closest('td, th');
  return el ? [Number(el.parentElement.getAttribute('aria-rowindex')) - 2, el.cellIndex] : null;
});

async function clickCell(page, row, col) {
  await page.click(`#TableRows tr[aria-rowindex="${row + 2}"] > :nth-child(${col + 1})`);
}

// Types into a cell as a user does: a click on it, then Enter to edit it with its text selected.
async function typeInto(page, row, col, typed) {
  await clickCell(page, row, col);
  await page.keyboard.press('Enter');
  await page.keyboard.type(typed);
  await page.keyboard.press('Enter');
}

async function press(page, keys) {
  const parts = keys.split('+');
  const key = parts.pop();
  for (const modifier of parts) await page.keyboard.down(modifier);
  await page.keyboard.press(key);
  for (const modifier of parts.reverse()) await page.keyboard.up(modifier);
}

// The command's CSV as rows of fields (no field of the sample holds a separator or a quote).
function commandRows(file) {
  // Its exit status says that some rows exceed.
  const csv = spawnSync(kCommand, ['--format', 'csv', file]).stdout.toString('utf8').replace(/^\uFEFF/, '');
  const [, ...lines] = csv.split('\r\n').filter((line) => line !== '');
  return lines.map((line) => line.split(';'));
}

test('the sample shows the command\'s figures cell for cell', async (t) => {
  const page = await openTablePage();
  await openView(page);
  assert.equal(await summary(page), '0 участков: 0 в пределах, 0 превышают');
  await openFile(page, kSample);
  await page.waitForFunction(() => document.getElementById('TableRows').rows.length === 15);
  assert.equal(await summary(page), '15 участков: 11 в пределах, 4 превышают; нагрев не проверен: 2');
  assert.equal(await text(page, 'TableFileName'), '— installation.csv');
  const shown = await cells(page);
  const exceeding = await page.$$eval('#TableRows tr.exceeds th', (heads) => heads.map((h) => h.textContent));
  assert.deepEqual(exceeding, ['ЩР-2', 'Вентиляция', 'Розетки мастерской', 'Кондиционеры']);
  assert.equal(shown[await rowNamed(page, 'ЩР-2')][R.verdict], 'превышает');
  // The colour is never the only sign: the row also says so, to the pointer and to the reader,
  // by the drop or by heating.
  const title = async (name) => page.$eval(`#TableRows tr[aria-rowindex="${(await rowNamed(page, name)) + 2}"]`, (row) => row.title);
  assert.equal(await title('Розетки мастерской'), 'превышает допустимую потерю 5 %');
  assert.match(await title('ЩР-2'), /^превышает допустимую потерю 5 %; нагрев: ток 83,66 А больше допустимого 38,64 А/);
  if (!existsSync(kCommand)) {
    t.diagnostic(`${kCommand} is not built: the figures are not compared with the command's`);
    return;
  }
  const expected = commandRows(kSample).map((fields) => {
    const row = fields.slice(0, kInputs + kResults);
    if (row[C.kind] === 'постоянный') row[C.kind] = '=';
    // A power left empty shows the one the row derived, which the file writes apart.
    if (row[C.power] === '') row[C.power] = row[R.design];
    return row;
  });
  assert.equal(shown.length, expected.length);
  shown.forEach((row, r) => assert.deepEqual(row, expected[r], `row ${r + 1}`));
  await page.browserContext().close();
});

// A board's empty power shows Кс × the sum of what it feeds, in italics, its title telling what
// it is made of; it follows an edit below at once, and a power typed over it stands.
test('a derived power follows the rows below and gives way to a typed one', async () => {
  const page = await openTablePage();
  await openView(page);
  await openFile(page, kSample);
  await page.waitForFunction(() => document.getElementById('TableRows').rows.length === 15);
  const board = await rowNamed(page, 'ЩР-1');
  const powerCell = `#TableRows tr[aria-rowindex="${board + 2}"] > :nth-child(${C.power + 1})`;
  const seen = () => page.$eval(powerCell, (el) => [el.textContent, getComputedStyle(el).fontStyle, el.title]);
  assert.deepEqual(await seen(), ['12', 'italic', 'Кс × ΣP: 0,8 × 15 кВт']);
  await typeInto(page, await rowNamed(page, 'Плита'), C.power, '10,5');
  await page.waitForFunction((selector) => document.querySelector(selector).textContent === '13,2', {}, powerCell);
  assert.deepEqual(await seen(), ['13,2', 'italic', 'Кс × ΣP: 0,8 × 16,5 кВт']);
  assert.equal(await cell(page, board, R.design), '13,2');
  // Editing starts from the empty text; what is typed becomes the board's own power.
  await clickCell(page, board, C.power);
  await page.keyboard.press('Enter');
  assert.equal(await page.evaluate(() => document.activeElement.value), '');
  await page.keyboard.press('Escape');
  await page.waitForFunction((selector) => document.querySelector(selector).textContent === '13,2', {}, powerCell);
  await typeInto(page, board, C.power, '20');
  await page.waitForFunction((selector) => document.querySelector(selector).textContent === '20', {}, powerCell);
  assert.deepEqual(await seen(), ['20', 'normal', '']);
  assert.equal(await cell(page, board, R.verdict), 'Кс задан при заданной мощности');
  await page.browserContext().close();
});

test('a three-level table by keyboard alone, under the main window\'s key rules', async () => {
  const page = await openTablePage();
  await openView(page);
  // A new row takes the main view's inputs (the sample's 1 kW, 220 V, 100 m, 1,5 mm², copper).
  await press(page, 'Alt+KeyN');
  await page.keyboard.type('Ввод');
  await page.keyboard.press('Tab'); // "Питается от"
  await page.keyboard.press('Tab'); // the kind
  await page.keyboard.press('Tab'); // the connection
  await page.keyboard.press('Tab'); // the power, its text selected
  await page.keyboard.type('-x12.5,3');
  await page.keyboard.press('Tab');
  await page.keyboard.press('Escape');
  assert.deepEqual(await focusedCell(page), [0, 5]);
  assert.equal(await cell(page, 0, C.power), '12,53');
  await typeInto(page, 0, C.length, '20');
  await typeInto(page, 0, C.section, '16');
  // Rows fed from the current one, each after it, their names ready to be typed over.
  await clickCell(page, 0, C.name);
  await press(page, 'Alt+Shift+KeyN');
  await page.keyboard.type('ЩР-1');
  await page.keyboard.press('Enter');
  await press(page, 'Alt+Shift+KeyN');
  await page.keyboard.type('Розетки');
  await page.keyboard.press('Enter');
  const table = await cells(page);
  const number = (t) => Number(t.replace(',', '.'));
  assert.deepEqual(table.map((row) => [row[C.name], row[C.fedFrom]]), [['Ввод', ''], ['ЩР-1', 'Ввод'], ['Розетки', 'ЩР-1']]);
  assert.deepEqual(table.map((row) => row[R.verdict]), ['в пределах', 'превышает', 'превышает']);
  // Each level one step further in, the module's step.
  const indents = await page.$$eval('#TableRows th', (heads) => heads.map((h) => parseFloat(getComputedStyle(h).paddingLeft)));
  assert.equal(indents[0], 4);
  assert.ok(indents[1] > 4 && Math.abs(indents[2] - 4 - 2 * (indents[1] - 4)) < 0.01, indents.join(' '));
  const sums = table.map((row) => number(row[R.sum]));
  assert.ok(sums[0] < sums[1] && sums[1] < sums[2], sums.join(' < '));
  assert.equal(await summary(page), '3 участка: 1 в пределах, 2 превышают; нагрев не проверен: 3');
  // A thicker feeder: it and the row below it follow at once, the row above stays.
  await typeInto(page, 1, C.section, '2,5');
  const thicker = (await cells(page)).map((row) => number(row[R.sum]));
  assert.equal(thicker[0], sums[0]);
  assert.ok(thicker[1] < sums[1] && thicker[2] < sums[2], `${thicker} against ${sums}`);
  assert.ok(Math.abs((thicker[2] - thicker[1]) - (sums[2] - sums[1])) < 0.02, 'the last row\'s own drop is the same');
  // The key rules of the cells: the voltage list takes digits and one comma.
  await clickCell(page, 2, 5);
  await page.keyboard.type('x-2a2,0,');
  await page.keyboard.press('Enter');
  assert.equal(await cell(page, 2, 5), '22,0');
  // The results are the main view's texts: its new precision shows at once.
  await menu(page, 'C1', 'N13');
  await box(page);
  await page.keyboard.type('3');
  await page.keyboard.press('Enter');
  await boxClosed(page);
  assert.match(await cell(page, 0, R.percent), /^\d+,\d{3}$/);
  // A word cell offers only its words.
  await clickCell(page, 2, C.kind);
  await page.keyboard.press('Enter');
  assert.deepEqual(await page.$eval('#SectionTableView select', (s) => [...s.options].map((o) => o.value)), ['~', '=']);
  await page.keyboard.press('Escape');
  assert.equal(await cell(page, 2, C.kind), '~');
  await page.browserContext().close();
});

test('a list cell\'s arrows change only its editor: Escape gives the cell back, Enter or a pick commits', async () => {
  const page = await openTablePage();
  await openView(page);
  await openFile(page, kSample);
  await page.waitForFunction(() => document.getElementById('TableRows').rows.length === 15);
  const before = await cells(page);
  const sum = before[1][R.sum];
  const C2 = { ...C, connection: 3, voltage: 5, material: 8 };
  for (const col of [C2.kind, C2.connection, C2.voltage, C2.section, C2.material]) {
    await clickCell(page, 1, col);
    await page.keyboard.press('Enter');
    await page.keyboard.press('ArrowDown');
    await page.keyboard.press('ArrowDown');
    await page.keyboard.press('Escape');
    assert.deepEqual(await focusedCell(page), [1, col], `column ${col}`);
    assert.deepEqual(await cells(page), before, `column ${col}`);
  }
  assert.equal(await text(page, 'TableFileName'), '— installation.csv');
  // Enter takes the word the arrows came to.
  await clickCell(page, 1, C.kind);
  await page.keyboard.press('Enter');
  await page.keyboard.press('ArrowDown');
  assert.equal(await cell(page, 1, R.sum), sum, 'nothing is computed while the list is edited');
  await page.keyboard.press('Enter');
  assert.equal(await cell(page, 1, C.kind), '=');
  assert.notEqual(await cell(page, 1, R.sum), sum);
  assert.deepEqual(await focusedCell(page), [1, C.kind]);
  // A word picked from the opened list is taken at once and ends the editing.
  await page.keyboard.press('Enter');
  await page.select('#SectionTableView select', '~');
  assert.equal(await page.$('#SectionTableView .cell-editor'), null);
  assert.deepEqual(await cells(page), before);
  assert.deepEqual(await focusedCell(page), [1, C.kind]);
  await page.browserContext().close();
});

// The focused control as a name: a cell by its row and column, a control by its id or class.
const stopName = (page) => page.evaluate(() => {
  const el = document.activeElement;
  const at = el.closest('#TableRows :is(td, th)');
  if (at) return `cell ${Number(at.parentElement.getAttribute('aria-rowindex')) - 2},${at.cellIndex}`;
  return el.id || el.className || el.tagName;
});

async function tabRound(page, key, count) {
  const seen = [];
  for (let i = 0; i < count; i += 1) {
    await press(page, key);
    seen.push(await stopName(page));
  }
  return seen;
}

test('Tab goes round the view, a toolbar a stop, back to the current cell; F10 and Escape lead out', async () => {
  const page = await openTablePage();
  await openView(page);
  await openFile(page, kSample);
  await page.waitForFunction(() => document.getElementById('TableRows').rows.length === 15);
  await clickCell(page, 3, C.length);
  const round = ['close', 'OpenItem', 'UndoItem', 'AddItem', 'TableLimitBox', 'TableLayingBox', 'TableAmbientBox', 'cell 3,6'];
  assert.deepEqual(await tabRound(page, 'Tab', 16), [...round, ...round]);
  assert.deepEqual(await tabRound(page, 'Shift+Tab', 8), [...round.slice(0, 7).reverse(), 'cell 3,6']);
  // The arrows move along a toolbar, which keeps its place as its stop.
  await press(page, 'Tab');
  await press(page, 'Tab');
  assert.deepEqual(await tabRound(page, 'ArrowRight', 2), ['SaveAsItem', 'CopyItem']);
  assert.deepEqual(await tabRound(page, 'ArrowLeft', 4), ['SaveAsItem', 'OpenItem', 'NewItem', 'CloseItem']);
  const boxes = ['TableLimitBox', 'TableLayingBox', 'TableAmbientBox'];
  assert.deepEqual(await tabRound(page, 'Tab', 7), ['UndoItem', 'AddItem', ...boxes, 'cell 3,6', 'close']);
  assert.deepEqual(await tabRound(page, 'Tab', 1), ['CloseItem']);
  assert.deepEqual(await tabRound(page, 'Tab', 6), ['UndoItem', 'AddItem', ...boxes, 'cell 3,6']);
  // F10 opens the menu bar, and its Escape comes back to the cell.
  await press(page, 'F10');
  assert.equal(await stopName(page), 'N1');
  await press(page, 'Escape');
  assert.equal(await stopName(page), 'cell 3,6');
  await page.browserContext().close();
});

test('open, save and copy: the saved file opens to the same table; a broken one names its line', async () => {
  const page = await openTablePage();
  await openView(page);
  await openFile(page, kSample);
  await page.waitForFunction(() => document.getElementById('TableRows').rows.length === 15);
  const plate = await rowNamed(page, 'Плита');
  await typeInto(page, plate, C.power, '12');
  assert.equal(await text(page, 'TableFileName'), '— installation.csv *');
  const before = await cells(page);

  await press(page, 'Control+KeyS');
  const [saved] = await page.evaluate(() => Promise.all(window.downloads));
  assert.equal(saved.name, 'installation.csv');
  const bytes = Buffer.from(saved.bytes);
  assert.deepEqual([...bytes.subarray(0, 3)], [0xef, 0xbb, 0xbf]);
  assert.equal(await text(page, 'TableFileName'), '— installation.csv');
  const copy = path.join(mkdtempSync(path.join(os.tmpdir(), 'voltdrop-table-')), 'copy.csv');
  writeFileSync(copy, bytes);

  await press(page, 'Alt+KeyC');
  const tsv = (await clipboard(page)).replace(/\n$/, '').split('\n');
  assert.equal(tsv.length, 16);
  assert.equal(tsv[0].split('\t')[0], 'Участок');
  assert.deepEqual(tsv[plate + 1].split('\t').slice(0, kInputs + kResults), before[plate]);

  // Another file replaces the table; the saved one gives it back.
  const broken = path.join(path.dirname(copy), 'broken.csv');
  writeFileSync(broken, 'Участок;Род тока;Мощность нагрузки (кВт)\r\n"ЩР;~;1\r\n');
  await openFile(page, broken);
  assert.equal((await box(page)).text, 'broken.csv:2: Кавычка не закрыта до конца файла');
  await page.keyboard.press('Enter');
  await boxClosed(page);
  assert.deepEqual(await cells(page), before);
  await openFile(page, copy);
  await page.waitForFunction((name) => document.getElementById('TableFileName').textContent === `— ${name}`, {}, 'copy.csv');
  assert.deepEqual((await cells(page)).map((row) => row.map((t) => (t === 'постоянный' ? '=' : t))), before);
  await page.browserContext().close();
});

// An input cannot show a line break: opening such a cell and leaving it must not take it out.
test('an edit that changes nothing leaves a name read from a file as it was', async () => {
  const page = await openTablePage();
  await openView(page);
  const file = path.join(mkdtempSync(path.join(os.tmpdir(), 'voltdrop-table-')), 'breaks.csv');
  writeFileSync(file, 'Участок;Питается от;Род тока;Мощность нагрузки (кВт);Напряжение сети (В);'
    + 'Длина участка сети (м);Сечение провода (мм. кв.);Материал провода\r\n'
    + '"Щит\r\nдва";;=;1;24;10;4;медь\r\nA;"Щит\r\nдва";=;1;24;10;4;медь\r\n');
  await openFile(page, file);
  await page.waitForFunction(() => document.getElementById('TableRows').rows.length === 2);
  const before = await cells(page);
  for (const col of [C.name, C.fedFrom]) {
    await clickCell(page, col === C.name ? 0 : 1, col);
    await page.keyboard.press('Enter');
    await page.keyboard.press('Enter');
  }
  assert.equal(await text(page, 'TableFileName'), '— breaks.csv');
  assert.deepEqual(await cells(page), before);
  await page.browserContext().close();
});

test('rows: delete asks when others are fed from the row, move, and "В главное окно"', async () => {
  const page = await openTablePage();
  await openView(page);
  await openFile(page, kSample);
  await page.waitForFunction(() => document.getElementById('TableRows').rows.length === 15);
  const feeder = await rowNamed(page, 'ЩР-1');
  await clickCell(page, feeder, C.name);
  await press(page, 'Control+Delete');
  assert.equal((await box(page)).text, 'От участка «ЩР-1» питаются другие участки (3). Удалить его?');
  await page.keyboard.press('Escape'); // No
  await boxClosed(page);
  assert.equal((await cells(page)).length, 15);
  await press(page, 'Control+Delete');
  await box(page);
  await page.keyboard.press('Enter'); // Yes
  await boxClosed(page);
  assert.equal((await cells(page)).length, 14);
  // The rows it fed know no feeder now: they are shown after the rows that lead to the source.
  const orphan = await rowNamed(page, 'Розетки кухни');
  assert.equal(orphan, 11);
  assert.equal(await cell(page, orphan, R.verdict), 'Нет участка «ЩР-1»');
  assert.match(await page.$eval(`#TableRows tr[aria-rowindex="${orphan + 2}"]`, (row) => row.title), /^Питается от: Нет участка «ЩР-1»$/);

  // A row moves among the rows fed from the same row, here those of no known feeder.
  await clickCell(page, orphan + 1, C.name);
  await press(page, 'Alt+ArrowUp');
  assert.equal(await cell(page, orphan, C.name), 'Розетки комнат');
  assert.deepEqual(await focusedCell(page), [orphan, C.name]);

  // The check view follows the main view, which takes the row and computes it.
  await menu(page, 'C1', 'DropCheckItem');
  await page.waitForSelector('#DropCheckWindow:not([hidden])');
  const workshop = await rowNamed(page, 'Кондиционеры');
  const row = (await cells(page))[workshop];
  await clickCell(page, workshop, C.power);
  await press(page, 'Control+KeyM');
  await page.waitForFunction((volts) => document.getElementById('Volts').textContent === volts, {}, row[R.volts]);
  assert.equal(await text(page, 'Label8'), row[R.percent]);
  assert.equal(await page.$eval('#RadioButton3', (radio) => radio.checked), true);
  assert.equal(await text(page, 'ResultsValue'), `${row[R.volts]} В, ${row[R.percent]} %, ток ${row[R.current]} А`);
  // A DC row switches the main view's kind.
  await clickCell(page, await rowNamed(page, 'ЩПТ'), C.power);
  await press(page, 'Control+KeyM');
  await page.waitForFunction(() => document.getElementById('Form1').classList.contains('dc'));
  assert.equal(await text(page, 'Volts'), (await cells(page))[await rowNamed(page, 'ЩПТ')][R.volts]);
  await page.browserContext().close();
});

test('the table\'s limit and rows are kept in the storage, also when it is damaged or full', async () => {
  const page = await openTablePage();
  await openView(page);
  await press(page, 'Alt+KeyN');
  await page.keyboard.press('Enter');
  assert.equal(await cell(page, 0, R.verdict), 'в пределах');
  // The limit box refuses what no limit is, and a new limit judges every row again.
  await retype(page, 'TableLimitBox', '100');
  await page.keyboard.press('Enter');
  assert.equal((await box(page)).text, 'Допустимая потеря должна быть числом больше 0 и меньше 100');
  await page.keyboard.press('Enter');
  await boxClosed(page);
  assert.equal(await page.$eval('#TableLimitBox', (el) => el.value), '5');
  await retype(page, 'TableLimitBox', '3.5');
  await page.keyboard.press('Enter');
  await page.waitForFunction((n) => document.querySelector(`#TableRows td:nth-child(${n})`).textContent === 'превышает', {}, R.verdict + 1);
  assert.equal(await stored(page, 'sections.kdt'), '3,5\r\n\r\n');
  // The storage holds the file's bytes, a character each.
  await page.waitForFunction(() => localStorage.getItem('voltdrop/sections.csv')?.includes(';220;100;1,5;'));

  await page.reload();
  await page.waitForFunction(() => document.documentElement.dataset.ready === 'true');
  await openView(page);
  assert.equal(await page.$eval('#TableLimitBox', (el) => el.value), '3,5');
  assert.deepEqual((await cells(page)).map((row) => row[C.name]), ['Участок 1']);
  // Escape closes the view and drops a limit typed but not taken.
  await retype(page, 'TableLimitBox', '7');
  await page.keyboard.press('Escape');
  assert.equal(await visible(page, 'SectionTableWindow'), false);
  assert.equal(await stored(page, 'sections.kdt'), '3,5\r\n\r\n');
  await openView(page);
  assert.equal(await page.$eval('#TableLimitBox', (el) => el.value), '3,5');

  // A damaged store opens an empty table and says so; the damaged copy stays until a change.
  await page.evaluate(() => localStorage.setItem('voltdrop/sections.csv', 'Участок\u0400'));
  await page.reload();
  await page.waitForFunction(() => document.documentElement.dataset.ready === 'true');
  await openView(page);
  assert.match(await text(page, 'Notice'), /^Сохранённая таблица участков не читается/);
  assert.equal((await cells(page)).length, 0);
  assert.equal(await stored(page, 'sections.csv'), 'Участок\u0400');
  await page.browserContext().close();

  // A full storage: the table still works, and the page says once that it is not kept.
  const full = await openTablePage({
    extra: `const set = Storage.prototype.setItem;
      Storage.prototype.setItem = function (key, value) {
        if (key === 'voltdrop/sections.csv') throw new DOMException('full', 'QuotaExceededError');
        return set.call(this, key, value);
      };`,
  });
  await openView(full);
  await press(full, 'Alt+KeyN');
  await full.keyboard.press('Enter');
  await full.waitForSelector('#Notice:not([hidden])');
  assert.match(await text(full, 'Notice'), /^Таблицу участков не удалось сохранить/);
  await typeInto(full, 0, C.length, '50');
  assert.equal(await cell(full, 0, C.length), '50');
  await full.browserContext().close();
});

// The laying and the medium's temperature of rows that give none, beside the limit: the laying
// picked by the arrows, a temperature outside the norm's table refused as a bad limit is, both
// kept in the storage's sections.kdt and shown again after a reload.
test('the default laying and temperature are picked by keys and kept with the limit', async () => {
  const page = await openTablePage();
  await openView(page);
  const value = (id) => page.$eval(`#${id}`, (el) => el.value);
  const shownLaying = () => page.$eval('#TableLayingBox', (el) => el.selectedOptions[0]?.textContent);
  assert.equal(await shownLaying(), 'не проверять');
  await page.click('#TableLimitBox');
  await press(page, 'Tab');
  assert.equal(await page.evaluate(() => document.activeElement.id), 'TableLayingBox');
  for (let i = 0; i < 3; i += 1) await press(page, 'ArrowDown');
  assert.equal(await shownLaying(), '3 провода в трубе');
  await press(page, 'Tab');
  assert.equal(await page.evaluate(() => document.activeElement.id), 'TableAmbientBox');
  await page.keyboard.type('55');
  await press(page, 'Enter');
  assert.match((await box(page)).text, /^Температура среды должна быть целым числом от -5 до 50 °C/);
  await press(page, 'Enter');
  await boxClosed(page);
  assert.equal(await value('TableAmbientBox'), '');
  assert.equal(await page.evaluate(() => document.activeElement.id), 'TableAmbientBox');
  await page.keyboard.type('-5');
  await press(page, 'Enter');
  const utf8 = (text) => Buffer.from(text, 'utf8').toString('latin1');
  await page.waitForFunction((kept) => localStorage.getItem('voltdrop/sections.kdt') === kept, {},
    utf8('5\r\n\r\n\r\n\r\n3 провода в трубе\r\n-5\r\n'));

  await page.reload();
  await page.waitForFunction(() => document.documentElement.dataset.ready === 'true');
  await openView(page);
  assert.equal(await shownLaying(), '3 провода в трубе');
  assert.equal(await value('TableAmbientBox'), '-5');
  // Escape closes the view and drops a temperature typed but not taken.
  await retype(page, 'TableAmbientBox', '40');
  await press(page, 'Escape');
  await openView(page);
  assert.equal(await value('TableAmbientBox'), '-5');
  await page.browserContext().close();
});

// A cooker of 5,2 kW at 220 V on 1,5 mm² is within its drop, but its wire overheats once its laying
// is picked from the cell's list by keys: "превышает" in the heating's colour with the reason in the
// row's mark, the smallest section as heating allows. The box's laying checks the rows that give
// none and leaves a row's own.
test('a laying picked by keys checks heating; the box\'s laying checks the rows that give none', async () => {
  const page = await openTablePage();
  await openView(page);
  const heads = await page.$$eval('#SectionTableView thead th', (ths) => ths.map((th) => th.textContent));
  const col = (name) => {
    const at = heads.indexOf(name);
    assert.ok(at >= 0, name);
    return at;
  };
  const [laying, heating, smallest, decided, permissible] = ['Прокладка', 'Нагрев',
    'Наименьшее сечение (мм. кв.)', 'Определяет', 'Допустимый ток (А)'].map(col);
  await press(page, 'Alt+KeyN');
  await page.keyboard.type('Плита');
  await press(page, 'Enter');
  await typeInto(page, 0, C.power, '5,2');
  await typeInto(page, 0, C.length, '10');
  await press(page, 'Alt+KeyN');
  await page.keyboard.type('Свет');
  await press(page, 'Enter');
  await typeInto(page, 1, C.power, '0,5');
  await typeInto(page, 1, C.length, '10');
  assert.equal(await cell(page, 0, heating), 'не проверен');
  assert.equal(await cell(page, 0, smallest), '1,5');

  await clickCell(page, 0, laying);
  await press(page, 'F2');
  await press(page, 'ArrowDown');
  await press(page, 'Escape');
  assert.equal(await cell(page, 0, laying), '');
  await press(page, 'F2');
  await press(page, 'ArrowDown');
  await press(page, 'ArrowDown');
  await press(page, 'Enter');
  assert.equal(await cell(page, 0, laying), '2 провода в трубе');
  assert.equal(await cell(page, 0, permissible), '19');
  assert.equal(await cell(page, 0, heating), 'превышает');
  assert.equal(await cell(page, 0, R.verdict), 'превышает');
  assert.equal(await cell(page, 0, smallest), '2,5');
  assert.equal(await cell(page, 0, decided), 'нагрев');
  const heatingCell = (row) => `#TableRows tr[aria-rowindex="${row + 2}"] > :nth-child(${heating + 1})`;
  const colour = (row) => page.$eval(heatingCell(row), (el) => getComputedStyle(el).color);
  assert.equal(await colour(0), 'rgb(160, 0, 0)');
  assert.match(await page.$eval('#TableRows tr[aria-rowindex="2"]', (row) => row.title), /ток 23,04 А/);
  assert.equal(await cell(page, 1, heating), 'не проверен');

  await page.click('#TableLimitBox');
  await press(page, 'Tab');
  await press(page, 'ArrowDown');
  await page.waitForFunction((selector) => document.querySelector(selector).textContent === 'в пределах', {},
    heatingCell(1));
  assert.equal(await cell(page, 1, permissible), '23');
  assert.equal(await colour(1), 'rgb(0, 110, 0)');
  assert.equal(await cell(page, 0, permissible), '19');
  // The temperature cell takes a minus first, and no letter or separator.
  await typeInto(page, 1, col('Температура среды (°C)'), '-x5,');
  assert.equal(await cell(page, 1, col('Температура среды (°C)')), '-5');
  await page.browserContext().close();
});

test('print gives the table with its verdicts alone, on A4 landscape; a print of the page adds it', async () => {
  const page = await openTablePage();
  await openView(page);
  await openFile(page, kSample);
  await page.waitForFunction(() => document.getElementById('TableRows').rows.length === 15);
  await press(page, 'Control+KeyP');
  assert.equal(await page.evaluate(() => window.printed), 1);
  const [alone, ...more] = await printedPages(page);
  assert.deepEqual(more, []);
  assert.equal(alone.landscape, true);
  assert.match(alone.text, /^Участки сети\nФайл: installation\.csv\nДопустимая потеря, если участок не указывает своей: 5 %; знаков после запятой: 2\n/);
  for (const shown of ['Наименьшее сечение', 'Розетки мастерской', 'превышает', 'в пределах', 'аналогии', 'Модель:']) {
    assert.ok(words(alone.text).includes(shown), `${shown} in ${alone.text}`);
  }
  for (const left of ['Добавить строку', 'Допустимая потеря, %:', 'Расчет потери напряжения']) {
    assert.ok(!words(alone.text).includes(left), `${left} in ${alone.text}`);
  }
  // The browser's own print afterwards: the main view, then the table on a sheet of its own.
  const [main, sections, ...beyond] = await printedPages(page);
  assert.deepEqual(beyond, []);
  assert.match(main.text, /^Расчет потери напряжения/);
  assert.equal(main.landscape, false);
  assert.ok(!main.text.includes('Розетки мастерской'));
  // The same sheet: its words alike (pdftotext orders a sheet's lines by where they stand, and the
  // sheet after the main view's stands a fraction of a point apart, which can reorder them).
  const sortedWords = (sheet) => words(sheet.text).split(' ').sort();
  assert.equal(sections.landscape, alone.landscape);
  assert.deepEqual(sortedWords(sections), sortedWords(alone));
  assert.ok((await page.$$eval('#TableRows tr', (rows) => rows.length)) === 15);
  await page.browserContext().close();
});

// Out of the tree's order: a light before its board, the boards after, a row of an unknown
// feeder in the middle of the file.
const kShuffled = `${[
  'Участок;Питается от;Род тока;Подключение нагрузки;Мощность нагрузки (кВт);Напряжение сети (В);Длина участка сети (м);Сечение провода (мм. кв.);Материал провода;Cos ф;Допустимая потеря (%)',
  'Свет;ЩО;~;1ф;0,5;220;20;1,5;медь;1;',
  'Ввод;;~;3ф;20;380;30;16;медь;0,9;',
  'ЩО;Ввод;~;1ф;2;220;10;4;медь;1;',
  'Склад;Нет такого;~;1ф;1;220;15;2,5;медь;1;',
  'ЩР;Ввод;~;1ф;6;220;10;6;медь;1;',
  'Розетки;ЩР;~;1ф;2;220;18;2,5;медь;1;',
  'Плита;ЩР;~;1ф;4;220;12;4;медь;1;',
].join('\r\n')}\r\n`;

test('rows out of the tree\'s order are shown each under its feeder; edits, moves, copy and save follow', async () => {
  const file = path.join(mkdtempSync(path.join(os.tmpdir(), 'voltdrop-table-')), 'shuffled.csv');
  writeFileSync(file, kShuffled);
  const page = await openTablePage();
  await openView(page);
  await openFile(page, file);
  await page.waitForFunction(() => document.getElementById('TableRows').rows.length === 7);
  const names = async () => (await cells(page)).map((row) => row[C.name]).join(' ');
  assert.equal(await names(), 'Ввод ЩО Свет ЩР Розетки Плита Склад');
  const indents = await page.$$eval('#TableRows th', (heads) => heads.map((h) => parseFloat(getComputedStyle(h).paddingLeft)));
  const step = indents[1] - indents[0];
  assert.ok(step > 0);
  assert.deepEqual(indents.map((indent) => Math.round((indent - indents[0]) / step)), [0, 1, 2, 1, 2, 2, 0]);

  // A typed cell lands in the row shown; a new feeder shows the row under it, the current cell
  // going with it; a renamed board keeps the rows it feeds; undo puts a row back.
  await typeInto(page, 4, C.length, '40');
  assert.equal(await cell(page, 4, C.length), '40');
  await typeInto(page, 5, C.fedFrom, 'ЩО');
  assert.equal(await names(), 'Ввод ЩО Свет Плита ЩР Розетки Склад');
  assert.deepEqual(await focusedCell(page), [3, C.fedFrom]);
  await typeInto(page, 1, C.name, 'ЩО-1');
  assert.equal(await names(), 'Ввод ЩО-1 Свет Плита ЩР Розетки Склад');
  assert.equal(await cell(page, 3, C.fedFrom), 'ЩО-1');
  await typeInto(page, 6, C.fedFrom, 'Свет');
  assert.equal(await names(), 'Ввод ЩО-1 Свет Склад Плита ЩР Розетки');
  await press(page, 'Control+KeyZ');
  assert.equal(await names(), 'Ввод ЩО-1 Свет Плита ЩР Розетки Склад');

  // Up and down among the rows of one feeder, with the rows below it, no further than the last.
  await clickCell(page, 1, C.name);
  await press(page, 'Alt+ArrowDown');
  assert.equal(await names(), 'Ввод ЩР Розетки ЩО-1 Свет Плита Склад');
  assert.deepEqual(await focusedCell(page), [3, C.name]);
  await press(page, 'Alt+ArrowDown');
  assert.deepEqual(await focusedCell(page), [3, C.name]);

  await press(page, 'Alt+KeyC');
  const copied = (await clipboard(page)).replace(/\n$/, '').split('\n').slice(1);
  assert.equal(copied.map((line) => line.split('\t')[0]).join(' '), 'Ввод ЩР Розетки ЩО-1 Свет Плита Склад');
  // The file keeps its own order.
  await press(page, 'Control+KeyS');
  const [saved] = await page.evaluate(() => Promise.all(window.downloads));
  const lines = Buffer.from(saved.bytes).toString('utf8').replace(/^\uFEFF/, '').split('\r\n').filter(Boolean).slice(1);
  assert.equal(lines.map((line) => line.split(';')[0]).join(' '), 'Свет Ввод ЩР Склад ЩО-1 Розетки Плита');
  assert.equal(lines[5].split(';')[C.length], '40');
  await page.browserContext().close();
});

test('a long table: the grid holds the rows in sight, the keys reach every row, print takes all', async () => {
  const lines = ['Участок;Питается от;Род тока;Подключение нагрузки;Мощность нагрузки (кВт);Напряжение сети (В);Длина участка сети (м);Сечение провода (мм. кв.);Материал провода;Cos ф'];
  for (let i = 1; i <= 300; i += 1) lines.push(`Уч${i};;~;1ф;1;220;${i};2,5;медь;1`);
  const file = path.join(mkdtempSync(path.join(os.tmpdir(), 'voltdrop-table-')), 'long.csv');
  writeFileSync(file, `\uFEFF${lines.join('\r\n')}\r\n`);
  const page = await openTablePage();
  await openView(page);
  await openFile(page, file);
  await page.waitForFunction(() => document.getElementById('SectionTableView').getAttribute('aria-rowcount') === '301');
  const inGrid = () => page.$$eval('#TableRows tr', (rows) => rows.map((row) => Number(row.getAttribute('aria-rowindex')) - 2));
  assert.ok((await inGrid()).length < 100, `${(await inGrid()).length} rows in the grid`);
  await press(page, 'Control+End');
  assert.deepEqual(await focusedCell(page), [299, kInputs + kResults - 1]);
  assert.equal(await cell(page, 299, C.name), 'Уч300');
  await page.keyboard.type('5');
  assert.deepEqual(await focusedCell(page), [299, kInputs + kResults - 1], 'a result takes no typing');
  await press(page, 'Home');
  await press(page, 'ArrowRight');
  await page.keyboard.press('Enter');
  await page.keyboard.type('Щ');
  await page.keyboard.press('Enter');
  assert.equal(await cell(page, 299, C.fedFrom), 'Щ');
  // A load of 1 kW at 220 V on 2,5 mm² of copper loses 0,0283 % a metre: 176 m are within 5 %.
  assert.equal(await summary(page), '300 участков: 176 в пределах, 123 превышают, 1 с ошибкой; нагрев не проверен: 299');
  await press(page, 'Control+Home');
  assert.deepEqual(await focusedCell(page), [0, 0]);
  // The rows scrolled into sight come into the grid.
  await page.$eval('.table-scroll', (box) => { box.scrollTop = box.scrollHeight / 2; });
  await page.waitForFunction(() => document.querySelector('#TableRows tr[aria-rowindex="152"]'));
  // The current cell, scrolled out of the grid's rows, is still the grid's stop for Tab.
  assert.ok(!(await inGrid()).includes(0));
  await press(page, 'Shift+Tab');
  assert.equal(await stopName(page), 'TableAmbientBox');
  await press(page, 'Tab');
  assert.deepEqual(await focusedCell(page), [0, 0]);
  await press(page, 'Control+KeyP');
  const printed = await printedPages(page);
  assert.ok(printed.length > 1, `${printed.length} pages`);
  // Every row (names of one word: a PDF's text runs the lines of a wrapped cell into its
  // neighbours'), and the column names on every sheet.
  const names = printed.map((sheet) => sheet.text).join('\n').match(/Уч\d+/g);
  assert.equal(new Set(names).size, 300);
  for (const [at, sheet] of printed.entries()) assert.match(words(sheet.text), /Наименьшее сечение/, `sheet ${at + 1}`);
  assert.ok((await inGrid()).length < 100);
  await page.browserContext().close();
});

test('before its first opening the view needs the site, and says so without it', async () => {
  const own = await serveSite();
  const page = await openPage(shared.browser, own.url);
  await own.close();
  await menu(page, 'C1', 'SectionTableItem');
  assert.match((await box(page)).text, /^Таблицу участков не удалось загрузить/);
  await page.keyboard.press('Enter');
  await boxClosed(page);
  assert.equal(await visible(page, 'SectionTableWindow'), false);
  await page.browserContext().close();
});

test('on a phone\'s screen the names stay in place and every control can be reached and named', async () => {
  const page = await openTablePage({ viewport: { width: 393, height: 851, hasTouch: true, isMobile: true } });
  await openView(page);
  await openFile(page, kSample);
  await page.waitForFunction(() => document.getElementById('TableRows').rows.length === 15);
  const place = () => page.$eval('#TableRows th', (head) => head.getBoundingClientRect().left);
  const left = await place();
  await page.$eval('.table-scroll', (box) => { box.scrollLeft = 600; });
  assert.equal(await place(), left);
  assert.ok(await page.$eval('.table-scroll', (box) => box.scrollLeft) > 0);
  const small = await page.$$eval('#SectionTableWindow :is(button, input, select)', (controls) => controls
    .filter((el) => el.getClientRects().length > 0)
    .filter((el) => { const r = el.getBoundingClientRect(); return r.width < 24 || r.height < 24; })
    .map((el) => el.id || el.className));
  assert.deepEqual(small, []);
  const unnamed = await page.$$eval('#SectionTableWindow :is(button, input, select, table)', (controls) => controls
    .filter((el) => !(el.getAttribute('aria-label') || el.labels?.[0]?.textContent || el.textContent.trim()))
    .map((el) => el.id || el.outerHTML.slice(0, 60)));
  assert.deepEqual(unnamed, []);
  // A tap on the current cell edits it, with the column's name for a screen reader.
  await page.tap('#TableRows tr:nth-child(2) > :nth-child(5)');
  await page.tap('#TableRows tr:nth-child(2) > :nth-child(5)');
  assert.equal(await page.$eval('#SectionTableView .cell-editor', (el) => el.getAttribute('aria-label')), 'Мощность нагрузки (кВт)');
  await page.browserContext().close();
});

// Whether the element is wholly on the screen.
const onScreen = (page, selector) => page.$eval(selector, (el) => {
  const box = el.getBoundingClientRect();
  return box.top >= 0 && box.left >= 0 && box.bottom <= innerHeight + 0.5 && box.right <= innerWidth + 0.5;
});

// The column names as laid out on the screen: the text before each line's start, and whether
// the name fits its cell.
const headingBreaks = (page) => page.$$eval('#SectionTableView thead th', (heads) => heads.map((head) => {
  const range = document.createRange();
  const node = head.firstChild;
  const breaks = [];
  let top = null;
  for (let at = 0; at < node.length; at += 1) {
    range.setStart(node, at);
    range.setEnd(node, at + 1);
    const [box] = range.getClientRects();
    if (!box || box.width === 0) continue;
    if (top !== null && box.top > top + 2) breaks.push(node.data.slice(0, at));
    top = box.top;
  }
  return { name: node.data, breaks, fits: head.scrollWidth <= head.clientWidth };
}));

for (const [width, height] of [[393, 851], [360, 780]]) {
  test(`on a ${width} px phone the grid, the current row, whole names and the result come into sight`, async () => {
    const page = await openTablePage({ viewport: { width, height, hasTouch: true, isMobile: true } });
    await openView(page);
    assert.ok(await onScreen(page, '.table-scroll'), 'the grid when the view opens');
    await page.evaluate(() => window.scrollTo(0, 0));
    await openFile(page, kSample);
    await page.waitForFunction(() => document.getElementById('TableRows').rows.length === 15);
    assert.ok(await onScreen(page, '.table-scroll'), 'the grid when a file opens');
    // Every name whole in its cell (two lines at most); a tap tells the whole row above the grid.
    const cut = await page.$$eval('#TableRows th > span', (names) => names
      .filter((name) => name.scrollHeight > name.clientHeight + 1 || name.scrollWidth > name.clientWidth + 1)
      .map((name) => name.textContent));
    assert.deepEqual(cut, []);
    const workshop = await rowNamed(page, 'Розетки мастерской');
    await page.tap(`#TableRows tr[aria-rowindex="${workshop + 2}"] > :nth-child(${C.power + 1})`);
    assert.equal(await text(page, 'TableCurrentRow'), 'Розетки мастерской — превышает допустимую потерю 5 %');
    // The column names break between words alone, and none is cut.
    for (const { name, breaks, fits } of await headingBreaks(page)) {
      assert.ok(fits, name);
      for (const before of breaks) assert.match(before, /[ -]$/, `${name} after "${before}"`);
    }
    // The focus goes to the limit: the row stays marked, and "Удалить строку" deletes it.
    await page.tap('#TableLimitBox');
    const marked = await page.$$eval('#TableRows tr', (rows) => rows
      .filter((row) => getComputedStyle(row.cells[0]).boxShadow !== getComputedStyle(rows[0].cells[0]).boxShadow)
      .map((row) => row.cells[0].textContent));
    assert.deepEqual(marked, ['Розетки мастерской']);
    await page.tap('#DeleteItem');
    assert.deepEqual((await cells(page)).filter((row) => row[C.name].startsWith('Розетки')).map((row) => row[C.name]),
      ['Розетки кухни', 'Розетки комнат']);
    // "В главное окно" shows the main view's result, which the table hid.
    const heater = await rowNamed(page, 'Плита');
    await page.tap(`#TableRows tr[aria-rowindex="${heater + 2}"] > :nth-child(${C.power + 1})`);
    assert.equal(await onScreen(page, '#GroupBox1'), false);
    await page.tap('#ToMainItem');
    await page.waitForFunction((volts) => document.getElementById('Volts').textContent === volts, {}, (await cells(page))[heater][R.volts]);
    assert.ok(await onScreen(page, '#GroupBox1'), 'the result after "В главное окно"');
    // The menus stay within the screen, their longest items whole.
    await page.tap('#C1');
    assert.ok(await onScreen(page, '#C1 + .menu'));
    assert.deepEqual(await page.$$eval('#C1 + .menu button', (items) => items
      .filter((item) => item.scrollWidth > item.clientWidth).map((item) => item.textContent)), []);
    await page.browserContext().close();
  });
}

test('a loop of 3 000 rows and a chain 10 000 deep open, are stored and saved', async () => {
  const header = 'Участок;Питается от;Род тока;Подключение нагрузки;Мощность нагрузки (кВт);Напряжение сети (В);Длина участка сети (м);Сечение провода (мм. кв.);Материал провода;Cos ф';
  const folder = mkdtempSync(path.join(os.tmpdir(), 'voltdrop-table-'));
  const shape = (name, rows, loop) => {
    const lines = [header];
    for (let i = 0; i < rows; i += 1) {
      const feeder = i > 0 ? `Щит ${i - 1}` : (loop ? `Щит ${rows - 1}` : '');
      lines.push(`Щит ${i};${feeder};=;;0,0001;24;1;4;медь;`);
    }
    const file = path.join(folder, name);
    writeFileSync(file, `${lines.join('\r\n')}\r\n`);
    return file;
  };
  const page = await openTablePage();
  await openView(page);

  await openFile(page, shape('loop.csv', 3000, true));
  await page.waitForFunction(() => document.getElementById('SectionTableView').getAttribute('aria-rowcount') === '3001');
  assert.equal(await summary(page), '3000 участков: 0 в пределах, 0 превышают, 3000 с ошибками');
  assert.equal(await cell(page, 0, R.verdict), 'Питание по кругу из 3000 участков: Щит 0 → Щит 1 → Щит 2 → … → Щит 0');

  await openFile(page, shape('chain.csv', 10000, false));
  await page.waitForFunction(() => document.getElementById('SectionTableView').getAttribute('aria-rowcount') === '10001');
  assert.equal(await summary(page), '10000 участков: 10000 в пределах, 0 превышают; нагрев не проверен: 10000');
  // Past the deepest level of indent a name is drawn at it, and stays in sight.
  const depths = await page.$$eval('#TableRows tr', (rows) => rows.slice(7, 11).map((row) => row.style.getPropertyValue('--depth')));
  assert.deepEqual(depths, ['7', '8', '8', '8']);
  // The storage holds the file's bytes, a character each; the deepest row's path is short.
  const kDeepest = ';Щит 0 → Щит 1 → Щит 2 → … 9994 участка … → Щит 9997 → Щит 9998 → Щит 9999\r\n';
  await page.waitForFunction((row) => localStorage.getItem('voltdrop/sections.csv')?.endsWith(row), {}, Buffer.from(kDeepest).toString('latin1'));
  await press(page, 'Control+KeyS');
  const [saved] = await page.evaluate(() => Promise.all(window.downloads));
  const csv = Buffer.from(saved.bytes).toString('utf8');
  assert.ok(csv.endsWith(kDeepest));
  assert.ok(csv.length < 2_500_000, `${csv.length} characters saved`);
  await page.browserContext().close();
});
