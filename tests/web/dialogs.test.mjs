// The function picker, the About box and the links in Debian's chromium.
import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';

import { expectNoConsoleErrors, openPage, resultText, screenshot, selection, startBrowser } from './support/browser.mjs';
import { nativeResults } from './support/corpus.mjs';
import { loadModule } from './support/engine.mjs';
import { SETTING } from '../../web/page/engine.js';

const engine = await loadModule();
const ENTRIES = engine.functionEntries();

let browser;
let context;

before(async () => {
  browser = await startBrowser();
  context = await browser.newContext({ viewport: { width: 720, height: 560 } });
});
after(() => browser.close());

// A page with `text` in the input and [start, end) selected.
async function pageWithInput(text, start = text.length, end = start) {
  const page = await openPage(context, browser.siteUrl);
  await page.locator('#input').fill(text);
  await page.locator('#input').evaluate((box, [s, e]) => box.setSelectionRange(s, e), [start, end]);
  return page;
}

async function pickerState(page) {
  return page.evaluate(() => ({
    open: document.getElementById('picker').open,
    options: [...document.getElementById('function-list').options].map((option) => option.text),
    selected: document.getElementById('function-list').selectedIndex,
    focus: document.activeElement.id,
  }));
}

async function selectedText(page) {
  const { value, start, end } = await selection(page);
  return value.slice(start, end);
}

describe('the function picker', () => {
  test('opens with the 18 entries of the window, abs(x) selected', async () => {
    const page = await pageWithInput('');
    await page.locator('#functions').click();
    assert.deepEqual(await pickerState(page),
                     { open: true, options: ENTRIES, selected: 0, focus: 'function-list' });
    await screenshot(page, 'web-picker.png');
    expectNoConsoleErrors(page);
    await page.close();
  });

  test('by keyboard: Enter on the button, arrows, Enter inserts and selects the argument', async () => {
    const page = await pageWithInput('1+');
    await page.locator('#functions').focus();
    await page.keyboard.press('Enter');
    await page.keyboard.press('ArrowDown');
    await page.keyboard.press('Enter');
    assert.equal((await pickerState(page)).open, false);
    assert.deepEqual(await selection(page), { value: '1+acos(0)', start: 7, end: 8, focused: true });
    assert.equal(await resultText(page), '91.');
    await page.keyboard.type('1');
    assert.equal((await selection(page)).value, '1+acos(1)');
    assert.equal(await resultText(page), '1.');
    expectNoConsoleErrors(page);
    await page.close();
  });

  test('by mouse: the template replaces the selection; Select; typing fills the arguments', async () => {
    const page = await pageWithInput('2*3-1', 2, 3);
    await page.locator('#functions').click();
    await page.locator('#function-list').selectOption('power(x,power)');
    await page.locator('#select').click();
    assert.deepEqual(await selection(page), { value: '2*power(0,0)-1', start: 8, end: 11, focused: true });
    assert.equal(await selectedText(page), '0,0');
    await page.keyboard.type('2,10');
    assert.equal((await selection(page)).value, '2*power(2,10)-1');
    assert.equal(await resultText(page), '2047.');
    expectNoConsoleErrors(page);
    await page.close();
  });

  test('an insertion is one edit that undo takes back', async () => {
    const page = await pageWithInput('2*3-1', 2, 3);
    await page.locator('#functions').click();
    await page.locator('#function-list').selectOption('sqrt(x)');
    await page.locator('#select').click();
    assert.equal(await resultText(page), '-1.');
    await page.keyboard.press('Control+Z');
    assert.equal((await selection(page)).value, '2*3-1');
    assert.equal(await resultText(page), '5.');
    expectNoConsoleErrors(page);
    await page.close();
  });

  test('by double-click, for functions and for constants', async () => {
    const cases = [
      ['exp(x)', '1+', { value: '1+exp(0)', start: 6, end: 7, focused: true }, '2.'],
      ['pi', '2*', { value: '2*pi', start: 4, end: 4, focused: true }, '6.28318530718'],
      ['tanh(x)', '', { value: 'tanh(0)', start: 5, end: 6, focused: true }, nativeResults([Buffer.from('tanh(0)')], true)[0]],
    ];
    for (const [entry, text, expected, result] of cases) {
      const page = await pageWithInput(text);
      await page.locator('#functions').click();
      await page.locator('#function-list option', { hasText: new RegExp(`^${entry.replace(/[()]/g, '\\$&')}$`) }).dblclick();
      assert.deepEqual(await selection(page), expected, entry);
      assert.equal(await resultText(page), result, entry);
      expectNoConsoleErrors(page);
      await page.close();
    }
  });

  test('Escape, Close and a click outside insert nothing and put the caret back', async () => {
    const ways = {
      Escape: (page) => page.keyboard.press('Escape'),
      Close: (page) => page.locator('#close').click(),
      'a click outside': (page) => page.mouse.click(5, 5),
    };
    for (const [way, close] of Object.entries(ways)) {
      const page = await pageWithInput('12345', 1, 3);
      await page.locator('#functions').click();
      await page.keyboard.press('ArrowDown');
      await close(page);
      assert.equal((await pickerState(page)).open, false, way);
      assert.deepEqual(await selection(page), { value: '12345', start: 1, end: 3, focused: true }, way);
      expectNoConsoleErrors(page);
      await page.close();
    }
  });
});

