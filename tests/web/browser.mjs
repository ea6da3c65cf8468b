// SPDX-License-Identifier: MIT
// One home for the browser tests' helpers: the browser engine the suite runs in, the page from
// file://, what it says and asks for watched, and real mouse clicks at the controls' places.
// The engine is ZF_ENGINE: chromium (the default) and firefox are driven by puppeteer-core,
// webkit through WebKitGTK's WebDriver by selenium-webdriver, behind the part of puppeteer's
// Page that the tests use. WebKit needs an X display of depth 24 (tools/with-xvfb gives one).
import assert from 'node:assert/strict';
import {test} from 'node:test';
import {pathToFileURL} from 'node:url';
import {PNG} from 'pngjs';
import puppeteer from 'puppeteer-core';
import {Builder, By, Key, Origin, until} from 'selenium-webdriver';
import remote from 'selenium-webdriver/remote/index.js';
import {Select} from 'selenium-webdriver/lib/select.js';

export const pageUrl = pathToFileURL(process.env.ZF_WEB_PAGE ||
                                     new URL('../../build/web/christmas-special.html',
                                             import.meta.url).pathname).href;
export const Phase = {Title: 0, VenueChoice: 1, Hiring: 2, Card: 3, Results: 4};
export const windowOf = ['Form1', 'Form2', 'Form3', 'Form4', 'Form5'];

export const engines = ['chromium', 'firefox', 'webkit'];
export const engine = process.env.ZF_ENGINE || 'chromium';
assert.ok(engines.includes(engine), `ZF_ENGINE=${engine} is none of ${engines}`);

// What this engine cannot do of the checks the suites make, and why; a test skips what its
// engine lacks and makes every other check.
export const lacks = {
  accessibilityTree: engine !== 'chromium' &&
      `${engine}: puppeteer reads the accessibility tree over CDP, which only Chromium speaks`,
  deviceScale: engine === 'webkit' &&
      'webkit: WebDriver has no way to set the device scale, which stays 1',
  console: engine === 'webkit' &&
      'webkit: its console is not reachable under WebDriver; only the page\'s own console ' +
      'calls after loading are checked',
};
if (lacks.console) test('the browser says nothing on the console', t => t.skip(lacks.console));

// The engine with the environment given (the machine's own by default).
export async function launch({env = process.env} = {}) {
  if (engine === 'webkit') return new WebKitBrowser(env);
  if (engine === 'firefox') {
    return puppeteer.launch({browser: 'firefox', executablePath: '/usr/bin/firefox-esr',
                             headless: true, env});
  }
  return puppeteer.launch({
    executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
    headless: true,
    env,
    args: ['--no-sandbox', '--disable-gpu', '--no-first-run', '--disable-extensions'],
  });
}

// A fresh tab on the page. Everything the console says, every error thrown and every request
// other than the page itself and its inline data is kept, for the checks of `finish`.
export async function open(browser, {width = 1024, height = 768} = {}) {
  const page = await browser.newPage();
  await page.setViewport({width, height});
  const seen = {console: [], errors: [], requests: []};
  page.seen = seen;
  if (engine !== 'webkit') {
    page.on('console', m => seen.console.push(`${m.type()}: ${m.text()}`));
    page.on('pageerror', e => seen.errors.push(e.message));
    page.on('request', r => {
      if (r.url() !== pageUrl && !r.url().startsWith('data:')) seen.requests.push(r.url());
    });
  }
  await page.goto(pageUrl, {waitUntil: 'load'});
  if (engine === 'webkit') await page.evaluate(watchInPage);
  await page.waitForSelector('#Form1 #Label2');
  await page.evaluate(() => document.fonts.ready);
  return page;
}

// Where the browser cannot report them, the page notes its errors, refused requests and
// console calls itself from the moment this runs; the requests it made come from its timing.
function watchInPage() {
  const seen = window.zfSeen = {console: [], errors: [], requests: []};
  addEventListener('error', e => seen.errors.push(e.message));
  addEventListener('unhandledrejection', e => seen.errors.push(String(e.reason)));
  addEventListener('securitypolicyviolation', e => seen.requests.push(e.blockedURI));
  for (const type of ['log', 'info', 'warn', 'error', 'debug']) {
    const write = console[type];
    console[type] = (...args) => {
      seen.console.push(`${type}: ${args.join(' ')}`);
      write.apply(console, args);
    };
  }
}

