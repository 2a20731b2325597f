// The page used as a careless or hostile user would: huge texts, drops, input methods, a module
// that fails. Every route is the user's own (real keys, the file dialog, the browser's drag and
// input method events through the DevTools protocol); the assertions read what the page shows.
import assert from 'node:assert/strict';
import { describe, test } from 'node:test';
import {
  box, boxClosed, menu, openFiles, openPage, retype, siteAndBrowser, stored, text, value,
  waitReady,
} from './site.mjs';

const shared = siteAndBrowser();

const open = (options) => openPage(shared.browser, shared.site.url, options);
const kPowerRefusal = 'Введите корректные данные в поле ввода\n мощности нагрузки';

// Key rules still hold and the precision command still answers: the module lives.
async function assertAlive(page) {
  await retype(page, 'len', '100');
  await page.keyboard.type('5x');
  assert.equal(await value(page, 'len'), '1005');
  await menu(page, 'C1', 'N13');
  assert.equal((await box(page)).title, 'Точность вычислений');
  await page.keyboard.press('Escape');
  await boxClosed(page);
}

describe('a text longer than the module could take', () => {
  // A line edit holds 32767 characters; of this many ones the power is no number, so the request
  // empties it and refuses it, as the desktop does with the same file.
  const kLine = '1'.repeat(1_400_000);
  const kRoutes = [
    {
      name: 'opened through the file dialog, and after a reload',
      arrive: async (page) => openFiles(page, { 'saveper.kdt': `${kLine}\r\n220\r\n100\r\n1,5\r\n1\r\n` }),
      reload: true,
    },
    {
      name: 'stored: a 4 MB value',
      options: { beforeLoad: () => localStorage.setItem('voltdrop/saveper.kdt', `${'7'.repeat(4_000_000)}\r\n220\r\n100\r\n1,5\r\n1\r\n`) },
      arrive: async () => {},
    },
  ];
  for (const c of kRoutes) {
    test(c.name, async () => {
      const page = await open(c.options);
      await c.arrive(page);
      for (const round of c.reload ? [1, 2] : [1]) {
        if (round === 2) {
          await page.reload();
          await waitReady(page);
        }
        await page.waitForFunction(() => document.getElementById('mosh').value.length === 32767);
        await page.focus('#mosh');
        await page.keyboard.type('5'); // a full input takes no more
        assert.equal((await value(page, 'mosh')).length, 32767);
        await page.click('#Label6');
        assert.equal((await box(page)).text, kPowerRefusal);
        await page.keyboard.press('Enter');
        await boxClosed(page);
        assert.equal(await value(page, 'mosh'), '');
        assert.equal(await text(page, 'Volts'), '');
        await assertAlive(page);
      }
      await page.browserContext().close();
    });
  }

  test('pasted by Shift+Insert: cut at what the input holds', async () => {
    const page = await open();
    await page.browserContext().overridePermissions(shared.site.url, ['clipboard-read', 'clipboard-write', 'clipboard-sanitized-write']);
    await page.evaluate((line) => navigator.clipboard.writeText(line), kLine);
    await retype(page, 'mosh', '');
    await page.keyboard.down('Shift');
    await page.keyboard.press('Insert');
    await page.keyboard.up('Shift');
    assert.equal((await value(page, 'mosh')).length, 32767);
    await page.keyboard.press('Enter');
    assert.equal((await box(page)).text, kPowerRefusal);
    await page.keyboard.press('Enter');
    await boxClosed(page);
    await assertAlive(page);
    await page.browserContext().close();
  });
});

// The first module fails in its next request; a new one takes over with the inputs as they were.
const kFaults = [
  { name: 'a trap: a read far outside its memory', fault: 'trap' },
  { name: "an overrun of its stack: a long text on the stack, as ccall's strings went", fault: 'overrun' },
];
for (const c of kFaults) {
  test(`a module that fails is started afresh, and the page says so: ${c.name}`, async () => {
    const page = await open({
      beforeLoad: (fault) => {
        let create;
        Object.defineProperty(window, 'createVoltdrop', {
          configurable: true,
          set: (real) => { create = real; },
          get: () => async (options) => {
            const module = await create(options);
            if (!window.failedOnce) {
              window.failedOnce = true;
              module._vd_request = fault === 'trap'
                ? () => module._vd_key(0, -16, -16, 0, -16)
                : () => module.ccall('vd_key', 'number', ['number', 'string', 'string', 'number', 'string'],
                  [0, '5', '', 0, '1'.repeat(1_320_000)]);
            }
            return module;
          },
        });
      },
      beforeLoadArgs: [c.fault],
    });
    await retype(page, 'mosh', '2');
    await page.click('#Label6');
    const shown = await box(page);
    assert.equal(shown.title, 'Расчет падения напряжения');
    assert.match(shown.text, /^Модуль расчета остановился из-за внутренней ошибки и запущен заново/);
    await page.keyboard.press('Enter');
    await boxClosed(page);
    assert.equal(await value(page, 'mosh'), '2');
    await page.click('#Label6');
    await page.waitForFunction(() => document.getElementById('Volts').textContent !== '');
    await assertAlive(page);
    await page.browserContext().close();
  });
}

