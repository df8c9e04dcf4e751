// What a blind user hears of the page: Orca with its default settings on
// the served site in one browser, used with the keys a screen-reader user
// presses (Tab, Shift+Tab, Enter, Escape, arrows, letters) and never a
// switch between Orca's browse and focus modes. Each test starts on the
// page loaded again (F5), the focus in its input, and checks each step's
// speech before the next key, so that a fault stops its own test only.
//
// Orca adds words of its own (the keys it echoes, "Focus mode", the lines
// of a page load): a check looks for what must be heard among them, and
// for what must not be.
import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';

import { serveDirectory } from '../../../web/serve_site.mjs';
import { loadModule, pageTexts } from '../support/engine.mjs';
import { SITE } from '../support/paths.mjs';
import { Desktop } from './desktop.mjs';

const texts = pageTexts();
const ENTRIES = (await loadModule()).functionEntries();
const INPUT_LABEL = texts.CALC_INPUT_LABEL.replace(/:$/, '');

// Orca and the speech synthesizer treat white space as they like.
const squash = (text) => text.replace(/\s+/g, '');
const heardAll = (...phrases) => (spoken) => phrases.every((phrase) => squash(spoken.join(' ')).includes(squash(phrase)));
// How often `text` was an utterance of its own (a result from the live region).
const times = (spoken, text) => spoken.filter((utterance) => utterance === text).length;

