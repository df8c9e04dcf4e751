// The function picker and the About box in every engine; the links (new
// tabs, answered without network) in chromium.
import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';

import { expectNoConsoleErrors, openPage, startBrowser } from './support/browser.mjs';
import { nativeResults } from './support/corpus.mjs';
import { loadModule, pageTexts } from './support/engine.mjs';
import { inEachEngine } from './support/engines.mjs';

const engine = await loadModule();
const texts = pageTexts();
// What a link shows of its text.
const shownParts = ({ label, name }) => ({ label, name });
const ENTRIES = engine.functionEntries();

function pickerState() {
  return {
    open: document.getElementById('picker').open,
    options: [...document.getElementById('function-list').options].map((option) => option.text),
    rows: document.getElementById('function-list').size,
    selected: document.getElementById('function-list').selectedIndex,
    focus: document.activeElement.id,
  };
}

function aboutState() {
  return { open: document.getElementById('about').open, focus: document.activeElement.id };
}

// A dialog gives the focus to its control a moment after it opened
// (web/page/modal.js).
const focusOn = (page, id) => page.waitFor((focused) => document.activeElement.id === focused, id, `the focus on #${id}`);

// The option of the list whose text is `entry`, as a selector.
function optionSelector(entry) {
  return `#function-list option:nth-child(${ENTRIES.indexOf(entry) + 1})`;
}

inEachEngine('the dialogs', (browser) => {
  describe('the function picker', () => {
    // A page with `text` in the input and [start, end) selected.
    async function pageWithInput(text, start, end) {
      const page = await browser.open();
      await page.fill(text, start, end);
      return page;
    }

    async function selectedText(page) {
      const { value, start, end } = await page.selection();
      return value.slice(start, end);
    }

    test('opens with the entries of the window, all in view, abs(x) selected', async () => {
      const page = await pageWithInput('');
      await page.click('#functions');
      await focusOn(page, 'function-list');
      assert.deepEqual(await page.evaluate(pickerState),
                       { open: true, options: ENTRIES, rows: ENTRIES.length, selected: 0, focus: 'function-list' });
      await page.screenshot('web-picker.png');
      await page.expectClean();
      await page.close();
    });

    test('by keyboard: Enter on the button, arrows, Enter inserts and selects the argument', async () => {
      const page = await pageWithInput('1+');
      await page.evaluate(() => document.getElementById('functions').focus());
      await page.press('Enter');
      await page.press('ArrowDown');
      await page.press('Enter');
      assert.equal((await page.evaluate(pickerState)).open, false);
      assert.deepEqual(await page.selection(), { value: '1+acos(0)', start: 7, end: 8, focused: true });
      assert.equal(await page.result(), '91.');
      await page.type('1');
      assert.equal((await page.selection()).value, '1+acos(1)');
      assert.equal(await page.result(), '1.');
      await page.expectClean();
      await page.close();
    });

    test('by mouse: the template replaces the selection; Select; typing fills the arguments', async () => {
      const page = await pageWithInput('2*3-1', 2, 3);
      await page.click('#functions');
      await page.click(optionSelector('power(x,power)'));
      await page.click('#select');
      assert.deepEqual(await page.selection(), { value: '2*power(0,0)-1', start: 8, end: 11, focused: true });
      assert.equal(await selectedText(page), '0,0');
      await page.type('2,10');
      assert.equal((await page.selection()).value, '2*power(2,10)-1');
      assert.equal(await page.result(), '2047.');
      await page.expectClean();
      await page.close();
    });

    // WebKitWebDriver's Ctrl+Z does not reach WebKit's undo: there the test
    // asks the editor to undo, as the key does in the browser itself.
    test('an insertion is one edit that undo takes back', async () => {
      const page = await pageWithInput('2*3-1', 2, 3);
      await page.click('#functions');
      await page.click(optionSelector('sqrt(x)'));
      await page.click('#select');
      assert.equal(await page.result(), '-1.');
      if (browser.name === 'webkit') await page.evaluate(() => document.execCommand('undo'));
      else await page.press('Control+Z');
      assert.equal((await page.selection()).value, '2*3-1');
      assert.equal(await page.result(), '5.');
      await page.expectClean();
      await page.close();
    });

    // WebKitWebDriver's double-click on a list entry lands on another entry
    // (WebKit's list box gives its rows no box to aim at; exp(x) becomes
    // log(x,base)): there the entry is clicked, which the driver selects
    // itself, and gets the dblclick event a double-click sends.
    test('by double-click, for functions and for constants', async () => {
      const cases = [
        ['exp(x)', '1+', { value: '1+exp(0)', start: 6, end: 7, focused: true }, '2.'],
        ['pi', '2*', { value: '2*pi', start: 4, end: 4, focused: true }, '6.28318530718'],
        ['tanh(x)', '', { value: 'tanh(0)', start: 5, end: 6, focused: true }, nativeResults([Buffer.from('tanh(0)')], true)[0]],
      ];
      for (const [entry, text, expected, result] of cases) {
        const page = await pageWithInput(text);
        await page.click('#functions');
        const option = optionSelector(entry);
        if (browser.name === 'webkit') {
          await page.click(option);
          await page.evaluate((selector) => document.querySelector(selector)
            .dispatchEvent(new MouseEvent('dblclick', { bubbles: true, detail: 2 })), option);
        } else {
          await page.doubleClick(option);
        }
        assert.deepEqual(await page.selection(), expected, entry);
        assert.equal(await page.result(), result, entry);
        await page.expectClean();
        await page.close();
      }
    });

    test('Escape, Close and a click outside insert nothing and put the caret back', async () => {
      const ways = {
        Escape: (page) => page.press('Escape'),
        Close: (page) => page.click('#close'),
        'a click outside': (page) => page.clickAt(5, 5),
      };
      for (const [way, close] of Object.entries(ways)) {
        const page = await pageWithInput('12345', 1, 3);
        await page.click('#functions');
        await page.press('ArrowDown');
        await close(page);
        assert.equal((await page.evaluate(pickerState)).open, false, way);
        assert.deepEqual(await page.selection(), { value: '12345', start: 1, end: 3, focused: true }, way);
        await page.expectClean();
        await page.close();
      }
    });
  });

  describe('the About box', () => {
    test('shows the texts the page was built with', async () => {
      const page = await browser.open();
      await page.click('#about-link');
      await focusOn(page, 'about-ok');
      assert.deepEqual(await page.evaluate(aboutState), { open: true, focus: 'about-ok' });
      const shown = await page.evaluate(() => {
        const text = (id) => document.getElementById(id).textContent;
        return {
          notice: [...document.querySelectorAll('#about-notice p')].map((p) => p.textContent),
          product: document.querySelector('#about .product').textContent,
          build: { label: text('build-link-label'), name: text('build-link') },
          author: { label: text('author-link-label'), name: text('author-link') },
          ok: text('about-ok'),
        };
      });
      assert.deepEqual(shown, {
        notice: texts.CALC_ABOUT_NOTICE.split('\n\n'),
        product: texts.CALC_VERSION_LINE,
        build: shownParts(texts.CALC_PAGE_BUILD_LINK_TEXT),
        author: shownParts(texts.CALC_AUTHOR_LINK_TEXT),
        ok: texts.CALC_OK_TEXT,
      });
      await page.screenshot('web-about.png');
      await page.expectClean();
      await page.close();
    });

    test('closes by ok, Enter and Escape, back to the About link', async () => {
      const ways = {
        ok: (page) => page.click('#about-ok'),
        Enter: (page) => page.press('Enter'),
        Escape: (page) => page.press('Escape'),
      };
      const page = await browser.open();
      for (const [way, close] of Object.entries(ways)) {
        await page.click('#about-link');
        assert.equal((await page.evaluate(aboutState)).open, true, way);
        await close(page);
        assert.deepEqual(await page.evaluate(aboutState), { open: false, focus: 'about-link' }, way);
      }
      await page.expectClean();
      await page.close();
    });
  });
});

