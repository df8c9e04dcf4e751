// The calculator in every engine: live recalculation key by key with the
// native texts, units, Enter, cut and undo, paste and Copy, the deepest
// inputs, the address, the keyboard. Then, in chromium, the screenshots in
// both colour schemes and on a phone, and forced colours.
import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';

import { expectNoConsoleErrors, openPage, resultText, screenshot, startBrowser } from './support/browser.mjs';
import { nativeResults } from './support/corpus.mjs';
import { DEEP_SHAPES, largestAdmitted } from './support/deep_inputs.mjs';
import { inEachEngine } from './support/engines.mjs';
import { loadModule } from './support/engine.mjs';
import { readPng } from './support/png.mjs';
import { encodeCp1252 } from '../../web/page/cp1252.js';

function bytesOf(text) {
  const out = new Uint8Array(text.length * 2);
  return Buffer.from(out.subarray(0, encodeCp1252(text, out)));
}

function native(texts, degrees) {
  return nativeResults(texts.map(bytesOf), degrees);
}

// The clipboard as a user fills and reads it, with Ctrl+C and Ctrl+V in a
// box of its own: no driver needs a clipboard permission for that. WebKit
// pastes asynchronously (through the X clipboard): the paste is waited for.
async function copyByKeys(page, text) {
  await page.evaluate((value) => {
    const scratch = document.createElement('textarea');
    scratch.id = 'scratch';
    scratch.value = value;
    document.body.append(scratch);
    scratch.focus();
    scratch.select();
  }, text);
  await page.press('Control+C');
  await page.evaluate(() => document.getElementById('scratch').remove());
}

// What Ctrl+V pastes; the Copy button writes the clipboard asynchronously,
// so a paste that gives anything but `expected` is tried again for a while.
async function pasteByKeys(page, expected) {
  const end = Date.now() + 3000;
  for (;;) {
    const pasted = await pasteOnce(page);
    if (pasted === expected || Date.now() > end) return pasted;
    await new Promise((resolve) => setTimeout(resolve, 50));
  }
}

async function pasteOnce(page) {
  await page.evaluate(() => {
    const scratch = document.createElement('textarea');
    scratch.id = 'scratch';
    document.body.append(scratch);
    scratch.focus();
  });
  await page.press('Control+V');
  await page.waitFor(() => document.getElementById('scratch').value !== '', undefined, 'the paste');
  return page.evaluate(() => {
    const scratch = document.getElementById('scratch');
    scratch.remove();
    return scratch.value;
  });
}

// WebKitWebDriver's Ctrl+Z does not reach WebKit's undo (the box stays as
// it was): there the editor is asked to undo instead, which is what the key
// does in the browser itself.
async function undo(page) {
  if (page.engine === 'webkit') await page.evaluate(() => document.execCommand('undo'));
  else await page.press('Control+Z');
}

// Pastes `text` by Ctrl+V at the input's caret.
async function pasteIntoInput(page, text) {
  await copyByKeys(page, text);
  const before = await page.evaluate(() => {
    const input = document.getElementById('input');
    input.focus();
    return input.value;
  });
  await page.press('Control+V');
  await page.waitFor((value) => document.getElementById('input').value !== value, before, 'the paste');
}