export function screenReaderScenario(browser) {
  describe(`the page with Orca in ${browser}`, () => {
    let server;
    let url;
    let desktop;

    before(async () => {
      ({ server, url } = await serveDirectory(SITE));
      desktop = await Desktop.start(browser, url, { keep: Boolean(process.env.CALC_KEEP_ORCA) });
      // The page puts the focus in the input once its module has started;
      // Orca, just started itself, does not always say so the first time.
      const loaded = heardAll(texts.CALC_INPUT_LABEL);
      let spoken = await desktop.speech.until(loaded, { timeoutMs: 30000 });
      for (let reloads = 0; reloads < 3 && !loaded(spoken); reloads += 1) {
        spoken = await hearAfter(['F5'], [texts.CALC_INPUT_LABEL], { timeoutMs: 20000 });
      }
      if (!loaded(spoken)) desktop.keep = true;
      assert.ok(loaded(spoken), `the page never reached Orca: ${JSON.stringify(spoken)}; see ${desktop.folder}`);
    });
    after(async () => {
      await desktop?.stop();
      await new Promise((resolve) => (server ? server.close(resolve) : resolve()));
    });

    // Presses `keys` (X key names, or { type: text }), then waits until
    // `phrases` are heard and Orca is quiet; returns what it spoke.
    async function hearAfter(keys, phrases, options) {
      desktop.speech.mark();
      for (const key of keys) {
        if (typeof key === 'string') await desktop.press(key);
        else await desktop.type(key.type);
      }
      return desktop.speech.until(heardAll(...phrases), options);
    }

    function expectHeard(spoken, phrases, what) {
      assert.ok(heardAll(...phrases)(spoken), `${what}: expected ${JSON.stringify(phrases)}, heard ${JSON.stringify(spoken)}`);
    }

    // Keys that must bring `phrases`, checked before any further key.
    async function step(keys, phrases, what, options) {
      const spoken = await hearAfter(keys, phrases, options);
      expectHeard(spoken, phrases, what);
      return spoken;
    }

    // The page loaded again, the focus in its input, which gets `input` in
    // place of what the address brought back. Orca speaks no live region
    // text twice in a row: `result` differs from the one before.
    async function reload(input, result) {
      await step(['F5'], [texts.CALC_INPUT_LABEL], 'the page loaded again', { timeoutMs: 30000 });
      await step(['ctrl+a', { type: input }], [result], `typing ${input}`);
    }

    // Typed faster than a pause: only the result of the whole input is
    // spoken; Backspace has Orca echo the character it deleted.
    test('each result is spoken once for each pause in typing, and nothing between', async () => {
      let spoken = await hearAfter([{ type: '2+3' }], ['5.']);
      assert.deepEqual(spoken, ['5.'], '2+3');
      spoken = await hearAfter([{ type: ')' }], ['Invalid expression']);
      assert.deepEqual(spoken, ['Invalid expression'], '2+3)');
      spoken = await hearAfter(['BackSpace'], ['5.']);
      assert.deepEqual(spoken, [')', '5.'], 'Backspace');
    });

    test('the site link is heard with the words before it', async () => {
      const { label, name } = texts.CALC_PAGE_SITE_LINK_TEXT;
      await reload('1+1', '2.');
      await step(['Tab', 'Tab', 'Tab', 'Tab'], [`${texts.CALC_FUNCTIONS_TEXT} push button`], 'Tab to the picker button');
      const spoken = await step(['Tab'], [name, 'link', label], 'the site link');
      assert.equal(times(spoken, '2.'), 0, `the result again: ${JSON.stringify(spoken)}`);
    });

    test('About speaks its name and text on opening, its links with their words, and where the focus went back', async () => {
      await reload('2*3', '6.');
      await step(['Tab', 'Tab', 'Tab', 'Tab', 'Tab'], [texts.CALC_PAGE_SITE_LINK_TEXT.name, 'link'], 'Tab to the site link');
      await step(['Tab'], [`${texts.CALC_ABOUT_LINK_TEXT.name} push button`], 'Tab to About');
      const boxText = [
        texts.CALC_ABOUT_CAPTION, texts.CALC_VERSION_LINE, ...texts.CALC_ABOUT_NOTICE.split('\n\n'),
        texts.CALC_PAGE_BUILD_LINK_TEXT.label + texts.CALC_PAGE_BUILD_LINK_TEXT.name,
        texts.CALC_AUTHOR_LINK_TEXT.label + texts.CALC_AUTHOR_LINK_TEXT.name,
      ];
      await step(['Return'], [...boxText, `${texts.CALC_OK_TEXT} push button`], 'About opened');
      for (const link of [texts.CALC_AUTHOR_LINK_TEXT, texts.CALC_PAGE_BUILD_LINK_TEXT]) {
        await step(['shift+Tab'], [link.name, 'link', link.label], 'a link of the About box');
      }
      const spoken = await step(['Escape'], [`${texts.CALC_ABOUT_LINK_TEXT.name} push button`], 'About closed', { settleMs: 2000 });
      assert.equal(times(spoken, '6.'), 0, `the result again: ${JSON.stringify(spoken)}`);
    });

    test('the picker by keyboard: its name, the list, each entry reached, what was inserted and where the focus is', async () => {
      // 2+3* calculates as 2+3; with sign(0) after it, it is 2.
      await reload('2+3*', '5.');
      await step(['Tab', 'Tab', 'Tab', 'Tab'], [`${texts.CALC_FUNCTIONS_TEXT} push button`], 'Tab to the picker button');
      await step(['Return'], [texts.CALC_PICKER_CAPTION, `${ENTRIES.length} items`, ENTRIES[0]], 'the picker opened');
      const firstWithS = ENTRIES.find((entry) => entry.startsWith('s'));
      const moves = [['Down', ENTRIES[1]], ['End', ENTRIES.at(-1)], ['Home', ENTRIES[0]], ['s', firstWithS]];
      for (const [key, entry] of moves) {
        const spoken = await hearAfter([key], [entry]);
        assert.ok(spoken.includes(entry), `${key}: expected "${entry}", heard ${JSON.stringify(spoken)}`);
      }
      const inserted = `${firstWithS.split('(')[0]}(0)`;
      const spoken = await step(['Return'], [`Inserted ${inserted}`, INPUT_LABEL, '2.'], 'Enter in the picker');
      assert.equal(times(spoken, '2.'), 1, `the new result: ${JSON.stringify(spoken)}`);
    });

    test('Escape in the picker says where the focus went back to, no result again, and the picker opens as well again', async () => {
      await reload('7-4', '3.');
      for (const time of ['first', 'second']) {
        await step(['Tab', 'Tab', 'Tab', 'Tab'], [`${texts.CALC_FUNCTIONS_TEXT} push button`], 'Tab to the picker button');
        await step(['Return'], [texts.CALC_PICKER_CAPTION, `${ENTRIES.length} items`, ENTRIES[0]], `the picker opened a ${time} time`);
        const spoken = await hearAfter(['Down'], [ENTRIES[1]]);
        assert.ok(spoken.includes(ENTRIES[1]), `Down, the ${time} time: heard ${JSON.stringify(spoken)}`);
        const back = await step(['Escape'], [`Back in ${INPUT_LABEL}`], 'Escape in the picker', { settleMs: 2000 });
        assert.equal(times(back, '3.'), 0, `the result again: ${JSON.stringify(back)}`);
      }
    });

    // In Chromium, Orca's own copies of the unit's ancestors die when a
    // dialog closes (Chromium rebuilds them): it says "leaving main content",
    // or nothing at all, in two runs of three; the page has no hold on it.
    const stale = browser === 'chromium' && "Orca's copy of the unit's group is stale after a dialog in Chromium";
    test('a second round of Tab still names the angle unit and its buttons', { todo: stale }, async () => {
      await reload('2+3', '5.');
      await step(['Tab', 'Tab', 'Tab', 'Tab'], [`${texts.CALC_FUNCTIONS_TEXT} push button`], 'Tab to the picker button');
      await step(['Return'], [texts.CALC_PICKER_CAPTION, ENTRIES[0]], 'the picker opened');
      await step(['Escape'], [`Back in ${INPUT_LABEL}`], 'Escape in the picker');
      await step(['Tab', 'Tab'], [`Copy push button`], 'Tab to Copy');
      const spoken = await step(['Tab'], ['Angle unit', texts.CALC_DEGREES_TEXT, 'radio button'], 'the angle unit');
      assert.equal(times(spoken, '5.'), 0, `the result again: ${JSON.stringify(spoken)}`);
    });
  });
}
