// Debian's chromium through playwright-core (CDP).
import { chromium } from 'playwright-core';

import { chromiumPath } from '../paths.mjs';
import { CHROMIUM_ARGS } from './chromium_args.mjs';
import { pressChord } from './chords.mjs';

// `fontSize`: the default font size, as a user sets it in the settings;
// `scripts`: false turns JavaScript off.
export async function launch({ fontSize, scripts = true } = {}) {
  // Headless chromium hides scrollbars unless told not to: the layout tests
  // look for them.
  const browser = await chromium.launch({
    executablePath: chromiumPath(), args: CHROMIUM_ARGS, ignoreDefaultArgs: ['--hide-scrollbars'],
  });
  return {
    async newTab({ width, height }, initScript) {
      const context = await browser.newContext({ viewport: { width, height }, javaScriptEnabled: scripts });
      await context.addInitScript(initScript);
      const page = await context.newPage();
      if (fontSize) {
        const session = await context.newCDPSession(page);
        await session.send('Page.setFontSizes', { fontSizes: { standard: fontSize } });
      }
      return {
        goto: (url) => page.goto(url),
        evaluate: (fn, arg) => page.evaluate(fn, arg),
        type: (text) => page.keyboard.type(text),
        press: (chord) => pressChord(page.keyboard, chord),
        click: (selector) => page.click(selector),
        doubleClick: (selector) => page.dblclick(selector),
        clickAt: (x, y) => page.mouse.click(x, y),
        screenshot: (path) => page.screenshot({ path }),
        close: () => context.close(),
      };
    },
    close: () => browser.close(),
  };
}
