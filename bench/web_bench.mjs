// SPDX-License-Identifier: MIT
// The web page's figures in headless Chromium (Debian's, through puppeteer-core), medians of
// fresh tabs opened from file://:
//   title     navigation start to the end of the title window's first frame, by the page's own
//             mark (title.js), which its floor sets too
//   click     a click's event time to the frame that shows the next window, per move, and
//             the browser's Event Timing duration of the same click
//   size      the file, and the file gzipped (-9)
//   floor     the windows' floors: the title window as a static page without the program
//             (title-floor.html beside the page, made by the same build), its tabs and the
//             page's taken in turn, for the title's paint and the renderer's private memory at
//             the title; and every window as a static page made from the page itself after a
//             whole game, a click swapping the title and the hiring grid, for the clicks and
//             the memory after a game; each memory reading in a browser of its own
// Usage: node bench/web_bench.mjs [page.html] [runs] [floor.html]
import {existsSync, mkdtempSync, readFileSync, readdirSync, rmSync, writeFileSync} from 'node:fs';
import {tmpdir} from 'node:os';
import {dirname, join, resolve} from 'node:path';
import {pathToFileURL} from 'node:url';
import zlib, {brotliCompressSync, gzipSync} from 'node:zlib';
import puppeteer from 'puppeteer-core';

const file = resolve(process.argv[2] || 'build/web/christmas-special.html');
const runs = Number(process.argv[3] || 15);
const url = pathToFileURL(file).href;
const floorFile = resolve(process.argv[4] || join(dirname(file), 'title-floor.html'));
if (!existsSync(floorFile)) throw new Error(`${floorFile}: no title floor; the page's build makes it`);
const floor = pathToFileURL(floorFile).href;

// Runs in the page before its own script: notes for every click the frame after the next window
// came on screen.
function watch() {
  const afterNextFrame = done => requestAnimationFrame(() => {
    const channel = new MessageChannel();
    channel.port1.onmessage = () => done(performance.now());
    channel.port2.postMessage(0);
  });
  window.zfTimes = {clicks: [], events: []};
  // The browser's own measure of a click: from the event to the next frame painted after its
  // handlers ran (Event Timing, in steps of 8 ms; shorter than 16 ms is not reported).
  new PerformanceObserver(list => {
    for (const e of list.getEntries()) {
      if (e.name === 'click') zfTimes.events.push({at: e.startTime, ms: e.duration});
    }
  }).observe({type: 'event', durationThreshold: 16, buffered: true});
  let clickedAt = 0;
  addEventListener('click', e => { clickedAt = e.timeStamp; }, true);
  // A window comes on screen when its client is added, or when it comes up from beneath the
  // others, where the page keeps the windows not shown.
  const cameUp = r => r.type === 'attributes' && (r.oldValue || '').includes('beneath') &&
                      !r.target.classList.contains('beneath') ? [r.target] : [];
  new MutationObserver(records => {
    for (const r of records) {
      for (const node of [...r.addedNodes, ...cameUp(r)]) {
        if (node.nodeType !== 1 || !node.classList.contains('client') ||
            node.classList.contains('beneath')) continue;
        if (clickedAt) {
          const from = clickedAt;
          afterNextFrame(t => zfTimes.clicks.push({window: node.id, at: from, ms: t - from}));
        }
      }
    }
  }).observe(document, {childList: true, subtree: true, attributes: true,
                        attributeFilter: ['class'], attributeOldValue: true});
}

const median = values => {
  const s = [...values].sort((a, b) => a - b);
  return s.length % 2 ? s[(s.length - 1) / 2] : (s[s.length / 2 - 1] + s[s.length / 2]) / 2;
};

// A click held down for a tenth of a second, as a player's is, then a pause of a quick player's
// 250 ms and a random part of a frame after the next frame: the clicks fall at random moments
// of the display's frames, as a player's do (a fixed pause would click at the same moment of a
// frame every time).
async function click(page, selector) {
  const box = await (await page.$(selector)).boundingBox();
  await page.mouse.click(box.x + box.width / 2, box.y + box.height / 2, {delay: 100});
  const pause = 250 + Math.random() * 1000 / 60;
  await page.evaluate(ms => new Promise(r => requestAnimationFrame(() => setTimeout(r, ms))), pause);
}

