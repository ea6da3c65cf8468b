// SPDX-License-Identifier: MIT
// Every control where the window's description puts it, with its object name as its id;
// nothing reachable by the keyboard; the roles and names a screen reader finds; the tab's
// title and icon; the window scaled down whole on a small screen.
import assert from 'node:assert/strict';
import {after, before, test} from 'node:test';
import * as b from './browser.mjs';

let browser;
before(async () => { browser = await b.launch(); });
after(async () => { await browser.close(); });

// Each control's element box against its place, relative to the client area's corner.
async function misplaced(page, name) {
  return page.evaluate(name => {
    const view = Module.windows().find(v => v.name === name);
    const client = document.getElementById(view.name).getBoundingClientRect();
    const wrong = [];
    for (const c of view.controls) {
      const el = document.querySelector(`#${view.name} #${c.id}`);
      if (!el) { wrong.push(`${c.id} missing`); continue; }
      if (el.hidden) continue;
      const r = el.getBoundingClientRect();
      const got = [r.left - client.left, r.top - client.top, r.width, r.height];
      const want = [c.left, c.top, c.width, c.height];
      if (got.join() !== want.join()) wrong.push(`${c.id} at ${got} not ${want}`);
    }
    const size = [client.width, client.height].join();
    if (size !== [view.width, view.height].join()) wrong.push(`client ${size}`);
    return wrong;
  }, name);
}

// What the Tab key could reach: what takes the focus by Tab and is drawn (not hidden, nor a
// closed dialog).
async function focusable(page) {
  return page.evaluate(() => [...document.querySelectorAll('*')]
      .filter(el => el.tabIndex >= 0 && el.checkVisibility()).map(el => el.id || el.tagName));
}

test('every control of the five windows is at its place at scale 1, the picker too', async () => {
  const page = await b.open(browser);
  assert.deepEqual(await misplaced(page, 'Form1'), []);
  await b.click(page, 'Label2');
  assert.deepEqual(await misplaced(page, 'Form2'), []);
  await b.click(page, 'Label23');
  assert.deepEqual(await misplaced(page, 'Form3'), []);
  await b.hireCheapest(page);
  assert.deepEqual(await misplaced(page, 'Form4'), []);
  await b.click(page, 'm4b');
  assert.equal(await page.$eval('#List1', el => el.hidden), false);
  assert.deepEqual(await misplaced(page, 'Form4'), []);
  await b.click(page, '#List1 > div:first-child');
  await b.bookAll(page);
  await b.click(page, 'Label53');
  assert.deepEqual(await misplaced(page, 'Form5'), []);
  await b.finish(page);
});

test('no control is in the Tab order and no key does anything', async () => {
  const page = await b.open(browser);
  for (const window of ['Form1', 'Form2']) {
    assert.deepEqual(await focusable(page), [], window);
    for (const key of ['Tab', 'Enter', ' ', 'Escape', 'ArrowDown', 'b']) {
      await page.keyboard.press(key);
      await b.settle(page);
      assert.equal(await b.shownWindow(page), window, `${key} on ${window}`);
      assert.equal(await b.dialog(page), null);
    }
    if (window === 'Form1') await b.click(page, 'Label2');
  }
  await b.click(page, 'Label21');
  assert.deepEqual(await focusable(page), []);
  const before = await b.gridRows(page);
  for (const key of ['Tab', 'Enter', ' ', 'ArrowDown', 'End']) await page.keyboard.press(key);
  await b.settle(page);
  assert.deepEqual(await b.gridRows(page), before);
  assert.equal(await b.shownWindow(page), 'Form3');
  await b.finish(page);
});

function find(node, match) {
  if (match(node)) return node;
  for (const child of node.children || []) {
    const found = find(child, match);
    if (found) return found;
  }
  return null;
}

test('a screen reader finds the buttons, the table, the list and the report by name', async t => {
  if (b.lacks.accessibilityTree) return t.skip(b.lacks.accessibilityTree);
  const page = await b.open(browser);
  const reader = () => page.accessibility.snapshot({interestingOnly: false});
  let tree = await reader();
  for (const name of ['Bring It On!', "I'm Not Up To It"])
    assert.ok(find(tree, n => n.role === 'button' && n.name === name), name);
  assert.ok(find(tree, n => n.role === 'StaticText' && n.name.startsWith('Santa Folbert has')));
  await b.click(page, 'Label2');
  tree = await reader();
  for (const venue of ["Tumbrill's House", 'The Zarnow Dome'])
    assert.ok(find(tree, n => n.role === 'button' && n.name === venue), venue);
  // The hiring grid is drawn ahead beneath the venues, out of a reader's reach.
  await page.evaluate(() => new Promise(r => requestIdleCallback(r)));
  assert.ok(await page.$eval('#clients', el => el.textContent.includes('Click To Hire')));
  tree = await reader();
  assert.ok(!find(tree, n => n.role === 'table' || n.name === 'OK'), 'the grid beneath');
  await b.click(page, 'Label21');
  tree = await reader();
  const table = find(tree, n => n.role === 'table');
  assert.ok(table);
  assert.ok(find(table, n => n.role === 'cell' && n.name === 'Click To Hire'));
  await b.hireCheapest(page);
  tree = await reader();
  assert.ok(find(tree, n => n.role === 'button' && n.name === 'Confirm Show'));
  await b.click(page, 'm1a');
  tree = await reader();
  const list = find(tree, n => n.role === 'listbox');
  assert.ok(list);
  assert.ok(find(list, n => n.role === 'option' && /\(Draw \d+ Ability \d+\)$/.test(n.name)));
  await b.click(page, '#List1 > div:first-child');
  await b.bookAll(page);
  await b.click(page, 'Label53');
  tree = await reader();
  const report = find(tree, n => n.role === 'textbox' && n.name === 'Report');
  assert.ok(report);
  assert.match(report.value, /\S/);
  await b.finish(page);
});

test('the tab is titled by the caption and shows the snowflake', async () => {
  const page = await b.open(browser);
  assert.equal(await page.title(), 'The Zarnow Forums Christmas Special');
  assert.equal(await b.text(page, 'caption'), 'The Zarnow Forums Christmas Special');
  const icon = await page.$eval('link[rel=icon]', l => l.href);
  assert.match(icon, /^data:image\/svg\+xml;base64,/);
  assert.match(Buffer.from(icon.split(',')[1], 'base64').toString(), /snowflake/);
  await b.finish(page);
});

test('on a small screen the whole window scales down and keeps its layout', async () => {
  const page = await b.open(browser, {width: 500, height: 400});
  const frame = await page.$eval('#frame', el => {
    const r = el.getBoundingClientRect();
    return {left: r.left, top: r.top, right: r.right, bottom: r.bottom, width: el.offsetWidth};
  });
  assert.ok(frame.left >= 0 && frame.top >= 0 && frame.right <= 500 && frame.bottom <= 400,
            JSON.stringify(frame));
  const scale = (frame.right - frame.left) / frame.width;
  assert.ok(scale < 1);
  const button = await page.$eval('#Label2', el => el.getBoundingClientRect().width);
  assert.ok(Math.abs(button - 281 * scale) < 0.5, `${button} vs ${281 * scale}`);
  // Real clicks still land on the scaled controls.
  await b.click(page, 'Label2');
  assert.equal(await b.shownWindow(page), 'Form2');
  await b.finish(page);
});
