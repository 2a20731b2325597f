// The check view's heating inputs on the page, through the keys a user presses: the laying
// chosen, the heating line and the section that heating decides, a bad medium temperature
// refused with the desktop's box, the inputs kept in the storage for the next visit.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import {
  allowClipboard, box, boxClosed, clipboard, focused, menu, openPage, retype, siteAndBrowser,
  stored, text, value,
} from './site.mjs';

const shared = siteAndBrowser();

// The bytes of a text in the settings files' code page, as the storage keeps them.
const cp1251 = (textOf) => [...textOf].map((c) => {
  const code = c.codePointAt(0);
  return String.fromCharCode(code >= 0x410 && code <= 0x44f ? code - 0x350 : code);
}).join('');

async function openCheck(power, length) {
  const page = await openPage(shared.browser, shared.site.url);
  await allowClipboard(page, shared.site);
  await retype(page, 'mosh', power);
  await retype(page, 'len', length);
  await page.keyboard.press('Enter');
  await menu(page, 'C1', 'DropCheckItem');
  await page.waitForSelector('#DropCheckWindow:not([hidden])');
  return page;
}

const shows = (page, id, start) => page.waitForFunction(
  (i, s) => document.getElementById(i).textContent.startsWith(s), {}, id, start);

test('a laying chosen: heating decides the section of a heavy short run', async () => {
  const page = await openCheck('5,2', '10');
  // The desktop's access keys are no part of the page's captions.
  assert.equal(await text(page, 'LayingBox-caption'), 'Прокладка:');
  assert.equal(await text(page, 'DeratingEdit-caption'), 'Поправочный коэффициент:');
  assert.equal(await text(page, 'HeatingValue'), 'не проверен: прокладка не указана');
  assert.equal(await text(page, 'SectionValue-caption'),
    'Наименьшее сечение по потере (нагрев не проверен):');
  assert.match(await text(page, 'SectionValue'), /^1,5 мм²: /);

  // From the limit back over the three numbers to the list; two steps down.
  for (let i = 0; i < 4; i += 1) {
    await page.keyboard.down('Shift');
    await page.keyboard.press('Tab');
    await page.keyboard.up('Shift');
  }
  assert.equal(await focused(page), 'LayingBox');
  await page.keyboard.press('ArrowDown');
  await page.keyboard.press('ArrowDown');
  await shows(page, 'HeatingValue', 'ток 23,04 А, допустимый');
  assert.equal(await value(page, 'LayingBox'), '2 провода в трубе');
  assert.equal(await text(page, 'HeatingValue'),
    'ток 23,04 А, допустимый 19 А (табл. 1.3.4, 2 провода в трубе), аппарат 25 А — превышает: '
    + 'ток 23,04 А больше допустимого 19 А');
  assert.equal(await page.$eval('#HeatingValue', (el) => getComputedStyle(el).color), 'rgb(170, 0, 0)');
  assert.equal(await text(page, 'SectionValue-caption'), 'Наименьшее сечение:');
  assert.match(await text(page, 'SectionValue'),
    /^по потере 1,5 мм², по нагреву 2,5 мм² — 2,5 мм² \(определяет нагрев\); 2,5 мм²: /);
  assert.equal(await stored(page, 'heating.kdt'), `${cp1251('2 провода в трубе')}\r\n\r\n\r\n\r\n`);

  await page.click('#CopyButton');
  const report = await clipboard(page);
  assert.match(report, /\nПрокладка: 2 провода в трубе; температура среды: по таблице; /);
  assert.match(report, /\nНагрев: ток 23,04 А, допустимый 19 А /);
  assert.match(report, /\nНаименьшее сечение: по потере 1,5 мм², по нагреву 2,5 мм² — 2,5 мм² /);
  await page.browserContext().close();
});

test('a bad medium temperature is refused; the inputs come back at the next visit', async () => {
  const page = await openCheck('1', '100');
  await retype(page, 'AmbientEdit', '4-0');
  assert.equal(await value(page, 'AmbientEdit'), '40');
  await page.keyboard.press('Enter');
  await page.waitForFunction(() => document.getElementById('AmbientEdit').value === '40'
    && localStorage.getItem('voltdrop/heating.kdt') !== null);
  await retype(page, 'AmbientEdit', '-60');
  await page.keyboard.press('Enter');
  assert.equal((await box(page)).text,
    'Температура среды должна быть целым числом от −5 до +50 °C (пусто: по таблице)');
  await page.keyboard.press('Enter');
  await boxClosed(page);
  assert.equal(await value(page, 'AmbientEdit'), '40');
  assert.equal(await focused(page), 'AmbientEdit');

  await page.select('#LayingBox', 'открыто');
  await retype(page, 'DeviceEdit', '16');
  await page.keyboard.press('Tab');
  await page.waitForFunction(() => document.getElementById('HeatingValue').textContent.includes('аппарат 16 А'));
  assert.match(await text(page, 'HeatingValue'), /; среда \+40 °C × 0,79\), аппарат 16 А — в пределах$/);
  assert.equal(await stored(page, 'heating.kdt'), `${cp1251('открыто')}\r\n40\r\n\r\n16\r\n`);

  await page.reload();
  await page.waitForFunction(() => document.documentElement.dataset.ready === 'true');
  await menu(page, 'C1', 'DropCheckItem');
  await page.waitForSelector('#DropCheckWindow:not([hidden])');
  assert.equal(await value(page, 'LayingBox'), 'открыто');
  assert.equal(await value(page, 'AmbientEdit'), '40');
  assert.equal(await value(page, 'DeratingEdit'), '');
  assert.equal(await value(page, 'DeviceEdit'), '16');
  await page.browserContext().close();
});
