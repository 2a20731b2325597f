// The table of sections against the browser's storage, as a user meets it: two tabs of the page
// changing one table, a storage that is disabled, a table module that fails, unsaved changes
// across a reload, the boxes of the view, and a long file opened while the page stays in use.
import assert from 'node:assert/strict';
import { mkdtempSync, writeFileSync } from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { test } from 'node:test';
import { box, boxClosed, menu, siteAndBrowser, text, waitReady } from './site.mjs';

const shared = siteAndBrowser();
const kName = 0;
const kLength = 6;
const kHeader = 'Участок;Питается от;Род тока;Подключение нагрузки;Мощность нагрузки (кВт);'
  + 'Напряжение сети (В);Длина участка сети (м);Сечение провода (мм. кв.);Материал провода;Cos ф;'
  + 'Допустимая потеря (%)';

// A new window of the browser in the context (windows of one context share the storage): each
// window's tab is in sight, as two windows side by side are, so both paint and take input.
async function newWindow(context) {
  const session = await context.browser().target().createCDPSession();
  const mark = `about:blank#${Math.random()}`;
  await session.send('Target.createTarget', { url: mark, browserContextId: context.id, newWindow: true });
  await session.detach();
  return (await context.waitForTarget((target) => target.url() === mark)).page();
}

// The page in a tab of the context, or of a window of its own, its downloads recorded, and
// `extra` run before the page's own scripts.
async function openTab(context, { extra = '', window = false } = {}) {
  const page = window ? await newWindow(context) : await context.newPage();
  page.setDefaultTimeout(15000);
  await page.evaluateOnNewDocument((script) => {
    window.downloads = [];
    const click = HTMLAnchorElement.prototype.click;
    HTMLAnchorElement.prototype.click = function record() {
      if (!this.download) return click.call(this);
      window.downloads.push(this.download);
      return undefined;
    };
    if (script) new Function(script)(); // eslint-disable-line no-new-func
  }, extra);
  await page.setViewport({ width: 1300, height: 900 });
  await page.goto(shared.site.url);
  await waitReady(page);
  return page;
}

async function openView(page) {
  await menu(page, 'C1', 'SectionTableItem');
  await page.waitForSelector('#SectionTableWindow:not([hidden])');
}

async function press(page, keys) {
  const parts = keys.split('+');
  const key = parts.pop();
  for (const modifier of parts) await page.keyboard.down(modifier);
  await page.keyboard.press(key);
  for (const modifier of parts.reverse()) await page.keyboard.up(modifier);
}

const cellSelector = (row, col) => `#TableRows tr[aria-rowindex="${row + 2}"] > :nth-child(${col + 1})`;
const names = (page) => page.$$eval('#TableRows tr', (rows) => rows.map((row) => row.cells[0].textContent));
const fileName = (page) => text(page, 'TableFileName');
const notice = async (page) => page.$eval('#Notice', (el) => (el.hidden ? '' : el.textContent));
// The stored rows' file (a character for each of its bytes) as its UTF-8 text.
const storedRows = async (page) => Buffer.from(
  await page.evaluate(() => localStorage.getItem('voltdrop/sections.csv') ?? ''), 'latin1').toString('utf8');

// A new row with the main view's inputs, its name typed over the offered one.
async function addRow(page, name) {
  await press(page, 'Alt+KeyN');
  await page.waitForSelector('#TableRows .cell-editor');
  await page.keyboard.type(name);
  await page.keyboard.press('Enter');
}

// Edits a cell through a click and F2, its text typed over; `commit` false leaves it open.
async function typeInto(page, row, col, typed, commit = true) {
  await page.click(cellSelector(row, col));
  await page.keyboard.press('F2');
  await page.keyboard.type(typed);
  if (commit) await page.keyboard.press('Enter');
}

async function waitNames(page, expected) {
  await page.waitForFunction((want) => JSON.stringify([...document.querySelectorAll('#TableRows tr')]
    .map((row) => row.cells[0].textContent)) === want, { polling: 50 }, JSON.stringify(expected));
}

async function answer(page, button) {
  await page.$$eval('#MessageBox .box-buttons button', (buttons, label) => {
    buttons.find((b) => b.textContent === label).click();
  }, button);
  await boxClosed(page);
}

