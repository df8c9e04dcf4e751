// The page's layout in every engine, measured: at the desktop, tablet and
// phone sizes everything fits (the picker's entries without scrolling, the
// About box whole, the longest messages on the result box); on a landscape
// phone the picker scrolls with a scrollbar and the About box opens at its
// top. Screenshots of each state go to the engine's screenshot folder.
import assert from 'node:assert/strict';
import { test } from 'node:test';

import { inEachEngine } from './support/engines.mjs';
import { loadModule } from './support/engine.mjs';
import { readPng } from './support/png.mjs';

const FITTING = [[1280, 800], [720, 560], [390, 844]];
const LANDSCAPE_PHONE = [844, 390];

const module = await loadModule();
// The longest fixed message, and one that names what was typed.
const LONG_MESSAGES = ['atan2(1)', 'sin(distance_in_meters)'];

// The boxes of the elements named by their ids, the viewport, and how the
// element `scrolled` (if given) scrolls.
function measure([ids, scrolled]) {
  const box = (element) => {
    const { left, top, right, bottom } = element.getBoundingClientRect();
    return { left, top, right, bottom };
  };
  const boxes = Object.fromEntries(ids.map((id) => [id, box(document.getElementById(id))]));
  const element = scrolled && document.getElementById(scrolled);
  const style = element && getComputedStyle(element);
  const borders = element ? parseFloat(style.borderLeftWidth) + parseFloat(style.borderRightWidth) : 0;
  return {
    boxes,
    viewport: { left: 0, top: 0, right: innerWidth, bottom: innerHeight },
    scroll: element && {
      top: element.scrollTop,
      scrollHeight: element.scrollHeight,
      clientHeight: element.clientHeight,
      scrollWidth: element.scrollWidth,
      clientWidth: element.clientWidth,
      clientLeft: element.clientLeft,
      clientTop: element.clientTop,
      scrollbar: element.offsetWidth - element.clientWidth - borders,
    },
  };
}

function assertInside(inner, outer, what) {
  const slack = 0.5;
  const inside = inner.left >= outer.left - slack && inner.top >= outer.top - slack
    && inner.right <= outer.right + slack && inner.bottom <= outer.bottom + slack;
  assert.ok(inside, `${what}: ${JSON.stringify(inner)} not inside ${JSON.stringify(outer)}`);
}

function assertAllInView(measured, what) {
  for (const [id, box] of Object.entries(measured.boxes)) assertInside(box, measured.viewport, `${what}: #${id}`);
}

function assertNoScrolling(scroll, what) {
  assert.ok(scroll.scrollHeight <= scroll.clientHeight + 1, `${what} scrolls: ${JSON.stringify(scroll)}`);
}

// The entries' own boxes where the engine lays options out (WebKit draws
// a list box's rows itself and gives them no box: there the list must show
// its whole content without scrolling).
function optionBoxes() {
  return [...document.getElementById('function-list').options].map((option) => {
    const { left, top, right, bottom } = option.getBoundingClientRect();
    return { left, top, right, bottom };
  });
}

// How many rows of the list's line height its content box holds: the list is
// as high as its entries, whatever row height the engine would give it.
function listRows() {
  const list = document.getElementById('function-list');
  const style = getComputedStyle(list);
  const content = list.clientHeight - parseFloat(style.paddingTop) - parseFloat(style.paddingBottom);
  return content / parseFloat(style.lineHeight);
}

// The colours in the screenshot's strip beside the list's content, where its
// scrollbar goes: one colour means no scrollbar is drawn there (what
// firefox's list box does with the platform's scrollbar).
function scrollbarColours(png, box, scroll) {
  const colours = new Set();
  const left = Math.round(box.left + scroll.clientLeft + scroll.clientWidth);
  const top = Math.round(box.top + scroll.clientTop);
  for (let y = top; y < top + scroll.clientHeight; y += 1) {
    for (let x = left; x < left + scroll.scrollbar; x += 1) colours.add(png.pixel(x, y).join(','));
  }
  return colours.size;
}

async function openPicker(page) {
  await page.click('#functions');
  await page.waitFor(() => document.getElementById('picker').open);
}

