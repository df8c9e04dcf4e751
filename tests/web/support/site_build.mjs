// A site built by web/build_site.mjs into a folder of the test's own, from
// the built module and, if given, another product header: a second build of
// the page, as a new version would make it.
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readFileSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';

import { MODULE, ROOT, WEB_BUILD } from './paths.mjs';

export const PRODUCT_HEADER = join(WEB_BUILD, 'generated/calc_product.h');

// `productHeader`: the header's text (calc_product.h's by default).
export function buildSite({ productHeader = readFileSync(PRODUCT_HEADER, 'utf8') } = {}) {
  const folder = mkdtempSync(join(tmpdir(), 'calc-site-'));
  const product = join(folder, 'calc_product.h');
  writeFileSync(product, productHeader);
  const site = join(folder, 'site');
  const single = join(folder, 'sorvane-calc.html');
  execFileSync(process.execPath, [
    join(ROOT, 'web/build_site.mjs'),
    '--page', join(ROOT, 'web/page'),
    '--wasm', MODULE,
    '--icon-32', join(ROOT, 'ui/resources/app_icon_32.txt'),
    '--icon-16', join(ROOT, 'ui/resources/app_icon_16.txt'),
    '--settings', join(ROOT, 'ui/settings.h'),
    '--product', product,
    '--service-worker', join(ROOT, 'web/service_worker.js'),
    '--site', site,
    '--single', single,
  ], { stdio: 'ignore' });
  return { folder, site, single };
}