test('two tabs share the table: each sees the other\'s changes, and a clash is asked about', async () => {
  const context = await shared.browser.createBrowserContext();
  const a = await openTab(context);
  // B's storage events can be lost on purpose.
  const b = await openTab(context, {
    window: true,
    extra: "addEventListener('storage', (e) => { if (window.deaf) e.stopImmediatePropagation(); }, true);",
  });
  await openView(a);
  await openView(b);
  await addRow(a, 'Ввод');
  await waitNames(b, ['Ввод']);
  assert.equal(await notice(b), 'Таблицу участков изменили в другой вкладке; показана ее таблица.');

  // A renames, B adds: each tab shows both, and so does the storage.
  await typeInto(a, 0, kName, 'Ввод от ТП');
  await waitNames(b, ['Ввод от ТП']);
  await b.click(cellSelector(0, kName));
  await addRow(b, 'ЩР-1');
  await waitNames(a, ['Ввод от ТП', 'ЩР-1']);
  assert.match(await storedRows(a), /^(?=[^]*Ввод от ТП;)(?=[^]*ЩР-1;)/);
  // A's next change keeps B's row.
  await typeInto(a, 1, kLength, '40');
  await b.waitForFunction((selector) => document.querySelector(selector).textContent === '40',
    { polling: 50 }, cellSelector(1, kLength));
  await waitNames(b, ['Ввод от ТП', 'ЩР-1']);

  // A's change reaches B late (its storage event is lost, as when two tabs write at once): B
  // finds it before writing its own, and asks which table stays, in Russian.
  for (const [keep, renamed, expected] of [
    ['Нет', 'ЩР-2', ['Ввод от ТП', 'ЩР-2']],
    ['Да', 'ЩР-3', ['Щит Б', 'ЩР-2']],
  ]) {
    await b.evaluate(() => { window.deaf = true; });
    await typeInto(a, 1, kName, renamed);
    await waitNames(a, ['Ввод от ТП', renamed]);
    await typeInto(b, 0, kName, 'Щит Б');
    const shown = await box(b);
    assert.equal(shown.title, 'Предупреждение');
    assert.match(shown.text, /^Таблицу участков изменили в другой вкладке, а в этой вкладке есть свои изменения/);
    assert.deepEqual(shown.buttons, ['Да', 'Нет']);
    await b.evaluate(() => { window.deaf = false; });
    await answer(b, keep);
    await waitNames(b, expected);
    await waitNames(a, expected);
  }
  await context.close();
});

// A storage that throws as a browser's blocked storage does.
const kDisabledStorage = `Object.defineProperty(window, 'localStorage', {
  configurable: true,
  get() { throw new DOMException('The operation is insecure.', 'SecurityError'); },
});`;

// The first table module traps in its first change of a cell after `window.trapNext` is set: a
// read far outside its memory.
const kTrappingTable = `let create;
Object.defineProperty(window, 'createVoltdropTable', {
  configurable: true,
  set: (real) => { create = real; },
  get: () => create && (async (options) => {
    const module = await create(options);
    if (!window.trapped) {
      const call = module.ccall;
      module.ccall = (name, ...rest) => {
        if (!window.trapNext || name !== 'vd_table_set') return call(name, ...rest);
        window.trapped = true;
        return module._vd_table_limit(-16);
      };
    }
    return module;
  }),
});`;

test('a disabled storage is told; a failed module starts again with the rows this tab had', async () => {
  const context = await shared.browser.createBrowserContext();
  const page = await openTab(context, { extra: `${kDisabledStorage}\n${kTrappingTable}` });
  await openView(page);
  await addRow(page, 'Ввод');
  await page.waitForSelector('#Notice:not([hidden])');
  assert.match(await notice(page), /^Таблицу участков не удалось сохранить в хранилище браузера: оно заполнено или отключено/);
  await addRow(page, 'ЩР-1');
  assert.equal(await fileName(page), ' *');

  await page.evaluate(() => { window.trapNext = true; });
  await typeInto(page, 1, kLength, '70');
  const shown = await box(page);
  assert.equal(shown.title, 'Расчет падения напряжения');
  assert.match(shown.text, /^Модуль таблицы участков остановился из-за внутренней ошибки и запущен заново\. Таблица восстановлена такой, какой была до последнего действия/);
  assert.doesNotMatch(shown.text, /Введенные значения сохранены/);
  assert.deepEqual(shown.buttons, ['ОК']);
  await page.keyboard.press('Enter');
  await boxClosed(page);
  assert.deepEqual(await names(page), ['Ввод', 'ЩР-1']);
  assert.equal(await fileName(page), ' *');
  // The new module takes changes again.
  await typeInto(page, 1, kLength, '70');
  assert.equal(await page.$eval(cellSelector(1, kLength), (el) => el.textContent), '70');
  // Leaving the page would lose them: the browser asks, and staying keeps them.
  const asked = new Promise((resolve) => {
    page.once('dialog', async (dialog) => {
      resolve(dialog.type());
      await dialog.dismiss();
    });
  });
  page.reload({ timeout: 3000 }).catch(() => {});
  assert.equal(await asked, 'beforeunload');
  assert.deepEqual(await names(page), ['Ввод', 'ЩР-1']);
  await context.close();
});

