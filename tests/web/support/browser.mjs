// Debian's chromium driven by playwright-core, for what only it can show
// (clipboard permissions, new tabs, colour schemes, axe-core): the built
// site served on 127.0.0.1, and pages that fail their test on any console
// error. The scenarios of every engine use ./engines.mjs.
import assert from 'node:assert/strict';
import { mkdirSync } from 'node:fs';
import { join } from 'node:path';
import { pathToFileURL } from 'node:url';

import { chromium } from 'playwright-core';

import { CHROMIUM_ARGS } from './engines/chromium_args.mjs';
import { pageTexts } from './engine.mjs';
import { chromiumPath, SCREENSHOTS, SINGLE_FILE, SITE } from './paths.mjs';
import { serveDirectory } from '../../../web/serve_site.mjs';


// The page's outside addresses (its links, and any *.example) answer from
// here, so that opening a link needs no network.
const LINK_ORIGINS = new Set(Object.entries(pageTexts()).filter(([name]) => name.endsWith('_ADDRESS'))
  .map(([, address]) => new URL(address).origin));
const OUTSIDE = (url) => LINK_ORIGINS.has(url.origin) || url.hostname.endsWith('.example');

export async function startBrowser() {
  const { server, url } = await serveDirectory(SITE);
  const browser = await chromium.launch({ executablePath: chromiumPath(), args: CHROMIUM_ARGS });
  const contexts = [];
  return {
    siteUrl: url,
    singleFileUrl: pathToFileURL(SINGLE_FILE).href,
    async newContext(options = {}) {
      const context = await browser.newContext(options);
      await context.route(OUTSIDE, (route) => route.fulfill({ contentType: 'text/html', body: '<title>outside</title>' }));
      contexts.push(context);
      return context;
    },
    async close() {
      for (const context of contexts) await context.close().catch(() => {});
      await browser.close();
      await new Promise((resolve) => server.close(resolve));
    },
  };
}

// Opens the page (at `hash`, if given) and waits until it has loaded its module.
export async function openPage(context, url, hash = '') {
  const page = await context.newPage();
  const errors = [];
  page.on('console', (message) => {
    if (message.type() === 'error') errors.push(message.text());
  });
  page.on('pageerror', (error) => errors.push(error.message));
  page.consoleErrors = errors;
  await page.goto(url + hash);
  await page.waitForSelector('html[data-ready="true"]');
  return page;
}

export function expectNoConsoleErrors(page) {
  assert.deepEqual(page.consoleErrors, [], 'console errors');
}

// Returns the file's path.
export async function screenshot(page, name) {
  const directory = join(SCREENSHOTS, 'chromium');
  mkdirSync(directory, { recursive: true });
  await page.screenshot({ path: join(directory, name) });
  return join(directory, name);
}

export async function resultText(page) {
  return page.locator('#result').inputValue();
}

export async function selection(page, selector = '#input') {
  return page.locator(selector).evaluate((box) => ({
    value: box.value,
    start: box.selectionStart,
    end: box.selectionEnd,
    focused: document.activeElement === box,
  }));
}
