// The page in headless Chromium: real key and mouse events in, what the page shows out. Each
// test opens the page in a fresh profile, which starts from the sample settings (AC: 1, 220, 100,
// 1,5, 1; DC: 1, 24, 20, 2,5; precision 2).
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import path from 'node:path';
import { describe, test } from 'node:test';
import {
  box, boxClosed, focused, menu, openPage, retype, serveSite, siteAndBrowser, siteDir, stored,
  text, value, visible, waitReady,
} from './site.mjs';

const shared = siteAndBrowser();

const open = (options) => openPage(shared.browser, shared.site.url, options);

// The texts of the desktop program's own tests (tests/calc/CalculationRequestTest.cpp).
const kRequests = [
  { name: 'two decimals', volts: '10,39', current: 'Iр = 4,33', percent: '4,72' },
  { name: 'no decimals', precision: '0', volts: '10', current: 'Iр = 4', percent: '5' },
  { name: 'three decimals', precision: '3', volts: '10,394', current: 'Iр = 4,331', percent: '4,724' },
  { name: 'two-phase with neutral', radio: 'RadioButton3', volts: '7,89', current: 'Iр = 4,38', percent: '3,59' },
  { name: 'three-phase', radio: 'RadioButton2', volts: '5,32', current: 'Iр = 4,44', percent: '2,42' },
  { name: 'aluminium', material: 'Алюминий', volts: '15,23', current: 'Iр = 4,23', percent: '6,92' },
  { name: 'direct current, a whole number', dc: true, volts: '8', current: 'Iр = 27,78', percent: '33,33' },
  {
    name: 'nine decimals, cos φ as a single',
    precision: '9',
    edits: { mosh: '2', len: '50', Sq: '2,5', cosp: '0,9' },
    volts: '7,040000181',
  },
];

describe('calculation requests give the desktop texts', () => {
  for (const c of kRequests) {
    test(c.name, async () => {
      const page = await open();
      if (c.dc) await menu(page, 'N5', 'N7');
      if (c.precision) {
        await menu(page, 'C1', 'N13');
        await box(page);
        await page.keyboard.type(c.precision);
        await page.keyboard.press('Enter');
        await boxClosed(page);
      }
      for (const [id, typed] of Object.entries(c.edits ?? {})) await retype(page, id, typed);
      if (c.radio) await page.click(`#${c.radio}`);
      if (c.material) await page.select('#ComboBox1', c.material === 'Алюминий' ? 'Алюминий' : 'Медь');
      await page.focus('#mosh');
      await page.keyboard.press('Enter');
      await page.waitForFunction(() => document.getElementById('Volts').textContent !== '');
      assert.equal(await text(page, 'Volts'), c.volts);
      if (c.current) assert.equal(await text(page, 'Label12'), c.current);
      if (c.percent) assert.equal(await text(page, 'Label8'), c.percent);
      assert.ok(await visible(page, 'Label12'));
      await page.browserContext().close();
    });
  }

  test('a click on the result panel calculates, the pointer over it highlights it', async () => {
    const page = await open();
    assert.equal(await visible(page, 'Label12'), false);
    await page.hover('#Label6');
    const colour = (id) => page.$eval(`#${id}`, (el) => getComputedStyle(el).backgroundColor);
    const normal = await colour('Form1');
    assert.notEqual(await colour('Label13'), normal);
    assert.equal(await colour('Label5'), await colour('Label13'));
    await page.click('#Label6');
    await page.waitForFunction(() => document.getElementById('Label8').textContent === '4,72');
    await page.mouse.move(1, 1);
    assert.equal(await colour('Label13'), normal);
    await page.browserContext().close();
  });
});

