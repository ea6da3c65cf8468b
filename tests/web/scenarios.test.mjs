// SPDX-License-Identifier: MIT
// The front ends' shared play-throughs (scenario_table's JSON), played in the page by mouse:
// each from its roll, each step a real click on the control the table names, then what the
// page shows against what the table says the player sees.
import assert from 'node:assert/strict';
import {execFileSync} from 'node:child_process';
import {after, before, test} from 'node:test';
import * as b from './browser.mjs';

const scenarios = JSON.parse(execFileSync(process.env.ZF_SCENARIOS).toString('utf8'));

let browser;
before(async () => { browser = await b.launch(); });
after(async () => { await browser.close(); });

// How the page shows a control of the window on screen: its kind, and a drop-down's entries
// for a button that sends one.
async function controlOf(page, window, id) {
  return page.evaluate((window, id) => {
    const view = Module.windows().find(v => v.name === window);
    const c = view.controls.find(c => c.id === id);
    if (!c) return {kind: 'other'};
    const from = c.indexFrom === null ? null : view.controls.find(d => d.id === c.indexFrom);
    const kind = c.style === Module.Style.Grid ? 'grid'
        : c.style === Module.Style.Picker ? 'picker' : 'label';
    return {kind, entries: from ? from.entries : null};
  }, window, id);
}

// A step is a real click where the control is; while a message is up, a click on anything but
// its buttons lands on the message's backdrop.
async function play(page, step) {
  if (await page.$(`#dialog${step.control}`)) return b.answer(page, step.control);
  const c = await controlOf(page, step.window, step.control);
  if (c.kind === 'grid') return b.clickRow(page, step.index);
  if (c.kind === 'picker') {
    return b.click(page, `#${step.control} > div:nth-child(${step.index + 1})`);
  }
  if (c.entries) await b.chooseSort(page, c.entries[step.index]);
  return b.click(page, step.control);
}

// What the page shows of what the step's `then` names.
async function seen(page, then) {
  const dialog = await b.dialog(page);
  const texts = await page.evaluate(ids => Object.fromEntries(ids.map(id => {
    const el = document.getElementById(id);
    if (el.tagName === 'SELECT') return [id, el.options[el.selectedIndex].textContent];
    if (el.tagName === 'TEXTAREA') return [id, el.value];
    if (el.querySelector('.gridRow')) {
      return [id, [...el.querySelectorAll('.gridRow')].map(r => r.firstChild.textContent)
                      .join('\n')];
    }
    if (el.getAttribute('role') === 'listbox') {
      return [id, el.hidden ? '' : [...el.children].map(e => e.textContent).join('\n')];
    }
    return [id, el.textContent];
  })), Object.keys(then.texts));
  return {
    ended: await page.$eval('#frame', el => el.hidden),
    message: dialog && dialog.text,
    texts,
    window: await page.$eval('#frame', el => el.dataset.window),
  };
}

for (const s of scenarios) {
  test(`${s.name}: the page plays the table's steps from the roll "${s.roll}"`, async () => {
    const page = await b.open(browser, {roll: s.roll});
    for (const [i, step] of s.steps.entries()) {
      await play(page, step);
      assert.deepEqual(await seen(page, step.then), step.then,
                       `step ${i + 1}: ${step.window} ${step.control} ${step.index}`);
    }
    await b.finish(page);
  });
}
