// SPDX-License-Identifier: MIT
// The title window is in the page's markup: its controls and texts there before any script
// runs, the program taking it over as it stands, a click made before then made once it
// is ready, and a new game's title, which the page builds, the same. The title picture is the
// desktop's: the page's title window, its labels hidden, shows the pixels the desktop build
// drew ahead for its title (ZF_ART_DIR/title@1x.rgb32 and @2x, bare Format_RGB32 words,
// little-endian), within what two renderers' smoothing of the same edges differs by; and it is
// the same picture on a system without the Liberation fonts.
import assert from 'node:assert/strict';
import {mkdtempSync, readFileSync, rmSync, writeFileSync} from 'node:fs';
import {createServer} from 'node:http';
import {tmpdir} from 'node:os';
import {join} from 'node:path';
import {after, before, test} from 'node:test';
import {fileURLToPath, pathToFileURL} from 'node:url';
import * as b from './browser.mjs';

const picture = {width: 797, height: 576};
const artDir = process.env.ZF_ART_DIR ||
               new URL('../../build/default/assets', import.meta.url).pathname;

let here, elsewhere, copies;
before(async () => {
  here = await b.launch();
  elsewhere = await b.launchWithoutLiberation();
  copies = mkdtempSync(join(tmpdir(), 'zf-title-'));
});
after(async () => {
  await here?.close();
  await elsewhere?.close();
  rmSync(copies, {recursive: true, force: true});
});

// A copy of the page, changed, in a folder of the test's own: its address.
function copyOfPage(name, change) {
  const path = join(copies, `${b.engine}-${name}`);
  writeFileSync(path, change(readFileSync(fileURLToPath(b.pageUrl), 'utf8')));
  return pathToFileURL(path).href;
}

test('the title window is in the page\'s markup, its controls at their places, before any ' +
     'script runs', async () => {
  const page = await b.open(here, {roll: null});
  const view = await page.evaluate(() => {
    const title = Module.windows().find(v => v.phase === Module.Phase.Title);
    return {name: title.name, caption: title.caption,
            controls: title.controls.map(({id, left, top, width, height, text}) =>
                                             ({id, left, top, width, height, text}))};
  });
  await page.goto(copyOfPage('without-scripts.html',
                             html => html.replace(/<script[^>]*>[\s\S]*?<\/script>/g, '')));
  const shown = await page.evaluate(view => {
    const client = document.getElementById(view.name);
    const corner = client.getBoundingClientRect();
    return {
      scripts: document.scripts.length,
      caption: document.getElementById('caption').textContent,
      picture: client.firstElementChild.tagName.toLowerCase(),
      controls: view.controls.map(({id}) => {
        const el = document.getElementById(id);
        const r = el.getBoundingClientRect();
        return {id, left: r.left - corner.left, top: r.top - corner.top, width: r.width,
                height: r.height, text: el.textContent};
      }),
    };
  }, view);
  assert.deepEqual(shown, {scripts: 0, caption: view.caption, picture: 'svg',
                           controls: view.controls});
  await page.close();
});

// The page with its program held back until the test calls zfRelease() in it, on screen: its
// title of the markup fitted and drawn, its own script waiting for the program. The program's
// script, once the page runs it, defines createProgram: the page is handed a stand-in that
// keeps the call for zfRelease.
async function openHeld(browser) {
  const url = copyOfPage('held.html', html => html.replace('<body>', `<body><script>
let create;
Object.defineProperty(window, 'createProgram', {
  get: () => module => { window.zfRelease = () => create(module); },
  set: made => { create = made; },
});
</script>`));
  const page = await browser.newPage();
  await page.setViewport({width: 1024, height: 768});
  await page.goto(url);
  await page.evaluate(() => new Promise(function held(resolve) {
    if (window.zfRelease) resolve();
    else setTimeout(() => held(resolve), 10);
  }));
  await page.evaluate(() => document.fonts.ready);
  await b.settle(page);
  return page;
}

const programShows = page => page.$eval('#frame', el => el.dataset.window || null);

test('the program takes the title over as it stands, drawn in its bold face before', async () => {
  const page = await openHeld(here);
  const before = Buffer.from(await page.screenshot());
  assert.equal(await programShows(page), null);
  const faces = () => [...document.fonts].map(
      f => [f.family.replace(/"/g, ''), f.weight === '700' ? 'bold' : f.weight, f.status]);
  assert.deepEqual(await page.evaluate(faces), [['Zarnow Sans', 'bold', 'loaded']]);
  await page.evaluate(() => { zfRelease(); });
  await b.ready(page);
  await b.settle(page);
  assert.equal(await programShows(page), 'Form1');
  assert.ok(Buffer.from(await page.screenshot()).equals(before), 'the title changed');
  await page.close();
});

test('a click on the title before the program is ready is made once it is', async () => {
  const page = await openHeld(here);
  await b.click(page, 'Label2');
  assert.equal(await b.shownWindow(page), 'Form1');
  assert.equal(await programShows(page), null);
  await page.evaluate(() => { zfRelease(); });
  await b.ready(page);
  await b.settle(page);
  assert.equal(await b.shownWindow(page), 'Form2');
  await page.close();
});

// A page read slowly, as over a slow line: its title's first frame is painted before the rest of
// the page, its scripts' data blocks among it, has come. The program still starts once it has.
test('a page whose first frame comes before its end is read still starts its program',
     async t => {
  if (b.lacks.scriptWhileLoading) return t.skip(b.lacks.scriptWhileLoading);
  const html = readFileSync(fileURLToPath(b.pageUrl), 'utf8');
  const cut = html.indexOf('<script type="text/plain" id="pageScript">');
  assert.ok(cut > 0);
  let sendRest;
  const restSent = new Promise(resolve => { sendRest = resolve; });
  const server = createServer(async (request, response) => {
    response.writeHead(200, {'Content-Type': 'text/html; charset=utf-8'});
    response.write(html.slice(0, cut));
    await restSent;
    response.end(html.slice(cut));
  });
  await new Promise(resolve => server.listen(0, '127.0.0.1', resolve));
  const page = await here.newPage();
  try {
    await page.setViewport({width: 1024, height: 768});
    const loading = page.goto(`http://127.0.0.1:${server.address().port}/`);
    await page.waitForFunction(() => performance.getEntriesByName('title painted').length);
    assert.equal(await programShows(page), null);
    sendRest();
    await loading;
    await b.ready(page);
    assert.equal(await programShows(page), 'Form1');
  } finally {
    sendRest();
    await page.close();
    server.close();
  }
});

// The title window's elements as the page has them, its picture aside: every element's tag,
// attributes, inline style (as the engine reads it) and, for one without elements, its text.
function describeTitle() {
  const client = document.getElementById('Form1');
  return [client, ...client.querySelectorAll(':scope > :not(svg), :scope > :not(svg) *')]
      .map(el => ({
        tag: el.tagName,
        attributes: Object.fromEntries([...el.attributes].filter(a => a.name !== 'style')
                                                         .map(a => [a.name, a.value])),
        style: el.style.cssText,
        text: el.childElementCount ? null : el.textContent,
      }));
}

test('a new game\'s title, which the page builds, is the one of the page\'s markup', async () => {
  const page = await b.open(here);
  const markup = await page.evaluate(describeTitle);
  await b.click(page, 'Label3');
  await b.answer(page, 'OK');
  await b.click(page, 'again');
  assert.equal(await b.shownWindow(page), 'Form1');
  assert.deepEqual(await page.evaluate(describeTitle), markup);
  await b.finish(page);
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