test('unsaved changes stay unsaved across a reload and are asked about before "Открыть…"', async () => {
  const context = await shared.browser.createBrowserContext();
  const page = await openTab(context);
  await openView(page);
  await addRow(page, 'Ввод');
  assert.equal(await fileName(page), ' *');
  await page.reload();
  await waitReady(page);
  await openView(page);
  assert.deepEqual(await names(page), ['Ввод']);
  assert.equal(await fileName(page), ' *');

  // "Открыть…" asks first, in the view's Russian; "Нет" goes on to the file chooser.
  await page.click('#OpenItem');
  const shown = await box(page);
  assert.deepEqual([shown.title, shown.text, shown.buttons],
    ['Предупреждение', 'Сохранить изменения в таблице участков?', ['Да', 'Нет']]);
  const [chooser] = await Promise.all([page.waitForFileChooser(), answer(page, 'Нет')]);
  await chooser.cancel();

  // Saved, the mark goes, and stays gone after a reload.
  await press(page, 'Control+KeyS');
  await page.waitForFunction(() => window.downloads.length === 1);
  assert.equal(await fileName(page), '— участки.csv');
  await page.reload();
  await waitReady(page);
  await openView(page);
  assert.equal(await fileName(page), '— участки.csv');
  const [plain] = await Promise.all([page.waitForFileChooser(), page.click('#OpenItem')]);
  await plain.cancel();
  await context.close();
});

// The storage as a desktop's files would fill it, bytes as characters: the rows, sections.kdt
// with the window's lines that the page does without, and unsaved changes. The module's calls
// are recorded by name.
const latin1 = (text) => Buffer.from(text, 'utf8').toString('latin1');
const kStoredTable = `localStorage.setItem('voltdrop/sections.csv', ${JSON.stringify(latin1(`${kHeader}\r\n`
  + 'Ввод;;~;3ф;72,3;380;60;120;алюминий;0,9;\r\nЩР;Ввод;~;3ф;24,1;380;25;16;медь;0,93;\r\n'))});
localStorage.setItem('voltdrop/sections.kdt', ${JSON.stringify(latin1('2,5\r\nЩиты.csv\r\n900x600\r\n80,60\r\n'))});
localStorage.setItem('voltdrop/sections.state', '{"rev":"kept","revs":["kept"],"modified":true}');
window.tableCalls = [];
let create;
Object.defineProperty(window, 'createVoltdropTable', {
  configurable: true,
  set: (real) => { create = real; },
  get: () => create && (async (options) => {
    const module = await create(options);
    const call = module.ccall;
    module.ccall = (name, ...rest) => {
      window.tableCalls.push(name);
      return call(name, ...rest);
    };
    return module;
  }),
});`;

test('the stored table opens with its limit, its file and its changes; a row is added in one call', async () => {
  const context = await shared.browser.createBrowserContext();
  const page = await openTab(context, { extra: kStoredTable });
  await openView(page);
  assert.deepEqual(await names(page), ['Ввод', 'ЩР']);
  assert.equal(await page.$eval('#TableLimitBox', (el) => el.value), '2,5');
  assert.equal(await fileName(page), '— Щиты.csv *');

  await page.click(cellSelector(0, kLength));
  await page.evaluate(() => { window.tableCalls = []; });
  await press(page, 'Alt+KeyN');
  await page.waitForSelector('#TableRows .cell-editor');
  const calls = await page.evaluate(() => window.tableCalls);
  assert.deepEqual(calls.filter((name) => name === 'vd_table_add' || name === 'vd_table_view'), ['vd_table_add']);
  await page.keyboard.type('Розетки');
  await page.keyboard.press('Enter');
  // A row of no feeder is a source row: shown after the tree of the row before it.
  await waitNames(page, ['Ввод', 'ЩР', 'Розетки']);
  assert.equal(await page.$eval(cellSelector(2, kLength), (el) => el.textContent), '100');
  assert.equal(await fileName(page), '— Щиты.csv *');
  // Kept again as the page writes it: the limit and the file, the window's lines left out.
  await page.waitForFunction((kept) => localStorage.getItem('voltdrop/sections.kdt') === kept, {},
    latin1('2,5\r\nЩиты.csv\r\n'));
  await context.close();
});

