// The page used as a careless or hostile user would: huge texts, drops, input methods, a module
// that fails. Every route is the user's own (real keys, the file dialog, the browser's drag and
// input method events through the DevTools protocol); the assertions read what the page shows.
import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';
import {
  box, boxClosed, launchBrowser, menu, openFiles, openPage, retype, serveSite, text, value,
  waitReady,
} from './site.mjs';

let browser;
let site;
before(async () => {
  site = await serveSite();
  browser = await launchBrowser();
});
after(async () => {
  await browser?.close();
  await site?.close();
});

const open = (options) => openPage(browser, site.url, options);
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
    await page.browserContext().overridePermissions(site.url, ['clipboard-read', 'clipboard-write', 'clipboard-sanitized-write']);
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

test('a module that fails is started afresh, and the page says so', async () => {
  // The first module traps in its next request: a read far outside its memory, as a fault in it
  // would.
  const page = await open({
    beforeLoad: () => {
      let create;
      Object.defineProperty(window, 'createVoltdrop', {
        configurable: true,
        set: (real) => { create = real; },
        get: () => async (options) => {
          const module = await create(options);
          if (!window.failedOnce) {
            window.failedOnce = true;
            module._vd_request = () => module._vd_key(0, -16, -16, 0, -16);
          }
          return module;
        },
      });
    },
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
