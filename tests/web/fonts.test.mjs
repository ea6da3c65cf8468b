// SPDX-License-Identifier: MIT
// The page looks the same on a system without the Liberation fonts: every text of the page,
// the title picture's too, is set in the faces the page carries. Chromium is run twice, once
// with the machine's fonts and once with a font configuration that knows only DejaVu, and
// the windows' pixels are compared. The configuration keeps the system's rules (conf.d: how
// glyphs are hinted and smoothed, which applies to the page's own fonts too), only its font
// folders are DejaVu's alone.
import assert from 'node:assert/strict';
import {mkdtempSync, rmSync, writeFileSync} from 'node:fs';
import {tmpdir} from 'node:os';
import {join} from 'node:path';
import {after, before, test} from 'node:test';
import * as b from './browser.mjs';

let here, elsewhere, folder;
before(async () => {
  folder = mkdtempSync(join(tmpdir(), 'zf-fonts-'));
  const config = join(folder, 'fonts.conf');
  writeFileSync(config, `<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "fonts.dtd">
<fontconfig>
  <dir>/usr/share/fonts/truetype/dejavu</dir>
  <cachedir>${join(folder, 'cache')}</cachedir>
  <include ignore_missing="yes">/etc/fonts/conf.d</include>
</fontconfig>
`);
  here = await b.launch();
  elsewhere = await b.launch({env: {...process.env, FONTCONFIG_FILE: config}});
});
after(async () => {
  await here?.close();
  await elsewhere?.close();
  rmSync(folder, {recursive: true, force: true});
});

// Whether the browser has this font of its own, on a blank tab: a text set in it, with a
// monospace fallback, is as wide as in monospace alone when it has not.
async function hasFont(browser, family) {
  const page = await browser.newPage();
  const has = await page.evaluate(family => {
    const context = document.createElement('canvas').getContext('2d');
    const width = font => {
      context.font = font;
      return context.measureText('The Zarnow Forums Christmas Special').width;
    };
    return width(`40px "${family}", monospace`) !== width('40px monospace');
  }, family);
  await page.close();
  return has;
}

// The page's window frame (caption and client area) as a PNG.
async function frameShot(page) {
  return page.screenshot({clip: await (await page.$('#frame')).boundingBox()});
}

test('the second browser has no Liberation font, the first has them', async () => {
  for (const family of ['Liberation Sans', 'Liberation Serif']) {
    assert.equal(await hasFont(here, family), true, family);
    assert.equal(await hasFont(elsewhere, family), false, family);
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
  for (const page of [one, other]) {
    await page.evaluate(() => Module.holdClockForTests(1766620800000000));
    await b.click(page, 'Label2');
  }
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
