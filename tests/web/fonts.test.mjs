// SPDX-License-Identifier: MIT
// The page looks the same on a system without the Liberation fonts: every text of the page is
// set in the faces the page carries, and the title picture's are outlines. The engine runs
// twice, once with the machine's fonts and once without Liberation (b.launchWithoutLiberation),
// and the windows' pixels are compared.
import assert from 'node:assert/strict';
import {writeFileSync} from 'node:fs';
import {after, before, test} from 'node:test';
import * as b from './browser.mjs';

let here, elsewhere;
before(async () => {
  here = await b.launch();
  elsewhere = await b.launchWithoutLiberation();
});
after(async () => {
  await here?.close();
  await elsewhere?.close();
});

// The page's window frame (caption and client area) as a PNG.
async function frameShot(page) {
  return page.screenshot({clip: await (await page.$('#frame')).boundingBox()});
}

test('the second browser has no Liberation font, the first has them', async () => {
  for (const family of ['Liberation Sans', 'Liberation Serif']) {
    assert.equal(await b.hasFont(here, family), true, family);
    assert.equal(await b.hasFont(elsewhere, family), false, family);
  }
});

// Its texts are outlines of the desktop's faces, so none of them depends on the system's.
test('the title window looks the same without Liberation', async () => {
  const [one, other] = [await b.open(here), await b.open(elsewhere)];
  const [mine, theirs] = [await frameShot(one), await frameShot(other)];
  if (process.env.ZF_SHOTS) {
    writeFileSync(`${process.env.ZF_SHOTS}/title-here.png`, mine);
    writeFileSync(`${process.env.ZF_SHOTS}/title-elsewhere.png`, theirs);
  }
  assert.ok(mine.equals(theirs), 'the title differs');
  await b.finish(one);
  await b.finish(other);
});

test('the venues and the hiring grid look the same without Liberation', async () => {
  const [one, other] = [await b.open(here), await b.open(elsewhere)];
  for (const page of [one, other]) await b.click(page, 'Label2');
  assert.ok((await frameShot(one)).equals(await frameShot(other)), 'the venues differ');
  for (const page of [one, other]) await b.click(page, 'Label21');
  assert.equal(await b.shownWindow(one), 'Form3');
  assert.ok((await frameShot(one)).equals(await frameShot(other)), 'the hiring grid differs');
  await b.finish(one);
  await b.finish(other);
});

test('a message and the end of the show look the same without Liberation', async () => {
  const [one, other] = [await b.open(here), await b.open(elsewhere)];
  const shot = async (page, id) => (await page.$(id)).screenshot();
  for (const page of [one, other]) await b.toHiring(page, 1);
  // OK with nobody hired: the message that 14 are needed.
  for (const page of [one, other]) await b.click(page, 'Label2');
  assert.ok(await b.dialog(one), 'a message is up');
  assert.ok((await shot(one, '#dialog')).equals(await shot(other, '#dialog')), 'the message differs');
  for (const page of [one, other]) {
    await b.answer(page, 'OK');
    await b.click(page, 'closeBox');
  }
  assert.ok((await shot(one, '#over')).equals(await shot(other, '#over')), 'the end differs');
  await b.finish(one);
  await b.finish(other);
});
