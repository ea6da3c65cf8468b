// SPDX-License-Identifier: MIT
// Quick double and triple clicks act once, even where the first click brings up a window or
// the picker under the pointer; the close box ends the game; the page starts from file://.
import assert from 'node:assert/strict';
import {after, before, test} from 'node:test';
import * as b from './browser.mjs';

let browser;
before(async () => { browser = await b.launch(); });
after(async () => { await browser.close(); });

async function clickInClient(page, [x, y], count) {
  const client = await (await page.$('#clients > .client')).boundingBox();
  await b.clickAt(page, client.x + x, client.y + y, count);
}

async function full(page) {
  await b.hireFourteenCheapest(page);
}

// Where the game is when the double-click starts, a point of the client area inside the
// control the first click acts on (and where there is one, inside the control of the next
// window under it), and the window that one click leads to.
const cases = [
  {name: '"Bring It On!"', at: [244, 492], start: async () => {}, after: 'Form1'},
  {name: 'a venue row over a grid row', at: [244, 200], start: p => b.click(p, 'Label2'),
   after: 'Form2'},
  {name: 'a grid row', at: [100, 120], start: p => b.toHiring(p, 1), after: 'Form3'},
  {name: 'the hiring "OK" over "Confirm Show"', at: [132, 488],
   start: async p => { await b.toHiring(p, 1); await full(p); }, after: 'Form3'},
  {name: 'the hiring "Back"', at: [380, 500], start: p => b.toHiring(p, 1), after: 'Form3'},
  {name: '"Confirm Show" under the verdict', at: [350, 468],
   start: async p => { await b.toHiring(p, 1); await b.hireCheapest(p); await b.bookAll(p); },
   after: 'Form4'},
  {name: '"Try Again" over "Bring It On!"', at: [244, 504],
   start: async p => {
     await b.toHiring(p, 1); await b.hireCheapest(p); await b.bookAll(p);
     await b.click(p, 'Label53');
   },
   after: 'Form5'},
  {name: 'an empty slot under the picker', at: [256, 148],
   start: async p => { await b.toHiring(p, 1); await b.hireCheapest(p); }, after: 'Form4'},
];

// What one click from each start leads to, to compare a double and a triple click with.
async function afterClicks(page, c, count) {
  await c.start(page);
  assert.equal(await b.shownWindow(page), c.after);
  await clickInClient(page, c.at, count);
  return page.evaluate(() => {
    const client = document.querySelector('#clients > .client:not(.beneath)');
    return {
      window: client.id,
      texts: client.textContent,
      backs: [...client.querySelectorAll('[style]')].map(el => el.style.backgroundColor).join(),
      dialog: document.getElementById('dialog').open,
    };
  });
}

for (const c of cases) {
  test(`a double and a triple click on ${c.name} do what one click does`, async () => {
    const once = await b.open(browser);
    const one = await afterClicks(once, c, 1);
    await b.finish(once);
    for (const count of [2, 3]) {
      const page = await b.open(browser);
      assert.deepEqual(await afterClicks(page, c, count), one, `${count} clicks`);
      await b.finish(page);
    }
  });
}

test('a double click on the card\'s "Back" asks once, and Yes leaves the grid as it was',
     async () => {
  const page = await b.openOnCard(browser, 1);
  await clickInClient(page, [450, 470], 2);
  assert.deepEqual((await b.dialog(page)).buttons, ['Yes', 'No']);
  await b.answer(page, 'Yes');
  assert.equal(await b.shownWindow(page), 'Form3');
  assert.equal(await b.text(page, 'numbooked'), '14');
  assert.equal(await b.dialog(page), null);
  await b.finish(page);
});

test('the close box ends the game on every window, and the page offers a new one', async () => {
  const page = await b.open(browser);
  const steps = [async () => {}, p => b.click(p, 'Label2'), p => b.click(p, 'Label21'),
                 p => full(p).then(() => b.click(p, 'Label2')),
                 async p => { await b.bookAll(p); await b.click(p, 'Label53'); }];
  for (const [i, step] of steps.entries()) {
    await step(page);
    assert.equal(await b.shownWindow(page), b.windowOf[i]);
    await b.click(page, 'closeBox');
    assert.equal(await b.dialog(page), null);
    assert.equal(await page.$eval('#frame', el => el.hidden), true);
    assert.equal(await page.$eval('#over', el => el.hidden), false);
    // The program was told: no click of the window acts any more.
    assert.equal(await page.evaluate(name => {
      const view = Module.windows().find(v => v.name === name);
      return Module.click(view.phase, view.controls[0].id, 0).outcome === Module.Outcome.Unchanged;
    }, b.windowOf[i]), true);
    await b.click(page, 'again');
    assert.equal(await b.shownWindow(page), 'Form1');
    // Back where the step before left the game, in a new game.
    for (const earlier of steps.slice(1, i + 1)) await earlier(page);
  }
  await b.finish(page);
});

test('the page starts from file:// and asks for nothing from anywhere', async () => {
  const page = await b.open(browser);
  assert.equal(await page.evaluate(() => location.href), b.rolled(b.defaultRoll));
  const policy = await page.$eval('meta[http-equiv=Content-Security-Policy]', m => m.content);
  assert.match(policy, /default-src 'none'/);
  assert.doesNotMatch(policy, /https?:|\*/);
  await b.toHiring(page, 1);
  await b.finish(page);
});
