// The page's test fixture: build/web served over http on 127.0.0.1 (a service worker needs http,
// not file://), and Debian's Chromium driven headless through the DevTools protocol.
import { spawnSync } from 'node:child_process';
import { createReadStream, existsSync, mkdtempSync, statSync, writeFileSync } from 'node:fs';
import http from 'node:http';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { after, before } from 'node:test';
import puppeteer from 'puppeteer-core';

const here = path.dirname(fileURLToPath(import.meta.url));
export const siteDir = process.env.VOLTDROP_SITE ?? path.resolve(here, '../../build/web');
// The captions by id that the build wrote beside the page from the shells' common table.
export const captionsFile = process.env.VOLTDROP_CAPTIONS
  ?? path.resolve(here, '../../build/web-tree/page-captions.json');

const kTypes = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.css': 'text/css',
  '.wasm': 'application/wasm', '.webmanifest': 'application/manifest+json',
  '.png': 'image/png', '.svg': 'image/svg+xml', '.kdt': 'application/octet-stream',
};

// A site published a month ago: the HTTP cache takes its files for fresh for some three days.
const kLastModified = new Date(Date.now() - 30 * 24 * 3600 * 1000).toUTCString();

// A static server of the site; `close()` takes the network away from a page that used it.
// `onRequest`, when set, hears of every file served (and of the file whose bytes were sent, null
// for "not modified"); `changed` maps a file's name ('/index.html') to the text served in its
// place, as a file changed now; a request for a name in `held` gets no answer until `close()`.
// Like a plain static host it sends the files' dates and no Cache-Control, so the browser's HTTP
// cache guesses how long they stay fresh, and answers a revalidation of an unchanged file with
// "not modified"; like a host that serves compressed files it sends a file's .br or .gz sibling
// to a browser that accepts that encoding.
export async function serveSite() {
  const handle = { onRequest: null, changed: {}, held: new Set() };
  const sockets = new Set();
  const server = http.createServer((request, response) => {
    const name = decodeURIComponent(new URL(request.url, 'http://x').pathname);
    const file = path.join(siteDir, name.endsWith('/') ? `${name}index.html` : name);
    if (!file.startsWith(siteDir) || !existsSync(file) || !statSync(file).isFile()) {
      response.writeHead(404).end();
      return;
    }
    const served = `/${path.relative(siteDir, file)}`;
    if (handle.held.has(served)) return;
    const changed = handle.changed[served];
    const headers = {
      'Content-Type': kTypes[path.extname(file)] ?? 'application/octet-stream',
      'Last-Modified': changed == null ? kLastModified : new Date().toUTCString(),
      Vary: 'Accept-Encoding',
    };
    if (changed == null && request.headers['if-modified-since'] === kLastModified) {
      handle.onRequest?.(file, null);
      response.writeHead(304, { 'Last-Modified': kLastModified, Vary: 'Accept-Encoding' }).end();
      return;
    }
    const accepted = request.headers['accept-encoding'] ?? '';
    const sibling = changed == null && compressedSibling(file, accepted);
    handle.onRequest?.(file, sibling?.file ?? file);
    if (changed != null) {
      response.writeHead(200, headers).end(changed);
      return;
    }
    if (sibling) headers['Content-Encoding'] = sibling.encoding;
    response.writeHead(200, headers);
    createReadStream(sibling?.file ?? file).pipe(response);
  });
  server.on('connection', (socket) => {
    sockets.add(socket);
    socket.on('close', () => sockets.delete(socket));
  });
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  Object.assign(handle, {
    url: `http://127.0.0.1:${server.address().port}/`,
    close: () => new Promise((resolve) => {
      for (const socket of sockets) socket.destroy();
      server.close(resolve);
    }),
  });
  return handle;
}

function compressedSibling(file, accepted) {
  const encodings = accepted.split(',').map((part) => part.trim().split(';')[0]);
  for (const [encoding, extension] of [['br', '.br'], ['gzip', '.gz']]) {
    if (encodings.includes(encoding) && existsSync(file + extension)) {
      return { encoding, file: file + extension };
    }
  }
  return null;
}

export function launchBrowser() {
  return puppeteer.launch({
    executablePath: process.env.CHROMIUM ?? '/usr/bin/chromium',
    headless: true,
    args: ['--no-sandbox', '--headless=new', '--lang=en-US', '--disable-gpu'],
  });
}

// The site served and the browser launched once for the tests of a file, and both closed after
// them: `shared.site` and `shared.browser` while the tests run.
export function siteAndBrowser() {
  const shared = { site: null, browser: null };
  before(async () => {
    shared.site = await serveSite();
    shared.browser = await launchBrowser();
  });
  after(async () => {
    await shared.browser?.close();
    await shared.site?.close();
  });
  return shared;
}

