// A site built by web/build_site.mjs into a folder of the test's own, from
// the built module and, if given, other texts or another page folder: a
// second build of the page, as a new version would make it.
import { execFileSync } from 'node:child_process';
import { mkdtempSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';

import { pageTexts } from './engine.mjs';
import { MODULE, PAGE_DATA, ROOT } from './paths.mjs';

// `texts`: name to text, as pageTexts() gives them (the built ones by default).
export function buildSite({ texts = pageTexts(), page = join(ROOT, 'web/page') } = {}) {
  const folder = mkdtempSync(join(tmpdir(), 'calc-site-'));
  const textsFile = join(folder, 'page_texts.json');
  writeFileSync(textsFile, JSON.stringify(texts));
  const site = join(folder, 'site');
  const single = join(folder, 'sorvane-calc.html');
  execFileSync(process.execPath, [
    join(ROOT, 'web/build_site.mjs'),
    '--page', page,
    '--wasm', MODULE,
    '--icon-32', join(PAGE_DATA, 'app_icon_32.json'),
    '--icon-16', join(PAGE_DATA, 'app_icon_16.json'),
    '--texts', textsFile,
    '--service-worker', join(ROOT, 'web/service_worker.js'),
    '--site', site,
    '--single', single,
  ], { stdio: 'ignore' });
  return { folder, site, single };
}
