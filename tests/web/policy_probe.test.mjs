// The probe every page scenario ends with does hear a Content-Security-
// Policy report, in every engine: a page under default-src 'self' gets an
// inline script and an inline style, and the page's check must fail. Where
// the driver runs the probe before the page's own scripts, it also hears
// what is blocked while the page loads.
import assert from 'node:assert/strict';
import { test } from 'node:test';

import { inEachEngine } from './support/engines.mjs';

function breakThePolicy() {
  const script = document.createElement('script');
  script.textContent = 'document.title = "ran";';
  document.body.append(script);
  document.getElementById('text').setAttribute('style', 'color: red');
}

inEachEngine('the policy probe', (engine) => {
  test('fails the page on a policy report', async () => {
    const page = await engine.open({ url: `${engine.fixturesUrl}csp.html`, ready: false });
    await page.expectClean();
    await page.evaluate(breakThePolicy);
    await page.waitFor(() => window.calcProbe.violations.length >= 2, undefined, 'two reports');
    assert.equal(await page.evaluate(() => document.title), 'policy', 'the inline script ran');
    await assert.rejects(page.expectClean(), /Content-Security-Policy reports/);
    const { violations } = await page.probe();
    assert.ok(violations.some((text) => text.startsWith('script-src')), violations.join('\n'));
    assert.ok(violations.some((text) => text.startsWith('style-src')), violations.join('\n'));
    await page.close();
  });

  test('hears a report made while the page loads', {
    skip: engine.name === 'webkit' && 'WebKitWebDriver runs no script before the page\'s own',
  }, async () => {
    const page = await engine.open({ url: `${engine.fixturesUrl}csp-load.html`, ready: false });
    await page.waitFor(() => document.readyState === 'complete');
    await assert.rejects(page.expectClean(), /Content-Security-Policy reports/);
    const { violations } = await page.probe();
    assert.ok(violations.some((text) => text.startsWith('style-src')), violations.join('\n'));
    await page.close();
  });
});
