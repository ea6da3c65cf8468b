// SPDX-License-Identifier: MIT
// The browser engine the web page is tried in, ZF_ENGINE: chromium (the default) and firefox,
// both headless and driven by puppeteer-core, or webkit: WebKitGTK's MiniBrowser through its
// WebDriver and selenium-webdriver, behind the part of puppeteer's Page that the tests and
// tools/web-screenshots.mjs use; each WebKit tab on an X server of its own.
import assert from 'node:assert/strict';
import {execFileSync, spawn} from 'node:child_process';
import {mkdtempSync, rmSync} from 'node:fs';
import {tmpdir} from 'node:os';
import {join} from 'node:path';
import {PNG} from 'pngjs';
import puppeteer from 'puppeteer-core';
import {Builder, By, Key, Origin, until} from 'selenium-webdriver';
import remote from 'selenium-webdriver/remote/index.js';
import {Select} from 'selenium-webdriver/lib/select.js';

const engines = ['chromium', 'firefox', 'webkit'];
export const engine = process.env.ZF_ENGINE || 'chromium';
assert.ok(engines.includes(engine), `ZF_ENGINE=${engine} is none of ${engines}`);

// What this engine cannot do of the checks the suites make, and why; a test skips what its
// engine lacks and makes every other check.
export const lacks = {
  accessibilityTree: engine !== 'chromium' &&
      `${engine}: puppeteer reads the accessibility tree over CDP, which only Chromium speaks`,
  deviceScale: engine === 'webkit' &&
      'webkit: WebDriver has no way to set the device scale, which stays 1',
  copyByScript: engine === 'webkit' &&
      'webkit: a script run through WebDriver comes with no user gesture, and WebKit copies ' +
      'only for one',
  scriptWhileLoading: engine === 'webkit' &&
      'webkit: WebDriver runs a script in a page only once the page has loaded',
  console: engine === 'webkit' &&
      'webkit: its console is not reachable under WebDriver; only the page\'s own console ' +
      'calls after loading are checked',
};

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

// WebKit through WebKitGTK's WebDriver: every tab is a MiniBrowser of its own, with a driver
// of its own on a free port, in the environment given, on an X server of its own (of depth 24,
// where GTK can draw), on whose screen it is the one window and so the active one, as a
// player's is: two windows on one server take turns at being active, and only the active one
// draws the focused button's frame.
const webKitCapabilities = {
  'browserName': 'MiniBrowser',
  'webkitgtk:browserOptions': {binary: '/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser',
                               args: ['--automation']},
};

class WebKitBrowser {
  constructor(env) {
    this.env = env;
    this.pages = new Set();
  }

  async newPage() {
    const x = await startX();
    // Painted on one thread, every tab draws a page's pixels alike: with painting threads, a
    // tile of the page now and then comes out smoothed otherwise.
    const env = {...this.env, ...x.env, WEBKIT_SKIA_CPU_PAINTING_THREADS: '0'};
    const service = new remote.DriverService.Builder('/usr/bin/WebKitWebDriver').setLoopback(true)
                        .setEnvironment(env).build();
    const driver = await new Builder().usingServer(await service.start())
                                      .withCapabilities(webKitCapabilities).build();
    const page = new WebDriverPage(driver, async () => {
      this.pages.delete(page);
      await driver.quit();
      await service.kill();
      await x.stop();
    });
    this.pages.add(page);
    return page;
  }

  async close() {
    await Promise.all([...this.pages].map(p => p.close()));
  }
}

// An Xvfb that picks a free display itself and does not reset when its last client leaves, and
// a runtime folder of its own, as tools/with-xvfb gives a command.
async function startX() {
  execFileSync(new URL('../../tools/x-socket-dir', import.meta.url).pathname);
  const server = spawn('Xvfb', ['-displayfd', '3', '-noreset', '-nolisten', 'tcp',
                                '-screen', '0', '1280x1024x24'],
                       {stdio: ['ignore', 'ignore', 'pipe', 'pipe']});
  const ended = new Promise(resolve => server.on('exit', resolve));
  const number = await new Promise((resolve, reject) => {
    let said = '', log = '';
    server.stdio[3].on('data', d => { said += d; if (said.endsWith('\n')) resolve(said.trim()); });
    server.stdio[2].on('data', d => { log += d; });
    ended.then(() => reject(new Error(`Xvfb did not start: ${log}`)));
  });
  const runtime = mkdtempSync(join(tmpdir(), 'zf-webkit-'));
  return {
    env: {DISPLAY: `:${number}`, XDG_RUNTIME_DIR: runtime},
    async stop() {
      server.kill();
      await ended;
      rmSync(runtime, {recursive: true, force: true});
    },
  };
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
      // WebKit adds each wheel's deltas to the last until the actions' state is released.
      wheel: async ({deltaX = 0, deltaY = 0}) => {
        await this.actions().scroll(Math.round(this.at.x), Math.round(this.at.y), deltaX,
                                    deltaY, Origin.VIEWPORT).perform();
        await this.actions().clear();
      },
    };
    this.keyboard = {
      press: key => {
        // WebDriver's name of a key: ArrowDown is ARROW_DOWN, PageDown PAGE_DOWN.
        const name = key.replace(/([a-z])([A-Z])/g, '$1_$2').toUpperCase();
        const code = key.length === 1 ? key : Key[name];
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
    const boundingBox = () => this.driver.executeScript(`
        const el = arguments[0];
        if (!el.getClientRects().length) return null;
        const r = el.getBoundingClientRect();
        return {x: r.x, y: r.y, width: r.width, height: r.height};`, element);
    // The viewport's pixels in the element's box, as puppeteer takes them (WebKit's own
    // element shot takes in what the element's descendants paint outside it).
    return {boundingBox, screenshot: async () => this.screenshot({clip: await boundingBox()})};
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

  // The viewport as PNG, or the part of it in the rectangle clip (page pixels, scale 1). WebKit
  // paints a picture again a moment after it first shows it (at a busy moment, with other
  // pixels at its edges): a shot counts once the one after it, a frame later, is the same.
  async screenshot({clip} = {}) {
    const take = async () => Buffer.from(await this.driver.takeScreenshot(), 'base64');
    let shot = await take();
    for (let tries = 0; tries < 20; ++tries) {
      await this.evaluate(() => new Promise(r => requestAnimationFrame(() => setTimeout(r))));
      const next = await take();
      if (next.equals(shot)) break;
      shot = next;
    }
    if (!clip) return shot;
    const whole = PNG.sync.read(shot);
    const [x, y] = [Math.round(clip.x), Math.round(clip.y)];
    const part = new PNG({width: Math.round(clip.x + clip.width) - x,
                          height: Math.round(clip.y + clip.height) - y});
    PNG.bitblt(whole, part, x, y, part.width, part.height, 0, 0);
    return PNG.sync.write(part);
  }

  async setViewport({width, height, deviceScaleFactor = 1}) {
    assert.equal(deviceScaleFactor, 1, lacks.deviceScale);
    const [barsWidth, barsHeight] =
        await this.evaluate(() => [outerWidth - innerWidth, outerHeight - innerHeight]);
    await this.driver.manage().window().setRect({width: width + barsWidth,
                                                 height: height + barsHeight});
    // The window may take a moment to be resized after the call.
    const inner = () => this.evaluate(() => [innerWidth, innerHeight]);
    await this.driver.wait(async () => (await inner()).join() === [width, height].join(), 5000)
                     .catch(() => {});
    assert.deepEqual(await inner(), [width, height], 'the viewport');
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
