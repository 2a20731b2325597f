// A calculation shared by a link: the link of one page opens the same calculation in a fresh
// profile without touching its stored settings; a damaged or hostile fragment is only noticed.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import {
  allowClipboard, box, boxClosed, clipboard, menu, openPage, retype, siteAndBrowser, stored, text,
  value, visible,
} from './site.mjs';

const shared = siteAndBrowser();

test('a link carries the calculation to a fresh browser and stores nothing there', async () => {
  const page = await openPage(shared.browser, shared.site.url);
  await allowClipboard(page, shared.site);
  await menu(page, 'C1', 'N13');
  await box(page);
  await page.keyboard.type('3');
  await page.keyboard.press('Enter');
  await boxClosed(page);
  await retype(page, 'mosh', '2,5');
  await retype(page, 'len', '75,5');
  await retype(page, 'Sq', '2,5');
  await retype(page, 'cosp', '0,9');
  await page.click('#RadioButton2');
  await page.select('#ComboBox1', 'Алюминий');
  await page.focus('#mosh');
  await page.keyboard.press('Enter');
  await page.waitForFunction(() => document.getElementById('Volts').textContent !== '');
  const shown = { volts: await text(page, 'Volts'), percent: await text(page, 'Label8') };
  await menu(page, 'C1', 'LinkItem');
  await page.waitForSelector('#Notice:not([hidden])');
  const link = await clipboard(page);
  // The bytes of the links shared so far: every byte but the unreserved ones escaped.
  assert.equal(link, `${shared.site.url}#p=2%2C5&u=220&l=75%2C5&s=2%2C5&c=0%2C9&k=ac&n=2&m=1&d=3`);
  await page.browserContext().close();

  const other = await openPage(shared.browser, link);
  assert.deepEqual({ volts: await text(other, 'Volts'), percent: await text(other, 'Label8') }, shown);
  assert.equal(shown.percent.split(',')[1].length, 3);
  assert.deepEqual(await Promise.all(['mosh', 'len', 'Sq', 'cosp'].map((id) => value(other, id))),
    ['2,5', '75,5', '2,5', '0,9']);
  assert.equal(await other.$eval('#RadioButton2', (el) => el.checked), true);
  assert.equal(await value(other, 'ComboBox1'), 'Алюминий');
  // The stored precision and defaults are the samples still.
  assert.equal(await stored(other, 'apple.kdt'), '2\r\n');
  assert.equal(await stored(other, 'saveper.kdt'), await (await fetch(`${shared.site.url}samples/saveper.kdt`)).text());
  await other.browserContext().close();

  const dc = await openPage(shared.browser, `${shared.site.url}#p=0,5&u=12&l=10&s=4&k=dc&m=0&d=1`);
  assert.equal(await dc.$eval('#Form1', (el) => el.classList.contains('dc')), true);
  assert.equal(await text(dc, 'Label11'), 'постоянного тока');
  assert.equal(await value(dc, 'voltage'), '12');
  assert.notEqual(await text(dc, 'Volts'), '');
  // A link opened over the open page: back to AC, calculated at once.
  await dc.goto(`${shared.site.url}#p=1&u=220&l=100&s=1,5&c=1&k=ac&n=0&m=0&d=2`);
  await dc.waitForFunction(() => document.getElementById('Volts').textContent === '10,39');
  assert.equal(await text(dc, 'Label11'), 'переменного тока');
  await dc.browserContext().close();
});

test('a damaged or hostile link is ignored with a notice', async () => {
  const kFragments = [
    'p=1&x=2', // a key the page never writes
    'p=1e5', // a text the power's key rules refuse
    'u=-220', // the voltage takes no minus
    `p=${'1'.repeat(100000)}`, // far longer than any link of the page
    'k=ac&k=dc', // a key twice
    'k=3phase',
    'n=3',
    'm=-1',
    'd=12',
    'p=%3Cimg%20src%3Dx%20onerror%3Dalert(1)%3E',
    'p=', // a value lost: nothing to calculate with
    'p',
    'p=1&u=&l=100',
  ];
  for (const fragment of kFragments) {
    const page = await openPage(shared.browser, `${shared.site.url}#${fragment}`);
    assert.equal(await text(page, 'Notice'), 'Ссылка на расчёт повреждена; страница открыта как обычно.', fragment);
    assert.equal(await visible(page, 'Notice'), true, fragment);
    assert.equal(await value(page, 'mosh'), '1', fragment);
    assert.equal(await text(page, 'Volts'), '', fragment);
    assert.equal(await page.$('img:not(#Image1)'), null);
    assert.equal(await page.$('#MessageBox[open]'), null, fragment);
    await page.browserContext().close();
  }
});

test('a link that arrives while a box is open is opened once the box is answered', async () => {
  const page = await openPage(shared.browser, shared.site.url);
  await retype(page, 'mosh', '');
  await page.keyboard.press('Enter');
  await box(page);
  await page.evaluate(() => { location.hash = 'p=1&u=220&l=100&s=1,5&c=1&k=ac&n=0&m=0&d=2'; });
  await page.waitForFunction(() => location.hash.startsWith('#p=1'));
  assert.equal(await text(page, 'Volts'), '');
  await page.keyboard.press('Enter');
  await boxClosed(page);
  await page.waitForFunction(() => document.getElementById('Volts').textContent === '10,39');
  assert.equal(await value(page, 'mosh'), '1');
  await page.browserContext().close();
});