test('the table view\'s and the check view\'s boxes speak Russian; the main view\'s stay as they are', async () => {
  const context = await shared.browser.createBrowserContext();
  const page = await openTab(context);
  await openView(page);
  await addRow(page, 'Ввод');
  await press(page, 'Alt+Shift+KeyN');
  await page.waitForSelector('#TableRows .cell-editor');
  await page.keyboard.press('Enter');
  await page.click(cellSelector(0, kName));
  await press(page, 'Control+Delete');
  assert.deepEqual((await box(page)).buttons, ['Да', 'Нет']);
  await page.keyboard.press('Escape');
  await boxClosed(page);
  // The table's limit refused.
  await page.click('#TableLimitBox', { clickCount: 3 });
  await page.keyboard.type('100');
  await page.keyboard.press('Enter');
  let shown = await box(page);
  assert.deepEqual([shown.title, shown.buttons], ['Ошибка', ['ОК']]);
  await page.keyboard.press('Enter');
  await boxClosed(page);
  await page.keyboard.press('Escape');

  // The check view's limit refused.
  await menu(page, 'C1', 'DropCheckItem');
  await page.waitForSelector('#DropCheckWindow:not([hidden])');
  await page.click('#LimitBox', { clickCount: 3 });
  await page.keyboard.type('0');
  await page.keyboard.press('Enter');
  shown = await box(page);
  assert.deepEqual([shown.title, shown.buttons], ['Ошибка', ['ОК']]);
  await page.keyboard.press('Enter');
  await boxClosed(page);

  // The main view's own box, as specified.
  await page.click('#mosh', { clickCount: 3 });
  await page.keyboard.press('Backspace');
  await page.keyboard.press('Enter');
  shown = await box(page);
  assert.deepEqual([shown.title, shown.buttons], ['Error', ['OK']]);
  await context.close();
});

test('a check limit that the storage refuses holds for the visit, and the check view says so', async () => {
  const context = await shared.browser.createBrowserContext();
  const page = await openTab(context, {
    extra: `const set = Storage.prototype.setItem;
      Storage.prototype.setItem = function (key, value) {
        if (key === 'voltdrop/droplimit.kdt') throw new DOMException('full', 'QuotaExceededError');
        return set.call(this, key, value);
      };`,
  });
  await menu(page, 'C1', 'DropCheckItem');
  await page.waitForSelector('#DropCheckWindow:not([hidden])');
  await page.click('#LimitBox', { clickCount: 3 });
  await page.keyboard.type('3');
  await page.keyboard.press('Enter');
  const shown = await box(page);
  assert.deepEqual([shown.title, shown.text, shown.buttons], ['Ошибка',
    'Не удалось записать файл «droplimit.kdt»: новое значение действует, пока окно открыто.', ['ОК']]);
  await page.keyboard.press('Enter');
  await boxClosed(page);
  assert.equal(await page.$eval('#LimitBox', (el) => el.value), '3');
  assert.match(await text(page, 'VerdictValue'), / 3 %/);
  await context.close();
});

// A table of `rows` sections, ten feeders with rows below them, as a CSV file.
function tableFile(rows) {
  const lines = [kHeader];
  for (let i = 0; i < rows; i += 1) {
    const feeder = i < 10 ? '' : `Участок ${Math.floor((i - 10) / 3)}`;
    lines.push(`Участок ${i};${feeder};~;3ф;1,5;380;10;16;медь;0,9;`);
  }
  const file = path.join(mkdtempSync(path.join(os.tmpdir(), 'voltdrop-store-')), `rows-${rows}.csv`);
  writeFileSync(file, `\uFEFF${lines.join('\r\n')}\r\n`);
  return file;
}

