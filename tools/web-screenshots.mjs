// SPDX-License-Identifier: MIT
// Plays one game in the web page by mouse in the browser engine ZF_ENGINE names (chromium,
// the default, firefox or webkit: tests/web/engine.mjs) and saves a PNG of every window and of
// a message in shots/ENGINE-*.png (each window's frame alone, at scale 1), so that the
// windows can be put side by side engine by engine.
// Usage: node tools/web-screenshots.mjs [page.html] [folder]
import {mkdirSync, writeFileSync} from 'node:fs';
import {resolve} from 'node:path';
import {pathToFileURL} from 'node:url';
import {engine, launch} from '../tests/web/engine.mjs';

const file = resolve(process.argv[2] || 'build/web/christmas-special.html');
const folder = resolve(process.argv[3] || 'shots');
mkdirSync(folder, {recursive: true});
const browser = await launch();
const page = await browser.newPage();
await page.setViewport({width: 1000, height: 700});
// One roll for every engine, so that the windows show the same performers side by side.
await page.goto(pathToFileURL(file).href + '#roll=screenshots', {waitUntil: 'load'});
// The title is on screen at once; the program takes it over when the frame names its window.
await page.waitForSelector('#frame[data-window]');
await page.evaluate(() => document.fonts.ready);
const settle = () => page.evaluate(() => new Promise(r => requestAnimationFrame(() => setTimeout(r, 50))));
const click = async selector => {
  const box = await (await page.$(selector)).boundingBox();
  await page.mouse.click(box.x + box.width / 2, box.y + box.height / 2);
  await settle();
};
const save = async (name, selector) => {
  const path = `${folder}/${engine}-${name}.png`;
  writeFileSync(path, await (await page.$(selector)).screenshot());
  console.log(path);
};
const shot = async name => {
  await settle();
  await save(name, '#frame');
};
await shot('form1');
await click('#Label2');
await shot('form2');
await click('#Label24');
await page.select('#Combo1', 'Fee');
await click('#Label9');
for (let i = 1; i <= 14; ++i) await click(`#grid .gridRow:nth-child(${i}) > div`);
await shot('form3');
await click('#Label2');
for (let n = 1; n <= 7; ++n) {
  for (const side of ['a', 'b']) {
    if (n === 7 && side === 'b') {
      await click(`#m${n}${side}`);
      await shot('form4-picker');
    } else {
      await click(`#m${n}${side}`);
    }
    await click('#List1 > div');
  }
  if (n % 2) await click(`#winner${n}a`);
}
await shot('form4');
await click('#Label54');
await save('message', '#dialog');
await click('#dialogNo');
await click('#Label53');
await shot('form5');
await browser.close();
