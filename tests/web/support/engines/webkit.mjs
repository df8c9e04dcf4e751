// Debian's WebKitGTK: WebKitWebDriver starting its MiniBrowser (which needs
// --automation), on a private Xvfb display, driven by selenium-webdriver.
// WebKitWebDriver has no BiDi and no script that runs before the page's
// own: the page's probe is added once the page has loaded (see
// support/engines.mjs). The MiniBrowser window is never narrower than its
// toolbar (447 px): a narrower view is a frame of that size in the window.
import { spawn } from 'node:child_process';
import { writeFile } from 'node:fs/promises';
import { createServer } from 'node:net';

import { Builder, By, Capabilities, Key, Origin } from 'selenium-webdriver';

import { miniBrowserPath, webkitDriverPath } from '../paths.mjs';
import { startXvfb } from '../xvfb.mjs';

const KEYS = {
  Control: Key.CONTROL, Shift: Key.SHIFT, Enter: Key.ENTER, Backspace: Key.BACK_SPACE,
  Escape: Key.ESCAPE, Tab: Key.TAB, Home: Key.HOME, End: Key.END,
  ArrowDown: Key.ARROW_DOWN, ArrowUp: Key.ARROW_UP, ArrowLeft: Key.ARROW_LEFT, ArrowRight: Key.ARROW_RIGHT,
};

function keyOf(name) {
  return KEYS[name] ?? name.toLowerCase();
}

// Asks `script` until it answers true or `ms` have passed; returns the
// last answer.
async function poll(driver, script, ms) {
  const end = Date.now() + ms;
  for (;;) {
    const answer = await driver.executeScript(script);
    if (answer || Date.now() > end) return answer;
    await new Promise((resolve) => setTimeout(resolve, 25));
  }
}

function freePort() {
  return new Promise((resolve, reject) => {
    const server = createServer();
    server.once('error', reject);
    server.listen(0, '127.0.0.1', () => {
      const { port } = server.address();
      server.close(() => resolve(port));
    });
  });
}

async function startDriver(display) {
  const port = await freePort();
  const child = spawn(webkitDriverPath(), [`--port=${port}`, '--host=127.0.0.1'],
                         { env: { ...process.env, DISPLAY: display }, stdio: 'ignore' });
  const url = `http://127.0.0.1:${port}`;
  for (let tries = 0; tries < 100; tries += 1) {
    try {
      if ((await fetch(`${url}/status`)).ok) return { child, url };
    } catch {
      await new Promise((resolve) => setTimeout(resolve, 50));
    }
  }
  child.kill();
  throw new Error('WebKitWebDriver did not answer');
}

// `scripts`: false turns JavaScript off. (MiniBrowser has no setting for
// the default font size.)
export async function launch({ scripts = true } = {}) {
  const { xvfb, display } = await startXvfb('1600x1200x24');
  const server = await startDriver(display);
  const capabilities = new Capabilities({
    browserName: 'MiniBrowser',
    'webkitgtk:browserOptions': {
      binary: miniBrowserPath(), args: ['--automation', ...(scripts ? [] : ['--enable-javascript=false'])],
    },
  });
  const driver = await new Builder().usingServer(server.url).withCapabilities(capabilities).build();
  // A new window has the focus only once it is shown; a page opened before
  // would not get the focus it asks for.
  await poll(driver, 'return document.hasFocus()', 5000);
  const element = (selector) => driver.findElement(By.css(selector));

  // The window's size is set so that the page's viewport gets the size
  // asked; says whether it did. The window manager takes its time: the new
  // size is waited for.
  async function setViewport({ width, height }) {
    await driver.switchTo().defaultContent();
    const [chromeWidth, chromeHeight] = await driver.executeScript(
      'return [outerWidth - innerWidth, outerHeight - innerHeight]');
    await driver.manage().window().setRect({ width: width + chromeWidth, height: height + chromeHeight });
    return poll(driver, `return innerWidth === ${width} && innerHeight === ${height}`, 2000);
  }

  // Opens `url` in the window, or in a frame of `size` where the window
  // cannot be that small; the driver's commands then go to the frame.
  async function goto(url, size, framed, fixturesUrl) {
    if (!framed) return driver.get(url);
    const asked = new URLSearchParams({ src: url, width: size.width, height: size.height });
    await driver.get(`${fixturesUrl}frame.html#${asked}`);
    await poll(driver, 'return document.querySelector("iframe") !== null', 2000);
    await driver.switchTo().frame(0);
    for (let tries = 0; tries < 200; tries += 1) {
      if (await driver.executeScript('return document.readyState === "complete" && location.href !== "about:blank"')) return;
      await new Promise((resolve) => setTimeout(resolve, 25));
    }
    throw new Error(`the frame did not load ${url}`);
  }

  return {
    initScripts: false,
    framesNarrowViews: true,
    // One window: a new tab is the same window on a new page.
    async newTab(size) {
      const framed = !(await setViewport(size));
      return {
        framed,
        goto: (url, { fixturesUrl } = {}) => goto(url, size, framed, fixturesUrl),
        evaluate: (fn, arg) => driver.executeScript(`return (${fn})(arguments[0]);`, arg),
        type: (text) => driver.actions().sendKeys(text).perform(),
        async press(chord) {
          const keys = chord.split('+').map(keyOf);
          const key = keys.pop();
          let actions = driver.actions();
          for (const modifier of keys) actions = actions.keyDown(modifier);
          actions = actions.sendKeys(key);
          for (const modifier of keys.reverse()) actions = actions.keyUp(modifier);
          await actions.perform();
        },
        click: async (selector) => (await element(selector)).click(),
        doubleClick: async (selector) => driver.actions().doubleClick(await element(selector)).perform(),
        clickAt: (x, y) => driver.actions().move({ x, y, origin: Origin.VIEWPORT }).click().perform(),
        screenshot: async (path) => writeFile(path, Buffer.from(await driver.takeScreenshot(), 'base64')),
        async close() {
          await driver.switchTo().defaultContent();
          await driver.get('about:blank');
        },
      };
    },
    async close() {
      await driver.quit().catch(() => {});
      server.child.kill();
      xvfb.kill();
    },
  };
}
