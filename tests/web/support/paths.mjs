// Where the tests find the builds and the tools they compare with.
import { existsSync, readdirSync } from 'node:fs';
import { delimiter, dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';

export const ROOT = resolve(dirname(fileURLToPath(import.meta.url)), '../../..');
export const WEB_BUILD = process.env.CALC_WEB_BUILD ?? join(ROOT, 'build/web');
export const SITE = join(WEB_BUILD, 'site');
export const SINGLE_FILE = join(WEB_BUILD, 'sorvane-calc.html');
export const MODULE = join(WEB_BUILD, 'module/calc_module.wasm');
export const PROBE_MODULE = join(WEB_BUILD, 'test/calc_module_probe.wasm');
// What the site is built from besides web/page: the texts and icon pixels.
export const PAGE_DATA = join(WEB_BUILD, 'page_data');
// The build's own make_icon, which reads the pixel art for the page's icons.
export const MAKE_ICON = join(WEB_BUILD, 'host-tools/make_icon/bin/make_icon');
export const CALC_EVAL = process.env.CALC_EVAL ?? join(ROOT, 'build/native/bin/calc-eval');
export const CORPUS = join(ROOT, 'tests/e2e/corpus.txt');
export const FIXTURES = join(ROOT, 'tests/web/fixtures');
// Test output stays under build/; CALC_SCREENSHOTS=docs/screenshots refreshes
// the README's pictures.
export const SCREENSHOTS = process.env.CALC_SCREENSHOTS ?? join(ROOT, 'build/web-tests/screenshots');

// The browsers are Debian's (tools/setup-deps.sh webtest), or the ones the
// variables name: the tests download no browser.
function onPath(names, variable, what) {
  if (process.env[variable]) return process.env[variable];
  for (const directory of (process.env.PATH ?? '').split(delimiter)) {
    for (const name of names) {
      const candidate = join(directory, name);
      if (existsSync(candidate)) return candidate;
    }
  }
  throw new Error(`${names[0]} is not on the PATH (Debian package ${what}), and ${variable} is not set`);
}

export const chromiumPath = () => onPath(['chromium', 'chromium-browser'], 'CALC_CHROMIUM', 'chromium');
export const firefoxPath = () => onPath(['firefox-esr', 'firefox'], 'CALC_FIREFOX', 'firefox-esr');
export const webkitDriverPath = () => onPath(['WebKitWebDriver'], 'CALC_WEBKIT_DRIVER', 'webkit2gtk-driver');
// WebKitWebDriver starts it; it lies under the architecture's library folder.
export function miniBrowserPath() {
  if (process.env.CALC_MINIBROWSER) return process.env.CALC_MINIBROWSER;
  for (const arch of readdirSync('/usr/lib')) {
    const candidate = join('/usr/lib', arch, 'webkit2gtk-4.1/MiniBrowser');
    if (existsSync(candidate)) return candidate;
  }
  throw new Error('MiniBrowser is missing (Debian package webkit2gtk-driver), and CALC_MINIBROWSER is not set');
}
