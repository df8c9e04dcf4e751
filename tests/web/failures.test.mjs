// When the calculator cannot work the page says so where the result would
// be, in every engine: a browser without WebAssembly, a module that is not
// there (404) or does not compile, a calculation that throws, and scripts
// turned off. Each fault but the last is a copy of the built site with the
// fault put in: a file taken out or replaced, or a script of its own run
// before the page's.
import assert from 'node:assert/strict';
import { cpSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, before, test } from 'node:test';

import { inEachEngine } from './support/engines.mjs';
import { SITE } from './support/paths.mjs';
import { serveDirectory } from '../../web/serve_site.mjs';

const NEEDS_MODULE = ['input', 'copy', 'degrees', 'radians', 'functions'];

// The module's calculation throws, as a trap in it would.
const THROWING_CALCULATION = `
for (const name of ['instantiate', 'instantiateStreaming']) {
  const original = WebAssembly[name];
  WebAssembly[name] = async (...args) => {
    const { module, instance } = await original.apply(WebAssembly, args);
    const calc_calculate = () => { throw new WebAssembly.RuntimeError('unreachable'); };
    return { module, instance: { exports: { ...instance.exports, calc_calculate } } };
  };
}`;

const FAULTS = {
  'no WebAssembly': { script: 'delete globalThis.WebAssembly;', said: /^This browser cannot run the calculator: it has no WebAssembly\.$/ },
  'the module missing (404)': { remove: 'calc_module.wasm', said: /^The calculator could not be loaded \(.*404.*\)\. Check the connection and reload the page\.$/ },
  'a module that does not compile': { replace: ['calc_module.wasm', 'not a module'], said: /^The calculator could not start in this browser \(CompileError: .+\)\.$/ },
};

const folders = [];
const servers = [];
const urls = {};

// A copy of the site with `fault` put in, served; returns its address.
async function serveWithFault({ remove, replace, script }) {
  const folder = mkdtempSync(join(tmpdir(), 'calc-fault-'));
  folders.push(folder);
  cpSync(SITE, folder, { recursive: true });
  if (remove) rmSync(join(folder, remove));
  if (replace) writeFileSync(join(folder, replace[0]), replace[1]);
  if (script) {
    writeFileSync(join(folder, 'fault.js'), script);
    const html = readFileSync(join(folder, 'index.html'), 'utf8');
    writeFileSync(join(folder, 'index.html'), html.replace('<meta charset="utf-8">\n', '$&<script src="fault.js"></script>\n'));
  }
  const { server, url } = await serveDirectory(folder);
  servers.push(server);
  return url;
}

before(async () => {
  for (const [name, fault] of Object.entries(FAULTS)) urls[name] = await serveWithFault(fault);
  urls.calculation = await serveWithFault({ script: THROWING_CALCULATION });
});
after(async () => {
  await Promise.all(servers.map((server) => new Promise((resolve) => server.close(resolve))));
  for (const folder of folders) rmSync(folder, { recursive: true, force: true });
});

// The result box's text, the live region's, whether the box shows it whole,
// and which of the module's controls are disabled and drawn faded.
function state(ids) {
  const result = document.getElementById('result');
  return {
    result: result.value,
    spoken: document.getElementById('result-announcement').textContent,
    whole: result.scrollHeight <= result.clientHeight + 1 && result.scrollWidth <= result.clientWidth + 1,
    disabled: ids.filter((id) => document.getElementById(id).disabled),
    faded: ids.filter((id) => {
      const control = document.getElementById(id);
      return Number(getComputedStyle(control.closest('label') ?? control).opacity) < 0.75;
    }),
  };
}

inEachEngine('a calculator that cannot start', (engine) => {
  for (const [name, { said }] of Object.entries(FAULTS)) {
    test(`${name}: said in the result box and spoken, the module's controls unavailable, About still there`, async () => {
      const page = await engine.open({ url: urls[name], ready: false });
      await page.waitFor(() => document.documentElement.dataset.failed === 'true', undefined, 'the failure');
      const shown = await page.evaluate(state, NEEDS_MODULE);
      assert.match(shown.result, said);
      assert.equal(shown.spoken, shown.result);
      assert.ok(shown.whole, 'the message is cut');
      assert.deepEqual(shown.disabled, NEEDS_MODULE);
      assert.deepEqual(shown.faded, NEEDS_MODULE);
      await page.click('#about-link');
      await page.waitFor(() => document.getElementById('about').open, undefined, 'the About box');
      await page.expectClean();
      await page.close();
    });
  }

  test('a calculation that throws: said in the result box, and the next edit tries again', async () => {
    const page = await engine.open({ url: urls.calculation });
    await page.type('1+1');
    const shown = await page.evaluate(state, NEEDS_MODULE);
    assert.match(shown.result, /^The calculation failed unexpectedly \(RuntimeError: unreachable\)\. Reload the page to start again\.$/);
    assert.ok(shown.whole, 'the message is cut');
    assert.deepEqual(shown.disabled, []);
    await page.fill('');
    assert.match(await page.result(), /^The calculation failed unexpectedly/);
    await page.expectClean();
    await page.close();
  });
});

inEachEngine('scripts turned on', (engine) => {
  test('the scripts-off line is not shown', async () => {
    const page = await engine.open();
    const text = await page.evaluate(() => document.body.innerText);
    assert.doesNotMatch(text, /JavaScript|failure/);
    await page.close();
  });
});

inEachEngine('scripts turned off', (engine) => {
  test('the page says the calculator needs JavaScript where the result would be; its controls are disabled', async () => {
    const page = await engine.open({ ready: false });
    const shown = await page.evaluate((ids) => {
      const message = document.querySelector('.result-row .failure');
      return {
        message: message?.textContent,
        messageShown: message?.getBoundingClientRect().height > 0,
        resultShown: document.getElementById('result').getBoundingClientRect().height > 0,
        enabled: ids.filter((id) => !document.getElementById(id).disabled),
      };
    }, [...NEEDS_MODULE, 'about-link']);
    await page.screenshot('scripts-off.png');
    assert.deepEqual(shown, {
      message: 'The calculator needs JavaScript, which is turned off in this browser.',
      messageShown: true,
      resultShown: false,
      enabled: [],
    });
    await page.close();
  });
}, { scripts: false });
