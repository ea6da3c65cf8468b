// SPDX-License-Identifier: MIT
// The web page's figures in headless Chromium (Debian's, through puppeteer-core), medians of
// fresh tabs opened from file://:
//   title     navigation start to the first frame after the title window was on screen with
//             its bold face loaded; and the same for the title's floor, the page's title window
//             as a static page without the program (title-floor.html beside the page, made by
//             the same build), tabs of the two taken in turn
//   click     a click's event time to the frame that shows the next window, per move, and
//             the browser's Event Timing duration of the same click
//   size      the file, and the file gzipped (-9)
// Usage: node bench/web_bench.mjs [page.html] [runs] [floor.html]
import {existsSync, readFileSync} from 'node:fs';
import {dirname, join, resolve} from 'node:path';
import {pathToFileURL} from 'node:url';
import {gzipSync} from 'node:zlib';
import puppeteer from 'puppeteer-core';

const file = resolve(process.argv[2] || 'build/web/christmas-special.html');
const runs = Number(process.argv[3] || 15);
const url = pathToFileURL(file).href;
const floorFile = resolve(process.argv[4] || join(dirname(file), 'title-floor.html'));
const floor = existsSync(floorFile) ? pathToFileURL(floorFile).href : null;

// Runs in the page before its own script: notes the frame after the title is on screen with its
// font, and for every click the frame after the next window came on screen.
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
        if (node.id === 'Form1' && !zfTimes.title) {
          // The first frame drawn with the page's bold face, the title's, loaded.
          const bold = () => [...document.fonts].some(f => f.weight === 'bold' &&
                                                             f.status === 'loaded');
          const frame = () => afterNextFrame(t => { if (bold()) zfTimes.title = t; else frame(); });
          frame();
        } else if (clickedAt) {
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

const browser = await puppeteer.launch({
  executablePath: process.env.CHROMIUM || '/usr/bin/chromium', headless: true,
  args: ['--no-sandbox', '--disable-gpu', '--no-first-run', '--disable-extensions']});
// A fresh tab on the page at this address, its title on screen: the tab and when.
async function openTitle(address) {
  const page = await browser.newPage();
  await page.setViewport({width: 1024, height: 768});
  await page.evaluateOnNewDocument(watch);
  await page.goto(address, {waitUntil: 'load'});
  await page.waitForFunction(() => window.zfTimes && zfTimes.title);
  return {page, title: await page.evaluate(() => zfTimes.title)};
}

const titles = [];
const floorTitles = [];
const clicks = new Map();
for (let run = 0; run < runs; ++run) {
  // The floor's tab before the page's in one run, after it in the next.
  const floorTab = async () => {
    if (!floor) return;
    const tab = await openTitle(floor);
    floorTitles.push(tab.title);
    await tab.page.close();
  };
  if (run % 2 === 0) await floorTab();
  const {page, title} = await openTitle(url);
  titles.push(title);
  // The program has taken the title over: the frame names the window it shows.
  await page.waitForFunction(() => document.getElementById('frame').dataset.window);
  // One whole game: title, venue, hiring, card, results, title again.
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
await browser.close();

const bytes = readFileSync(file);
const fmt = ms => ms.toFixed(1) + ' ms';
console.log(`web page ${file}`);
const gzipped = gzipSync(bytes, {level: 9}).length;
console.log(`  file                 ${(bytes.length / 1024).toFixed(0)} KiB (${bytes.length} bytes), ` +
            `gzipped ${(gzipped / 1024).toFixed(0)} KiB (${gzipped} bytes) ` +
            '(bounds 600,000 and 300,000 bytes)');
console.log(`  title painted        ${fmt(median(titles))} after navigation start, median of ${runs}` +
            ` (${fmt(Math.min(...titles))} to ${fmt(Math.max(...titles))}; bound 150 ms)`);
if (floor) {
  const [least, most] = [Math.min(...floorTitles), Math.max(...floorTitles)];
  const ratio = median(titles) / median(floorTitles);
  console.log(`  title's floor        ${fmt(median(floorTitles))} (${fmt(least)} to ` +
              `${fmt(most)}): the page's title ${ratio.toFixed(2)} times its floor (bound 1.10)`);
}
for (const [window, {all, event}] of clicks) {
  const over = event.filter(ms => ms >= 16);
  console.log(`  click to ${window} painted ${fmt(median(all))} (${fmt(Math.min(...all))} to ` +
              `${fmt(Math.max(...all))}; bound 16 ms); Event Timing: ` +
              (over.length ? `${over.length} of ${event.length} at 16 ms or more, median ` +
                             `${fmt(median(event))}` : `all ${event.length} under 16 ms`));
}