test('a long file shows how far its opening got, and the page paints meanwhile', async () => {
  const kRows = 30000;
  const context = await shared.browser.createBrowserContext();
  const page = await openTab(context);
  await openView(page);
  await page.evaluate(() => {
    window.seen = new Set();
    window.frames = 0;
    const progress = document.getElementById('TableProgress');
    new MutationObserver(() => {
      if (!progress.hidden) window.seen.add(document.getElementById('TableProgressText').textContent);
    }).observe(progress, { attributes: true, childList: true, subtree: true, characterData: true });
    const count = () => { window.frames += 1; requestAnimationFrame(count); };
    requestAnimationFrame(count);
  });
  const [chooser] = await Promise.all([page.waitForFileChooser(), page.click('#OpenItem')]);
  const framesBefore = await page.evaluate(() => window.frames);
  await chooser.accept([tableFile(kRows)]);
  await page.waitForFunction((n) => document.getElementById('SectionTableView').getAttribute('aria-rowcount') === String(n + 1)
    && document.getElementById('TableProgress').hidden, { timeout: 60000 }, kRows);
  const seen = await page.evaluate(() => [...window.seen]);
  assert.deepEqual(seen, [`Открывается файл rows-${kRows}.csv: чтение строк…`, `Открывается файл rows-${kRows}.csv: расчёт участков…`,
    `Открывается файл rows-${kRows}.csv: вывод таблицы…`, `Открывается файл rows-${kRows}.csv: сохранение в браузере…`]);
  // A frame painted between each two steps.
  assert.ok(await page.evaluate(() => window.frames) - framesBefore >= 4);
  assert.equal(await page.$eval('#SectionTableWindow', (el) => el.getAttribute('aria-busy')), 'false');
  assert.equal((await names(page))[0], 'Участок 0');
  await context.close();
});

// More rows than the page takes from the module, or keeps, in one task, few enough for the
// storage to hold.
test('a table opened in slices is kept whole, each row once, and shown again after a reload', async () => {
  const kRows = 12000;
  const context = await shared.browser.createBrowserContext();
  const page = await openTab(context);
  await openView(page);
  const [chooser] = await Promise.all([page.waitForFileChooser(), page.click('#OpenItem')]);
  await chooser.accept([tableFile(kRows)]);
  await page.waitForFunction(() => document.getElementById('TableProgress').hidden
    && document.getElementById('TableRows').rows.length > 0, { timeout: 60000 });
  assert.equal(await notice(page), '');
  const kept = (await storedRows(page)).split('\r\n').slice(1, -1).map((line) => line.split(';')[kName]);
  assert.equal(kept.length, kRows);
  assert.ok(kept.every((name, i) => name === `Участок ${i}`));
  const lastShown = async () => {
    await page.click('#TableRows tr:first-child > :nth-child(2)');
    await press(page, 'Control+End');
    return [await page.$eval('#SectionTableView', (el) => el.getAttribute('aria-rowcount')),
      (await names(page)).at(-1), await text(page, 'SummaryLabel')];
  };
  const before = await lastShown();
  assert.equal(before[0], String(kRows + 1));
  await page.reload();
  await waitReady(page);
  await openView(page);
  assert.deepEqual(await lastShown(), before);
  await context.close();
});

test('a table larger than the page\'s memory is refused in words, and the table stays', async () => {
  const context = await shared.browser.createBrowserContext();
  const page = await openTab(context);
  await openView(page);
  await addRow(page, 'Ввод');
  // The browser gives the page's modules no more memory.
  await page.evaluate(() => {
    WebAssembly.Memory.prototype.grow = () => { throw new RangeError('WebAssembly.Memory.grow(): Maximum memory size exceeded'); };
  });
  await page.click('#OpenItem');
  await box(page);
  const [chooser] = await Promise.all([page.waitForFileChooser(), answer(page, 'Нет')]);
  await chooser.accept([tableFile(60000)]);
  const shown = await box(page);
  assert.equal(shown.text, 'Для этого действия странице не хватило памяти браузера: таблица или текст слишком велики.');
  assert.deepEqual(shown.buttons, ['ОК']);
  await page.keyboard.press('Enter');
  await boxClosed(page);
  assert.deepEqual(await names(page), ['Ввод']);
  await context.close();
});