async function aboutState(page) {
  return page.evaluate(() => ({
    open: document.getElementById('about').open,
    focus: document.activeElement.id,
  }));
}

describe('the About box', () => {
  test('shows the window texts from the module', async () => {
    const page = await openPage(context, browser.siteUrl);
    await page.locator('#about-link').click();
    assert.deepEqual(await aboutState(page), { open: true, focus: 'about-ok' });
    const notice = await page.locator('#about-notice p').allTextContents();
    assert.deepEqual(notice, engine.setting(SETTING.ABOUT_NOTICE).split('\n\n'));
    assert.equal(await page.locator('#about .product').textContent(), 'Sorvane/calc version 1.1');
    const build = engine.linkText(SETTING.BUILD_LINK_TEXT);
    assert.equal(await page.locator('#store-link-label').textContent(), build.label);
    assert.equal(await page.locator('#store-link').textContent(), build.name);
    const author = engine.linkText(SETTING.AUTHOR_LINK_TEXT);
    assert.equal(await page.locator('#author-link-label').textContent(), author.label);
    assert.equal(await page.locator('#author-link').textContent(), author.name);
    assert.equal(await page.locator('#about-ok').textContent(), 'ok');
    await screenshot(page, 'web-about.png');
    expectNoConsoleErrors(page);
    await page.close();
  });

  test('closes by ok, Enter and Escape, back to the About link', async () => {
    const ways = {
      ok: (page) => page.locator('#about-ok').click(),
      Enter: (page) => page.keyboard.press('Enter'),
      Escape: (page) => page.keyboard.press('Escape'),
    };
    const page = await openPage(context, browser.siteUrl);
    for (const [way, close] of Object.entries(ways)) {
      await page.locator('#about-link').click();
      assert.equal((await aboutState(page)).open, true, way);
      await close(page);
      assert.deepEqual(await aboutState(page), { open: false, focus: 'about-link' }, way);
    }
    expectNoConsoleErrors(page);
    await page.close();
  });
});

describe('links', () => {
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
    const site = engine.linkText(SETTING.SITE_LINK_TEXT);
    assert.equal(await page.locator('#site-link-label').textContent(), site.label);
    assert.equal(await page.locator('#site-link').textContent(), site.name);
    assert.equal(await openedAddress(page, '#site-link-label', '#site-link'), engine.setting(SETTING.SITE_ADDRESS));
    await page.locator('#about-link').click();
    assert.equal(await openedAddress(page, '#store-link-label', '#store-link'), engine.setting(SETTING.STORE_ADDRESS));
    assert.equal(await openedAddress(page, '#author-link-label', '#author-link'), engine.setting(SETTING.AUTHOR_ADDRESS));
    assert.equal((await aboutState(page)).open, true, 'the About box stays open');
    expectNoConsoleErrors(page);
    await page.close();
  });
});