// One whole game: title, venue, hiring, card, results, title again.
async function playOneGame(page) {
  // The program has taken the title over: the frame names the window it shows.
  await page.waitForFunction(() => document.getElementById('frame').dataset.window);
  await click(page, '#Label2');
  await click(page, '#Label21');
  await page.select('#Combo1', 'Fee');
  await click(page, '#Label9');
  for (let i = 1; i <= 14; ++i) await click(page, `#grid .gridRow:nth-child(${i}) > div`);
  await click(page, '#Label2');
  for (let n = 1; n <= 7; ++n) {
    for (const side of ['a', 'b']) {
      await click(page, `#m${n}${side}`);
      await click(page, '#List1 > div');
    }
  }
  await click(page, '#Label53');
  await click(page, '#Label2');
}

const launch = () => puppeteer.launch({
  executablePath: process.env.CHROMIUM || '/usr/bin/chromium', headless: true,
  args: ['--no-sandbox', '--disable-gpu', '--no-first-run', '--disable-extensions']});
const browser = await launch();
// When the title's first frame was painted, from navigation start: the page's own mark, which
// its floor sets too, in a task of its own after that frame (a frame noted from the bench's own
// task would come after whatever else the page runs then), or null before.
const titlePainted = () => performance.getEntriesByName('title painted')[0]?.startTime ?? null;
// A fresh tab on the page at this address, its title on screen: the tab and when.
async function openTitle(address) {
  const page = await browser.newPage();
  await page.setViewport({width: 1024, height: 768});
  await page.evaluateOnNewDocument(watch);
  await page.goto(address, {waitUntil: 'load'});
  await page.waitForFunction(titlePainted);
  return {page, title: await page.evaluate(titlePainted)};
}

const titles = [];
const floorTitles = [];
const clicks = new Map();
for (let run = 0; run < runs; ++run) {
  // The floor's tab before the page's in one run, after it in the next.
  const floorTab = async () => {
    const tab = await openTitle(floor);
    floorTitles.push(tab.title);
    await tab.page.close();
  };
  if (run % 2 === 0) await floorTab();
  const {page, title} = await openTitle(url);
  titles.push(title);
  await playOneGame(page);
  const times = await page.evaluate(() => zfTimes);
  // Only the moves to another window: the picker's clicks add no window.
  await new Promise(r => setTimeout(r, 100));
  const events = await page.evaluate(() => zfTimes.events);
  times.clicks.forEach(({window, at, ms}) => {
    if (!clicks.has(window)) clicks.set(window, {all: [], event: []});
    clicks.get(window).all.push(ms);
    const e = events.find(e => Math.abs(e.at - at) < 1);
    clicks.get(window).event.push(e ? e.ms : 0);
  });
  await page.close();
  if (run % 2 === 1) await floorTab();
}

