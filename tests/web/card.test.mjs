// SPDX-License-Identifier: MIT
// The hiring grid's sorts and rows, the card's picker, winner marks and Clear buttons, and the
// windows a player comes back to.
import assert from 'node:assert/strict';
import {after, before, test} from 'node:test';
import * as b from './browser.mjs';

let browser;
before(async () => { browser = await b.launch(); });
after(async () => { await browser.close(); });

const column = {Name: 0, Draw: 1, Ability: 2, Fee: 3};
const folded = s => s.replace(/[A-Z]/g, c => c.toLowerCase());

test('"Go" sorts the whole grid ascending by the chosen key; hires travel with their rows',
     async () => {
  const page = await b.open(browser);
  await b.toHiring(page, 4);
  const first = await b.gridRows(page);
  assert.equal(first.length, 69);
  const names = first.map(r => r.cells[0]);
  assert.deepEqual(names, [...names].sort((x, y) => folded(x) < folded(y) ? -1 : 1));
  // Every name and figure fits its cell, so the cells need not clip their texts.
  const overflowing = await page.$$eval('#grid .gridRow', rows => rows.flatMap(r => {
    r.scrollIntoView({block: 'nearest'});
    return [...r.children].filter(c => c.scrollWidth > c.clientWidth).map(c => c.textContent);
  }));
  assert.deepEqual(overflowing, []);
  await b.clickRow(page, 3);
  const hiredName = first[3].cells[0];
  for (const key of ['Draw', 'Ability', 'Fee', 'Name']) {
    await b.chooseSort(page, key);
    await b.click(page, 'Label9');
    const rows = await b.gridRows(page);
    const values = rows.map(r => key === 'Name' ? folded(r.cells[0]) : Number(r.cells[column[key]]));
    assert.deepEqual(values, [...values].sort((x, y) => x < y ? -1 : x > y ? 1 : 0), key);
    const hired = rows.filter(r => r.cells[4] === 'Click To Unbook');
    assert.deepEqual(hired.map(r => r.cells[0]), [hiredName], key);
    assert.equal(hired[0].back, 'rgb(255, 255, 0)');
    assert.equal(await b.text(page, 'numbooked'), '1');
  }
  await b.finish(page);
});

test('a row hires and releases its performer, yellow while hired, counters following', async () => {
  const page = await b.open(browser);
  await b.toHiring(page, 1);
  const row = (await b.gridRows(page))[10];
  assert.equal(row.back, 'rgb(255, 255, 255)');
  await b.clickRow(page, 10);
  let now = (await b.gridRows(page))[10];
  assert.equal(now.cells[4], 'Click To Unbook');
  assert.equal(now.back, 'rgb(255, 255, 0)');
  assert.equal(await b.text(page, 'numbooked'), '1');
  assert.equal(await b.text(page, 'costing'), row.cells[3]);
  assert.equal(await b.text(page, 'moneyleft'), String(85000 - 50 - Number(row.cells[3])));
  // The clicked row's action cell is the grid's current one.
  assert.equal(await page.$eval('#grid [aria-current]', c => c.textContent), 'Click To Unbook');
  await b.clickRow(page, 10);
  now = (await b.gridRows(page))[10];
  assert.deepEqual(now, row);
  assert.equal(await b.text(page, 'numbooked'), '0');
  await b.finish(page);
});