async function seenInPage(page) {
  return page.evaluate(url => ({
    ...zfSeen,
    requests: [...zfSeen.requests, ...performance.getEntriesByType('resource').map(e => e.name)]
        .filter(r => r !== url && !r.startsWith('data:')),
  }), pageUrl);
}

// The session said nothing on the console, threw nothing and asked for nothing.
export async function finish(page) {
  const seen = engine === 'webkit' ? await seenInPage(page) : page.seen;
  await page.close();
  assert.deepEqual(seen.errors, [], 'page errors');
  assert.deepEqual(seen.console, [], 'console messages');
  assert.deepEqual(seen.requests, [], 'requests');
}

export async function phase(page) {
  return page.evaluate(() => Module.phase());
}

// The window on screen, by its name: the one on top at the middle of the frame, which alone
// names itself and its controls (the page keeps the others beneath it, ready; the title's
// picture names its own gradients).
export async function shownWindow(page) {
  return page.evaluate(() => {
    if (document.getElementById('frame').hidden) return 'none';
    const clients = [...document.querySelectorAll('#clients > .client')];
    const r = document.getElementById('clients').getBoundingClientRect();
    const onTop = document.elementsFromPoint(r.left + r.width / 2, r.top + r.height / 2)
                          .map(el => el.closest('.client')).find(Boolean);
    const named = clients.filter(c => c.id);
    const namedBeneath = clients.filter(c => c !== onTop)
                                .flatMap(c => [...c.querySelectorAll('[id]')])
                                .filter(e => !e.closest('svg')).map(e => e.id);
    if (namedBeneath.length) return `ids beneath: ${namedBeneath}`;
    if (named.length !== 1 || named[0] !== onTop) return `${named.length} windows named`;
    return onTop.id;
  });
}

// The centre of the element of this id (or a selector) in page pixels.
export async function centreOf(page, selector) {
  const handle = await page.$(selector.match(/^[A-Za-z]\w*$/) ? '#' + selector : selector);
  assert.ok(handle, `no element ${selector}`);
  const box = await handle.boundingBox();
  assert.ok(box, `${selector} is not on screen`);
  return {x: box.x + box.width / 2, y: box.y + box.height / 2};
}

// A real click (or double or triple click) of the left button at the control's centre, then
// a wait until the page has drawn what followed.
export async function click(page, selector, {count = 1} = {}) {
  const {x, y} = await centreOf(page, selector);
  await clickAt(page, x, y, count);
}

export async function clickAt(page, x, y, count = 1) {
  await page.mouse.click(x, y, {count});
  await settle(page);
}

export async function moveTo(page, x, y) {
  await page.mouse.move(x, y);
}

// The click's work, its frame, what the page does once that frame is painted, and the next
// frame are done.
export async function settle(page) {
  await page.evaluate(() => new Promise(r => requestAnimationFrame(
      () => setTimeout(() => requestAnimationFrame(() => setTimeout(r))))));
}

// The dialog on screen: its title, text and buttons; null when none is up.
export async function dialog(page) {
  return page.evaluate(() => {
    const layer = document.getElementById('dialogLayer');
    if (layer.hidden) return null;
    return {
      title: document.getElementById('dialogTitle').textContent,
      text: document.getElementById('dialogText').textContent,
      buttons: [...document.querySelectorAll('#dialogButtons button')].map(b => b.textContent),
      focused: document.activeElement && document.activeElement.textContent,
    };
  });
}

// Clicks the dialog's button and waits until the dialog is gone and the page redrew.
export async function answer(page, label) {
  await click(page, `#dialog${label}`);
  assert.equal(await dialog(page), null, 'the dialog closed');
}

export async function text(page, id) {
  return page.$eval('#' + id, el => el.value !== undefined && el.tagName === 'TEXTAREA'
                                      ? el.value : el.textContent);
}

