// Lighthouse (not a test): the served site scored on Lighthouse's mobile
// default (simulated slow 4G and a slower CPU) in Debian's chromium, each
// category and the paint times as the median of a few runs. Lighthouse is
// large, so it has its own package folder here, outside the web tests' lock.
//
//   cd tests/web/lighthouse && npm ci && node lighthouse.mjs [--site DIR | --url URL] [--runs N] [--throttling devtools]
//
// Exits non-zero when a category scores below 100.
import { parseArgs } from 'node:util';

import * as chromeLauncher from 'chrome-launcher';
import lighthouse from 'lighthouse';

import { chromiumPath, SITE } from '../support/paths.mjs';
import { serveDirectory } from '../../../web/serve_site.mjs';

const { values: options } = parseArgs({
  options: {
    site: { type: 'string', default: SITE },
    // A site already served, such as ./run.sh --web's, instead of --site.
    url: { type: 'string' },
    runs: { type: 'string', default: '3' },
    // 'simulate' (Lighthouse's default) or 'devtools': the same slow network
    // applied in the browser, which shows what the requests really overlap.
    throttling: { type: 'string', default: 'simulate' },
  },
});
const CATEGORIES = ['performance', 'accessibility', 'best-practices', 'seo'];
const METRICS = {
  'first-contentful-paint': 'first contentful paint',
  'largest-contentful-paint': 'largest contentful paint',
  'total-blocking-time': 'total blocking time',
  'speed-index': 'speed index',
};
const CHROMIUM_FLAGS = [
  '--headless=new', '--disable-gpu', '--no-first-run', '--disable-background-networking',
  '--disable-component-update', '--disable-sync',
  // Chromium's sandbox does not start as root.
  ...(process.getuid?.() === 0 ? ['--no-sandbox'] : []),
];

async function score(url) {
  const chrome = await chromeLauncher.launch({ chromePath: chromiumPath(), chromeFlags: CHROMIUM_FLAGS });
  try {
    const { lhr } = await lighthouse(url, {
      port: chrome.port, output: 'json', logLevel: 'error', onlyCategories: CATEGORIES, throttlingMethod: options.throttling,
    });
    return {
      version: lhr.lighthouseVersion,
      scores: Object.fromEntries(CATEGORIES.map((id) => [id, Math.round(lhr.categories[id].score * 100)])),
      metrics: Object.fromEntries(Object.keys(METRICS).map((id) => [id, lhr.audits[id].numericValue])),
      failed: CATEGORIES.flatMap((id) => lhr.categories[id].auditRefs)
        .filter((ref) => ref.weight > 0 && lhr.audits[ref.id].score !== null && lhr.audits[ref.id].score < 1)
        .map((ref) => `${ref.id} (${lhr.audits[ref.id].displayValue ?? lhr.audits[ref.id].score})`),
    };
  } finally {
    await chrome.kill();
  }
}

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

const served = options.url ? null : await serveDirectory(options.site);
const url = options.url ?? served.url;
try {
  const runs = [];
  for (let run = 0; run < Number(options.runs); run += 1) runs.push(await score(url));
  console.log(`Lighthouse ${runs[0].version}, mobile default (throttling: ${options.throttling}), ${url}${served ? ` (${options.site})` : ''}, median of ${runs.length} runs\n`);
  console.log('| category | score |\n|---|---:|');
  for (const id of CATEGORIES) console.log(`| ${id} | ${median(runs.map((run) => run.scores[id]))} |`);
  console.log('\n| metric | ms |\n|---|---:|');
  for (const [id, name] of Object.entries(METRICS)) {
    console.log(`| ${name} | ${median(runs.map((run) => run.metrics[id])).toFixed(0)} |`);
  }
  const failed = [...new Set(runs.flatMap((run) => run.failed))];
  if (failed.length) console.log(`\nweighted audits below full marks in some run: ${failed.join(', ')}`);
  process.exitCode = CATEGORIES.every((id) => runs.every((run) => run.scores[id] === 100)) ? 0 : 1;
} finally {
  served?.server.close();
}