describe('links, in chromium', () => {
  let browser;
  let context;

  before(async () => {
    browser = await startBrowser();
    context = await browser.newContext({ viewport: { width: 720, height: 560 } });
  });
  after(() => browser.close());

  // Clicks the label (which must open nothing), then the link; returns the
  // address of the one new tab.
  async function openedAddress(page, labelSelector, linkSelector) {
    const pagesBefore = context.pages().length;
    await page.locator(labelSelector).click();
    const opened = context.waitForEvent('page');
    await page.locator(linkSelector).click();
    const tab = await opened;
    await tab.waitForLoadState();
    const address = tab.url();
    assert.equal(context.pages().length, pagesBefore + 1, 'one new tab only');
    await tab.close();
    return address;
  }

  test('open their addresses in a new tab; the label part opens nothing', async () => {
    const page = await openPage(context, browser.siteUrl);
    assert.equal(await openedAddress(page, '#site-link-label', '#site-link'), texts.CALC_SITE_ADDRESS);
    await page.locator('#about-link').click();
    assert.equal(await openedAddress(page, '#build-link-label', '#build-link'), texts.CALC_PAGE_TOOLCHAIN_ADDRESS);
    assert.equal(await openedAddress(page, '#author-link-label', '#author-link'), texts.CALC_AUTHOR_ADDRESS);
    assert.equal((await page.evaluate(aboutState)).open, true, 'the About box stays open');
    expectNoConsoleErrors(page);
    await page.close();
  });
});
