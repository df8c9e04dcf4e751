// The page's layout in every engine, measured: at the desktop, tablet and
// phone sizes everything fits (the picker's entries without scrolling, the
// About box whole, the longest messages on the result box); on a landscape
// phone the picker scrolls with a scrollbar and the About box opens at its
// top. Down to the narrowest phone, at 200 % and 400 % zoom and at a 28 px
// default font size every message shows whole, the input's text is not
// covered, the About box keeps "ok" in view and the picker five rows.
// Screenshots of each state go to the engine's screenshot folder.
import assert from 'node:assert/strict';
import { test } from 'node:test';

import { inEachEngine } from './support/engines.mjs';
import { loadModule } from './support/engine.mjs';
import { readPng } from './support/png.mjs';

const FITTING = [[1280, 800], [720, 560], [390, 844]];
const LANDSCAPE_PHONE = [844, 390];
// 1280x800 at 200 % and 400 % zoom is a view of 640x400 and 320x200 CSS
// pixels, which is what a zoomed page lays out in.
const NARROW = [[320, 568], [640, 400], [320, 200], LANDSCAPE_PHONE];
const LARGE_FONT = { fontSize: 28, sizes: [[1280, 800], [390, 844], [320, 568]] };

const module = await loadModule();
// The longest fixed message, and one that names what was typed.
const LONG_MESSAGES = ['atan2(1)', 'sin(distance_in_meters)'];
// A message as long as a result can be (199 characters).
const LONGEST = `sin(${'first_value_name_'.repeat(15)})`;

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

// Open once the control has the focus, which the dialog itself has for a
// moment first (web/page/modal.js).
async function openPicker(page) {
  await page.click('#functions');
  await page.waitFor(() => document.getElementById('picker').open && document.activeElement.id === 'function-list');
}

