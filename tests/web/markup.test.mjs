// The page's markup against the shells' common table of texts: every caption of the table shows
// in the page under its id, every captioned control of the page is in the table, and the page's
// own sources hold no Russian text outside what the build writes into them.
import assert from 'node:assert/strict';
import { readdirSync, readFileSync } from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { test } from 'node:test';
import { captionsFile, openPage, siteAndBrowser } from './site.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));
const sources = path.resolve(here, '../../web/site');

const shared = siteAndBrowser();

test('the page shows each caption of the table under its id, and no other', async () => {
  const captions = JSON.parse(readFileSync(captionsFile, 'utf8'));
  const page = await openPage(shared.browser, shared.site.url);
  const { shown, missing, extra } = await page.evaluate((table) => {
    // What the user sees (or a screen reader says) for the element of an id.
    const seen = (id) => {
      const byName = /^(.+)-name$/.exec(id);
      if (byName) return document.getElementById(byName[1])?.getAttribute('aria-label');
      if (id === 'Form1') return document.title;
      const caption = document.getElementById(`${id}-caption`);
      if (caption && !id.endsWith('Value')) return caption.textContent;
      const el = document.getElementById(id);
      if (!el) return null;
      if (el.type === 'radio') return el.closest('label').querySelector('span').textContent;
      if (el.id === 'LimitBox') return el.getAttribute('aria-label');
      if (el.tagName === 'INPUT') return el.value;
      if (el.tagName === 'FIELDSET') return el.querySelector('legend').textContent;
      return el.textContent;
    };
    const shownNow = {};
    const missingNow = [];
    for (const id of Object.keys(table)) {
      if (id.startsWith('page-')) continue; // the page's own texts, checked by the build
      const text = seen(id);
      if (text == null) missingNow.push(id);
      else shownNow[id] = text;
    }
    // The page's captioned controls: menu items, input captions, row captions, buttons.
    const controls = document.querySelectorAll(
      '#MainMenu1 button[id], .inputs label[id], fieldset[id], input[type=radio], .window-body [id]:is(p, button, th, dt, label)');
    const extraNow = [...controls].map((el) => el.id)
      .filter((id) => id !== 'LengthCaption' && !(id in table) && !(`${id}-caption` in table));
    return { shown: shownNow, missing: missingNow, extra: extraNow };
  }, captions);
  assert.deepEqual(missing, []);
  assert.deepEqual(extra, []);
  for (const [id, text] of Object.entries(shown)) assert.equal(text, captions[id], id);
  await page.browserContext().close();
});

test('no Russian text in the page\'s script or markup sources outside the written parts', () => {
  for (const name of readdirSync(sources).filter((file) => /\.(js|html\.in|webmanifest\.in|css)$/.test(file))) {
    const source = readFileSync(path.join(sources, name), 'utf8').replace(/\{\{[^}]*\}\}/g, '');
    const russian = source.match(/[\u0400-\u04ff][^\n]*/);
    assert.equal(russian, null, `${name}: ${russian?.[0]}`);
  }
});

test('the installed app takes its names from the table', async () => {
  const captions = JSON.parse(readFileSync(captionsFile, 'utf8'));
  const manifest = await (await fetch(new URL('manifest.webmanifest', shared.site.url))).json();
  assert.equal(manifest.name, captions['page-appTitle']);
  assert.equal(manifest.short_name, captions.Form1);
  assert.equal(manifest.description, captions['page-description']);
});
