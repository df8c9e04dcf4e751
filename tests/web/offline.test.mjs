// The served site as an offline app in Debian's chromium: after one visit it
// opens and calculates with the server gone and the network off; a new build
// takes over its cache on the next visit; Chromium finds it installable. The
// single file, opened from disk, has no service worker and no manifest.
import assert from 'node:assert/strict';
import { cpSync, mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { pathToFileURL } from 'node:url';
import { after, before, describe, test } from 'node:test';

import { chromium } from 'playwright-core';

import { expectNoConsoleErrors, openPage, resultText } from './support/browser.mjs';
import { chromiumPath, SINGLE_FILE, SITE } from './support/paths.mjs';
import { pageTexts } from './support/engine.mjs';
import { buildSite } from './support/site_build.mjs';
import { serveDirectory } from '../../web/serve_site.mjs';

const CHROMIUM_ARGS = ['--disable-gpu', '--no-first-run', '--disable-background-networking',
                       '--disable-component-update', '--disable-sync'];
const folders = [];
const servers = [];
let browser;

before(async () => { browser = await chromium.launch({ executablePath: chromiumPath(), args: CHROMIUM_ARGS }); });
// Also after a failed test, which leaves its server and profile behind.
after(async () => {
  for (const served of servers) served.stop();
  await browser.close();
  for (const folder of folders) rmSync(folder, { recursive: true, force: true });
});

// A served folder whose files the test can swap for another build's.
async function serveCopy(site) {
  const folder = mkdtempSync(join(tmpdir(), 'calc-served-'));
  folders.push(folder);
  cpSync(site, folder, { recursive: true });
  const { server, url } = await serveDirectory(folder);
  const served = {
    url,
    replaceWith(other) {
      rmSync(folder, { recursive: true, force: true });
      cpSync(other, folder, { recursive: true });
    },
    stop() {
      server.closeAllConnections();
      server.close();
    },
  };
  servers.push(served);
  return served;
}

const cacheName = (site) => 'sorvane-calc-' + readFileSync(join(site, 'sw.js'), 'utf8').match(/^const BUILD = '(\w+)';$/m)[1];
const caption = (page) => page.locator('h1').textContent();

// Polled inside the page: Playwright's waitForFunction compiles a string
// there, which the page's policy refuses.
const WAIT_MS = 15000;

async function waitUntilControlled(page) {
  const controlled = await page.evaluate(async (waitMs) => {
    const end = performance.now() + waitMs;
    while (navigator.serviceWorker.controller?.state !== 'activated' && performance.now() < end) {
      await new Promise((resolve) => setTimeout(resolve, 20));
    }
    return navigator.serviceWorker.controller?.state === 'activated';
  }, WAIT_MS);
  assert.ok(controlled, 'no service worker controls the page');
}

async function waitForOnlyCache(page, name) {
  const names = await page.evaluate(async ([only, waitMs]) => {
    const end = performance.now() + waitMs;
    while ((await caches.keys()).join() !== only && performance.now() < end) {
      await new Promise((resolve) => setTimeout(resolve, 20));
    }
    return caches.keys();
  }, [name, WAIT_MS]);
  assert.deepEqual(names, [name]);
}

async function cacheNames(page) {
  return page.evaluate(() => caches.keys());
}

async function reloadOffline(page, context, served) {
  served.stop();
  await context.setOffline(true);
  await page.reload();
  await page.waitForSelector('html[data-ready="true"]');
}

describe('the served site offline', () => {
  test('after one visit a reload with no server and no network opens and calculates', async () => {
    const served = await serveCopy(SITE);
    const context = await browser.newContext();
    const page = await openPage(context, served.url);
    await waitUntilControlled(page);
    assert.deepEqual(await cacheNames(page), [cacheName(SITE)]);
    await reloadOffline(page, context, served);
    await page.keyboard.type('sin(30)*4');
    assert.equal(await resultText(page), '2.');
    await page.locator('#functions').click();
    assert.equal(await page.locator('#function-list option').count(), 18);
    expectNoConsoleErrors(page);
    await context.close();
  });

  test('a new build replaces the old one and its cache on the next visit', async () => {
    const texts = pageTexts();
    const newVersion = (name) => ({ [name]: texts[name].replace(/\d+\.\d+$/, '9.9') });
    const newBuild = buildSite({ texts: { ...texts, ...newVersion('CALC_CAPTION'), ...newVersion('CALC_VERSION_LINE') } });
    folders.push(newBuild.folder);
    const served = await serveCopy(SITE);
    const context = await browser.newContext();
    const page = await openPage(context, served.url);
    await waitUntilControlled(page);
    const oldCaption = await caption(page);
    served.replaceWith(newBuild.site);
    // This visit is answered from the old cache, and installs the new build.
    await page.reload();
    await waitForOnlyCache(page, cacheName(newBuild.site));
    await page.reload();
    assert.equal(await caption(page), 'Sorvane/calc 9.9');
    assert.notEqual(oldCaption, 'Sorvane/calc 9.9');
    await reloadOffline(page, context, served);
    assert.equal(await caption(page), 'Sorvane/calc 9.9');
    await page.keyboard.type('2*3');
    assert.equal(await resultText(page), '6.');
    await context.close();
  });
});

describe('installing', () => {
  test("Chromium's installability check finds no error", async () => {
    const served = await serveCopy(SITE);
    // A profile on disk: Chromium installs nothing from an incognito context.
    const profile = mkdtempSync(join(tmpdir(), 'calc-profile-'));
    folders.push(profile);
    const context = await chromium.launchPersistentContext(profile, { executablePath: chromiumPath(), args: CHROMIUM_ARGS });
    try {
      const page = await openPage(context, served.url);
      await waitUntilControlled(page);
      const session = await context.newCDPSession(page);
      const { installabilityErrors } = await session.send('Page.getInstallabilityErrors');
      assert.deepEqual(installabilityErrors, []);
    } finally {
      await context.close();
    }
  });

  test('the manifest names the product, opens standalone, and its icons are the sizes it says', () => {
    const manifest = JSON.parse(readFileSync(join(SITE, 'manifest.webmanifest'), 'utf8'));
    assert.equal(manifest.name, 'Sorvane/calc');
    assert.equal(manifest.display, 'standalone');
    assert.deepEqual(manifest.icons.map((icon) => icon.sizes), ['192x192', '512x512']);
    for (const icon of manifest.icons) {
      const png = readFileSync(join(SITE, icon.src));
      assert.equal(`${png.readUInt32BE(16)}x${png.readUInt32BE(20)}`, icon.sizes, icon.src);
    }
  });

  test('the large icons are the small one scaled up, pixel for pixel', async () => {
    const context = await browser.newContext();
    const page = await context.newPage();
    const served = await serveCopy(SITE);
    await page.goto(served.url + 'icon-32.png');
    const samples = await page.evaluate(async () => {
      async function pixels(name) {
        const image = await createImageBitmap(await (await fetch(name)).blob());
        const canvas = new OffscreenCanvas(image.width, image.height);
        const context2d = canvas.getContext('2d');
        context2d.drawImage(image, 0, 0);
        return { width: image.width, data: context2d.getImageData(0, 0, image.width, image.height).data };
      }
      const small = await pixels('icon-32.png');
      const mismatches = [];
      for (const name of ['icon-192.png', 'icon-512.png']) {
        const large = await pixels(name);
        const factor = large.width / small.width;
        for (let y = 0; y < large.width; y += 1) {
          for (let x = 0; x < large.width; x += 1) {
            const at = (y * large.width + x) * 4;
            const from = (Math.floor(y / factor) * small.width + Math.floor(x / factor)) * 4;
            if (large.data.slice(at, at + 4).join() !== small.data.slice(from, from + 4).join()) mismatches.push(`${name} ${x},${y}`);
          }
        }
      }
      return mismatches.slice(0, 5);
    });
    assert.deepEqual(samples, []);
    await context.close();
  });
});

describe('the single file', () => {
  test('opened from disk it has no manifest and no service worker, and loads nothing', async () => {
    const context = await browser.newContext();
    const requests = [];
    context.on('request', (request) => requests.push(request.url()));
    const single = pathToFileURL(SINGLE_FILE).href;
    const page = await openPage(context, single);
    assert.equal(await page.locator('link[rel="manifest"], link[rel="preload"], link[rel="modulepreload"]').count(), 0);
    assert.equal(await page.evaluate(() => navigator.serviceWorker?.controller ?? null), null);
    assert.deepEqual(requests, [single]);
    expectNoConsoleErrors(page);
    await context.close();
  });
});