test('a slot opens the picker; an entry books it; arrows mark; Clear empties its match',
     async () => {
  const page = await b.openOnCard(browser, 2);
  assert.equal(await page.$eval('#List1', el => el.hidden), true);
  const empty = await b.text(page, 'm3a');
  await b.click(page, 'm3a');
  assert.equal(await page.$eval('#List1', el => el.hidden), false);
  const entries = await page.$$eval('#List1 > div', els => els.map(e => e.textContent));
  assert.equal(entries.length, 14);
  await b.click(page, '#List1 > div:nth-child(2)');
  assert.equal(await page.$eval('#List1', el => el.hidden), true);
  const booked = await b.text(page, 'm3a');
  assert.ok(entries[1].startsWith(booked + ' ('), `${booked} from ${entries[1]}`);
  await b.click(page, 'm3b');
  await b.click(page, '#List1 > div:first-child');
  // The booked performer is gone from the picker.
  await b.click(page, 'm5a');
  const left = await page.$$eval('#List1 > div', els => els.map(e => e.textContent));
  assert.equal(left.length, 12);
  assert.ok(!left.includes(entries[1]));
  await b.click(page, '#List1 > div:first-child');

  const back = id => page.$eval('#' + id, el => getComputedStyle(el).backgroundColor);
  const unlit = await back('winner3a');
  await b.click(page, 'winner3a');
  const lit = await back('winner3a');
  assert.notEqual(lit, unlit);
  assert.equal(await back('winner3b'), unlit);
  await b.click(page, 'winner3b');
  assert.equal(await back('winner3a'), unlit);
  assert.equal(await back('winner3b'), lit);

  const five = await b.text(page, 'm5a');
  await b.click(page, 'Label22');
  assert.equal(await b.text(page, 'm3a'), empty);
  assert.equal(await b.text(page, 'm3b'), empty);
  assert.equal(await back('winner3b'), unlit);
  assert.equal(await b.text(page, 'm5a'), five);
  // Clear on the championship match empties only its row.
  await b.click(page, 'm7a');
  await b.click(page, '#List1 > div:first-child');
  await b.click(page, 'Label50');
  assert.equal(await b.text(page, 'm7a'), empty);
  assert.equal(await b.text(page, 'm5a'), five);
  await b.finish(page);
});

test('the hiring comes fresh from the venues, the report from its top', async () => {
  const page = await b.open(browser);
  await b.toHiring(page, 1);
  await b.chooseSort(page, 'Draw');
  await b.click(page, 'Label9');
  await page.$eval('#grid .gridBody', body => { body.scrollTop = 400; });
  await b.click(page, 'Label3');
  await b.click(page, 'Label22');
  assert.equal(await page.$eval('#Combo1', el => el.value), 'Name');
  assert.equal(await page.$eval('#grid .gridBody', body => body.scrollTop), 0);
  await b.hireCheapest(page);
  await b.bookAll(page);
  await b.click(page, 'Label53');
  await page.$eval('#Text1', el => { el.scrollTop = 100; });
  await b.click(page, 'Label2');
  await b.click(page, 'Label2');
  await b.click(page, 'Label21');
  await b.hireCheapest(page);
  await b.bookAll(page);
  await b.click(page, 'Label53');
  assert.equal(await page.$eval('#Text1', el => el.scrollTop), 0);
  await b.finish(page);
});

test('the report and the verdict can be selected and copied', async t => {
  const page = await b.openOnCard(browser, 3);
  await b.bookAll(page);
  await b.click(page, 'Label53');
  const report = await b.text(page, 'Text1');
  // A triple click in the report selects a paragraph; dragging over the verdict selects it.
  // The engine counts the presses of a triple click by its own clock: on a loaded machine a
  // run may come too slowly for it, and is tried again.
  const at = await b.centreOf(page, 'Text1');
  let inReport = '';
  for (let run = 0; run < 3 && !inReport; ++run) {
    await b.clickAt(page, at.x, at.y, 3);
    inReport = await page.$eval('#Text1', el => el.value.slice(el.selectionStart, el.selectionEnd));
  }
  // Firefox driven over WebDriver BiDi often selects nothing on a triple click in the report
  // (under investigation); the rest of the test runs there, and every other engine checks it.
  if (!inReport && b.engine === 'firefox') {
    t.diagnostic('not checked in firefox: its triple click in the report selected nothing');
  } else {
    assert.ok(inReport.length > 0 && report.includes(inReport), inReport);
  }
  const box = await (await page.$('#Label1')).boundingBox();
  await page.mouse.move(box.x + 1, box.y + 2);
  await page.mouse.down();
  await page.mouse.move(box.x + box.width - 2, box.y + box.height - 2, {steps: 5});
  await page.mouse.up();
  const selected = await page.evaluate(() => String(getSelection()));
  assert.ok(selected.length > 10 && (await b.text(page, 'Label1')).includes(selected.trim()),
            selected);
  // Copying is a browser's own command; the page lets it through.
  const copied = await page.evaluate(() => document.execCommand('copy'));
  if (b.lacks.copyByScript) t.diagnostic(`not checked: ${b.lacks.copyByScript}`);
  else assert.equal(copied, true);
  assert.equal(await b.shownWindow(page), 'Form5');
  await b.finish(page);
});