describe('keystroke rules', () => {
  // Keys go in one by one as real key events; the text is what the input shows afterwards.
  const kCases = [
    { name: 'minus into an empty power', id: 'mosh', start: '', keys: ['-', '5'], shows: '5' },
    { name: 'one comma in the voltage', id: 'voltage', start: '220', keys: [',', ',', '5'], shows: '220,5' },
    { name: 'a second comma in the cross-section', id: 'Sq', start: '1,5', keys: [','], shows: '1,5' },
    { name: 'letters, blanks, plus and e', id: 'len', start: '', keys: ['a', 'я', ' ', '+', 'e', '7'], shows: '7' },
    { name: 'a full stop types the comma, once', id: 'cosp', start: '0', keys: ['.', '8', '.'], shows: '0,8' },
    { name: 'minus into the voltage', id: 'voltage', start: '', keys: ['-', '1'], shows: '1' },
    { name: 'the keypad decimal key types the comma', id: 'cosp', start: '0', keys: ['NumpadDecimal', '8'], shows: '0,8' },
  ];
  for (const c of kCases) {
    test(c.name, async () => {
      const page = await open();
      await retype(page, c.id, c.start);
      for (const key of c.keys) {
        // A character types as text, as a layout that has it would; a named key is pressed.
        if ([...key].length === 1) await page.keyboard.type(key);
        else await page.keyboard.press(key);
      }
      assert.equal(await value(page, c.id), c.shows);
      await page.browserContext().close();
    });
  }

  test('Ctrl+V is refused in a number input', async () => {
    const page = await open();
    await retype(page, 'mosh', '12');
    await page.keyboard.down('Control');
    await page.keyboard.press('KeyA');
    await page.keyboard.press('KeyV');
    await page.keyboard.up('Control');
    await page.keyboard.type('3');
    assert.equal(await value(page, 'mosh'), '123');
    await page.browserContext().close();
  });
});

describe('refusals and questions', () => {
  test('an empty power is refused in an error box, then the power has the focus', async () => {
    const page = await open();
    await retype(page, 'mosh', '');
    await page.focus('#len');
    await page.keyboard.press('Enter');
    const shown = await box(page);
    assert.deepEqual(shown, {
      title: 'Error',
      text: 'Введите корректные данные в поле ввода\n мощности нагрузки',
      buttons: ['OK'],
      field: shown.field,
      fieldShown: false,
    });
    await page.keyboard.press('Enter');
    await boxClosed(page);
    assert.equal(await focused(page), 'mosh');
    assert.equal(await text(page, 'Volts'), '');
    await page.browserContext().close();
  });

  // The drop does not scale with the power: the load is an impedance in series with the line.
  for (const [answer, key, shows, volts] of [['Yes', 'Enter', '0,5', '5,32'], ['No', 'Escape', '05', '43,71']]) {
    test(`a missing comma in the power, answered ${answer}`, async () => {
      const page = await open();
      await retype(page, 'mosh', '05');
      await page.keyboard.press('Enter');
      const shown = await box(page);
      assert.equal(shown.title, 'Warning');
      assert.equal(shown.text, 'Возможно, не хватает запятой в поле ввода\n мощности нагрузки. Исправить?');
      assert.deepEqual(shown.buttons, ['Yes', 'No']);
      assert.equal(shown.fieldShown, false);
      await page.keyboard.press(key);
      await page.waitForFunction(() => document.getElementById('Volts').textContent !== '');
      assert.equal(await value(page, 'mosh'), shows);
      assert.equal(await text(page, 'Volts'), volts);
      await page.browserContext().close();
    });
  }

  // Tab and Shift+Tab go round the box's controls, however often pressed; Escape still answers.
  const kBoxes = [
    { name: 'a message box', open: async (page) => { await retype(page, 'mosh', ''); await page.keyboard.press('Enter'); }, round: ['OK'] },
    { name: 'the input box', open: (page) => menu(page, 'C1', 'N13'), round: ['MessageBox-input', 'OK', 'Cancel'] },
  ];
  for (const c of kBoxes) {
    test(`Tab never leaves ${c.name}`, async () => {
      const page = await open();
      await c.open(page);
      await box(page);
      const at = () => page.evaluate(() => (document.activeElement.closest('#MessageBox')
        ? document.activeElement.id || document.activeElement.textContent : 'outside'));
      const start = c.round.indexOf(await at());
      assert.ok(start >= 0);
      for (let i = 1; i <= c.round.length + 1; ++i) {
        await page.keyboard.press('Tab');
        assert.equal(await at(), c.round[(start + i) % c.round.length]);
      }
      await page.keyboard.down('Shift');
      await page.keyboard.press('Tab');
      await page.keyboard.up('Shift');
      assert.equal(await at(), c.round[start % c.round.length]);
      await page.keyboard.press('Escape');
      await boxClosed(page);
      await page.browserContext().close();
    });
  }

  test('an error of the arithmetic reaches the default error display', async () => {
    const page = await open();
    await retype(page, 'voltage', '0,0');
    await page.keyboard.press('Enter');
    const shown = await box(page);
    assert.equal(shown.title, 'Расчет падения напряжения');
    assert.equal(shown.text, 'Floating point division by zero.');
    await page.keyboard.press('Escape');
    await boxClosed(page);
    assert.equal(await text(page, 'Volts'), '');
    await page.browserContext().close();
  });
});

