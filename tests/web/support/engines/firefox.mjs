// Debian's firefox-esr through puppeteer-core over WebDriver BiDi: no
// geckodriver, a fresh profile each launch.
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';

import puppeteer from 'puppeteer-core';

import { firefoxPath } from '../paths.mjs';
import { pressChord } from './chords.mjs';

// The closed network: no updates, telemetry or remote settings.
const PREFS = {
  'app.update.enabled': false,
  'browser.safebrowsing.malware.enabled': false,
  'browser.safebrowsing.phishing.enabled': false,
  'datareporting.policy.dataSubmissionEnabled': false,
  'network.captive-portal-service.enabled': false,
  'network.connectivity-service.enabled': false,
  'services.settings.server': 'http://127.0.0.1:9/',
};

// `fontSize`: the default font size, as a user sets it in the settings;
// `scripts`: false turns JavaScript off.
export async function launch({ fontSize, scripts = true } = {}) {
  const profile = mkdtempSync(join(tmpdir(), 'calc-firefox-'));
  const settings = {
    ...(fontSize ? { 'font.size.variable.x-western': fontSize } : {}),
    ...(scripts ? {} : { 'javascript.enabled': false }),
  };
  const browser = await puppeteer.launch({
    browser: 'firefox',
    executablePath: firefoxPath(),
    headless: true,
    userDataDir: profile,
    extraPrefsFirefox: { ...PREFS, ...settings },
    env: { ...process.env, MOZ_CRASHREPORTER_DISABLE: '1', MOZ_DISABLE_AUTO_SAFE_MODE: '1' },
  });
  return {
    async newTab({ width, height }, initScript) {
      const page = await browser.newPage();
      await page.setViewport({ width, height });
      await page.evaluateOnNewDocument(initScript);
      return {
        goto: (url) => page.goto(url),
        evaluate: (fn, arg) => page.evaluate(fn, arg),
        type: (text) => page.keyboard.type(text),
        press: (chord) => pressChord(page.keyboard, chord),
        click: (selector) => page.click(selector),
        doubleClick: (selector) => page.click(selector, { count: 2 }),
        clickAt: (x, y) => page.mouse.click(x, y),
        screenshot: (path) => page.screenshot({ path }),
        close: () => page.close(),
      };
    },
    async close() {
      await browser.close();
      rmSync(profile, { recursive: true, force: true });
    },
  };
}
