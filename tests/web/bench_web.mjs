// Browser benchmark (not a test): time per calculation of the benchmark's
// rows (bench/bench_rows.cpp) in Debian's chromium, beside the native
// calc-bench figures when build/bench/bin/calc-bench exists, and the time
// from navigation to the first result of a page opened with a calculation
// in its address. Prints Markdown tables.
//
//   node bench_web.mjs [--runs N]      (after cmake --build build/web)
import { execFileSync } from 'node:child_process';
import { copyFileSync, cpSync, existsSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { parseArgs } from 'node:util';

import { openPage, startBrowser } from './support/browser.mjs';
import { loadProbe } from './support/engine.mjs';
import { MODULE, ROOT } from './support/paths.mjs';
import { serveDirectory } from '../../web/serve_site.mjs';

const { values: options } = parseArgs({ options: { runs: { type: 'string', default: '5' } } });
const RUNS = Number(options.runs);
const CALC_BENCH = join(ROOT, 'build/bench/bin/calc-bench');
const FIRST_RESULT_HASH = '#input=atan2(3%2C4)%2Bsqrt(power(2.5%2C3)%2Blog(8%2C2))*cos(60)&unit=degrees';

async function benchRows() {
  const probe = await loadProbe();
  const rows = [];
  for (let i = 0; i < probe.exports.probe_bench_row_count(); i += 1) {
    rows.push({ name: probe.textAt(probe.exports.probe_bench_row_name(i)),
                text: probe.textAt(probe.exports.probe_bench_row_text(i)) });
  }
  return rows;
}

function nativeTimes() {
  if (!existsSync(CALC_BENCH)) return new Map();
  const out = join(tmpdir(), `calc-bench-${process.pid}.json`);
  execFileSync(CALC_BENCH, ['--benchmark_filter=^ours/', '--benchmark_repetitions=' + RUNS,
                            '--benchmark_report_aggregates_only=true',
                            `--benchmark_out=${out}`, '--benchmark_out_format=json'], { stdio: 'ignore' });
  const report = JSON.parse(readFileSync(out, 'utf8'));
  rmSync(out);
  const times = new Map();
  for (const entry of report.benchmarks) {
    if (entry.aggregate_name !== 'median') continue;
    const name = entry.run_name.replace(/^ours\//, '').replace(/^sum\/(\d+)$/, 'sum/$1');
    times.set(name, entry.cpu_time);
  }
  return times;
}

// The site has the page's modules bundled into one script; the timings
// import the page's engine.js as written, served beside the built module.
async function serveModules() {
  const folder = mkdtempSync(join(tmpdir(), 'calc-bench-'));
  cpSync(join(ROOT, 'web/page'), folder, { recursive: true });
  copyFileSync(MODULE, join(folder, 'calc_module.wasm'));
  writeFileSync(join(folder, 'index.html'), '<!doctype html><title>modules</title>\n');
  const { server, url } = await serveDirectory(folder);
  return { url, close: () => { server.close(); rmSync(folder, { recursive: true, force: true }); } };
}

// In a page beside the page's modules: their engine and the module. Times
// the module call alone (input
// already in the module) and the page's whole calculate (text conversion
// both ways included), each as the median of `runs` runs of >= 200 ms.
async function browserTimes(page, rows, runs) {
  return page.evaluate(async ({ rows, runs }) => {
    const { loadEngine } = await import('./engine.js');
    const bytes = await (await fetch('calc_module.wasm')).arrayBuffer();
    const engine = await loadEngine(bytes);
    const median = (values) => values.sort((a, b) => a - b)[Math.floor(values.length / 2)];
    function perCall(work) {
      let calls = 0;
      const start = performance.now();
      let elapsed = 0;
      while (elapsed < 200) {
        for (let i = 0; i < 100; i += 1) work();
        calls += 100;
        elapsed = performance.now() - start;
      }
      return (elapsed * 1e6) / calls;
    }
    return rows.map(({ name, text }) => {
      engine.calculate(text, true);  // leaves the input in the module
      const module = [];
      const whole = [];
      for (let run = 0; run < runs; run += 1) {
        module.push(perCall(() => engine.exports.calc_calculate(1)));
        whole.push(perCall(() => engine.calculate(text, true)));
      }
      return { name, chars: text.length, module: median(module), page: median(whole) };
    });
  }, { rows, runs });
}

async function firstResultTimes(browser, url, runs) {
  const times = [];
  for (let run = 0; run < runs; run += 1) {
    const context = await browser.newContext();
    const page = await openPage(context, url, FIRST_RESULT_HASH);
    times.push(await page.evaluate(() => {
      const [navigation] = performance.getEntriesByType('navigation');
      return { ready: Number(document.documentElement.dataset.readyAt), start: navigation.startTime };
    }));
    await context.close();
  }
  const values = times.map(({ ready, start }) => ready - start).sort((a, b) => a - b);
  return values[Math.floor(values.length / 2)];
}

const format = (value, digits = 0) => (value === undefined ? '' : value.toFixed(digits));

const rows = await benchRows();
const native = nativeTimes();
const browser = await startBrowser();
const modules = await serveModules();
try {
  const context = await browser.newContext();
  const page = await context.newPage();
  await page.goto(modules.url);
  const version = await page.evaluate(() => navigator.userAgent.match(/Chrome\/([\d.]+)/)?.[1]);
  const measured = await browserTimes(page, rows, RUNS);
  await context.close();
  console.log(`Chromium ${version}, median of ${RUNS} runs; ns per calculation\n`);
  console.log('| row | chars | native ns | wasm ns (module call) | wasm / native | page ns (with text conversion) |');
  console.log('|---|---:|---:|---:|---:|---:|');
  for (const row of measured) {
    const nativeNs = native.get(row.name);
    console.log(`| ${row.name} | ${row.chars} | ${format(nativeNs)} | ${format(row.module)} | ` +
                `${nativeNs ? format(row.module / nativeNs, 2) : ''} | ${format(row.page)} |`);
  }
  const served = await firstResultTimes(browser, browser.siteUrl, RUNS * 2);
  const single = await firstResultTimes(browser, browser.singleFileUrl, RUNS * 2);
  console.log(`\nNavigation to first result (median of ${RUNS * 2}, fresh browser context each):`);
  console.log(`served site on 127.0.0.1: ${format(served, 1)} ms; single file from disk: ${format(single, 1)} ms`);
} finally {
  modules.close();
  await browser.close();
}
