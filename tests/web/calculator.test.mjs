// The calculator in Debian's chromium: live recalculation key by key with
// the native texts, paste, units, Enter, the address, Copy, the keyboard.
import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';

import {
  expectNoConsoleErrors, openPage, resultText, screenshot, selection, startBrowser,
} from './support/browser.mjs';
import { nativeResults } from './support/corpus.mjs';
import { DEEP_SHAPES, largestAdmitted } from './support/deep_inputs.mjs';
import { loadModule } from './support/engine.mjs';
import { encodeCp1252 } from '../../web/page/cp1252.js';

let browser;
let context;

before(async () => {
  browser = await startBrowser();
  context = await browser.newContext({ permissions: ['clipboard-read', 'clipboard-write'] });
});
after(() => browser.close());

function bytesOf(text) {
  const out = new Uint8Array(text.length * 2);
  return Buffer.from(out.subarray(0, encodeCp1252(text, out)));
}

function native(texts, degrees) {
  return nativeResults(texts.map(bytesOf), degrees);
}

describe('the calculator window', () => {
  test('starts with Degrees checked, the input focused and the result empty', async () => {
    const page = await openPage(context, browser.siteUrl);
    assert.equal(await page.locator('#degrees').isChecked(), true);
    assert.equal(await page.locator('#radians').isChecked(), false);
    assert.equal((await selection(page)).focused, true);
    assert.equal(await resultText(page), '');
    expectNoConsoleErrors(page);
    await page.close();
  });

  test('recalculates after every key with the native texts, in both units', async () => {
    const typed = ['sin(30)+2*pi/3', 'atan2(1,1)*4-1e3/7', 'power(2,10)%', 'ln(e)/0'];
    const page = await openPage(context, browser.siteUrl);
    for (const [unit, degrees] of [['#degrees', true], ['#radians', false]]) {
      await page.locator(unit).click();
      for (const text of typed) {
        await page.locator('#input').fill('');
        const prefixes = [...text].map((_, i) => text.slice(0, i + 1));
        const expected = native(prefixes, degrees);
        const shown = [];
        for (const key of text) {
          await page.keyboard.type(key);
          shown.push(await resultText(page));
        }
        assert.deepEqual(shown, expected, `${text} in ${unit}`);
      }
    }
    expectNoConsoleErrors(page);
    await page.close();
  });

  test('a unit change recalculates, also on the unit already checked', async () => {
    const page = await openPage(context, browser.siteUrl);
    await page.locator('#input').fill('sin(1)');
    const [degrees, radians] = [native(['sin(1)'], true)[0], native(['sin(1)'], false)[0]];
    await page.locator('#radians').click();
    assert.equal(await resultText(page), radians);
    assert.equal(await page.locator('#degrees').isChecked(), false);
    await page.locator('#degrees').click();
    assert.equal(await resultText(page), degrees);
    await page.evaluate(() => { document.getElementById('result').value = 'stale'; });
    await page.locator('#degrees').click();
    assert.equal(await resultText(page), degrees);
    expectNoConsoleErrors(page);
    await page.close();
  });

  test('Enter does nothing; deleting everything shows 0', async () => {
    const page = await openPage(context, browser.siteUrl);
    await page.keyboard.type('1+2');
    await page.keyboard.press('Enter');
    assert.equal((await selection(page)).value, '1+2');
    assert.equal(await resultText(page), '3.');
    await page.keyboard.press('Control+A');
    await page.keyboard.press('Backspace');
    assert.equal(await resultText(page), '0');
    expectNoConsoleErrors(page);
    await page.close();
  });

  test('a paste of 10000 characters is cut to its first 9999, which are calculated like calc-eval', async () => {
    const page = await openPage(context, browser.siteUrl);
    const pasted = ' '.repeat(9997) + '78x';
    await page.evaluate((text) => navigator.clipboard.writeText(text), pasted);
    await page.locator('#input').focus();
    await page.keyboard.press('Control+V');
    assert.equal((await selection(page)).value, pasted.slice(0, 9999));
    assert.equal(await resultText(page), native([pasted], true)[0]);
    assert.equal(await resultText(page), '78.');
    expectNoConsoleErrors(page);
    await page.close();
  });

  test('cut and undo recalculate', async () => {
    const page = await openPage(context, browser.siteUrl);
    await page.keyboard.type('12+3');
    await page.keyboard.press('Shift+Home');
    await page.keyboard.press('Control+X');
    assert.equal(await resultText(page), '0');
    await page.keyboard.press('Control+Z');
    assert.equal(await resultText(page), '15.');
    expectNoConsoleErrors(page);
    await page.close();
  });

  test('the deepest inputs the arena admits and one past them', async () => {
    const engine = await loadModule();
    const page = await openPage(context, browser.siteUrl);
    for (const build of Object.values(DEEP_SHAPES)) {
      const depth = largestAdmitted(engine, build);
      await page.locator('#input').fill(build(depth));
      assert.equal(await resultText(page), native([build(depth)], true)[0]);
      assert.notEqual(await resultText(page), 'expression too complex');
      await page.locator('#input').fill(build(depth + 1));
      assert.equal(await resultText(page), 'expression too complex');
    }
    expectNoConsoleErrors(page);
    await page.close();
  });
});