// Every window as a static page, as the page stands after a whole game: the title on screen,
// the four others laid out beneath it, both faces in a style sheet (and so without the page's
// Content-Security-Policy, which allows no font from a data: address).
const staticWindows = () => {
  const faces = document.createElement('style');
  faces.textContent = [['normal', 'fontRegular'], ['bold', 'fontBold']].map(([w, block]) =>
      `@font-face { font-family: 'Zarnow Sans'; font-weight: ${w}; ` +
      `src: url(data:font/woff2;base64,${document.getElementById(block).textContent}); }`)
      .join('\n');
  const copy = document.documentElement.cloneNode(true);
  copy.querySelectorAll('script, template, dialog, #over, #roll, #warm, meta[http-equiv]')
      .forEach(e => e.remove());
  copy.querySelector('head').append(faces);
  return '<!DOCTYPE html>\n' + copy.outerHTML;
};
// A click swaps the window on screen and the hiring grid's beneath it; each click's time runs
// from its event to the frame after the swap.
function toggleTwo() {
  window.zfToggles = [];
  addEventListener('click', e => {
    const clients = [...document.querySelectorAll('.client')];
    const grid = clients.find(c => c.querySelector('.gridBox'));
    const shown = clients.find(c => !c.classList.contains('beneath'));
    const next = shown === grid ? clients[0] : grid;
    shown.classList.add('beneath');
    next.classList.remove('beneath');
    const from = e.timeStamp;
    requestAnimationFrame(() => {
      const channel = new MessageChannel();
      channel.port1.onmessage = () => zfToggles.push(performance.now() - from);
      channel.port2.postMessage(0);
    });
  }, true);
}
const floorDir = mkdtempSync(join(tmpdir(), 'zf-bench-'));
const windowsUrl = pathToFileURL(join(floorDir, 'windows.html')).href;
{
  const {page} = await openTitle(url);
  await playOneGame(page);
  writeFileSync(join(floorDir, 'windows.html'), await page.evaluate(staticWindows));
  await page.close();
}
// The floor of a click: the static page of every window, a click bringing the window kept
// beneath up and putting the one on screen beneath, timed as the page's clicks are.
const floorClicks = [];
for (let run = 0; run < runs; ++run) {
  const page = await browser.newPage();
  await page.setViewport({width: 1024, height: 768});
  await page.evaluateOnNewDocument(toggleTwo);
  await page.goto(windowsUrl, {waitUntil: 'load'});
  for (let i = 0; i < 6; ++i) await click(page, '#clients');
  floorClicks.push(...await page.evaluate(() => zfToggles));
  await page.close();
}
await browser.close();

// The private memory (kB) of the page's renderer: of the browser's renderer processes but the
// one of the browser's own WebUI (--top-chrome-webui, larger than a small page's), the largest
// (the others are spares holding no page).
function rendererPrivateKb(browserPid) {
  const parents = new Map();
  for (const name of readdirSync('/proc').filter(n => /^\d+$/.test(n))) {
    try {
      const stat = readFileSync(`/proc/${name}/stat`, 'utf8');
      parents.set(Number(name), Number(stat.slice(stat.lastIndexOf(')') + 2).split(' ')[1]));
    } catch { /* gone meanwhile */ }
  }
  const descends = pid => { for (; pid > 1; pid = parents.get(pid) || 0) if (pid === browserPid) return true; return false; };
  let most = 0;
  for (const pid of parents.keys()) {
    if (pid === browserPid || !descends(pid)) continue;
    try {
      const command = readFileSync(`/proc/${pid}/cmdline`, 'utf8');
      if (!command.includes('--type=renderer') || command.includes('--top-chrome-webui')) continue;
      const rollup = readFileSync(`/proc/${pid}/smaps_rollup`, 'utf8');
      const kb = field => Number((rollup.match(new RegExp(`^${field}:\\s+(\\d+)`, 'm')) || [0, 0])[1]);
      most = Math.max(most, kb('Private_Clean') + kb('Private_Dirty'));
    } catch { /* gone meanwhile */ }
  }
  return most;
}
// The renderer's private memory in a fresh browser with one tab on this address, settled for a
// moment once ready (and, when asked, again after a whole game).
async function memoryOf(target, ready, play) {
  const b = await launch();
  const [page] = await b.pages();
  await page.setViewport({width: 1024, height: 768});
  await page.evaluateOnNewDocument(watch);
  await page.goto(target, {waitUntil: 'load'});
  await page.waitForFunction(ready);
  await new Promise(r => setTimeout(r, 500));
  const atTitle = rendererPrivateKb(b.process().pid);
  let afterGame = 0, collected = 0;
  if (play) {
    await playOneGame(page);
    await new Promise(r => setTimeout(r, 500));
    afterGame = rendererPrivateKb(b.process().pid);
    // And once the garbage of the game is collected, as an idle browser does in time.
    const cdp = await page.createCDPSession();
    await cdp.send('HeapProfiler.collectGarbage');
    await new Promise(r => setTimeout(r, 500));
    collected = rendererPrivateKb(b.process().pid);
  }
  await b.close();
  return {atTitle, afterGame, collected};
}
// The page at its title counts once its program has taken the title over.
const titleUp = titlePainted;
const programUp = () => document.getElementById('frame').dataset.window;
const memoryRuns = Math.max(3, Math.round(runs / 2));
const floorMemory = [], windowsMemory = [], titleMemory = [], gameMemory = [], collectedMemory = [];
for (let run = 0; run < memoryRuns; ++run) {
  floorMemory.push((await memoryOf(floor, titleUp, false)).atTitle);
  windowsMemory.push((await memoryOf(windowsUrl, () => document.readyState === 'complete',
                                     false)).atTitle);
  const game = await memoryOf(url, programUp, true);
  titleMemory.push(game.atTitle);
  gameMemory.push(game.afterGame);
  collectedMemory.push(game.collected);
}
rmSync(floorDir, {recursive: true, force: true});