describe('text that arrives without keys goes through the same rules', () => {
  const kCases = [
    {
      name: 'a drop changes nothing',
      id: 'len',
      start: '100',
      arrive: async (page, session) => {
        const box = await (await page.$('#len')).boundingBox();
        const at = { x: box.x + box.width / 2, y: box.y + box.height / 2 };
        const data = { items: [{ mimeType: 'text/plain', data: 'abc' }], dragOperationsMask: 1 };
        for (const type of ['dragEnter', 'dragOver', 'drop']) {
          await session.send('Input.dispatchDragEvent', { type, ...at, data });
        }
      },
      shows: '100',
    },
    {
      name: "an input method's commit",
      id: 'mosh',
      start: '',
      arrive: async (page, session) => {
        await session.send('Input.imeSetComposition', { text: '1e3', selectionStart: 3, selectionEnd: 3 });
        await session.send('Input.insertText', { text: '1e3' });
      },
      shows: '13',
    },
    {
      name: "an on-screen keyboard's full stop types the separator",
      id: 'Sq',
      start: '',
      arrive: async (page, session) => session.send('Input.insertText', { text: '2.5.x' }),
      shows: '2,5',
    },
    {
      name: 'text over a selection: the first character sees the whole text',
      id: 'mosh',
      start: '1,5',
      arrive: async (page, session) => {
        await page.click('#mosh', { clickCount: 3 });
        await session.send('Input.insertText', { text: '-2,' });
      },
      shows: '2,',
    },
  ];
  for (const c of kCases) {
    test(c.name, async () => {
      const page = await open();
      const session = await page.createCDPSession();
      await retype(page, c.id, c.start);
      await c.arrive(page, session);
      assert.equal(await value(page, c.id), c.shows);
      await page.browserContext().close();
    });
  }
});

describe('settings files the storage or their names do not allow', () => {
  const kSaveper = '9\r\n220\r\n100\r\n1,5\r\n1\r\n';
  const kTooLarge = 'x'.repeat(10_000_000);
  // After each route: the box shown (null: none), then what the power, the stored saveper.kdt
  // and a request (precision) give.
  const kCases = [
    {
      name: 'a 10 MB defaults file that the storage refuses is not used',
      files: { 'saveper.kdt': kSaveper + kTooLarge },
      says: 'Cannot create file saveper.kdt.',
      power: '1',
    },
    {
      name: 'a 10 MB precision file that the storage refuses is not used',
      files: { 'apple.kdt': `1\r\n${kTooLarge}` },
      says: 'Cannot create file apple.kdt.',
      power: '1',
    },
    {
      name: "a browser's second download is taken as its file",
      files: { 'saveper (1).kdt': kSaveper },
      says: null,
      power: '9',
    },
    {
      name: 'the files not taken are named',
      files: { 'saveper.kdt': kSaveper, 'saveper (1).kdt': '5\r\n', 'notes.txt': '' },
      says: 'Взяты файлы: saveper.kdt.\nНе взяты файлы: notes.txt, saveper (1).kdt.\n'
        + 'Файлы настроек называются saveper.kdt, savepost.kdt и apple.kdt; '
        + 'из нескольких файлов одного имени берется один.',
      power: '9',
    },
  ];
  for (const c of kCases) {
    test(c.name, async () => {
      const page = await open();
      await openFiles(page, c.files);
      if (c.says) {
        assert.equal((await box(page)).text, c.says);
        await page.keyboard.press('Enter');
        await boxClosed(page);
      }
      await page.waitForFunction((power) => document.getElementById('mosh').value === power, {}, c.power);
      assert.equal(await stored(page, 'saveper.kdt'), c.power === '9' ? kSaveper : '1\r\n220\r\n100\r\n1,5\r\n1\r\n');
      await retype(page, 'mosh', '1');
      await page.keyboard.press('Enter');
      await page.waitForFunction(() => document.getElementById('Volts').textContent === '10,39');
      await page.browserContext().close();
    });
  }

  // A stored value holds only characters up to 0xFF, the bytes of the file.
  const kDamaged = [
    { name: 'a damaged defaults file is one that cannot be read', file: 'saveper.kdt', value: '2\u0100\r\n', says: null },
    { name: 'a damaged precision file is one that cannot be opened', file: 'apple.kdt', value: '5\u0100\r\n', says: 'Cannot open file apple.kdt.' },
  ];
  for (const c of kDamaged) {
    test(c.name, async () => {
      const context = await shared.browser.createBrowserContext();
      const page = await context.newPage();
      await page.evaluateOnNewDocument((file, text) => {
        if (!sessionStorage.getItem('seeded')) localStorage.setItem(`voltdrop/${file}`, text);
        sessionStorage.setItem('seeded', '1');
      }, c.file, c.value);
      await page.goto(shared.site.url);
      if (c.says) {
        assert.equal((await box(page)).text, c.says);
        await page.keyboard.press('Enter');
      }
      await waitReady(page);
      // The inputs keep what the page starts with; the storage keeps the damaged value.
      assert.equal(await value(page, 'mosh'), c.file === 'saveper.kdt' ? '' : '1');
      assert.equal(await stored(page, c.file), c.value);
      await context.close();
    });
  }
});

test('"Выход" in a tab the user opened says how to close it', async () => {
  const page = await open();
  await page.goto(`${shared.site.url}#again`); // a tab with a history of its own: no script may close it
  await menu(page, 'N1', 'N4');
  const shown = await box(page);
  assert.equal(shown.text, 'Вкладку, открытую не страницей, браузер закрывает только сам: '
    + 'закройте ее кнопкой вкладки или клавишами Ctrl+W.');
  await page.keyboard.press('Enter');
  await boxClosed(page);
  assert.equal(page.isClosed(), false);
  await page.browserContext().close();
});