describe('the address', () => {
  test('holds the calculation without adding history entries and reopens it', async () => {
    const page = await openPage(context, browser.siteUrl);
    const length = await page.evaluate(() => history.length);
    await page.keyboard.type('sin(1)+ 1');
    await page.locator('#radians').click();
    assert.equal(await page.evaluate(() => history.length), length);
    const address = page.url();
    assert.match(address, /#input=sin%281%29%2B%201&unit=radians$/);
    const reopened = await openPage(context, address);
    assert.equal((await selection(reopened)).value, 'sin(1)+ 1');
    assert.equal(await reopened.locator('#radians').isChecked(), true);
    assert.equal(await resultText(reopened), native(['sin(1)+ 1'], false)[0]);
    expectNoConsoleErrors(page);
    expectNoConsoleErrors(reopened);
    await page.close();
    await reopened.close();
  });

  test('a changed address is calculated', async () => {
    const page = await openPage(context, browser.siteUrl, '#input=2*3');
    assert.equal(await resultText(page), '6.');
    await page.evaluate(() => { location.hash = '#input=1%2F0&unit=degrees'; });
    await page.waitForFunction(() => document.getElementById('result').value === '1.#INF');
    expectNoConsoleErrors(page);
    await page.close();
  });
});

describe('copying the result', () => {
  test('Copy and Ctrl+C in the result box copy the result text', async () => {
    const page = await openPage(context, browser.siteUrl);
    await page.keyboard.type('1/3');
    await page.evaluate(() => navigator.clipboard.writeText('nothing yet'));
    await page.locator('#copy').click();
    assert.equal(await page.evaluate(() => navigator.clipboard.readText()), '0.3333333333333');
    await page.locator('#input').fill('2/3');
    await page.evaluate(() => navigator.clipboard.writeText('nothing yet'));
    await page.locator('#result').focus();
    await page.keyboard.press('Control+C');
    assert.equal(await page.evaluate(() => navigator.clipboard.readText()), '0.6666666666667');
    expectNoConsoleErrors(page);
    await page.close();
  });
});

describe('the keyboard alone', () => {
  test('Tab reaches every control in the window order', async () => {
    const page = await openPage(context, browser.siteUrl);
    const order = [];
    for (let i = 0; i < 6; i += 1) {
      await page.keyboard.press('Tab');
      order.push(await page.evaluate(() => document.activeElement.id));
    }
    assert.deepEqual(order, ['result', 'copy', 'degrees', 'functions', 'site-link', 'about-link']);
    expectNoConsoleErrors(page);
    await page.close();
  });

  test('the arrow keys switch the unit and recalculate', async () => {
    const page = await openPage(context, browser.siteUrl);
    await page.keyboard.type('cos(180)');
    await page.locator('#degrees').focus();
    await page.keyboard.press('ArrowRight');
    assert.equal(await page.locator('#radians').isChecked(), true);
    assert.equal(await resultText(page), native(['cos(180)'], false)[0]);
    expectNoConsoleErrors(page);
    await page.close();
  });
});

describe('screenshots', () => {
  test('of the page in light and dark schemes, and on a phone', async () => {
    const cases = [
      ['web-calculator.png', { viewport: { width: 720, height: 420 }, colorScheme: 'light' }],
      ['web-dark.png', { viewport: { width: 720, height: 420 }, colorScheme: 'dark' }],
      ['web-phone.png', { viewport: { width: 390, height: 600 }, colorScheme: 'light', isMobile: true, hasTouch: true }],
    ];
    for (const [name, options] of cases) {
      const shots = await browser.newContext(options);
      const page = await openPage(shots, browser.siteUrl, '#input=atan2(3%2C4)%2Bsqrt(power(2.5%2C3))&unit=degrees');
      assert.equal(await resultText(page), native(['atan2(3,4)+sqrt(power(2.5,3))'], true)[0]);
      await screenshot(page, name);
      expectNoConsoleErrors(page);
      await shots.close();
    }
  });
});
