// SPDX-License-Identifier: MIT
// One home for the browser tests' helpers: the page from file:// in the engine ZF_ENGINE names
// (engine.mjs), what it says and asks for watched, and real mouse clicks at the controls'
// places.
import assert from 'node:assert/strict';
import {mkdtempSync, rmSync, writeFileSync} from 'node:fs';
import {tmpdir} from 'node:os';
import {join} from 'node:path';
import {test} from 'node:test';
import {pathToFileURL} from 'node:url';
import {engine, lacks, launch} from './engine.mjs';

export {engine, lacks, launch};
export const pageUrl = pathToFileURL(process.env.ZF_WEB_PAGE ||
                                     new URL('../../build/web/christmas-special.html',
                                             import.meta.url).pathname).href;
export const windowOf = ['Form1', 'Form2', 'Form3', 'Form4', 'Form5'];
// The roll every tab plays unless a test names another, so that any failure can be replayed.
export const defaultRoll = 'zarnow-browser-tests';

if (lacks.console) test('the browser says nothing on the console', t => t.skip(lacks.console));

// The page's address for a roll.
export function rolled(roll) {
  return `${pageUrl}#roll=${encodeURIComponent(roll)}`;
}

// A fresh tab on the page playing a roll, on a screen of this size (and, in Chromium, of these
// device metrics: a phone's), after the page `from` where one is given. The roll is printed, so
// that a failure names it. Everything the console says, every error thrown and every request
// other than the page itself and its inline data is kept, for the checks of `finish`.
export async function open(browser, {width = 1024, height = 768, from, roll = defaultRoll,
                                     ...screen} = {}) {
  console.log(`# roll: ${roll}`);
  const page = await browser.newPage();
  await page.setViewport({width, height, ...screen});
  if (from) await page.goto(from);
  const seen = {console: [], errors: [], requests: []};
  page.seen = seen;
  if (engine !== 'webkit') {
    page.on('console', m => seen.console.push(`${m.type()}: ${m.text()}`));
    page.on('pageerror', e => seen.errors.push(e.message));
    page.on('request', r => {
      if (!r.url().startsWith(pageUrl) && !r.url().startsWith('data:')) seen.requests.push(r.url());
    });
  }
  await page.goto(roll === null ? pageUrl : rolled(roll), {waitUntil: 'load'});
  if (engine === 'webkit') await page.evaluate(watchInPage);
  await ready(page);
  return page;
}

// The page is ready: the program has taken over the title of its markup, which the frame says
// by naming the window the program shows, and the fonts are loaded.
export async function ready(page) {
  await page.waitForSelector('#frame[data-window]');
  await page.evaluate(() => document.fonts.ready);
}

// Where the browser cannot report them, the page notes its errors, refused requests and
// console calls itself from the moment this runs; the requests it made come from its timing.
function watchInPage() {
  const seen = window.zfSeen = {console: [], errors: [], requests: []};
  addEventListener('error', e => seen.errors.push(e.message));
  addEventListener('unhandledrejection', e => seen.errors.push(String(e.reason)));
  addEventListener('securitypolicyviolation', e => seen.requests.push(e.blockedURI));
  for (const type of ['log', 'info', 'warn', 'error', 'debug']) {
    const write = console[type];
    console[type] = (...args) => {
      seen.console.push(`${type}: ${args.join(' ')}`);
      write.apply(console, args);
    };
  }
}

async function seenInPage(page) {
  return page.evaluate(url => ({
    ...zfSeen,
    requests: [...zfSeen.requests, ...performance.getEntriesByType('resource').map(e => e.name)]
        .filter(r => !r.startsWith(url) && !r.startsWith('data:')),
  }), pageUrl);
}

// The session said nothing on the console, threw nothing and asked for nothing.
export async function finish(page) {
  const seen = engine === 'webkit' ? await seenInPage(page) : page.seen;
  await page.close();
  assert.deepEqual(seen.errors, [], 'page errors');
  assert.deepEqual(seen.console, [], 'console messages');
  assert.deepEqual(seen.requests, [], 'requests');
}

