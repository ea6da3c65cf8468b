// SPDX-License-Identifier: MIT
// The title's paint in the browser engine ZF_ENGINE names (tests/web/engine.mjs): the page's
// own performance mark "title painted", set at the end of the title's first frame, in fresh
// tabs of the page and of its floor (title-floor.html beside it, the title window alone as a
// static page, which sets the same mark), taken in turn; medians, and the page's against its
// floor's, against the bound given: MISSED when it is over it.
// Usage: node bench/web_title.mjs [page.html] [runs] [bound]
import {dirname, join, resolve} from 'node:path';
import {pathToFileURL} from 'node:url';
import {engine, launch} from '../tests/web/engine.mjs';

const file = resolve(process.argv[2] || 'build/web/christmas-special.html');
const runs = Number(process.argv[3] || 9);
const bound = Number(process.argv[4] || 0);
const addresses = {page: pathToFileURL(file).href,
                   floor: pathToFileURL(join(dirname(file), 'title-floor.html')).href};

const median = values => {
  const s = [...values].sort((a, b) => a - b);
  return s.length % 2 ? s[(s.length - 1) / 2] : (s[s.length / 2 - 1] + s[s.length / 2]) / 2;
};

const browser = await launch();
// A fresh tab on the address: the mark's time from navigation start.
async function titlePainted(address) {
  const page = await browser.newPage();
  await page.setViewport({width: 1024, height: 768});
  await page.goto(address);
  let at = null;
  while (at === null) {
    at = await page.evaluate(() => {
      const [mark] = performance.getEntriesByName('title painted');
      return mark ? mark.startTime : null;
    });
  }
  await page.close();
  return at;
}

const times = {page: [], floor: []};
for (let run = 0; run < runs; ++run) {
  // The floor's tab before the page's in one run, after it in the next.
  for (const which of run % 2 ? ['page', 'floor'] : ['floor', 'page'])
    times[which].push(await titlePainted(addresses[which]));
}
await browser.close();

const range = v => `${median(v).toFixed(1)} ms (${Math.min(...v).toFixed(1)} to ` +
                   `${Math.max(...v).toFixed(1)})`;
const ratio = median(times.page) / median(times.floor);
console.log(`${engine}: title painted ${range(times.page)}, its floor ${range(times.floor)}, ` +
            `medians of ${runs}: ${ratio.toFixed(2)} times` +
            (bound ? ` (bound ${bound.toFixed(2)})${ratio <= bound ? '' : ' MISSED'}` : ''));
