// SPDX-License-Identifier: MIT
// The page on a phone, in Chromium's emulation of one (touch, three device pixels to a CSS
// pixel): the window fits the screen whole held either way and after a turn, taps act as clicks
// do, taps on neighbouring rows are two taps, a double tap acts once, and a message box keeps
// what is beneath it still.
import assert from 'node:assert/strict';
import {after, before, test} from 'node:test';
import * as b from './browser.mjs';

const sideways = {width: 844, height: 390, deviceScaleFactor: 3, isMobile: true, hasTouch: true,
                  isLandscape: true};
const upright = {...sideways, width: 390, height: 844, isLandscape: false};

let browser;
before(async () => { browser = await b.launch(); });
after(async () => { await browser.close(); });

// Where the window lies on the screen, how it is scaled, and how the browser zoomed the page.
async function fitting(page) {
  return page.evaluate(() => {
    const frame = document.getElementById('frame');
    const r = frame.getBoundingClientRect();
    return {left: r.left, top: r.top, right: r.right, bottom: r.bottom,
            scale: r.width / frame.offsetWidth, natural: [frame.offsetWidth, frame.offsetHeight],
            zoom: visualViewport.scale, screen: [visualViewport.width, visualViewport.height],
            below: document.getElementById('roll').hidden
                ? 0 : document.getElementById('roll').offsetHeight};
  });
}

// The window lies whole on the screen, as large as it fits with the roll's line beneath it,
// the page not zoomed.
async function assertFits(page, screen, what) {
  const f = await fitting(page);
  const why = `${what}: ${JSON.stringify(f)}`;
  assert.equal(f.zoom, 1, why);
  assert.deepEqual(f.screen, [screen.width, screen.height], why);
  const scale = Math.min(1, screen.width / f.natural[0], (screen.height - f.below) / f.natural[1]);
  assert.ok(Math.abs(f.scale - scale) < 0.001, why);
  assert.ok(f.left >= -0.5 && f.top >= -0.5 && f.right <= screen.width + 0.5 &&
            f.bottom <= screen.height + 0.5, why);
}

async function tap(page, selector) {
  const {x, y} = await b.centreOf(page, selector);
  await page.touchscreen.tap(x, y);
  await b.settle(page);
}

for (const [name, screen] of [['sideways', sideways], ['upright', upright]]) {
  test(`held ${name}, the window fits the screen whole from the start and plays by taps`,
       async () => {
    const page = await b.open(browser, screen);
    await assertFits(page, screen, 'loaded');
    await tap(page, 'Label2');
    assert.equal(await b.shownWindow(page), 'Form2');
    await assertFits(page, screen, 'the venues');
    await b.finish(page);
  });
}

test('turned and turned back, the window fits the screen each time', async () => {
  const page = await b.open(browser, sideways);
  for (const [what, screen] of [['upright', upright], ['sideways again', sideways]]) {
    await page.setViewport(screen);
    await b.settle(page);
    await assertFits(page, screen, what);
  }
  await b.finish(page);
});

test('two quick taps on neighbouring rows hire two, a double tap on one row hires once',
     async () => {
  const page = await b.open(browser, sideways);
  await tap(page, 'Label2');
  await tap(page, 'Label21');
  const first = await b.centreOf(page, await b.showRow(page, 0));
  const second = await b.centreOf(page, await b.showRow(page, 1));
  await page.touchscreen.tap(first.x, first.y);
  await new Promise(r => setTimeout(r, 200));
  await page.touchscreen.tap(second.x, second.y);
  await b.settle(page);
  assert.equal(await b.text(page, 'numbooked'), '2');
  const third = await b.centreOf(page, await b.showRow(page, 2));
  await page.touchscreen.tap(third.x, third.y);
  await page.touchscreen.tap(third.x, third.y);
  await b.settle(page);
  assert.equal(await b.text(page, 'numbooked'), '3');
  await b.finish(page);
});

test('a double tap on an empty slot opens the picker and books nothing', async () => {
  const page = await b.open(browser, sideways);
  await tap(page, 'Label2');
  await tap(page, 'Label21');
  await b.hireFourteenCheapest(page);
  await tap(page, 'Label2');
  assert.equal(await b.shownWindow(page), 'Form4');
  const empty = await b.text(page, 'm1a');
  const {x, y} = await b.centreOf(page, 'm1a');
  await page.touchscreen.tap(x, y);
  await page.touchscreen.tap(x, y);
  await b.settle(page);
  assert.equal(await page.$eval('#List1', el => el.hidden), false, 'the picker is open');
  assert.equal(await b.text(page, 'm1a'), empty);
  await b.finish(page);
});

test('a tap beside a message box, or a swipe over it, moves nothing beneath it', async () => {
  const page = await b.open(browser, sideways);
  await tap(page, 'Label2');
  await tap(page, 'Label21');
  await tap(page, 'Label2');
  assert.notEqual(await b.dialog(page), null);
  const row = await b.centreOf(page, await b.showRow(page, 2));
  await page.touchscreen.tap(row.x, row.y);
  const box = await b.centreOf(page, 'dialog');
  await page.touchscreen.touchStart(box.x, box.y + 20);
  await page.touchscreen.touchMove(box.x, box.y - 150);
  await page.touchscreen.touchEnd();
  await b.settle(page);
  assert.notEqual(await b.dialog(page), null, 'the box is still up');
  assert.equal(await page.$eval('#grid .gridBody', el => el.scrollTop), 0);
  // A tap after a pause: one at once where the swipe began would be its second tap.
  await new Promise(r => setTimeout(r, 500));
  await tap(page, 'dialogOK');
  assert.equal(await b.dialog(page), null);
  assert.equal(await b.text(page, 'numbooked'), '0');
  await b.finish(page);
});
