// The live region in Debian's chromium: it speaks the result once typing
// pauses (half a second), not at every key, and what it speaks is the
// result shown at that moment.
import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';

import { expectNoConsoleErrors, openPage, resultText, startBrowser } from './support/browser.mjs';

const PAUSE_MS = 500;
// Faster than anyone pauses, slow enough for every key to be its own edit.
const KEY_DELAY_MS = 40;

let browser;
let context;

before(async () => {
  browser = await startBrowser();
  context = await browser.newContext();
  // Each text the region gets, with the result box and the time of the last
  // edit at that moment.
  await context.addInitScript(() => {
    window.announcements = [];
    let lastEdit = 0;
    document.addEventListener('input', () => { lastEdit = performance.now(); }, true);
    document.addEventListener('DOMContentLoaded', () => {
      const region = document.querySelector('[aria-live]');
      new MutationObserver(() => {
        window.announcements.push({
          text: region.textContent,
          shown: document.getElementById('result').value,
          afterEdit: performance.now() - lastEdit,
        });
      }).observe(region, { childList: true, characterData: true, subtree: true });
    });
  });
});
after(() => browser.close());

const announcements = (page) => page.evaluate(() => window.announcements);

describe('the live region', () => {
  test('speaks once after the last key of sin(30)+2*3, the result shown', async () => {
    const page = await openPage(context, browser.siteUrl);
    await page.keyboard.type('sin(30)+2*3', { delay: KEY_DELAY_MS });
    await page.waitForTimeout(PAUSE_MS * 2);
    const spoken = await announcements(page);
    assert.deepEqual(spoken.map(({ text, shown }) => [text, shown]), [['6.5', '6.5']]);
    assert.ok(spoken[0].afterEdit >= PAUSE_MS - 5, `${spoken[0].afterEdit} ms after the last edit`);
    assert.equal(await resultText(page), '6.5');
    expectNoConsoleErrors(page);
    await page.close();
  });

  test('speaks at each pause: an error, then the result that follows it', async () => {
    const page = await openPage(context, browser.siteUrl);
    await page.keyboard.type('2+', { delay: KEY_DELAY_MS });
    await page.waitForTimeout(PAUSE_MS * 2);
    await page.keyboard.type('3', { delay: KEY_DELAY_MS });
    await page.waitForTimeout(PAUSE_MS * 2);
    const spoken = await announcements(page);
    assert.equal(spoken.length, 2);
    assert.notEqual(spoken[0].text, '5.');
    assert.deepEqual(spoken.map(({ text, shown }) => text === shown), [true, true]);
    assert.equal(spoken[1].text, '5.');
    await page.close();
  });

  test('speaks the calculation opened from the address', async () => {
    const page = await openPage(context, browser.siteUrl, '#input=1%2F4&unit=degrees');
    await page.waitForTimeout(PAUSE_MS * 2);
    assert.deepEqual((await announcements(page)).map(({ text }) => text), ['0.25']);
    await page.close();
  });
});
