// The built files: the site's size, the single file working from disk with
// no server and no network (in every engine), and an accessibility scan
// with axe-core (in chromium).
import assert from 'node:assert/strict';
import { cpSync, mkdtempSync, readdirSync, readFileSync, rmSync, statSync, writeFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { pathToFileURL } from 'node:url';
import { after, before, describe, test } from 'node:test';

import { expectNoConsoleErrors, openPage, resultText, startBrowser } from './support/browser.mjs';
import { inEachEngine } from './support/engines.mjs';
import { ROOT, SINGLE_FILE, SITE } from './support/paths.mjs';
import { buildSite } from './support/site_build.mjs';
import { serveDirectory } from '../../web/serve_site.mjs';

const SITE_LIMIT = 90 * 1024;
const AXE = createRequire(import.meta.url).resolve('axe-core/axe.min.js');

let browser;
before(async () => { browser = await startBrowser(); });
after(() => browser.close());

describe('the built files', () => {
  test('the whole site is at most 90 KB before compression', () => {
    const files = readdirSync(SITE).map((name) => [name, statSync(join(SITE, name)).size]);
    const total = files.reduce((sum, [, size]) => sum + size, 0);
    console.log(`site: ${total} bytes in ${files.length} files; single file ${statSync(SINGLE_FILE).size} bytes`);
    assert.ok(total <= SITE_LIMIT, `${total} bytes`);
  });

  test('the single file works opened from disk, asking for nothing', async () => {
    const context = await browser.newContext();
    const requests = [];
    context.on('request', (request) => requests.push(request.url()));
    const page = await openPage(context, browser.singleFileUrl);
    await page.keyboard.type('sin(30)*4');
    assert.equal(await resultText(page), '2.');
    await page.locator('#functions').click();
    assert.equal(await page.locator('#function-list option').count(), 18);
    await page.keyboard.press('Escape');
    const outside = requests.filter((url) => !url.startsWith('file:') && !url.startsWith('data:'));
    assert.deepEqual(outside, []);
    expectNoConsoleErrors(page);
    await context.close();
  });

  // The modules are bundled, not joined into one scope: an import over
  // several lines, a re-export and a top-level name that two modules
  // declare (main.js has a byId too) make a working page, served and
  // from disk.
  test('modules that import over several lines, re-export and share a name make a working page', async (t) => {
    const pageFolder = mkdtempSync(join(tmpdir(), 'calc-page-'));
    t.after(() => rmSync(pageFolder, { recursive: true, force: true }));
    cpSync(join(ROOT, 'web/page'), pageFolder, { recursive: true });
    const main = readFileSync(join(pageFolder, 'main.js'), 'utf8');
    const edited = main.replace("import { AboutBox } from './about.js';\n", "import {\n  AboutBox,\n} from './about.js';\n")
      .replace("from './result_box.js';", "from './boxes.js';");
    assert.equal(edited.split('\n').length, main.split('\n').length + 2);
    assert.doesNotMatch(edited, /result_box/);
    writeFileSync(join(pageFolder, 'main.js'), edited);
    writeFileSync(join(pageFolder, 'boxes.js'), [
      "export { ResultBox } from './result_box.js';",
      'const byId = (id) => `boxes-${id}`;',
      "document.documentElement.dataset.boxes = byId('loaded');",
      '',
    ].join('\n'));
    const built = buildSite({ page: pageFolder });
    const served = await serveDirectory(built.site);
    t.after(() => {
      served.server.close();
      rmSync(built.folder, { recursive: true, force: true });
    });
    const context = await browser.newContext();
    for (const url of [served.url, pathToFileURL(built.single).href]) {
      const page = await openPage(context, url);
      await page.keyboard.type('sin(30)*4');
      assert.equal(await resultText(page), '2.', url);
      assert.equal(await page.evaluate(() => document.documentElement.dataset.boxes), 'boxes-loaded', url);
      expectNoConsoleErrors(page);
    }
    await context.close();
  });
});

// axe-core goes in as the driver's own script: a script element would be
// the page's and fall under its Content-Security-Policy.
inEachEngine('the single file', (engine) => {
  test('calculates and opens the picker opened from disk', async () => {
    const page = await engine.open({ url: engine.singleFileUrl });
    await page.type('sin(30)*4');
    assert.equal(await page.result(), '2.');
    await page.click('#functions');
    assert.equal(await page.evaluate(() => document.getElementById('function-list').options.length), 18);
    await page.press('Escape');
    assert.equal(await page.evaluate(() => document.getElementById('picker').open), false);
    await page.expectClean();
    await page.close();
  });
});

async function violations(page) {
  await page.evaluate(readFileSync(AXE, 'utf8'));
  const results = await page.evaluate(() => window.axe.run(document));
  return results.violations.map((violation) => ({
    id: violation.id,
    nodes: violation.nodes.map((node) => node.target.join(' ')),
  }));
}

describe('accessibility', () => {
  const states = {
    'the window': async () => {},
    'the picker': (page) => page.locator('#functions').click(),
    'the About box': (page) => page.locator('#about-link').click(),
  };
  for (const colorScheme of ['light', 'dark']) {
    test(`axe-core finds no violations, ${colorScheme} scheme`, async () => {
      // axe-core is injected as an inline script, which the page's policy refuses.
      const context = await browser.newContext({ colorScheme, bypassCSP: true });
      for (const [name, open] of Object.entries(states)) {
        const page = await openPage(context, browser.siteUrl, '#input=1%2F3&unit=degrees');
        await open(page);
        assert.deepEqual(await violations(page), [], name);
        expectNoConsoleErrors(page);
        await page.close();
      }
      await context.close();
    });
  }

  test('the scan does report a control without a name', async () => {
    const context = await browser.newContext({ bypassCSP: true });
    const page = await openPage(context, browser.siteUrl);
    await page.locator('label[for="input"]').evaluate((label) => label.removeAttribute('for'));
    assert.ok((await violations(page)).some((violation) => violation.id === 'label'));
    await context.close();
  });

  test('the result is announced in a live region and every control has a name', async () => {
    const context = await browser.newContext();
    const page = await openPage(context, browser.siteUrl);
    await page.keyboard.type('2+2');
    // Spoken once typing pauses (live_region.test.mjs times it).
    await page.locator('[aria-live="polite"]').filter({ hasText: /^4\.$/ }).waitFor({ state: 'attached' });
    const named = [
      ['input', 'textbox', 'Type any math expression here:'],
      ['result', 'textbox', 'See result here:'],
      ['copy', 'button', 'Copy'],
      ['degrees', 'radio', 'Degrees'],
      ['radians', 'radio', 'Radians'],
      ['functions', 'button', 'Available Functions'],
      ['site-link', 'link', 'Sorvane'],
      ['about-link', 'button', 'About'],
      ['function-list', 'listbox', 'Available functions', '#functions'],
      ['select', 'button', 'Select', '#functions'],
      ['close', 'button', 'Close', '#functions'],
      ['about', 'dialog', 'About', '#about-link'],
      ['about-ok', 'button', 'ok', '#about-link'],
    ];
    for (const [id, role, name, opener] of named) {
      if (opener) await page.locator(opener).click();
      assert.equal(await page.getByRole(role, { name, exact: true }).getAttribute('id'), id, `${role} "${name}"`);
      if (opener) await page.keyboard.press('Escape');
    }
    expectNoConsoleErrors(page);
    await context.close();
  });
});
