// SPDX-License-Identifier: MIT
// Whole play-throughs by mouse, one per venue, each compared byte for byte with the same game
// played natively: the same clicks and the same roll on both sides.
import assert from 'node:assert/strict';
import {execFileSync} from 'node:child_process';
import {after, before, test} from 'node:test';
import * as b from './browser.mjs';

let browser;
before(async () => { browser = await b.launch(); });
after(async () => { await browser.close(); });

// Records each click as the native replay reads it: the window clicked, the control, the index.
function recorder(page) {
  const lines = [];
  return {
    lines,
    async click(id, index, selector = id) {
      const window = await b.shownWindow(page);
      await b.click(page, selector);
      lines.push(`${window} ${id} ${index}`);
    },
  };
}

async function playWholeGame(page, venueRow) {
  const r = recorder(page);
  await r.click('Label2', 0);
  await r.click(`Label2${venueRow}`, 0);
  // Sorted by fee, the cheapest 14 fit every venue's budget.
  await b.chooseSort(page, 'Fee');
  await r.click('Label9', 3);
  for (let i = 0; i < 14; ++i) {
    await r.click('grid', i, await b.showRow(page, i));
  }
  await r.click('Label2', 0);
  assert.equal(await b.shownWindow(page), 'Form4');
  for (let n = 1; n <= 7; ++n) {
    for (const side of ['a', 'b']) {
      await r.click(`m${n}${side}`, 0);
      // A different entry each time, so that the card differs from game to game.
      const entries = await page.$$eval('#List1 > div', els => els.length);
      const pick = (n * 3 + venueRow) % entries;
      await r.click('List1', pick, `#List1 > div:nth-child(${pick + 1})`);
    }
    // Winners marked on some matches, either side.
    if ((n + venueRow) % 3 !== 0) {
      const side = (n + venueRow) % 2 ? 'a' : 'b';
      await r.click(`winner${n}${side}`, 0);
    }
  }
  await r.click('Label53', 0);
  assert.equal(await b.shownWindow(page), 'Form5');
  return r.lines;
}

for (const venueRow of [1, 2, 3, 4, 5]) {
  test(`a whole game at venue ${venueRow} gives the native game's report and verdict`, async () => {
    const roll = `xmas2026 venue ${venueRow}`;
    const page = await b.open(browser, {roll});
    const lines = await playWholeGame(page, venueRow);
    const report = await b.text(page, 'Text1');
    const verdict = await b.text(page, 'Label1');
    assert.match(report, /\n/);
    assert.ok(verdict.startsWith('Santa Folbert'), verdict);
    const native = execFileSync(process.env.ZF_WEB_REPLAY, [roll], {input: lines.join('\n') + '\n'})
                       .toString('utf8');
    assert.equal(report + '--- verdict\n' + verdict, native);

    // "Try Again" goes back to the title, and a second game plays from there.
    await b.click(page, 'Label2');
    assert.equal(await b.shownWindow(page), 'Form1');
    await b.finish(page);
  });
}

test('"I\'m A Quitter" says "Merry Christmas!", then the show is over and can start again',
     async () => {
  const page = await b.openOnCard(browser, 2);
  await b.bookAll(page);
  await b.click(page, 'Label53');
  assert.equal(await b.shownWindow(page), 'Form5');
  await b.click(page, 'Label3');
  assert.deepEqual(await b.dialog(page), {title: 'Santa Folbert Says...', text: 'Merry Christmas!',
                                          buttons: ['OK'], focused: 'OK'});
  // The game window is still there behind the message.
  assert.equal(await b.shownWindow(page), 'Form5');
  await b.answer(page, 'OK');
  assert.equal(await page.$eval('#over', el => el.hidden), false);
  assert.equal(await page.$eval('#frame', el => el.hidden), true);
  await b.click(page, 'again');
  assert.equal(await b.shownWindow(page), 'Form1');
  assert.equal(await page.$eval('#frame', el => el.dataset.window), 'Form1');
  await b.finish(page);
});
