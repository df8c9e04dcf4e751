// The three browser engines behind one page interface: the scenarios are
// written once and run in each engine the adapters in ./engines/ drive.
// CALC_ENGINES (e.g. "chromium,firefox") picks a subset.
import assert from 'node:assert/strict';
import { mkdirSync } from 'node:fs';
import { join } from 'node:path';
import { pathToFileURL } from 'node:url';
import { after, before, describe } from 'node:test';

import { FIXTURES, SCREENSHOTS, SINGLE_FILE, SITE } from './paths.mjs';
import { serveDirectory } from '../../../web/serve_site.mjs';
import { siteHeaders } from '../../../web/site_policy.mjs';

const ADAPTERS = {
  chromium: () => import('./engines/chromium.mjs'),
  firefox: () => import('./engines/firefox.mjs'),
  webkit: () => import('./engines/webkit.mjs'),
};

export const ENGINE_NAMES = (process.env.CALC_ENGINES ?? Object.keys(ADAPTERS).join(','))
  .split(',').filter(Boolean);
for (const name of ENGINE_NAMES) {
  if (!ADAPTERS[name]) throw new Error(`CALC_ENGINES: unknown engine "${name}"`);
}

// Runs in the page before its own scripts where the driver allows (and at
// once after load where it does not): it keeps every report of the
// Content-Security-Policy and every uncaught error, which fail the test.
function pageProbe() {
  if (window.calcProbe) return;
  const probe = { violations: [], errors: [] };
  window.calcProbe = probe;
  document.addEventListener('securitypolicyviolation', (event) => {
    probe.violations.push(`${event.effectiveDirective} blocked ${event.blockedURI || '(inline)'}`
                          + ` at ${event.sourceFile}:${event.lineNumber}`);
  });
  window.addEventListener('error', (event) => probe.errors.push(String(event.message)));
  window.addEventListener('unhandledrejection', (event) => probe.errors.push(String(event.reason)));
}

class Page {
  constructor(tab, engine) {
    this.tab = tab;
    this.engine = engine;
  }

  evaluate(fn, arg) { return this.tab.evaluate(fn, arg); }
  type(text) { return this.tab.type(text); }
  press(chord) { return this.tab.press(chord); }
  click(selector) { return this.tab.click(selector); }
  doubleClick(selector) { return this.tab.doubleClick(selector); }
  clickAt(x, y) { return this.tab.clickAt(x, y); }

  async waitFor(fn, arg, what = String(fn)) {
    const end = Date.now() + 10000;
    while (!(await this.evaluate(fn, arg))) {
      if (Date.now() > end) throw new Error(`${this.engine}: timed out waiting for ${what}`);
      await new Promise((resolve) => setTimeout(resolve, 20));
    }
  }

  result() {
    return this.evaluate(() => document.getElementById('result').value);
  }

  // The box's text, its selection and whether it has the focus.
  selection(id = 'input') {
    return this.evaluate((boxId) => {
      const box = document.getElementById(boxId);
      return {
        value: box.value,
        start: box.selectionStart,
        end: box.selectionEnd,
        focused: document.activeElement === box,
      };
    }, id);
  }

  // Puts `text` into the box as one edit (an input event), as a paste does,
  // and selects [start, end) if given.
  fill(text, start = text.length, end = start) {
    return this.evaluate(([value, s, e]) => {
      const box = document.getElementById('input');
      box.focus();
      box.value = value;
      box.dispatchEvent(new InputEvent('input', { inputType: 'insertFromPaste' }));
      box.setSelectionRange(s, e);
    }, [text, start, end]);
  }

  focusedId() {
    return this.evaluate(() => document.activeElement?.id ?? '');
  }

  // Saves the view as `name` in the engine's screenshot folder; returns
  // the file's path.
  async screenshot(name) {
    const directory = join(SCREENSHOTS, this.engine);
    mkdirSync(directory, { recursive: true });
    const path = join(directory, name);
    await this.tab.screenshot(path);
    return path;
  }

  probe() {
    return this.evaluate(() => window.calcProbe);
  }

  // No policy report and no uncaught error since the page opened.
  async expectClean() {
    const { violations, errors } = await this.probe();
    assert.deepEqual(violations, [], `${this.engine}: Content-Security-Policy reports`);
    assert.deepEqual(errors, [], `${this.engine}: uncaught errors`);
  }

  close() { return this.tab.close(); }
}

// `options`: the browser's default font size in pixels (`fontSize`), and
// `scripts: false` for a browser with JavaScript turned off.
export class Engine {
  constructor(name, options = {}) {
    this.name = name;
    this.options = options;
  }

  async start() {
    const [site, fixtures, adapter] = await Promise.all([
      serveDirectory(SITE), serveDirectory(FIXTURES, { headers: {} }),
      ADAPTERS[this.name]().then((module) => module.launch(this.options)),
    ]);
    this.servers = [site.server, fixtures.server];
    this.adapter = adapter;
    this.siteUrl = site.url;
    this.fixturesUrl = fixtures.url;
    this.singleFileUrl = pathToFileURL(SINGLE_FILE).href;
    // The site refuses to be framed, but where the driver shows a narrow
    // view as a frame of the fixtures (WebKit), it gets the site from a
    // server that allows them as its frame's parent.
    if (adapter.framesNarrowViews) {
      const framable = await serveDirectory(SITE, { headers: siteHeaders(new URL(fixtures.url).origin) });
      this.servers.push(framable.server);
      this.framableSiteUrl = framable.url;
    }
  }

  // The address to open in `tab`.
  addressIn(tab, url) {
    return tab.framed && url.startsWith(this.siteUrl) ? this.framableSiteUrl + url.slice(this.siteUrl.length) : url;
  }

  // Opens `url` (the served site unless given) in a new tab of `viewport`
  // and, unless `ready` is false, waits until the page has its module.
  async open({ url = this.siteUrl, hash = '', viewport = { width: 720, height: 560 }, ready = true } = {}) {
    const tab = await this.adapter.newTab(viewport, pageProbe);
    await tab.goto(this.addressIn(tab, url + hash), { fixturesUrl: this.fixturesUrl });
    if (this.adapter.initScripts === false) await tab.evaluate(pageProbe);
    const page = new Page(tab, this.name);
    assert.deepEqual(await page.evaluate(() => [innerWidth, innerHeight]), [viewport.width, viewport.height],
                     `${this.name}: the viewport`);
    if (ready) await page.waitFor(() => document.documentElement.dataset.ready === 'true', undefined, 'the module');
    return page;
  }

  async stop() {
    await this.adapter?.close();
    await Promise.all((this.servers ?? []).map((server) => new Promise((resolve) => server.close(resolve))));
  }
}

// describe(engine name) for each engine, with the engine started (with
// `options`, as Engine takes them) before its tests and stopped after them.
export function inEachEngine(title, body, options = {}) {
  for (const name of ENGINE_NAMES) {
    describe(`${title} in ${name}`, () => {
      const engine = new Engine(name, options);
      before(() => engine.start());
      after(() => engine.stop());
      body(engine);
    });
  }
}