// A page in a fresh profile (empty storage), opened and ready for input.
export async function openPage(browser, url, { beforeLoad, beforeLoadArgs = [] } = {}) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  page.setDefaultTimeout(10000);
  if (beforeLoad) await page.evaluateOnNewDocument(beforeLoad, ...beforeLoadArgs);
  await page.goto(url);
  await waitReady(page);
  return page;
}

export async function waitReady(page) {
  await page.waitForFunction(() => document.documentElement.dataset.ready === 'true');
}

// ---- What the user does and sees.

export const text = (page, id) => page.$eval(`#${id}`, (el) => el.textContent);
export const value = (page, id) => page.$eval(`#${id}`, (el) => el.value);
export const visible = (page, id) => page.$eval(`#${id}`, (el) => el.getClientRects().length > 0);
export const focused = (page) => page.evaluate(() => document.activeElement?.id ?? '');

// Selects the input's whole text with the mouse and types over it (an empty text deletes it).
export async function retype(page, id, typed) {
  await page.click(`#${id}`, { clickCount: 3 });
  if (typed === '') await page.keyboard.press('Backspace');
  else await page.keyboard.type(typed);
}

export async function menu(page, top, item) {
  await page.click(`#${top}`);
  await page.click(`#${item}`);
}

// The open box: its title, text (line breaks as \n), buttons and text field.
export async function box(page) {
  await page.waitForSelector('#MessageBox[open]');
  return page.$eval('#MessageBox', (dialog) => ({
    title: dialog.querySelector('.caption').textContent,
    text: dialog.querySelector('#MessageBox-text').hidden
      ? dialog.querySelector('#MessageBox-prompt').textContent
      : dialog.querySelector('#MessageBox-text').textContent,
    buttons: [...dialog.querySelectorAll('.box-buttons button')].map((b) => b.textContent),
    field: dialog.querySelector('#MessageBox-input').value,
    fieldShown: dialog.querySelector('#MessageBox-input').getClientRects().length > 0,
  }));
}

export async function boxClosed(page) {
  await page.waitForSelector('#MessageBox:not([open])');
}

// Lets the page write and read the clipboard without asking.
export async function allowClipboard(page, site) {
  await page.browserContext().overridePermissions(site.url.replace(/\/$/, ''),
    ['clipboard-read', 'clipboard-write', 'clipboard-sanitized-write']);
}

export const clipboard = (page) => page.evaluate(() => navigator.clipboard.readText());

// The settings file as the storage holds it, its bytes as a string of byte values.
export const stored = (page, name) => page.evaluate((n) => localStorage.getItem(`voltdrop/${n}`), name);

// Files chosen in the file dialog of "Файл" > "Открыть файлы настроек .kdt…": { name: text }
// with the text's characters as bytes.
export async function openFiles(page, files) {
  const folder = mkdtempSync(path.join(os.tmpdir(), 'voltdrop-open-'));
  const paths = Object.entries(files).map(([name, bytes]) => {
    const file = path.join(folder, name);
    writeFileSync(file, Buffer.from(bytes, 'latin1'));
    return file;
  });
  const [chooser] = await Promise.all([page.waitForFileChooser(), menu(page, 'N1', 'N18')]);
  await chooser.accept(paths);
}

// What a print of the page gives now: the PDF that the browser's printing makes (it starts and
// ends a print as the print dialog does, with the style sheet's page sizes), read back by
// poppler: a sheet per page, its text and whether it lies landscape.
export async function printedPages(page) {
  const file = path.join(mkdtempSync(path.join(os.tmpdir(), 'voltdrop-print-')), 'printed.pdf');
  writeFileSync(file, await page.pdf({ format: 'A4', preferCSSPageSize: true }));
  const read = (command, args) => {
    const done = spawnSync(command, args, { encoding: 'utf8' });
    if (done.status !== 0) throw new Error(`${command}: ${done.stderr}`);
    return done.stdout;
  };
  const sizes = [...read('pdfinfo', ['-f', '1', '-l', '9999', file])
    .matchAll(/^Page +\d+ size: +([\d.]+) x ([\d.]+)/gm)].map(([, width, height]) => Number(width) > Number(height));
  return read('pdftotext', [file, '-']).split('\f').slice(0, sizes.length)
    .map((text, at) => ({ text, landscape: sizes[at] }))
    .filter((sheet) => sheet.text.trim() !== '');
}

// A text with its runs of white space (line breaks, a PDF's wrapped lines) as one space.
export const words = (textOf) => textOf.replace(/\s+/g, ' ').trim();