// The window on screen, by its name: the one on top at the middle of the frame, which alone
// names itself and its controls (the page keeps the others beneath it, ready; the title's
// picture names its own gradients). While a message is up, the page under it is inert and out
// of reach of a point's hit test: then it is the one window not kept beneath.
export async function shownWindow(page) {
  return page.evaluate(() => {
    if (document.getElementById('frame').hidden) return 'none';
    const clients = [...document.querySelectorAll('#clients > .client')];
    const r = document.getElementById('clients').getBoundingClientRect();
    const onTop = document.getElementById('dialog').open
        ? clients.find(c => !c.classList.contains('beneath'))
        : document.elementsFromPoint(r.left + r.width / 2, r.top + r.height / 2)
                  .map(el => el.closest('.client')).find(Boolean);
    const named = clients.filter(c => c.id);
    const namedBeneath = clients.filter(c => c !== onTop)
                                .flatMap(c => [...c.querySelectorAll('[id]')])
                                .filter(e => !e.closest('svg')).map(e => e.id);
    if (namedBeneath.length) return `ids beneath: ${namedBeneath}`;
    if (named.length !== 1 || named[0] !== onTop) return `${named.length} windows named`;
    return onTop.id;
  });
}

// The centre of the element of this id (or a selector) in page pixels.
export async function centreOf(page, selector) {
  const handle = await page.$(selector.match(/^[A-Za-z]\w*$/) ? '#' + selector : selector);
  assert.ok(handle, `no element ${selector}`);
  const box = await handle.boundingBox();
  assert.ok(box, `${selector} is not on screen`);
  return {x: box.x + box.width / 2, y: box.y + box.height / 2};
}

// A real click (or double or triple click) of the left button at the control's centre, then
// a wait until the page has drawn what followed.
export async function click(page, selector, {count = 1} = {}) {
  const {x, y} = await centreOf(page, selector);
  await clickAt(page, x, y, count);
}

// The page, as the desktop, takes a press within the double-click time of the last one and a
// few pixels from it for the later press of a double click: a click of its own where the
// last click was comes after that time, as a player's next click there does.
const doubleClick = {ms: 400, pixels: 5};

export async function clickAt(page, x, y, count = 1) {
  const last = page.lastClick;
  if (last && Math.abs(x - last.x) + Math.abs(y - last.y) <= doubleClick.pixels) {
    await new Promise(r => setTimeout(r, doubleClick.ms - (Date.now() - last.at)));
  }
  await page.mouse.click(x, y, {count});
  page.lastClick = {x, y, at: Date.now()};
  await settle(page);
}

export async function moveTo(page, x, y) {
  await page.mouse.move(x, y);
}

// The click's work, its frame, what the page does once that frame is painted, and the next
// frame are done.
export async function settle(page) {
  await page.evaluate(() => new Promise(r => requestAnimationFrame(
      () => setTimeout(() => requestAnimationFrame(() => setTimeout(r))))));
}

// The dialog on screen: its title, text and buttons; null when none is up.
export async function dialog(page) {
  return page.evaluate(() => {
    if (!document.getElementById('dialog').open) return null;
    return {
      title: document.getElementById('dialogTitle').textContent,
      text: document.getElementById('dialogText').textContent,
      buttons: [...document.querySelectorAll('#dialogButtons button')].map(b => b.textContent),
      focused: document.activeElement && document.activeElement.textContent,
    };
  });
}

// Clicks the dialog's button and waits until the dialog is gone and the page redrew.
export async function answer(page, label) {
  await click(page, `#dialog${label}`);
  assert.equal(await dialog(page), null, 'the dialog closed');
}

export async function text(page, id) {
  return page.$eval('#' + id, el => el.value !== undefined && el.tagName === 'TEXTAREA'
                                      ? el.value : el.textContent);
}

