// SPDX-License-Identifier: MIT
// Every message the rules give, in the page's modal dialog, and what each leaves unchanged;
// the card's Back question answered both ways; nothing beneath a dialog reacts.
import assert from 'node:assert/strict';
import {after, before, test} from 'node:test';
import * as b from './browser.mjs';

let browser;
before(async () => { browser = await b.launch(); });
after(async () => { await browser.close(); });

const title = 'Santa Folbert Says...';

async function counters(page) {
  return {numbooked: await b.text(page, 'numbooked'), costing: await b.text(page, 'costing'),
          moneyleft: await b.text(page, 'moneyleft')};
}

async function slotTexts(page) {
  return page.$$eval('#Form4 [id^=m]', els => els.map(el => el.id + '=' + el.textContent));
}

async function expectMessage(page, text, buttons = ['OK']) {
  const shown = await b.dialog(page);
  assert.deepEqual(shown, {title, text, buttons, focused: buttons[0]});
}

// A click on control that is refused: its message, answered with OK, leaves the window shown.
async function expectRefused(page, control, text) {
  const window = await b.shownWindow(page);
  await b.click(page, control);
  await expectMessage(page, text);
  await b.answer(page, 'OK');
  assert.equal(await b.shownWindow(page), window);
}

test('"I\'m Not Up To It" says "Merry Christmas!" and the show is over', async () => {
  const page = await b.open(browser);
  await b.click(page, 'Label3');
  await expectMessage(page, 'Merry Christmas!');
  await b.answer(page, 'OK');
  assert.equal(await page.$eval('#over', el => el.hidden), false);
  assert.equal(await page.title(), 'The show is over');
  await b.finish(page);
});

test('a fifteenth hire is refused and the table stays as it was', async () => {
  const page = await b.open(browser);
  await b.toHiring(page, 5);
  await b.hireFourteenCheapest(page);
  const rows = await b.gridRows(page);
  const before = await counters(page);
  assert.equal(before.numbooked, '14');
  await b.clickRow(page, 20);
  await expectMessage(page, 'You have already chosen 14 members!');
  await b.answer(page, 'OK');
  assert.deepEqual(await b.gridRows(page), rows);
  assert.deepEqual(await counters(page), before);
  await b.finish(page);
});

test('"OK" with too few hires or too dear ones is refused with its message', async () => {
  const page = await b.open(browser);
  await b.toHiring(page, 1);
  for (let i = 0; i < 13; ++i) await b.clickRow(page, i);
  let before = await counters(page);
  await expectRefused(page, 'Label2', 'You need 14 people for for the show!');
  assert.deepEqual(await counters(page), before);

  // At the dearest venue, the 14 dearest.
  await b.click(page, 'Label3');
  await b.click(page, 'Label25');
  assert.equal((await counters(page)).numbooked, '0');
  await b.chooseSort(page, 'Fee');
  await b.click(page, 'Label9');
  for (let i = 68; i > 54; --i) await b.clickRow(page, i);
  before = await counters(page);
  assert.ok(Number(before.moneyleft) < 0, before.moneyleft);
  const rows = await b.gridRows(page);
  await expectRefused(page, 'Label2', "You can't afford all these people!");
  assert.deepEqual(await counters(page), before);
  assert.deepEqual(await b.gridRows(page), rows);
  await b.finish(page);
});

test('"Confirm Show" on an unfinished card is refused and the card stays', async () => {
  const page = await b.openOnCard(browser, 2);
  await b.click(page, 'm1a');
  await b.click(page, '#List1 > div:first-child');
  const before = await slotTexts(page);
  await expectRefused(page, 'Label53', "You haven't finished booking the card yet!");
  assert.deepEqual(await slotTexts(page), before);
  await b.finish(page);
});

test('the card\'s "Back" asks; No keeps the card, Yes goes back to the hires as they were',
     async () => {
  const page = await b.open(browser);
  await b.toHiring(page, 3);
  await b.hireFourteenCheapest(page);
  const hired = await b.gridRows(page);
  const hires = await counters(page);
  await b.click(page, 'Label2');
  const question = await page.evaluate(() => 'All matches booked so far will be cleared.' +
                                              '\r\n\r\nAre you sure you want to go back?');
  await b.click(page, 'm2b');
  await b.click(page, '#List1 > div:first-child');
  const card = await slotTexts(page);
  await b.click(page, 'Label54');
  await expectMessage(page, question, ['Yes', 'No']);
  await b.answer(page, 'No');
  assert.equal(await b.shownWindow(page), 'Form4');
  assert.deepEqual(await slotTexts(page), card);

  await b.click(page, 'Label54');
  await expectMessage(page, question, ['Yes', 'No']);
  await b.answer(page, 'Yes');
  assert.equal(await b.shownWindow(page), 'Form3');
  // The hires, the counters and the sort key as the player left them.
  assert.deepEqual(await counters(page), hires);
  const names = rows => rows.filter(r => r.cells[4] === 'Click To Unbook').map(r => r.cells[0]);
  assert.deepEqual(names(await b.gridRows(page)).sort(), names(hired).sort());
  assert.equal(await page.$eval('#Combo1', el => el.value), 'Fee');

  // The hiring window's "Back" asks nothing and goes to the venues.
  await b.click(page, 'Label3');
  assert.equal(await b.dialog(page), null);
  assert.equal(await b.shownWindow(page), 'Form2');
  await b.finish(page);
});

test('while a message is up nothing beneath it reacts to the mouse', async () => {
  const page = await b.openOnCard(browser, 4);
  const card = await slotTexts(page);
  const back = await b.centreOf(page, 'Label54');
  const slot = await b.centreOf(page, 'm1a');
  await b.clickAt(page, back.x, back.y);
  assert.ok(await b.dialog(page));
  // The close box, a slot and "Back" again: all under the dialog's layer.
  const close = await b.centreOf(page, 'closeBox');
  for (const at of [slot, back, close]) await b.clickAt(page, at.x, at.y);
  assert.ok(await b.dialog(page));
  assert.equal(await b.shownWindow(page), 'Form4');
  await b.answer(page, 'No');
  assert.deepEqual(await slotTexts(page), card);
  await b.finish(page);
});
