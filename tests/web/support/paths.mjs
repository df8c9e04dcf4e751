// Where the tests find the builds and the tools they compare with.
import { existsSync } from 'node:fs';
import { delimiter, dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';

export const ROOT = resolve(dirname(fileURLToPath(import.meta.url)), '../../..');
export const WEB_BUILD = process.env.CALC_WEB_BUILD ?? join(ROOT, 'build/web');
export const SITE = join(WEB_BUILD, 'site');
export const SINGLE_FILE = join(WEB_BUILD, 'sorvane-calc.html');
export const MODULE = join(WEB_BUILD, 'module/calc_module.wasm');
export const PROBE_MODULE = join(WEB_BUILD, 'test/calc_module_probe.wasm');
export const CALC_EVAL = process.env.CALC_EVAL ?? join(ROOT, 'build/native/bin/calc-eval');
export const CORPUS = join(ROOT, 'tests/e2e/corpus.txt');
export const SCREENSHOTS = process.env.CALC_SCREENSHOTS ?? join(ROOT, 'docs/screenshots');

// Debian's chromium (or CALC_CHROMIUM): the tests download no browser.
export function chromiumPath() {
  if (process.env.CALC_CHROMIUM) return process.env.CALC_CHROMIUM;
  for (const directory of (process.env.PATH ?? '').split(delimiter)) {
    for (const name of ['chromium', 'chromium-browser']) {
      const candidate = join(directory, name);
      if (existsSync(candidate)) return candidate;
    }
  }
  throw new Error('chromium is not on the PATH (Debian package chromium), and CALC_CHROMIUM is not set');
}
