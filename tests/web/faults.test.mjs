// SPDX-License-Identifier: MIT
// What the engines differ in, checked in each: every label's text within its box, a message box
// that keeps everything beneath it still and answers once, a window that fits its screen after
// Start Again, a sideways swipe that stays on the page, select-all and find that see only the
// window on screen, the lists' own scroll bar, the colours the page sets itself, and a roll in the
// address shown beneath the window or refused there.
import assert from 'node:assert/strict';
import {after, before, test} from 'node:test';
import * as b from './browser.mjs';

let browser;
before(async () => { browser = await b.launch(); });
after(async () => { await browser.close(); });

// Every label of the window on screen whose text runs past its box or onto more lines than
// the box holds: its id, text and how.
async function labelsThatDoNotFit(page) {
  return page.evaluate(() => {
    const client = document.querySelector('#clients > .client[id]');
    const faults = [];
    for (const el of client.querySelectorAll('.label')) {
      const span = el.firstChild;
      if (!span || !span.textContent.trim()) continue;
      const lines = span.getClientRects();
      const box = el.getBoundingClientRect();
      const edge = parseFloat(getComputedStyle(el).borderLeftWidth);
      const text = span.getBoundingClientRect();
      const lineHeight = lines[0].height;
      const holds = Math.max(1, Math.floor((el.clientHeight + 0.5) / lineHeight));
      if (lines.length > holds) faults.push(`${el.id} "${span.textContent}": ${lines.length} lines`);
      // A letter's advance may run under a pixel past the box; its ink does not.
      if (text.left < box.left + edge - 1 || text.right > box.right - edge + 1)
        faults.push(`${el.id} "${span.textContent}": ${text.width} wide in ${el.clientWidth}`);
    }
    return faults;
  });
}

test('every label\'s text fits its box, in every window', async () => {
  const page = await b.open(browser);
  const fits = async () => assert.deepEqual(await labelsThatDoNotFit(page), [],
                                            await b.shownWindow(page));
  await fits();
  await b.click(page, 'Label2');
  await fits();
  await b.click(page, 'Label21');
  await fits();
  await b.hireCheapest(page);
  await b.bookAll(page);
  await fits();
  await b.click(page, 'Label53');
  await fits();
  await b.finish(page);
});

// The hiring window with the grid at its top and the notice of too few hires over it.
async function noticeOverTheGrid() {
  const page = await b.open(browser);
  await b.toHiring(page, 1);
  await b.click(page, 'Label2');
  assert.equal((await b.dialog(page)).text, 'You need 14 people for for the show!');
  return page;
}

const gridScroll = page => page.$eval('#grid .gridBody', el => el.scrollTop);
const focusInBox = page => page.evaluate(() => document.getElementById('dialog')
                                                       .contains(document.activeElement));

test('while a message box is up, neither the wheel nor a key moves the grid beneath it, nor ' +
     'takes the focus from the box', async () => {
  const page = await noticeOverTheGrid();
  const box = await b.centreOf(page, 'dialog');
  const row = await b.centreOf(page, await b.showRow(page, 3));
  for (const at of [box, row]) {
    await b.wheel(page, at, {deltaY: 300});
    assert.equal(await gridScroll(page), 0, `the wheel at ${JSON.stringify(at)}`);
  }
  for (const key of ['Tab', 'ArrowDown', 'PageDown', 'End', 'Tab']) {
    await page.keyboard.press(key);
    await b.settle(page);
    assert.equal(await gridScroll(page), 0, key);
    assert.ok(await focusInBox(page), `the focus after ${key}`);
    assert.notEqual(await b.dialog(page), null, `the box after ${key}`);
  }
  await page.keyboard.press(' ');
  await b.settle(page);
  assert.equal(await b.dialog(page), null, 'Space answered');
  assert.equal(await gridScroll(page), 0, 'Space scrolled the grid');
  assert.equal(await b.shownWindow(page), 'Form3');
  assert.equal(await b.text(page, 'numbooked'), '0');
  await b.finish(page);
});

// The card's "Back" asks whether to go back to the hiring; Yes does, No stays on the card.
const question = [
  {name: 'Enter answers with the first button', keys: ['Enter'], window: 'Form3'},
  {name: 'Space answers with the first button', keys: [' '], window: 'Form3'},
  {name: 'Escape answers No', keys: ['Escape'], window: 'Form4'},
  {name: 'Enter, with the mouse held down on No, answers No', hold: 'dialogNo', keys: ['Enter'],
   window: 'Form4'},
  {name: 'Space, with the mouse held down on No, answers No', hold: 'dialogNo', keys: [' '],
   window: 'Form4'},
];

