// The first paint waits for no script, in Debian's chromium: every text and
// link of the page is in the served HTML, written from the window's headers;
// the HTML itself asks for every module and the module's bytes; the module
// compiles while it streams, and still loads when the server sends another
// type than application/wasm.
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { after, before, describe, test } from 'node:test';

import { expectNoConsoleErrors, openPage, resultText, startBrowser } from './support/browser.mjs';
import { SETTING, loadProbe, settingsOf } from './support/engine.mjs';
import { MODULE, SITE } from './support/paths.mjs';
import { PRODUCT_HEADER } from './support/site_build.mjs';

const settings = settingsOf(await loadProbe());
const product = (name) => readFileSync(PRODUCT_HEADER, 'utf8').match(new RegExp(`#define ${name} "([^"]*)"`))[1];

let browser;
before(async () => { browser = await startBrowser(); });
after(() => browser.close());

describe('the served HTML', () => {
  test('holds every text and link of the page with scripts off, as the module has them', async () => {
    const context = await browser.newContext({ javaScriptEnabled: false });
    const page = await context.newPage();
    await page.goto(browser.siteUrl);
    const text = (selector) => page.locator(selector).textContent();
    assert.equal(await page.title(), product('CALC_CAPTION'));
    assert.equal(await text('h1'), product('CALC_CAPTION'));
    assert.equal(await text('#about .product'), product('CALC_VERSION_LINE'));
    assert.deepEqual(await page.locator('#about-notice p').allTextContents(),
                     settings.setting(SETTING.ABOUT_NOTICE).split('\n\n'));
    const links = [
      ['site-link', SETTING.SITE_LINK_TEXT, SETTING.SITE_ADDRESS],
      ['store-link', SETTING.BUILD_LINK_TEXT, SETTING.STORE_ADDRESS],
      ['author-link', SETTING.AUTHOR_LINK_TEXT, SETTING.AUTHOR_ADDRESS],
    ];
    for (const [id, linkText, address] of links) {
      const { label, name } = settings.linkText(linkText);
      assert.equal(await text(`#${id}-label`), label, id);
      assert.equal(await text(`#${id}`), name, id);
      assert.equal(await page.locator(`#${id}`).getAttribute('href'), settings.setting(address), id);
    }
    assert.doesNotMatch(await page.content(), /\{\{/);
    await context.close();
  });

  test('asks for every module and the module itself before the first script has arrived', async () => {
    const context = await browser.newContext();
    const page = await context.newPage();
    const session = await context.newCDPSession(page);
    await session.send('Network.enable');
    const events = [];
    const fileOf = (url) => new URL(url).pathname.slice(1);
    session.on('Network.requestWillBeSent', ({ request }) => events.push(`request ${fileOf(request.url)}`));
    session.on('Network.responseReceived', ({ response }) => events.push(`response ${fileOf(response.url)}`));
    await page.goto(browser.siteUrl);
    await page.waitForSelector('html[data-ready="true"]');
    const firstScript = events.findIndex((event) => /^response \S+\.js$/.test(event));
    const siteFiles = JSON.parse(readFileSync(join(SITE, 'sw.js'), 'utf8').match(/^const FILES = (.*);$/m)[1]);
    for (const file of siteFiles.filter((name) => /\.(js|wasm)$/.test(name))) {
      const requested = events.indexOf(`request ${file}`);
      assert.ok(requested >= 0 && requested < firstScript, `${file}: ${events.join(', ')}`);
    }
    await context.close();
  });
});

describe('loading the module', () => {
  const types = { 'application/wasm': ['instantiateStreaming'], 'application/octet-stream': ['instantiate'] };
  for (const [type, calls] of Object.entries(types)) {
    test(`served as ${type}, it is compiled by ${calls}`, async () => {
      const context = await browser.newContext();
      await context.addInitScript(() => {
        window.wasmCalls = [];
        for (const name of ['instantiate', 'instantiateStreaming']) {
          const original = WebAssembly[name];
          WebAssembly[name] = function (...args) {
            window.wasmCalls.push(name);
            return original.apply(this, args);
          };
        }
      });
      await context.route('**/calc_module.wasm', (route) => route.fulfill({ path: MODULE, contentType: type }));
      const page = await openPage(context, browser.siteUrl);
      await page.keyboard.type('sin(30)*4');
      assert.equal(await resultText(page), '2.');
      assert.deepEqual(await page.evaluate(() => window.wasmCalls), calls);
      expectNoConsoleErrors(page);
      await context.close();
    });
  }
});