const bytes = readFileSync(file);
const fmt = ms => ms.toFixed(1) + ' ms';
console.log(`web page ${file}`);
const gzipped = gzipSync(bytes, {level: 9}).length;
const brotli = brotliCompressSync(bytes, {params: {[zlib.constants.BROTLI_PARAM_QUALITY]: 11}}).length;
console.log(`  file                 ${bytes.length} bytes, gzip -9 ${gzipped} bytes ` +
            `(bound 133,120), brotli -q 11 ${brotli} bytes (bound 112,640)`);
console.log(`  title painted        ${fmt(median(titles))} after navigation start, median of ${runs}` +
            ` (${fmt(Math.min(...titles))} to ${fmt(Math.max(...titles))}); its floor ` +
            `${fmt(median(floorTitles))} (${fmt(Math.min(...floorTitles))} to ` +
            `${fmt(Math.max(...floorTitles))})`);
for (const [window, {all, event}] of clicks) {
  const over = event.filter(ms => ms >= 16);
  console.log(`  click to ${window} painted ${fmt(median(all))} (${fmt(Math.min(...all))} to ` +
              `${fmt(Math.max(...all))}; bound 16 ms); Event Timing: ` +
              (over.length ? `${over.length} of ${event.length} at 16 ms or more, median ` +
                             `${fmt(median(event))}` : `all ${event.length} under 16 ms`));
}

const mib = kb => (kb / 1024).toFixed(1);
const row = (figure, floor, game, bound, unit) => {
  const ratio = game / floor;
  console.log(`  ${figure.padEnd(44)} ${unit(floor).padStart(8)} ${unit(game).padStart(8)} ` +
              `${ratio.toFixed(2).padStart(6)} ${(bound ? bound.toFixed(2) : '-').padStart(6)}` +
              (!bound || ratio <= bound ? '' : ' MISSED'));
};
console.log('\n  against static pages: the title window alone (title-floor.html) for the title, ' +
            'every window\n  made from the page after a game, a click swapping two (the title ' +
            'and the hiring grid), for the rest');
console.log(`  ${''.padEnd(44)} ${'floor'.padStart(8)} ` +
            `${'game'.padStart(8)} ${'ratio'.padStart(6)} ${'bound'.padStart(6)}`);
row('title painted, ms', median(floorTitles), median(titles), 1.10, ms => ms.toFixed(1));
for (const [window, {all}] of clicks)
  row(`click to ${window} painted, ms`, median(floorClicks), median(all), 1.25, ms => ms.toFixed(1));
row('renderer private memory at the title, MiB', median(floorMemory), median(titleMemory), 1.30, mib);
row('the same after a whole game, MiB', median(windowsMemory), median(gameMemory), 1.25, mib);
row('  and once its garbage is collected, MiB', median(windowsMemory), median(collectedMemory), 0,
    mib);
