// The check window of the page, against the desktop's figures for the same inputs (the README's
// example: the sample settings, 1 kW, 220 V, 100 m, 1,5 mm², copper, cos φ 1).
import assert from 'node:assert/strict';
import { test } from 'node:test';
import {
  allowClipboard, box, boxClosed, clipboard, menu, openPage, printedPages, retype, siteAndBrowser,
  stored, text, value, visible, words,
} from './site.mjs';

const shared = siteAndBrowser();

// A page whose print() only counts, since the browser's print dialog is no part of the page: what
// the dialog would print is the PDF of the page's printing (printedPages).
async function openWithClipboard() {
  const page = await openPage(shared.browser, shared.site.url, {
    beforeLoad: () => {
      window.printed = 0;
      window.print = () => { window.printed += 1; };
    },
  });
  await allowClipboard(page, shared.site);
  return page;
}

test('the check opens after the request, follows the main view and keeps its limit', async () => {
  const page = await openWithClipboard();
  assert.equal(await visible(page, 'DropCheckWindow'), false);
  await menu(page, 'C1', 'DropCheckItem');
  await page.waitForSelector('#DropCheckWindow:not([hidden])');
  assert.equal(await text(page, 'Label8'), '4,72');
  assert.equal(await value(page, 'LimitBox'), '5');
  assert.equal(await text(page, 'InputsValue'),
    '1 кВт, 220 В, 100 м, 1,5 мм², медь, cos φ 1, однофазное или двухфазное без рабочего нуля');
  assert.equal(await text(page, 'ResultsValue'), '10,39 В, 4,72 %, ток 4,33 А');
  assert.equal(await text(page, 'VerdictValue'), 'потеря 4,72 % не превышает допустимую 5 %');
  assert.equal(await text(page, 'SectionValue'), '1,5 мм²: 10,39 В, 4,72 %, ток 4,33 А');
  assert.equal(await text(page, 'LengthCaption'), 'Наибольшая длина при 1,5 мм²:');
  assert.match(await text(page, 'LengthValue'), /^106,1 м: /);
  assert.match(await text(page, 'NextValue'), /^106,2 м: .* — превышает$/);
  const green = await page.$eval('#VerdictValue', (el) => getComputedStyle(el).color);

  // A limit out of range is refused with the desktop's box and the box shows the kept one.
  await retype(page, 'LimitBox', '100');
  await page.keyboard.press('Enter');
  assert.equal((await box(page)).text, 'Допустимая потеря напряжения должна быть больше 0 и меньше 100 %');
  await page.keyboard.press('Enter');
  await boxClosed(page);
  assert.equal(await value(page, 'LimitBox'), '5');
  assert.equal(await stored(page, 'droplimit.kdt'), null);

  // A new limit: checked again at once, and kept in the desktop's bytes.
  await retype(page, 'LimitBox', '3');
  await page.keyboard.press('Enter');
  await page.waitForFunction(() => document.getElementById('VerdictValue').textContent.includes('3 %'));
  assert.equal(await text(page, 'VerdictValue'), 'потеря 4,72 % превышает допустимую 3 %');
  assert.notEqual(await page.$eval('#VerdictValue', (el) => getComputedStyle(el).color), green);
  assert.equal(await stored(page, 'droplimit.kdt'), '3\r\n');

  // The main view's next request is checked again; cleared results leave no request.
  await retype(page, 'len', '50');
  await page.keyboard.press('Enter');
  await page.waitForFunction(() => document.getElementById('ResultsValue').textContent.startsWith('5,32 В'));
  assert.equal(await text(page, 'VerdictValue'), 'потеря 2,42 % не превышает допустимую 3 %');

  // Copy puts the report on the clipboard; print prints it alone.
  await page.click('#CopyButton');
  const report = await clipboard(page);
  assert.match(report, /^Расчет падения напряжения\n/);
  assert.match(report, /\nДопустимая потеря: 3 %; потеря 2,42 % не превышает/);
  await page.click('#PrintButton');
  assert.equal(await page.evaluate(() => window.printed), 1);
  assert.deepEqual((await printedPages(page)).map((sheet) => words(sheet.text)), [words(report)]);
  assert.equal(await visible(page, 'PrintReport'), false);

  await menu(page, 'N1', 'N15');
  assert.equal(await text(page, 'InputsValue'),
    'нет выполненного расчёта: результаты главного окна очищены');
  assert.equal(await text(page, 'VerdictValue'), '—');

  // A new visit opens with the kept limit.
  await page.reload();
  await page.waitForFunction(() => document.documentElement.dataset.ready === 'true');
  await menu(page, 'C1', 'DropCheckItem');
  await page.waitForSelector('#DropCheckWindow:not([hidden])');
  assert.equal(await value(page, 'LimitBox'), '3');
  await page.browserContext().close();
});

