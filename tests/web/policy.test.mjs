// The page's Content-Security-Policy in Debian's chromium: the served site
// allows only its own files and the module's compilation, the single file
// only its own inline script and style by hash and its inline icons; both
// require Trusted Types. A whole session reports no violation, and what the
// policy forbids is refused and reported. The servers send the site's policy
// as a header too, with frame-ancestors 'none', which no other site passes.
import assert from 'node:assert/strict';
import { spawn } from 'node:child_process';
import { readFileSync } from 'node:fs';
import { createServer } from 'node:net';
import { join } from 'node:path';
import { after, before, describe, test } from 'node:test';

import { expectNoConsoleErrors, openPage, resultText, startBrowser } from './support/browser.mjs';
import { FIXTURES, ROOT, SINGLE_FILE, SITE } from './support/paths.mjs';
import { serveDirectory } from '../../web/serve_site.mjs';
import { siteHeaders } from '../../web/site_policy.mjs';

const PAGES = { 'the served site': join(SITE, 'index.html'), 'the single file': SINGLE_FILE };
// Source expressions each page may use at all.
const ALLOWED = {
  'the served site': /^(?:'self'|'none'|'wasm-unsafe-eval'|'script'|sorvane-calc)$/,
  'the single file': /^(?:'sha256-[\w+/]+=*'|'none'|'wasm-unsafe-eval'|'script'|data:)$/,
};

let browser;
before(async () => { browser = await startBrowser(); });
after(() => browser.close());

function policyOf(file) {
  const html = readFileSync(file, 'utf8');
  const [, content] = html.match(/<meta http-equiv="Content-Security-Policy" content="([^"]*)">/);
  return new Map(content.split(';').map((directive) => directive.trim().split(/\s+/)).map(([name, ...sources]) => [name, sources]));
}

function urlOf(name) {
  return name === 'the served site' ? browser.siteUrl : browser.singleFileUrl;
}

// Every report of the policy, from before the page's first script.
async function contextWithViolations(options = {}) {
  const context = await browser.newContext(options);
  await context.addInitScript(() => {
    window.policyViolations = [];
    document.addEventListener('securitypolicyviolation', (event) => {
      window.policyViolations.push(`${event.effectiveDirective} ${event.blockedURI}`);
    });
  });
  return context;
}

const violations = (page) => page.evaluate(() => window.policyViolations);

describe('the Content-Security-Policy', () => {
  for (const [name, file] of Object.entries(PAGES)) {
    test(`${name}: nothing but its own sources, no inline or eval allowance, Trusted Types required`, () => {
      const policy = policyOf(file);
      assert.deepEqual(policy.get('default-src'), ["'none'"]);
      assert.deepEqual(policy.get('require-trusted-types-for'), ["'script'"]);
      assert.ok(policy.get('script-src').includes("'wasm-unsafe-eval'"));
      for (const [directive, sources] of policy) {
        for (const source of sources) assert.match(source, ALLOWED[name], `${directive} ${source}`);
      }
    });

    test(`${name}: a session of typing, the picker and the About box reports no violation`, async () => {
      const context = await contextWithViolations();
      const page = await openPage(context, urlOf(name));
      await page.keyboard.type('sqrt(16)+');
      await page.locator('#functions').click();
      await page.keyboard.press('Enter');  // abs(x), its argument selected
      await page.keyboard.type('-30');
      assert.equal(await resultText(page), '34.');
      await page.locator('#about-link').click();
      await page.locator('#about-ok').click();
      if (name === 'the served site') {
        // The worker registers through the page's Trusted Types policy.
        const registered = await page.evaluate(() => Promise.race([
          navigator.serviceWorker.ready.then(() => true),
          new Promise((resolve) => setTimeout(() => resolve(false), 10000)),
        ]));
        assert.ok(registered, 'the service worker did not register');
      }
      assert.deepEqual(await violations(page), []);
      expectNoConsoleErrors(page);
      await context.close();
    });

    test(`${name}: HTML from a string, another policy and an outside image are refused and reported`, async () => {
      const context = await contextWithViolations();
      const page = await openPage(context, urlOf(name));
      const refused = await page.evaluate(async () => {
        const attempts = {
          innerHTML: () => { document.body.insertAdjacentHTML('beforeend', '<b>injected</b>'); },
          createPolicy: () => window.trustedTypes.createPolicy('injected', { createHTML: (text) => text }),
        };
        const outcome = {};
        for (const [attempt, run] of Object.entries(attempts)) {
          try {
            run();
            outcome[attempt] = 'allowed';
          } catch (error) {
            outcome[attempt] = error.name;
          }
        }
        const image = new Image();
        const reported = new Promise((resolve) => document.addEventListener('securitypolicyviolation', resolve, { once: true }));
        image.src = 'https://outside.example/pixel.png';
        await reported;
        return outcome;
      });
      assert.deepEqual(refused, { innerHTML: 'TypeError', createPolicy: 'TypeError' });
      const reports = await violations(page);
      assert.ok(reports.includes('img-src https://outside.example/pixel.png'), reports.join('\n'));
      assert.ok(reports.some((report) => report.startsWith('require-trusted-types-for')), reports.join('\n'));
      await context.close();
    });
  }
});