async function openAbout(page) {
  await page.click('#about-link');
  await page.waitFor(() => document.getElementById('about').open);
}

inEachEngine('the layout', (engine) => {
  for (const [width, height] of FITTING) {
    const size = `${width}x${height}`;

    test(`at ${size} the picker shows all entries without scrolling`, async () => {
      const page = await engine.open({ viewport: { width, height } });
      await openPicker(page);
      const measured = await page.evaluate(measure, [['picker', 'picker-title', 'function-list', 'select', 'close'], 'function-list']);
      await page.screenshot(`picker-${size}.png`);
      assertAllInView(measured, size);
      assertNoScrolling(measured.scroll, `${size}: the list`);
      const list = measured.boxes['function-list'];
      const options = await page.evaluate(optionBoxes);
      assert.equal(options.length, module.functionEntries().length);
      assert.equal(await page.evaluate(listRows), options.length, `${size}: the list's height in rows`);
      options.filter((option) => option.bottom > option.top)
        .forEach((option, i) => assertInside(option, list, `${size}: entry ${i + 1}`));
      const dialog = await page.evaluate(measure, [[], 'picker']);
      assertNoScrolling(dialog.scroll, `${size}: the picker`);
      await page.expectClean();
      await page.close();
    });

    test(`at ${size} the About box is whole`, async () => {
      const page = await engine.open({ viewport: { width, height } });
      await openAbout(page);
      const measured = await page.evaluate(measure, [['about', 'about-title', 'about-notice', 'author-link', 'about-ok'], 'about']);
      await page.screenshot(`about-${size}.png`);
      assertAllInView(measured, size);
      assertNoScrolling(measured.scroll, `${size}: the About box`);
      await page.expectClean();
      await page.close();
    });

    test(`at ${size} the longest messages show whole in the result box`, async () => {
      const page = await engine.open({ viewport: { width, height } });
      for (const [i, input] of LONG_MESSAGES.entries()) {
        await page.fill(input);
        assert.equal(await page.result(), module.calculate(input, true));
        const measured = await page.evaluate(measure, [['result', 'copy'], 'result']);
        await page.screenshot(`message-${i + 1}-${size}.png`);
        assertAllInView(measured, size);
        assertNoScrolling(measured.scroll, `${size}: "${await page.result()}"`);
        assert.ok(measured.scroll.scrollWidth <= measured.scroll.clientWidth + 1,
                  `${size}: "${await page.result()}" is wider than its box: ${JSON.stringify(measured.scroll)}`);
      }
      await page.expectClean();
      await page.close();
    });
  }

  const [width, height] = LANDSCAPE_PHONE;
  const size = `${width}x${height}`;

  test(`at ${size} the picker's list scrolls, with a scrollbar, inside the view`, async () => {
    const page = await engine.open({ viewport: { width, height } });
    await openPicker(page);
    const measured = await page.evaluate(measure, [['picker', 'picker-title', 'function-list', 'select', 'close'], 'function-list']);
    const png = readPng(await page.screenshot(`picker-${size}.png`));
    assertAllInView(measured, size);
    assert.ok(measured.scroll.scrollHeight > measured.scroll.clientHeight, `the list does not scroll: ${JSON.stringify(measured.scroll)}`);
    assert.ok(measured.scroll.scrollbar > 0, `no room for a scrollbar: ${JSON.stringify(measured.scroll)}`);
    assert.ok(scrollbarColours(png, measured.boxes['function-list'], measured.scroll) > 1, 'no scrollbar drawn');
    await page.expectClean();
    await page.close();
  });

  test(`at ${size} the About box opens at its top`, async () => {
    const page = await engine.open({ viewport: { width, height } });
    await openAbout(page);
    const measured = await page.evaluate(measure, [['about', 'about-title'], 'about']);
    await page.screenshot(`about-${size}.png`);
    // The box itself and its title in view (WebKit leaves it a few pixels
    // down, the title still whole).
    assertAllInView(measured, size);
    assertInside(measured.boxes['about-title'], measured.boxes.about, 'the title');
    assert.ok(measured.scroll.scrollHeight > measured.scroll.clientHeight, 'the About box does not scroll here');
    await page.expectClean();
    await page.close();
  });
});
