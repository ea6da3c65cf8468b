// SPDX-License-Identifier: MIT
// Plays one game in the web page by mouse in headless Chromium and saves a PNG of every
// window and of a message in shots/web-*.png (each window's frame alone, at scale 1).
// Usage: node tools/web-screenshots.mjs [page.html] [folder]
import {mkdirSync} from 'node:fs';
import {resolve} from 'node:path';
import {pathToFileURL} from 'node:url';
import puppeteer from 'puppeteer-core';

const file = resolve(process.argv[2] || 'build/web/christmas-special.html');
const folder = resolve(process.argv[3] || 'shots');
mkdirSync(folder, {recursive: true});
const browser = await puppeteer.launch({
  executablePath: process.env.CHROMIUM || '/usr/bin/chromium', headless: true,
  args: ['--no-sandbox', '--disable-gpu', '--no-first-run']});
const page = await browser.newPage();
await page.setViewport({width: 1000, height: 700});
await page.goto(pathToFileURL(file).href, {waitUntil: 'load'});
await page.waitForSelector('#Form1 #Label2');
await page.evaluate(() => document.fonts.ready);
const settle = () => page.evaluate(() => new Promise(r => requestAnimationFrame(() => setTimeout(r, 50))));
const click = async selector => {
  const box = await (await page.$(selector)).boundingBox();
  await page.mouse.click(box.x + box.width / 2, box.y + box.height / 2);
  await settle();
};
const shot = async name => {
  await settle();
  const frame = await page.$('#frame');
  await frame.screenshot({path: `${folder}/web-${name}.png`});
  console.log(`${folder}/web-${name}.png`);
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
const dialog = await page.$('#dialog');
await dialog.screenshot({path: `${folder}/web-message.png`});
console.log(`${folder}/web-message.png`);
await click('#dialogNo');
await click('#Label53');
await shot('form5');
await browser.close();