function metaPolicy() {
  return readFileSync(join(SITE, 'index.html'), 'utf8').match(/<meta http-equiv="Content-Security-Policy" content="([^"]*)">/)[1];
}

async function headerPolicies(url) {
  const files = ['', 'index.html', 'main.js', 'calc_module.wasm', 'sw.js'];
  return Promise.all(files.map(async (file) => {
    const response = await fetch(new URL(file, url));
    await response.arrayBuffer();
    return response.headers.get('content-security-policy');
  }));
}

function freePort() {
  return new Promise((resolve) => {
    const server = createServer().listen(0, '127.0.0.1', () => {
      const { port } = server.address();
      server.close(() => resolve(port));
    });
  });
}

describe('the policy header', () => {
  const expected = `${metaPolicy()}; frame-ancestors 'none'`;

  test("the tests' server sends the meta element's policy with frame-ancestors 'none', with every file", async () => {
    assert.deepEqual(await headerPolicies(browser.siteUrl), Array(5).fill(expected));
  });

  test('so does the server of ./run.sh --web', async () => {
    const port = await freePort();
    const server = spawn(process.execPath, [join(ROOT, 'web/serve_site.mjs'), SITE, String(port)], { stdio: 'ignore' });
    try {
      const url = `http://127.0.0.1:${port}/`;
      for (let tries = 0; tries < 100 && !(await fetch(url).then(() => true, () => false)); tries += 1) {
        await new Promise((resolve) => setTimeout(resolve, 50));
      }
      assert.deepEqual(await headerPolicies(url), Array(5).fill(expected));
      assert.match(readFileSync(join(ROOT, 'run.sh'), 'utf8'), /^ {2}exec node web\/serve_site\.mjs build\/web\/site "\$port"$/m);
    } finally {
      server.kill();
    }
  });

  test('docs/releases.md gives the header lines the servers send', () => {
    const documented = readFileSync(join(ROOT, 'docs/releases.md'), 'utf8').match(/^ {4}Content-Security-Policy: .*$/gm);
    assert.deepEqual(documented, Object.entries(siteHeaders()).map(([name, value]) => `    ${name}: ${value}`));
  });

  // The control: the same frame shows the page from a server that allows
  // the framing site.
  test('another site cannot show the page in a frame', async (t) => {
    const fixtures = await serveDirectory(FIXTURES, { headers: {} });
    const framable = await serveDirectory(SITE, { headers: siteHeaders(new URL(fixtures.url).origin) });
    t.after(() => Promise.all([fixtures, framable].map(({ server }) => new Promise((resolve) => server.close(resolve)))));
    const context = await browser.newContext();
    const shown = {};
    for (const [name, url] of [['refused', browser.siteUrl], ['allowed', framable.url]]) {
      const page = await context.newPage();
      await page.goto(`${fixtures.url}frame.html#${new URLSearchParams({ src: url, width: 400, height: 300 })}`);
      await page.waitForFunction(() => document.querySelector('iframe'));
      const frame = page.frames()[1] ?? (await page.waitForEvent('frameattached'));
      await frame.waitForLoadState('load');
      shown[name] = await frame.locator('#input').count();
      await page.close();
    }
    await context.close();
    assert.deepEqual(shown, { refused: 0, allowed: 1 });
  });
});

describe('the page for search engines', () => {
  test('has a meta description', () => {
    const html = readFileSync(join(SITE, 'index.html'), 'utf8');
    const [, description] = html.match(/<meta name="description" content="([^"]+)">/);
    assert.ok(description.length >= 50, description);
  });
});
