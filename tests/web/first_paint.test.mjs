// The first paint waits for no script, in Debian's chromium: every text and
// link of the page is in the served HTML, written from the window's texts;
// the HTML itself asks for every module and the module's bytes; the module
// compiles while it streams, and still loads when the server sends another
// type than application/wasm.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { after, before, describe, test } from 'node:test';

import { expectNoConsoleErrors, openPage, resultText, startBrowser } from './support/browser.mjs';
import { pageTexts } from './support/engine.mjs';
import { MODULE, SITE } from './support/paths.mjs';

const texts = pageTexts();

let browser;
before(async () => { browser = await startBrowser(); });
after(() => browser.close());

describe('the served HTML', () => {
  test('holds every text and link of the page with scripts off, as the window has them', async () => {
    const context = await browser.newContext({ javaScriptEnabled: false });
    const page = await context.newPage();
    await page.goto(browser.siteUrl);
    const text = async (selector) => (await page.locator(selector).textContent()).trim();
    assert.equal(await page.title(), texts.CALC_CAPTION);
    const shown = [
      ['h1', 'CALC_CAPTION'],
      ['label[for=input]', 'CALC_INPUT_LABEL'],
      ['label[for=result]', 'CALC_RESULT_LABEL'],
      ['label:has(#degrees)', 'CALC_DEGREES_TEXT'],
      ['label:has(#radians)', 'CALC_RADIANS_TEXT'],
      ['#functions', 'CALC_FUNCTIONS_TEXT'],
      ['#picker-title', 'CALC_PICKER_CAPTION'],
      ['#select', 'CALC_SELECT_TEXT'],
      ['#close', 'CALC_CLOSE_TEXT'],
      ['#about-title', 'CALC_ABOUT_CAPTION'],
      ['#about .product', 'CALC_VERSION_LINE'],
      ['#about-ok', 'CALC_OK_TEXT'],
    ];
    for (const [selector, name] of shown) assert.equal(await text(selector), texts[name], selector);
    assert.equal(await text('#about-link'), texts.CALC_ABOUT_LINK_TEXT.name);
    assert.deepEqual(await page.locator('#about-notice p').allTextContents(), texts.CALC_ABOUT_NOTICE.split('\n\n'));
    const links = [
      ['site-link', 'CALC_PAGE_SITE_LINK_TEXT', 'CALC_SITE_ADDRESS'],
      ['build-link', 'CALC_PAGE_BUILD_LINK_TEXT', 'CALC_PAGE_TOOLCHAIN_ADDRESS'],
      ['author-link', 'CALC_AUTHOR_LINK_TEXT', 'CALC_AUTHOR_ADDRESS'],
    ];
    for (const [id, linkText, address] of links) {
      assert.equal(await text(`#${id}-label`), texts[linkText].label.trim(), id);
      assert.equal(await text(`#${id}`), texts[linkText].name, id);
      assert.equal(await page.locator(`#${id}`).getAttribute('href'), texts[address], id);
    }
    assert.doesNotMatch(await page.content(), /\{\{/);
    await context.close();
  });

  test('was built from link texts split at their one colon', () => {
    const links = Object.values(texts).filter((text) => typeof text === 'object');
    assert.ok(links.length >= 3);
    for (const { text, label, name } of links) assert.equal(`${label}:${name}`, text);
  });

  // The page is the online version and was not built by the window's
  // compiler: its build line names the compiler that built it, after the
  // window's label.
  test('names its own toolchain and does not send its user to the online version', async () => {
    const context = await browser.newContext({ javaScriptEnabled: false });
    const page = await context.newPage();
    await page.goto(browser.siteUrl);
    const emscripten = execFileSync('emcc', ['-dumpversion'], { encoding: 'utf8' }).trim();
    assert.equal(await page.locator('#build-link-label').textContent(), texts.CALC_BUILD_LINK_TEXT.label);
    assert.equal(await page.locator('#build-link').textContent(), `Emscripten ${emscripten}`);
    assert.notEqual(texts.CALC_BUILD_LINK_TEXT.name, `Emscripten ${emscripten}`);
    assert.doesNotMatch(await page.locator('body').textContent(), /online version|MinGW/i);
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