// What the hiring grid shows: the rows' cells and back colours. (Read from the grid's element:
// puppeteer hands each element of a $$eval over to Firefox one by one.)
export async function gridRows(page) {
  return page.$eval('#grid', grid => [...grid.querySelectorAll('.gridRow')].map(r => ({
    cells: [...r.children].map(c => c.textContent),
    back: getComputedStyle(r).backgroundColor,
  })));
}

// Scrolls the grid so that row i (0 = the first) is in view and gives its name cell.
export async function showRow(page, i) {
  const row = `#grid .gridRow:nth-child(${i + 1})`;
  await page.$eval(row, r => r.scrollIntoView({block: 'nearest'}));
  return `${row} > div:first-child`;
}

// Clicks row i in its name cell.
export async function clickRow(page, i, {count = 1} = {}) {
  await click(page, await showRow(page, i), {count});
}

export async function chooseSort(page, entry) {
  await page.select('#Combo1', entry);
}

// From the title to the hiring window of venue row 1..5.
export async function toHiring(page, venueRow) {
  await click(page, 'Label2');
  await click(page, `Label2${venueRow}`);
  assert.equal(await shownWindow(page), 'Form3');
}

// Sorts the table by fee and hires its first 14 rows: the cheapest performers.
export async function hireFourteenCheapest(page) {
  await chooseSort(page, 'Fee');
  await click(page, 'Label9');
  for (let i = 0; i < 14; ++i) await clickRow(page, i);
}

// Hires the 14 cheapest performers and goes on to the card.
export async function hireCheapest(page) {
  await hireFourteenCheapest(page);
  await click(page, 'Label2');
  assert.equal(await shownWindow(page), 'Form4');
}

// A new tab on the card window of venue row 1..5, with the 14 cheapest hired.
export async function openOnCard(browser, venueRow) {
  const page = await open(browser);
  await toHiring(page, venueRow);
  await hireCheapest(page);
  return page;
}

// Books every empty slot in order with the picker's first entry.
export async function bookAll(page) {
  for (let n = 1; n <= 7; ++n) {
    for (const side of ['a', 'b']) {
      await click(page, `m${n}${side}`);
      if (!await page.$eval('#List1', el => el.hidden))
        await click(page, '#List1 > div:first-child');
    }
  }
}

// The wheel turned by these deltas with the pointer at a place.
export async function wheel(page, {x, y}, {deltaX = 0, deltaY = 0}) {
  await page.mouse.move(x, y);
  await page.mouse.wheel({deltaX, deltaY});
  await settle(page);
}

// The engine on a system without the Liberation fonts: a font configuration that knows only
// DejaVu's folder but keeps the system's rules (conf.d: how glyphs are hinted and smoothed,
// which applies to the page's own fonts too). Closing the browser removes the configuration.
export async function launchWithoutLiberation() {
  const folder = mkdtempSync(join(tmpdir(), 'zf-fonts-'));
  const config = join(folder, 'fonts.conf');
  writeFileSync(config, `<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "fonts.dtd">
<fontconfig>
  <dir>/usr/share/fonts/truetype/dejavu</dir>
  <cachedir>${join(folder, 'cache')}</cachedir>
  <include ignore_missing="yes">/etc/fonts/conf.d</include>
</fontconfig>
`);
  const browser = await launch({env: {...process.env, FONTCONFIG_FILE: config}});
  const close = browser.close.bind(browser);
  browser.close = async () => {
    await close();
    rmSync(folder, {recursive: true, force: true});
  };
  return browser;
}

// Whether the browser has this font of its own, on a blank tab: a text set in it, with a
// monospace fallback, is as wide as in monospace alone when it has not.
export async function hasFont(browser, family) {
  const tab = await browser.newPage();
  const has = await tab.evaluate(family => {
    const context = document.createElement('canvas').getContext('2d');
    const width = font => {
      context.font = font;
      return context.measureText('The Zarnow Forums Christmas Special').width;
    };
    return width(`40px "${family}", monospace`) !== width('40px monospace');
  }, family);
  await tab.close();
  return has;
}
