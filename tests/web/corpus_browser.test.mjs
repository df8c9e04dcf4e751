// The e2e corpus put into the page's real input box in every engine, in
// both units: the result box must show the native calc-eval's text. The
// inputs go in batches, each as one input event, so that the 878 cases
// take seconds in every driver.
import assert from 'node:assert/strict';
import { test } from 'node:test';

import { encodeCp1252 } from '../../web/page/cp1252.js';
import { corpusCases, nativeResults } from './support/corpus.mjs';
import { inEachEngine } from './support/engines.mjs';

const BATCH = 100;
const cases = corpusCases();

function bytesOf(text) {
  const out = new Uint8Array(text.length);
  return Buffer.from(out.subarray(0, encodeCp1252(text, out)));
}

// What the input and the result box hold after each text was put in.
function throughTheBox(texts) {
  const input = document.getElementById('input');
  const result = document.getElementById('result');
  return texts.map((text) => {
    input.value = text;
    input.dispatchEvent(new InputEvent('input', { inputType: 'insertFromPaste' }));
    return { box: input.value, result: result.value };
  });
}

inEachEngine('the corpus', (engine) => {
  test('through the input box gives the native texts in both units', async () => {
    const page = await engine.open();
    const summary = [];
    for (const [unit, degrees] of [['degrees', true], ['radians', false]]) {
      await page.click(`#${unit}`);
      const shown = [];
      for (let i = 0; i < cases.length; i += BATCH) {
        shown.push(...await page.evaluate(throughTheBox, cases.slice(i, i + BATCH).map((item) => item.text)));
      }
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
    console.log(`${engine.name} corpus: ${summary.join('; ')}`);
    await page.expectClean();
    await page.close();
  });
});