for (const c of question) {
  test(`on the card's question, ${c.name}, once`, async () => {
    const page = await b.openOnCard(browser, 1);
    await b.click(page, 'Label54');
    assert.deepEqual((await b.dialog(page)).buttons, ['Yes', 'No']);
    if (c.hold) {
      const {x, y} = await b.centreOf(page, c.hold);
      await page.mouse.move(x, y);
      await page.mouse.down();
    }
    for (const key of c.keys) await page.keyboard.press(key);
    await b.settle(page);
    if (c.hold) await page.mouse.up();
    await b.settle(page);
    assert.equal(await b.dialog(page), null);
    assert.equal(await b.shownWindow(page), c.window);
    // Answered once: on the hiring window all 14 are still hired; the card asks again.
    if (c.window === 'Form3') {
      assert.equal(await b.text(page, 'numbooked'), '14');
    } else {
      await b.click(page, 'Label54');
      assert.deepEqual((await b.dialog(page)).buttons, ['Yes', 'No'], 'the question again');
      await b.answer(page, 'No');
      assert.equal(await b.shownWindow(page), 'Form4');
    }
    await b.finish(page);
  });
}

test('"Start Again" fits the title window to a screen made smaller while the game was over',
     async () => {
  const page = await b.open(browser);
  await b.click(page, 'closeBox');
  await page.setViewport({width: 500, height: 400});
  await b.settle(page);
  await b.click(page, 'again');
  const frame = await page.$eval('#frame', el => {
    const r = el.getBoundingClientRect();
    return {left: r.left, top: r.top, right: r.right, bottom: r.bottom};
  });
  assert.ok(frame.left >= 0 && frame.top >= 0 && frame.right <= 500.5 && frame.bottom <= 400.5
            && frame.right - frame.left > 300,
            `the window at ${JSON.stringify(frame)}`);
  await b.click(page, 'Label2');
  assert.equal(await b.shownWindow(page), 'Form2');
  await b.finish(page);
});

test('a sideways swipe of the wheel does not take the page back in the tab\'s history',
     async () => {
  const page = await b.open(browser, {from: 'data:text/html,<title>before</title>'});
  const {x, y} = await b.centreOf(page, 'Label2');
  await b.wheel(page, {x, y}, {deltaX: -250});
  await new Promise(r => setTimeout(r, 1000));
  assert.equal(await page.evaluate(() => location.href), b.rolled(b.defaultRoll));
  assert.equal(await b.shownWindow(page), 'Form1');
  await b.finish(page);
});

test('select-all and find see only the window on screen, not those kept beneath it', async () => {
  const page = await b.open(browser);
  await b.toHiring(page, 1);
  await b.hireCheapest(page);
  await b.bookAll(page);
  await b.click(page, 'Label53');
  const verdict = await b.text(page, 'Label1');
  await b.click(page, 'Label2');
  assert.equal(await b.shownWindow(page), 'Form1');
  const seen = await page.evaluate(words => {
    getSelection().removeAllRanges();
    document.execCommand('selectAll');
    const selected = getSelection().toString();
    getSelection().removeAllRanges();
    const found = words.filter(w => window.find(w, false, false, true));
    getSelection().removeAllRanges();
    return {selected, found};
  }, [verdict.split(' ').slice(0, 3).join(' '), 'Tumbrill', 'Click To Hire']);
  assert.ok(!seen.selected.includes(verdict), `select-all took the verdict beneath`);
  assert.ok(!/Tumbrill|Click To Hire|Confirm Show/.test(seen.selected), seen.selected);
  assert.deepEqual(seen.found, []);
  await b.finish(page);
});

test('the message box\'s buttons and "Start Again" are black on grey', async () => {
  const page = await noticeOverTheGrid();
  const colours = async selector => page.$eval(selector, el => getComputedStyle(el).color);
  assert.equal(await colours('#dialogOK'), 'rgb(0, 0, 0)');
  await b.answer(page, 'OK');
  await b.click(page, 'closeBox');
  assert.equal(await colours('#again'), 'rgb(0, 0, 0)');
  await b.finish(page);
});