inEachEngine('the calculator window', (engine) => {
  test('starts with Degrees checked, the input focused and the result empty', async () => {
    const page = await engine.open();
    assert.deepEqual(await page.evaluate(() => [
      document.getElementById('degrees').checked, document.getElementById('radians').checked,
    ]), [true, false]);
    assert.equal((await page.selection()).focused, true);
    assert.equal(await page.result(), '');
    await page.expectClean();
    await page.close();
  });

  test('recalculates after every key with the native texts, in both units', async () => {
    const typed = ['sin(30)+2*pi/3', 'atan2(1,1)*4-1e3/7', 'power(2,10)%', 'ln(e)/0'];
    const page = await engine.open();
    for (const [unit, degrees] of [['#degrees', true], ['#radians', false]]) {
      await page.click(unit);
      for (const text of typed) {
        await page.fill('');
        const prefixes = [...text].map((_, i) => text.slice(0, i + 1));
        const expected = native(prefixes, degrees);
        const shown = [];
        for (const key of text) {
          await page.type(key);
          shown.push(await page.result());
        }
        assert.deepEqual(shown, expected, `${text} in ${unit}`);
      }
    }
    await page.expectClean();
    await page.close();
  });

  test('a unit change recalculates, also on the unit already checked', async () => {
    const page = await engine.open();
    await page.fill('sin(1)');
    const [degrees, radians] = [native(['sin(1)'], true)[0], native(['sin(1)'], false)[0]];
    await page.click('#radians');
    assert.equal(await page.result(), radians);
    assert.equal(await page.evaluate(() => document.getElementById('degrees').checked), false);
    await page.click('#degrees');
    assert.equal(await page.result(), degrees);
    await page.evaluate(() => { document.getElementById('result').value = 'stale'; });
    await page.click('#degrees');
    assert.equal(await page.result(), degrees);
    await page.expectClean();
    await page.close();
  });

  test('Enter does nothing; deleting everything shows 0', async () => {
    const page = await engine.open();
    await page.type('1+2');
    await page.press('Enter');
    assert.equal((await page.selection()).value, '1+2');
    assert.equal(await page.result(), '3.');
    await page.press('Control+A');
    await page.press('Backspace');
    assert.equal(await page.result(), '0');
    await page.expectClean();
    await page.close();
  });

  test('cut and undo recalculate', async () => {
    const page = await engine.open();
    await page.type('12+3');
    await page.press('Shift+Home');
    await page.press('Control+X');
    assert.equal(await page.result(), '0');
    await undo(page);
    assert.equal((await page.selection()).value, '12+3');
    assert.equal(await page.result(), '15.');
    await page.expectClean();
    await page.close();
  });

  test('a paste of 10000 characters is cut to its first 9999, which are calculated like calc-eval', async () => {
    const page = await engine.open();
    const pasted = ' '.repeat(9997) + '78x';
    await pasteIntoInput(page, pasted);
    assert.equal((await page.selection()).value, pasted.slice(0, 9999));
    assert.equal(await page.result(), native([pasted], true)[0]);
    assert.equal(await page.result(), '78.');
    await page.expectClean();
    await page.close();
  });

  test('Copy and Ctrl+C in the result box copy the result text', async () => {
    const page = await engine.open();
    await page.type('1/3');
    await copyByKeys(page, 'nothing yet');
    await page.click('#copy');
    assert.equal(await pasteByKeys(page, '0.3333333333333'), '0.3333333333333');
    await page.fill('2/3');
    await copyByKeys(page, 'nothing yet');
    await page.evaluate(() => document.getElementById('result').focus());
    await page.press('Control+C');
    assert.equal(await pasteByKeys(page, '0.6666666666667'), '0.6666666666667');
    await page.expectClean();
    await page.close();
  });

  // The engine stops at a NUL and reads line breaks and tabs as blanks: the
  // box shows what it reads, and the result is calc-eval's for that text.
  test('the box shows what is calculated: NUL, line breaks, tabs, "+" in the address', async () => {
    const cases = [
      ['#input=1%00%2B1000', '1+1000'],
      ['#input=1%0A%2B2%0D%0A%2B3', '1 +2 +3'],
      ['#input=2%09*%093&unit=radians', '2 * 3'],
      ['#input=1+2', '1+2'],
      ['#input=sin(1)%2B%201', 'sin(1)+ 1'],
    ];
    for (const [hash, shown] of cases) {
      const page = await engine.open({ hash });
      assert.equal((await page.selection()).value, shown, hash);
      assert.equal(await page.result(), native([shown], !hash.endsWith('radians'))[0], hash);
      await page.expectClean();
      await page.close();
    }
  });

  test('a paste with a NUL, line breaks and tabs is shown as calculated, the caret after it, undone as one edit', async () => {
    const page = await engine.open();
    await page.type('()');
    await page.press('ArrowLeft');
    await pasteIntoInput(page, '1\n+\t2');
    assert.deepEqual(await page.selection(), { value: '(1 + 2)', start: 6, end: 6, focused: true });
    assert.equal(await page.result(), '3.');
    await undo(page);
    assert.equal((await page.selection()).value, '()');
    assert.equal(await page.result(), native(['()'], true)[0]);
    // A NUL does not survive every clipboard: this one arrives as a paste event does.
    await page.fill('7\0+1');
    assert.equal((await page.selection()).value, '7+1');
    assert.equal(await page.result(), '8.');
    await page.expectClean();
    await page.close();
  });

  test('Copy before any edit, and Ctrl+C in the empty result box, leave the clipboard alone', async () => {
    const page = await engine.open();
    await copyByKeys(page, 'kept');
    await page.click('#copy');
    await page.evaluate(() => document.getElementById('result').focus());
    await page.press('Control+C');
    assert.equal(await pasteOnce(page), 'kept');
    assert.equal(await page.evaluate(() => document.getElementById('copy').textContent), 'Copy');
    await page.expectClean();
    await page.close();
  });

  test('Copy shows and announces "Copied" for a moment', async () => {
    const page = await engine.open();
    await page.type('2+2');
    await page.click('#copy');
    const copied = () => [document.getElementById('copy').textContent, document.getElementById('result-announcement').textContent];
    await page.waitFor(() => document.getElementById('copy').textContent === 'Copied', undefined, '"Copied"');
    assert.deepEqual(await page.evaluate(copied), ['Copied', 'Copied']);
    assert.equal(await pasteByKeys(page, '4.'), '4.');
    await page.waitFor(() => document.getElementById('copy').textContent === 'Copy', undefined, 'Copy again');
    await page.expectClean();
    await page.close();
  });

  test('the deepest inputs the arena admits and one past them', async () => {
    const module = await loadModule();
    const page = await engine.open();
    for (const build of Object.values(DEEP_SHAPES)) {
      const depth = largestAdmitted(module, build);
      await page.fill(build(depth));
      assert.equal(await page.result(), native([build(depth)], true)[0]);
      assert.notEqual(await page.result(), 'expression too complex');
      await page.fill(build(depth + 1));
      assert.equal(await page.result(), 'expression too complex');
    }
    await page.expectClean();
    await page.close();
  });

  test('the address holds the calculation without adding history entries and reopens it', async () => {
    const page = await engine.open();
    const length = await page.evaluate(() => history.length);
    await page.type('sin(1)+ 1');
    await page.click('#radians');
    await page.waitFor(() => location.hash.endsWith('unit=radians'));
    assert.equal(await page.evaluate(() => history.length), length);
    const address = await page.evaluate(() => location.href);
    assert.match(address, /#input=sin%281%29%2B%201&unit=radians$/);
    await page.close();
    const reopened = await engine.open({ url: address });
    assert.equal((await reopened.selection()).value, 'sin(1)+ 1');
    assert.equal(await reopened.evaluate(() => document.getElementById('radians').checked), true);
    assert.equal(await reopened.result(), native(['sin(1)+ 1'], false)[0]);
    await reopened.expectClean();
    await reopened.close();
  });

  test('a changed address is calculated', async () => {
    const page = await engine.open({ hash: '#input=2*3' });
    assert.equal(await page.result(), '6.');
    await page.evaluate(() => { location.hash = '#input=1%2F0&unit=degrees'; });
    await page.waitFor(() => document.getElementById('result').value === '1.#INF');
    await page.expectClean();
    await page.close();
  });

  test('Tab reaches every control in the window order', async () => {
    const page = await engine.open();
    const order = [];
    for (let i = 0; i < 6; i += 1) {
      await page.press('Tab');
      order.push(await page.focusedId());
    }
    assert.deepEqual(order, ['result', 'copy', 'degrees', 'functions', 'site-link', 'about-link']);
    await page.expectClean();
    await page.close();
  });

  test('the arrow keys switch the unit and recalculate', async () => {
    const page = await engine.open();
    await page.type('cos(180)');
    await page.evaluate(() => document.getElementById('degrees').focus());
    await page.press('ArrowRight');
    assert.equal(await page.evaluate(() => document.getElementById('radians').checked), true);
    assert.equal(await page.result(), native(['cos(180)'], false)[0]);
    await page.expectClean();
    await page.close();
  });
});

describe('the colour schemes, in chromium', () => {
  let browser;

  before(async () => { browser = await startBrowser(); });
  after(() => browser.close());

  test('screenshots of the page in light and dark schemes, and on a phone', async () => {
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

  // A link is drawn in the system's LinkText, a button in ButtonText: the
  // colour of the most pixels after the background's, in each one's box.
  test('in forced colours the About button is drawn as a link, like the site link', async () => {
    const context = await browser.newContext({ forcedColors: 'active' });
    const page = await openPage(context, browser.siteUrl);
    const png = readPng(await screenshot(page, 'forced-colours.png'));
    const ink = async (selector) => {
      const { x, y, width, height } = await page.locator(selector).boundingBox();
      const counts = new Map();
      for (let row = Math.ceil(y); row < y + height - 1; row += 1) {
        for (let column = Math.ceil(x); column < x + width - 1; column += 1) {
          const colour = png.pixel(column, row).join(',');
          counts.set(colour, (counts.get(colour) ?? 0) + 1);
        }
      }
      return [...counts].sort((a, b) => b[1] - a[1])[1][0];
    };
    const [about, site, functions] = [await ink('#about-link'), await ink('#site-link'), await ink('#functions')];
    assert.equal(about, site);
    assert.notEqual(about, functions);
    expectNoConsoleErrors(page);
    await context.close();
  });
});