describe('commands', () => {
  test('the switch to DC changes the layout, the list and the defaults, and back', async () => {
    const page = await open();
    await menu(page, 'N5', 'N7');
    assert.equal(await text(page, 'Label11'), 'постоянного тока');
    assert.equal(await visible(page, 'cosp'), false);
    assert.equal(await visible(page, 'RadioGroup1'), false);
    assert.equal(await value(page, 'voltage'), '24');
    assert.deepEqual(await page.$$eval('#voltage-items option', (o) => o.map((x) => x.value)), ['12', '24']);
    assert.equal(await page.$eval('#N7', (el) => el.getAttribute('aria-checked')), 'true');
    // Tab goes round the four inputs and the material.
    await page.focus('#Sq');
    await page.keyboard.press('Tab');
    assert.equal(await focused(page), 'ComboBox1');
    await page.keyboard.press('Tab');
    assert.equal(await focused(page), 'mosh');
    await menu(page, 'N5', 'N8');
    assert.equal(await visible(page, 'cosp'), true);
    assert.equal(await value(page, 'voltage'), '220');
    await page.browserContext().close();
  });

  test('the menu works from the keyboard alone: F10, arrows and Enter', async () => {
    const page = await open();
    await page.keyboard.press('F10');
    assert.equal(await focused(page), 'N1');
    await page.keyboard.press('ArrowRight');
    await page.keyboard.press('ArrowDown');
    assert.equal(await focused(page), 'N7');
    await page.keyboard.press('Enter');
    assert.equal(await text(page, 'Label11'), 'постоянного тока');
    assert.equal(await focused(page), 'mosh');
    await page.browserContext().close();
  });

  test('the precision prompt refuses two digits and offers the first of them next', async () => {
    const page = await open();
    await menu(page, 'C1', 'N13');
    let shown = await box(page);
    assert.equal(shown.title, 'Точность вычислений');
    assert.equal(shown.text, 'Введите количество знаков после запятой\n (от 0 до 9)');
    assert.equal(shown.field, '2');
    assert.ok(shown.fieldShown);
    await page.keyboard.type('10');
    await page.keyboard.press('Enter');
    shown = await box(page);
    assert.equal(shown.text, 'Указана неверная точность вычислений');
    await page.keyboard.press('Enter');
    shown = await box(page);
    assert.equal(shown.field, '1');
    await page.keyboard.press('Enter');
    await boxClosed(page);
    assert.equal(await stored(page, 'apple.kdt'), '1\r\n');
    await page.focus('#mosh');
    await page.keyboard.press('Enter');
    await page.waitForFunction(() => document.getElementById('Volts').textContent === '10,4');
    await page.browserContext().close();
  });

  test('the defaults editor stores its values, which the next visit starts with', async () => {
    const page = await open();
    await menu(page, 'C1', 'N11');
    await page.waitForSelector('#Form3:not([hidden])');
    const cells = await page.$$('#ValueListEditor1 tbody input');
    assert.equal(cells.length, 5);
    assert.deepEqual(await page.$$eval('#ValueListEditor1 tbody input', (c) => c.map((x) => x.value)), ['1', '220', '100', '1,5', '1']);
    // A minus goes into an emptied value only.
    await cells[0].click({ clickCount: 3 });
    await page.keyboard.type('-');
    await page.keyboard.press('Backspace');
    await page.keyboard.type('-3,5-');
    await page.keyboard.press('Enter'); // ends the cell's editing, never the "ОК"
    assert.equal(await visible(page, 'Form3'), true);
    await page.click('#Button1');
    await page.waitForSelector('#Form3[hidden]', { hidden: true });
    assert.equal(await value(page, 'mosh'), '-3,5');
    assert.equal(await stored(page, 'saveper.kdt'), '-3,5\r\n220\r\n100\r\n1,5\r\n1\r\n');
    await page.reload();
    await waitReady(page);
    assert.equal(await value(page, 'mosh'), '-3,5');
    await page.browserContext().close();
  });

  test('the defaults editor stores the kind it was opened for, whatever the window shows meanwhile', async () => {
    const page = await open();
    await menu(page, 'C1', 'N11');
    await page.waitForSelector('#Form3:not([hidden])');
    await menu(page, 'N5', 'N7'); // DC while the AC editor is open
    assert.equal(await value(page, 'voltage'), '24');
    assert.equal((await page.$$('#ValueListEditor1 tbody input')).length, 5);
    await page.click('#ValueListEditor1 tbody input', { clickCount: 3 });
    await page.keyboard.type('7');
    await page.click('#Button1');
    await page.waitForSelector('#Form3[hidden]', { hidden: true });
    assert.equal(await stored(page, 'saveper.kdt'), '7\r\n220\r\n100\r\n1,5\r\n1\r\n');
    assert.equal(await stored(page, 'savepost.kdt'), '1\r\n24\r\n20\r\n2,5\r\n');
    assert.equal(await value(page, 'mosh'), '1'); // the DC window keeps its inputs
    await menu(page, 'N5', 'N8');
    assert.equal(await value(page, 'mosh'), '7');
    await page.browserContext().close();
  });

  test('clear empties the inputs and results; restore brings the defaults back', async () => {
    const page = await open();
    await page.focus('#mosh');
    await page.keyboard.press('Enter');
    await page.waitForFunction(() => document.getElementById('Volts').textContent !== '');
    await menu(page, 'N1', 'N15');
    for (const id of ['mosh', 'voltage', 'len', 'Sq', 'cosp']) assert.equal(await value(page, id), '');
    assert.equal(await text(page, 'Volts'), '');
    assert.equal(await visible(page, 'Label12'), false);
    await menu(page, 'N1', 'N2');
    assert.equal(await value(page, 'len'), '100');
    assert.equal(await focused(page), 'mosh');
    await page.browserContext().close();
  });
});

