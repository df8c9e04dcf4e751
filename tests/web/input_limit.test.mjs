// The input box holds what is calculated, in Debian's chromium: as many
// characters as the module takes (9999); a key past them adds nothing, and
// an address with a longer calculation opens cut to them.
import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';

import { expectNoConsoleErrors, openPage, resultText, selection, startBrowser } from './support/browser.mjs';
import { loadModule } from './support/engine.mjs';

const engine = await loadModule();
const CALCULATED = engine.exports.calc_input_size() - 1;

let browser;
let context;
before(async () => {
  browser = await startBrowser();
  context = await browser.newContext({ permissions: ['clipboard-read', 'clipboard-write'] });
});
after(() => browser.close());

describe('the input limit', () => {
  test('is the number of characters the module calculates', async () => {
    const page = await openPage(context, browser.siteUrl);
    assert.equal(CALCULATED, 9999);
    assert.equal(await page.locator('#input').evaluate((box) => box.maxLength), CALCULATED);
    await page.close();
  });

  test('a key past it adds nothing', async () => {
    const page = await openPage(context, browser.siteUrl);
    const full = ' '.repeat(CALCULATED - 1) + '1';
    await page.evaluate((text) => navigator.clipboard.writeText(text), full);
    await page.locator('#input').focus();
    await page.keyboard.press('Control+V');
    await page.keyboard.type('2');
    assert.equal((await selection(page)).value, full);
    assert.equal(await resultText(page), '1.');
    expectNoConsoleErrors(page);
    await page.close();
  });

  test('an address with a longer calculation opens cut to it', async () => {
    const text = ' '.repeat(CALCULATED - 1) + '45';
    const page = await openPage(context, browser.siteUrl, `#input=${encodeURIComponent(text)}&unit=degrees`);
    assert.equal((await selection(page)).value, text.slice(0, CALCULATED));
    assert.equal(await resultText(page), '4.');
    await page.close();
  });
});
