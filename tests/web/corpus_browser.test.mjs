// The e2e corpus typed into the page's real input box in chromium, in both
// units: the result box must show the native calc-eval's text.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';

import { encodeCp1252 } from '../../web/page/cp1252.js';
import { expectNoConsoleErrors, openPage, startBrowser } from './support/browser.mjs';
import { corpusCases, nativeResults } from './support/corpus.mjs';

let browser;
before(async () => { browser = await startBrowser(); });
after(() => browser.close());

function bytesOf(text) {
  const out = new Uint8Array(text.length);
  return Buffer.from(out.subarray(0, encodeCp1252(text, out)));
}

// Puts each text into the box as one input event and reads both boxes back.
async function throughTheBox(page, texts) {
  const shown = [];
  for (const text of texts) {
    await page.locator('#input').fill(text);
    shown.push(await page.evaluate(() => ({
      box: document.getElementById('input').value,
      result: document.getElementById('result').value,
    })));
  }
  return shown;
}

test('the corpus through the input box gives the native texts in both units', async () => {
  const cases = corpusCases();
  const context = await browser.newContext();
  const page = await openPage(context, browser.siteUrl);
  const summary = [];
  for (const [unit, degrees] of [['degrees', true], ['radians', false]]) {
    await page.locator(`#${unit}`).click();
    const shown = await throughTheBox(page, cases.map((item) => item.text));
    // A text box keeps line breaks only as LF, as the platform's text boxes
    // do; those inputs are compared with calc-eval on what the box holds.
    const changed = shown.map((item, i) => item.box !== cases[i].text);
    const held = nativeResults(shown.map((item) => bytesOf(item.box)), degrees);
    const differences = [];
    shown.forEach((item, i) => {
      const expected = changed[i] ? held[i] : cases[i][unit];
      if (item.result !== expected) differences.push({ input: cases[i].text.slice(0, 60), shown: item.result, expected });
    });
    summary.push(`${unit}: ${cases.length} inputs, ${changed.filter(Boolean).length} held with LF line breaks, ${differences.length} differences`);
    assert.deepEqual(differences, [], unit);
  }
  console.log(`browser corpus: ${summary.join('; ')}`);
  expectNoConsoleErrors(page);
  await context.close();
});