describe('settings storage', () => {
  test('a damaged precision in the storage is reported when results are shown', async () => {
    const page = await open({
      beforeLoad: () => localStorage.setItem('voltdrop/apple.kdt', 'x\r\n'),
    });
    await page.keyboard.press('Enter');
    const shown = await box(page);
    assert.equal(shown.text, "'x' is not a valid integer value.");
    await page.keyboard.press('Enter');
    await page.browserContext().close();
  });

  test('with the storage disabled the page still calculates', async () => {
    const page = await open({
      beforeLoad: () => Object.defineProperty(window, 'localStorage', { get() { throw new DOMException('denied', 'SecurityError'); } }),
    });
    await page.keyboard.press('Enter');
    await page.waitForFunction(() => document.getElementById('Volts').textContent === '10,39');
    await page.browserContext().close();
  });

  test('a full storage refuses a store as the desktop refuses a file it cannot create', async () => {
    const page = await open();
    await page.evaluate(() => {
      Storage.prototype.setItem = () => { throw new DOMException('full', 'QuotaExceededError'); };
    });
    await menu(page, 'C1', 'N13');
    await box(page);
    await page.keyboard.type('5');
    await page.keyboard.press('Enter');
    const shown = await box(page);
    assert.equal(shown.title, 'Расчет падения напряжения');
    assert.equal(shown.text, 'Cannot create file apple.kdt.');
    await page.keyboard.press('Enter');
    await boxClosed(page);
    assert.equal(await stored(page, 'apple.kdt'), '2\r\n');
    // The editor stays open with its values, and the inputs keep theirs.
    await menu(page, 'C1', 'N11');
    await page.waitForSelector('#Form3:not([hidden])');
    await page.click('#ValueListEditor1 tbody input', { clickCount: 3 });
    await page.keyboard.type('7');
    await page.click('#Button1');
    assert.equal((await box(page)).text, 'Cannot create file saveper.kdt.');
    await page.keyboard.press('Enter');
    await boxClosed(page);
    assert.equal(await visible(page, 'Form3'), true);
    assert.equal(await value(page, 'mosh'), '1');
    // The refused file keeps its earlier bytes: a new editor shows them.
    await page.click('#Form3 .close');
    await menu(page, 'C1', 'N11');
    await page.waitForSelector('#Form3:not([hidden])');
    assert.equal(await page.$eval('#ValueListEditor1 tbody input', (cell) => cell.value), '1');
    await page.browserContext().close();
  });

  test('with the network up, the next visit shows what the host serves now', async () => {
    const own = await serveSite();
    const page = await openPage(shared.browser, own.url);
    await page.evaluate(() => navigator.serviceWorker.ready);
    await page.waitForFunction(() => navigator.serviceWorker.controller !== null);
    await page.reload();
    await waitReady(page);
    const index = readFileSync(path.join(siteDir, 'index.html'), 'utf8');
    own.changed['/index.html'] = index.replace('<title>Потеря напряжения</title>', '<title>Новая версия</title>');
    const asked = [];
    own.onRequest = (file) => asked.push(path.basename(file));
    // A click on a link to the site, and a new tab.
    await page.goto(own.url);
    await waitReady(page);
    assert.equal(await page.title(), 'Новая версия');
    assert.ok(asked.includes('index.html'));
    const tab = await page.browserContext().newPage();
    await tab.goto(own.url);
    assert.equal(await tab.title(), 'Новая версия');
    // A new build's worker keeps its own store alone.
    const worker = readFileSync(path.join(siteDir, 'sw.js'), 'utf8');
    own.changed['/sw.js'] = worker.replace(/(\$\{kStorePrefix\})[0-9a-f]{16}/, '$1ffffffffffffffff');
    await tab.reload();
    await tab.waitForFunction(async () => (await caches.keys()).join() === 'voltdrop-site-ffffffffffffffff');
    await page.browserContext().close();
    await own.close();
  });

  test('after one visit the page opens and calculates with the network off', async () => {
    const own = await serveSite();
    const page = await openPage(shared.browser, own.url);
    await page.evaluate(() => navigator.serviceWorker.ready);
    await page.waitForFunction(async () => {
      const names = await caches.keys();
      return names.length === 1 && /^voltdrop-site-[0-9a-f]{16}$/.test(names[0])
        && (await (await caches.open(names[0])).keys()).length >= 15;
    });
    await own.close();
    await page.reload();
    await waitReady(page);
    await page.keyboard.press('Enter');
    await page.waitForFunction(() => document.getElementById('Volts').textContent === '10,39');
    await page.browserContext().close();
  });
});
