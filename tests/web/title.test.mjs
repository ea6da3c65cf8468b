// SPDX-License-Identifier: MIT
// The title picture is the desktop's: the page's title window, its labels hidden, shows the
// pixels the desktop build drew ahead for its title (ZF_ART_DIR/title@1x.rgb32 and @2x, bare
// Format_RGB32 words, little-endian), within what two renderers' smoothing of the same edges
// differs by; and it is the same picture on a system without the Liberation fonts.
import assert from 'node:assert/strict';
import {readFileSync, writeFileSync} from 'node:fs';
import {after, before, test} from 'node:test';
import * as b from './browser.mjs';

const picture = {width: 797, height: 576};
const artDir = process.env.ZF_ART_DIR ||
               new URL('../../build/default/assets', import.meta.url).pathname;

let here, elsewhere;
before(async () => {
  here = await b.launch();
  elsewhere = await b.launchWithoutLiberation();
});
after(async () => {
  await here?.close();
  await elsewhere?.close();
});

// The title window's picture as PNG at the device scale given, its labels hidden, and its
// size in device pixels.
async function titlePicture(browser, scale) {
  const page = await b.open(browser);
  await page.setViewport({width: 1024, height: 768, deviceScaleFactor: scale});
  const clip = await page.evaluate(() => {
    for (const el of document.querySelectorAll('#Form1 > :not(svg)')) el.style.visibility = 'hidden';
    const r = document.getElementById('Form1').getBoundingClientRect();
    return {x: r.x, y: r.y, width: r.width, height: r.height};
  });
  await b.settle(page);
  const png = await page.screenshot({clip});
  await b.finish(page);
  return {png, width: Math.round(clip.width * scale), height: Math.round(clip.height * scale)};
}

// How far the shot is from the desktop's pixels: the mean difference per colour channel (0 to
// 255), and the share of pixels off by more than 32 in a channel. The browser decodes the PNG,
// in a blank tab of its own.
async function difference(browser, shot, scale) {
  const width = picture.width * scale;
  const raw = readFileSync(`${artDir}/title@${scale}x.rgb32`);
  assert.equal(raw.length, width * picture.height * scale * 4, 'the desktop title\'s size');
  // The window's client area is the picture's top left part.
  const rgb = Buffer.alloc(shot.width * shot.height * 3);
  for (let y = 0; y < shot.height; ++y) {
    for (let x = 0; x < shot.width; ++x) {
      const from = (y * width + x) * 4, to = (y * shot.width + x) * 3;
      rgb[to] = raw[from + 2];
      rgb[to + 1] = raw[from + 1];
      rgb[to + 2] = raw[from];
    }
  }
  const tab = await browser.newPage();
  const result = await tab.evaluate(async (png, desktop, width, height) => {
    const image = new Image();
    image.src = 'data:image/png;base64,' + png;
    await image.decode();
    const canvas = document.createElement('canvas');
    canvas.width = width;
    canvas.height = height;
    const context = canvas.getContext('2d');
    context.drawImage(image, 0, 0);
    const shown = context.getImageData(0, 0, width, height).data;
    const wanted = Uint8Array.from(atob(desktop), c => c.charCodeAt(0));
    let sum = 0, far = 0;
    for (let i = 0; i < width * height; ++i) {
      let most = 0;
      for (let c = 0; c < 3; ++c) {
        const d = Math.abs(shown[i * 4 + c] - wanted[i * 3 + c]);
        sum += d;
        most = Math.max(most, d);
      }
      if (most > 32) ++far;
    }
    return {size: [image.naturalWidth, image.naturalHeight], mean: sum / (width * height * 3),
            far: far / (width * height)};
  }, Buffer.from(shot.png).toString('base64'), rgb.toString('base64'), shot.width, shot.height);
  await tab.close();
  return result;
}

// Two renderers smooth an edge differently by up to half its pixels' range, and the night sky
// is dithered differently: the same drawing is about 0.5 apart on the mean and has 0.1 to 0.2%
// of its pixels, all on edges, more than 32 off. The title drawn with its glow opaque was 6.5
// apart, with 6% of its pixels that far off.
for (const scale of [1, 2]) {
  test(`the title picture is the desktop's at scale ${scale}`, async t => {
    if (scale !== 1 && b.lacks.deviceScale) return t.skip(b.lacks.deviceScale);
    const shot = await titlePicture(here, scale);
    if (process.env.ZF_SHOTS) writeFileSync(`${process.env.ZF_SHOTS}/title@${scale}x.png`, shot.png);
    const {size, mean, far} = await difference(here, shot, scale);
    assert.deepEqual(size, [shot.width, shot.height], 'the shot is in device pixels');
    assert.ok(mean < 1.5, `mean difference ${mean.toFixed(2)} per channel`);
    assert.ok(far < 0.005, `${(far * 100).toFixed(2)}% of the pixels more than 32 off`);
  });
}

test('the title picture is the same without the Liberation fonts', async () => {
  for (const family of ['Liberation Sans', 'Liberation Serif']) {
    assert.equal(await b.hasFont(here, family), true, family);
    assert.equal(await b.hasFont(elsewhere, family), false, family);
  }
  const [mine, theirs] = [await titlePicture(here, 1), await titlePicture(elsewhere, 1)];
  assert.ok(mine.png.equals(theirs.png), 'the title pictures differ');
});