async function openAbout(page) {
  await page.click('#about-link');
  await page.waitFor(() => document.getElementById('about').open && document.activeElement.id === 'about-ok');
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

// The result box and Copy inside the view's width, the page not wider than
// the view, and the box showing all of its text.
async function assertMessagesWhole(page, size) {
  for (const input of [...LONG_MESSAGES, LONGEST]) {
    await page.fill(input);
    const result = await page.result();
    assert.equal(result, module.calculate(input, true));
    const measured = await page.evaluate(measure, [['result', 'copy'], 'result']);
    const across = (box) => ({ ...box, top: 0, bottom: 0 });
    for (const id of ['result', 'copy']) assertInside(across(measured.boxes[id]), across(measured.viewport), `${size}: #${id}`);
    assert.ok(await page.evaluate(() => document.documentElement.scrollWidth <= innerWidth), `${size}: the page is wider than the view`);
    assertNoScrolling(measured.scroll, `${size}: "${result}"`);
    assert.ok(measured.scroll.scrollWidth <= measured.scroll.clientWidth + 1, `${size}: "${result}" is wider than its box`);
  }
  assert.equal((await page.result()).length, 199);
  await page.screenshot(`message-whole-${size}.png`);
}

// A text longer than the input box: its line is not covered by a
// scrollbar, and none takes room from it.
async function assertInputUncovered(page, size) {
  await page.fill(LONGEST);
  const { scroll } = await page.evaluate(measure, [[], 'input']);
  const frame = await page.evaluate(() => {
    const style = getComputedStyle(document.getElementById('input'));
    return parseFloat(style.borderTopWidth) + parseFloat(style.borderBottomWidth);
  });
  const input = await page.evaluate(() => {
    const box = document.getElementById('input');
    return { offsetHeight: box.offsetHeight, clientHeight: box.clientHeight };
  });
  assert.ok(scroll.scrollWidth > scroll.clientWidth, `${size}: the text fits, nothing to show`);
  assertNoScrolling(scroll, `${size}: the input's line`);
  assert.ok(input.offsetHeight - input.clientHeight - frame < 0.5, `${size}: a scrollbar covers the input: ${JSON.stringify(input)}`);
}

// "ok" in the view and in the box, at its opening and scrolled to the end;
// where the box scrolls, its scrollbar is drawn.
async function assertAboutUsable(page, size) {
  await openAbout(page);
  const ids = ['about', 'about-title', 'about-ok'];
  const measured = await page.evaluate(measure, [ids, 'about']);
  const png = readPng(await page.screenshot(`about-${size}.png`));
  assertAllInView(measured, size);
  assertInside(measured.boxes['about-ok'], measured.boxes.about, `${size}: ok`);
  assert.equal(await page.focusedId(), 'about-ok');
  if (measured.scroll.scrollHeight > measured.scroll.clientHeight + 1) {
    assert.ok(scrollbarColours(png, measured.boxes.about, measured.scroll) > 1, `${size}: no scrollbar drawn on the About box`);
    await page.evaluate(() => { const box = document.getElementById('about'); box.scrollTop = box.scrollHeight; });
    const end = await page.evaluate(measure, [['about', 'author-link', 'about-ok']]);
    assertInside(end.boxes['author-link'], end.boxes.about, `${size}: the last line, scrolled to`);
    assertInside(end.boxes['about-ok'], end.viewport, `${size}: ok, scrolled to the end`);
  }
  await page.press('Escape');
}

// At least five of the list's rows in the view; where not all 18 are,
// the list scrolls with a scrollbar drawn.
async function assertPickerRows(page, size) {
  await openPicker(page);
  const measured = await page.evaluate(measure, [['picker', 'function-list'], 'function-list']);
  const png = readPng(await page.screenshot(`picker-${size}.png`));
  const row = await page.evaluate(() => parseFloat(getComputedStyle(document.getElementById('function-list')).lineHeight));
  const { picker, 'function-list': list } = measured.boxes;
  const shown = Math.min(list.bottom, picker.bottom, measured.viewport.bottom) - Math.max(list.top, picker.top, 0);
  assert.ok(shown >= 5 * row, `${size}: ${shown / row} rows of the list in view`);
  if (measured.scroll.scrollHeight > measured.scroll.clientHeight + 1) {
    assert.ok(scrollbarColours(png, list, measured.scroll) > 1, `${size}: no scrollbar drawn on the list`);
  }
  await page.press('Escape');
}

// `note`: what else sets this case apart, in the screenshots' names.
async function assertWholeAt(engine, [width, height], note = '') {
  const size = `${width}x${height}${note}`;
  const page = await engine.open({ viewport: { width, height } });
  await assertMessagesWhole(page, size);
  await assertInputUncovered(page, size);
  await assertAboutUsable(page, size);
  await assertPickerRows(page, size);
  await page.expectClean();
  await page.close();
}

inEachEngine('narrow and zoomed views', (engine) => {
  for (const viewport of NARROW) {
    test(`at ${viewport.join('x')}: messages whole, the input uncovered, "ok" in view, five rows of the picker`,
         () => assertWholeAt(engine, viewport));
  }
});

// WebKitGTK's MiniBrowser has no setting for the default font size.
inEachEngine(`a ${LARGE_FONT.fontSize} px default font size`, (engine) => {
  const skip = engine.name === 'webkit' && 'MiniBrowser cannot set the default font size';
  test('is the size of the page\'s text', { skip }, async () => {
    const page = await engine.open();
    const sizes = await page.evaluate(() => ['html', '#input', '#result', '#copy', '.field-label']
      .map((selector) => getComputedStyle(document.querySelector(selector)).fontSize));
    assert.deepEqual(sizes, Array(5).fill(`${LARGE_FONT.fontSize}px`));
    await page.close();
  });
  for (const viewport of LARGE_FONT.sizes) {
    test(`at ${viewport.join('x')} the layout holds`, { skip }, () => assertWholeAt(engine, viewport, `-${LARGE_FONT.fontSize}px`));
  }
}, { fontSize: LARGE_FONT.fontSize });