// The list's box, its scroll bar's, and where the list is scrolled to, in rows.
async function gridBar(page) {
  return page.$eval('#grid', grid => {
    const body = grid.querySelector('.gridBody');
    const bar = grid.querySelector('.scrollBar').getBoundingClientRect();
    const list = body.getBoundingClientRect();
    const row = body.firstChild.getBoundingClientRect().height;
    return {bar: {left: bar.left, top: bar.top, width: bar.width, height: bar.height},
            listRight: list.left + body.clientWidth, listBottom: list.bottom,
            row, rows: body.scrollTop / row, last: body.scrollHeight - body.clientHeight};
  });
}

test('the grid scrolls by its own bar, drawn alike in every engine', async () => {
  const page = await b.open(browser);
  await b.toHiring(page, 1);
  const start = await gridBar(page);
  assert.equal(start.bar.width, 15);
  assert.ok(Math.abs(start.listRight - (start.bar.left + start.bar.width)) < 0.5,
            'the bar lies over the list\'s right edge');
  assert.equal(start.rows, 0);
  const {x, top, bottom} = {x: start.bar.left + 7, top: start.bar.top, bottom: start.listBottom};
  // The lower arrow: a row.
  await b.clickAt(page, x, bottom - 7);
  assert.equal((await gridBar(page)).rows, 1);
  // The track below the thumb: a page.
  await b.clickAt(page, x, bottom - 30);
  const paged = await gridBar(page);
  assert.ok(paged.rows > 15, `${paged.rows} rows`);
  // The thumb dragged to the bottom: the last rows.
  const thumb = await b.centreOf(page, '#grid .thumb');
  await page.mouse.move(thumb.x, thumb.y);
  await page.mouse.down();
  await page.mouse.move(thumb.x, bottom + 100, {steps: 4});
  await page.mouse.up();
  await b.settle(page);
  const end = await page.$eval('#grid .gridBody', el => el.scrollHeight - el.clientHeight - el.scrollTop);
  assert.ok(end < 1, `${end} px from the bottom`);
  // The upper arrow: a row back.
  const before = (await gridBar(page)).rows;
  await b.clickAt(page, x, top + 7);
  assert.ok(Math.abs(before - (await gridBar(page)).rows - 1) < 0.01, 'a row back');
  await b.finish(page);
});

test('the report wraps within the same width in every engine, beside its own bar', async () => {
  const page = await b.open(browser);
  await b.toHiring(page, 1);
  await b.hireCheapest(page);
  await b.bookAll(page);
  await b.click(page, 'Label53');
  const report = await page.$eval('#Text1', el => {
    const style = getComputedStyle(el);
    const bar = el.parentNode.querySelector('.scrollBar').getBoundingClientRect();
    const box = el.getBoundingClientRect();
    return {textWidth: el.clientWidth - parseFloat(style.paddingLeft) - parseFloat(style.paddingRight),
            boxWidth: box.width, barRight: bar.right, boxRight: box.right, barWidth: bar.width};
  });
  // Its frame of 1 pixel, the desktop's margin of 4 and the bar of 15.
  assert.equal(report.textWidth, report.boxWidth - 2 - 8 - 15);
  assert.equal(report.barWidth, 15);
  assert.equal(report.barRight, report.boxRight - 1);
  await b.finish(page);
});

test('any text after #roll= gives a roll, shown beneath the window, or a refusal said there',
     async () => {
  const cases = [
    ['xmas2026', 'Roll: xmas2026'],
    ['Frohe Weihnachten 🎄', 'Roll: Frohe Weihnachten 🎄'],
    ['', 'No roll: A roll needs at least one character.'],
    ['a'.repeat(65), 'No roll: A roll is at most 64 bytes long.'],
    ['new\nline', 'No roll: A roll is text: letters, digits, signs and spaces, with no control ' +
                  'characters.'],
  ];
  for (const [roll, line] of cases) {
    const page = await b.open(browser, {roll});
    assert.equal(await page.$eval('#roll', el => !el.hidden && el.textContent), line, roll);
    // Beneath the window, outside it, and on screen.
    const [frame, below] = await Promise.all(['#frame', '#roll'].map(
        s => page.$eval(s, el => el.getBoundingClientRect().toJSON())));
    assert.ok(below.top >= frame.bottom - 0.5 && below.bottom <= 768.5, JSON.stringify(below));
    await b.toHiring(page, 1);
    await b.finish(page);
  }
  // Without a roll the line is not there at all.
  const page = await b.open(browser, {roll: null});
  assert.equal(await page.$eval('#roll', el => el.hidden), true);
  await b.finish(page);
});