test('a print of the page prints what is on screen, also after the report\'s print', async () => {
  const page = await openWithClipboard();
  // The main view alone, with its inputs and results.
  await page.keyboard.press('Enter');
  await page.waitForFunction(() => document.getElementById('Volts').textContent !== '');
  let [printed, ...more] = (await printedPages(page)).map((sheet) => words(sheet.text));
  assert.deepEqual(more, []);
  assert.match(printed, /^Расчет потери напряжения в электросетях переменного тока /);
  for (const shown of ['Мощность нагрузки (кВт)', '220', '10,39', '4,72', 'Iр = 4,33', 'Медь', 'Трёхфазное']) {
    assert.ok(printed.includes(shown), `${shown} in ${printed}`);
  }
  assert.ok(!printed.includes('Справка'), 'no menus');
  // The report's print, then a new request: a print shows the main view and the check as they are.
  await menu(page, 'C1', 'DropCheckItem');
  await page.waitForSelector('#DropCheckWindow:not([hidden])');
  await page.click('#PrintButton');
  assert.match((await printedPages(page))[0].text, /^Расчет падения напряжения\n/);
  await retype(page, 'mosh', '7');
  await page.keyboard.press('Enter');
  await page.waitForFunction(() => document.getElementById('ResultsValue').textContent.startsWith('56,69 В'));
  [printed, ...more] = (await printedPages(page)).map((sheet) => words(sheet.text));
  assert.deepEqual(more, []);
  assert.match(printed, /^Расчет потери напряжения в электросетях переменного тока /);
  assert.ok(printed.includes('56,69') && printed.includes('Исходные данные: 7 кВт, 220 В'), printed);
  assert.ok(!printed.includes('Расчет падения напряжения') && !printed.includes('1 кВт'), printed);
  assert.ok(!printed.includes('Копировать'), 'no buttons');
  await page.browserContext().close();
});

test('Tab goes round the check view\'s controls; F10 and Escape lead out of it', async () => {
  const page = await openWithClipboard();
  await menu(page, 'C1', 'DropCheckItem');
  await page.waitForSelector('#DropCheckWindow:not([hidden])');
  const seen = [];
  for (const key of ['Tab', 'Tab', 'Tab', 'Tab', 'Tab', 'Shift', 'Shift']) {
    if (key === 'Shift') await page.keyboard.down('Shift');
    await page.keyboard.press('Tab');
    if (key === 'Shift') await page.keyboard.up('Shift');
    seen.push(await page.evaluate(() => document.activeElement.id || document.activeElement.className));
  }
  // After the caption's close button, the heating inputs above the limit (checkheating.test.mjs).
  assert.deepEqual(seen, ['CopyButton', 'PrintButton', 'CloseButton', 'close', 'LayingBox', 'close', 'CloseButton']);
  await page.keyboard.press('F10');
  assert.equal(await page.evaluate(() => document.activeElement.id), 'N1');
  await page.keyboard.press('Escape');
  assert.equal(await page.evaluate(() => document.activeElement.id), 'CloseButton');
  // From the main view the menu's command brings the open view's keyboard back.
  await page.click('#mosh');
  await menu(page, 'C1', 'DropCheckItem');
  await page.waitForFunction(() => document.activeElement.id === 'LimitBox');
  await page.keyboard.press('Escape');
  assert.equal(await visible(page, 'DropCheckWindow'), false);
  await page.browserContext().close();
});

test('a refused request opens no check', async () => {
  const page = await openWithClipboard();
  await retype(page, 'mosh', '');
  await menu(page, 'C1', 'DropCheckItem');
  await box(page);
  await page.keyboard.press('Enter');
  await boxClosed(page);
  assert.equal(await visible(page, 'DropCheckWindow'), false);
  await page.browserContext().close();
});