// What the hiring grid shows: the rows' cells and back colours. (Read from the grid's element:
// puppeteer hands each element of a $$eval over to Firefox one by one.)
export async function gridRows(page) {
  return page.$eval('#grid', grid => [...grid.querySelectorAll('.gridRow')].map(r => ({
    cells: [...r.children].map(c => c.textContent),
    back: getComputedStyle(r).backgroundColor,
  })));
}

// Scrolls the grid so that row i (0 = the first) is in view and gives its name cell.
export async function showRow(page, i) {
  const row = `#grid .gridRow:nth-child(${i + 1})`;
  await page.$eval(row, r => r.scrollIntoView({block: 'nearest'}));
  return `${row} > div:first-child`;
}

// Clicks row i in its name cell.
export async function clickRow(page, i, {count = 1} = {}) {
  await click(page, await showRow(page, i), {count});
}

export async function chooseSort(page, entry) {
  await page.select('#Combo1', entry);
}

// From the title to the hiring window of venue row 1..5.
export async function toHiring(page, venueRow) {
  await click(page, 'Label2');
  await click(page, `Label2${venueRow}`);
  assert.equal(await shownWindow(page), 'Form3');
}

// Sorts the table by fee and hires its first 14 rows: the cheapest performers.
export async function hireFourteenCheapest(page) {
  await chooseSort(page, 'Fee');
  await click(page, 'Label9');
  for (let i = 0; i < 14; ++i) await clickRow(page, i);
}

// Hires the 14 cheapest performers and goes on to the card.
export async function hireCheapest(page) {
  await hireFourteenCheapest(page);
  await click(page, 'Label2');
  assert.equal(await shownWindow(page), 'Form4');
}

// A new tab on the card window of venue row 1..5, with the 14 cheapest hired.
export async function openOnCard(browser, venueRow) {
  const page = await open(browser);
  await toHiring(page, venueRow);
  await hireCheapest(page);
  return page;
}

// Books every empty slot in order with the picker's first entry.
export async function bookAll(page) {
  for (let n = 1; n <= 7; ++n) {
    for (const side of ['a', 'b']) {
      await click(page, `m${n}${side}`);
      if (!await page.$eval('#List1', el => el.hidden))
        await click(page, '#List1 > div:first-child');
    }
  }
}

// WebKit through WebKitGTK's WebDriver: every tab is a MiniBrowser of its own, with a driver
// of its own on a free port, in the environment given.
const webKitCapabilities = {
  'browserName': 'MiniBrowser',
  'webkitgtk:browserOptions': {binary: '/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser',
                               args: ['--automation']},
};

class WebKitBrowser {
  constructor(env) {
    assert.ok(env.DISPLAY, 'WebKit needs an X display of depth 24 (tools/with-xvfb)');
    this.env = env;
    this.pages = new Set();
  }

  async newPage() {
    const service = new remote.DriverService.Builder('/usr/bin/WebKitWebDriver')
                        .setLoopback(true).setEnvironment(this.env).build();
    const driver = await new Builder().usingServer(await service.start())
                                      .withCapabilities(webKitCapabilities).build();
    const page = new WebDriverPage(driver, async () => {
      this.pages.delete(page);
      await driver.quit();
      await service.kill();
    });
    this.pages.add(page);
    return page;
  }

  async close() {
    await Promise.all([...this.pages].map(p => p.close()));
  }
}

// The part of puppeteer's Page the tests use, over WebDriver: scripts run as async scripts and
// hand back JSON, as puppeteer's do; the mouse and the keys are WebDriver actions (the browser
// counts a double click itself); the viewport is the window less the browser's own bars.
class WebDriverPage {
  constructor(driver, close) {
    this.driver = driver;
    this.close = close;
    this.at = {x: 0, y: 0};
    this.mouse = {
      move: (x, y, {steps = 1} = {}) => {
        const actions = this.actions();
        const from = this.at;
        for (let i = 1; i <= steps; ++i) {
          actions.move({x: Math.round(from.x + (x - from.x) * i / steps),
                        y: Math.round(from.y + (y - from.y) * i / steps),
                        origin: Origin.VIEWPORT, duration: 0});
        }
        this.at = {x, y};
        return actions.perform();
      },
      // The presses of a double or triple click in one sequence, as quick as a player's.
      click: (x, y, {count = 1} = {}) => {
        const actions = this.actions().move({x: Math.round(x), y: Math.round(y),
                                             origin: Origin.VIEWPORT, duration: 0});
        for (let i = 0; i < count; ++i) actions.press().release();
        this.at = {x, y};
        return actions.perform();
      },
      down: () => this.actions().press().perform(),
      up: () => this.actions().release().perform(),
    };
    this.keyboard = {
      press: key => {
        const code = key.length === 1 ? key : Key[key.replace(/^Arrow/, 'Arrow_').toUpperCase()];
        assert.ok(code, `no key ${key}`);
        return this.actions().keyDown(code).keyUp(code).perform();
      },
    };
  }

  actions() {
    return this.driver.actions({async: true});
  }

  // Runs the function's source in the page on the arguments given as JSON and gives back its
  // (awaited) result through JSON, or throws what it threw.
  async run(source, args) {
    const {value, error} = await this.driver.executeAsyncScript(`
      const done = arguments[arguments.length - 1];
      Promise.resolve().then(() => (${source})(...JSON.parse(arguments[0])))
          .then(v => done({value: JSON.stringify(v)}), e => done({error: String(e.stack || e)}));`,
                                                              JSON.stringify(args));
    if (error) throw new Error(error);
    return value === undefined ? undefined : JSON.parse(value);
  }

  evaluate(fn, ...args) {
    return this.run(fn, args);
  }

  $eval(selector, fn, ...args) {
    return this.run(`(selector, ...args) => {
      const el = document.querySelector(selector);
      if (!el) throw new Error('no element matches ' + selector);
      return (${fn})(el, ...args);
    }`, [selector, ...args]);
  }

  $$eval(selector, fn, ...args) {
    return this.run(`(selector, ...args) => (${fn})([...document.querySelectorAll(selector)], ...args)`,
                    [selector, ...args]);
  }

  async $(selector) {
    const [element] = await this.driver.findElements(By.css(selector));
    if (!element) return null;
    const driver = this.driver;
    return {
      boundingBox: () => driver.executeScript(`
        const el = arguments[0];
        if (!el.getClientRects().length) return null;
        const r = el.getBoundingClientRect();
        return {x: r.x, y: r.y, width: r.width, height: r.height};`, element),
      screenshot: async () => Buffer.from(await element.takeScreenshot(), 'base64'),
    };
  }

  // Picks the option of this value as puppeteer does, by its value whether or not it has the
  // attribute, by a WebDriver click on it: the list does not open.
  async select(selector, value) {
    const options = await new Select(await this.driver.findElement(By.css(selector))).getOptions();
    for (const option of options) {
      if (await option.getAttribute('value') !== value) continue;
      if (!await option.isSelected()) await option.click();
      return [value];
    }
    throw new Error(`${selector} has no option ${value}`);
  }

  // The viewport as PNG, or the part of it in the rectangle clip (page pixels, scale 1).
  async screenshot({clip} = {}) {
    const shot = Buffer.from(await this.driver.takeScreenshot(), 'base64');
    if (!clip) return shot;
    const whole = PNG.sync.read(shot);
    const [x, y] = [Math.round(clip.x), Math.round(clip.y)];
    const part = new PNG({width: Math.round(clip.x + clip.width) - x,
                          height: Math.round(clip.y + clip.height) - y});
    whole.bitblt(part, x, y, part.width, part.height, 0, 0);
    return PNG.sync.write(part);
  }

  async setViewport({width, height, deviceScaleFactor = 1}) {
    assert.equal(deviceScaleFactor, 1, lacks.deviceScale);
    const [barsWidth, barsHeight] =
        await this.evaluate(() => [outerWidth - innerWidth, outerHeight - innerHeight]);
    await this.driver.manage().window().setRect({width: width + barsWidth,
                                                 height: height + barsHeight});
    const inner = await this.evaluate(() => [innerWidth, innerHeight]);
    assert.deepEqual(inner, [width, height], 'the viewport');
  }

  goto(url) {
    return this.driver.get(url);
  }

  title() {
    return this.driver.getTitle();
  }

  waitForSelector(selector) {
    return this.driver.wait(until.elementLocated(By.css(selector)), 30000);
  }
}
