// Assembles the page (web/page) and the module into the served site and
// into one self-contained HTML file that works opened from disk: the style
// sheet, the JavaScript modules, the icons and the module's bytes inlined.
// esbuild bundles the modules, from main.js and whatever it imports, into
// one minified script, and minifies the style sheet and the service worker.
// The page's texts are written in here from the window's (web/page_texts.cpp
// writes them out), so the first paint needs no script; the served site also
// gets its manifest and a service worker that keeps this build's files for
// use offline.
//
// node build_site.mjs --page DIR --wasm FILE --icon-32 PIXELS --icon-16 PIXELS
//                     --texts page_texts.json
//                     --service-worker FILE --site DIR --single FILE
//                     [--esbuild PROGRAM]   (default: esbuild on the PATH)
import { execFileSync } from 'node:child_process';
import { createHash } from 'node:crypto';
import { cpSync, existsSync, mkdirSync, mkdtempSync, readFileSync, readdirSync, rmSync, statSync, writeFileSync } from 'node:fs';
import { basename, dirname, extname, join } from 'node:path';
import { parseArgs } from 'node:util';

import { encodePng, iconPixels, scalePixelArt } from './pixel_art.mjs';
import { SITE_CSP } from './site_policy.mjs';

const OPTIONS = ['page', 'wasm', 'icon-32', 'icon-16', 'texts', 'service-worker', 'site', 'single'];
const { values: options } = parseArgs({
  options: Object.fromEntries([...OPTIONS, 'esbuild'].map((name) => [name, { type: 'string' }])),
});
options.esbuild ??= 'esbuild';
for (const name of OPTIONS) {
  if (!options[name]) throw new Error(`build_site: --${name} is missing`);
}

const ENTRY = 'main.js';
const SERVICE_WORKER = 'sw.js';
const MANIFEST = 'manifest.webmanifest';
// Modules the single file replaces: it has the module's bytes inline and,
// opened from disk, no service worker.
const SINGLE_FILE_MODULES = {
  'wasm_source.js': (wasm) => `
const WASM_BASE64 = '${wasm.toString('base64')}';
export async function wasmSource() {
  return Uint8Array.from(atob(WASM_BASE64), (char) => char.charCodeAt(0));
}
`,
  'offline.js': () => '\nexport function keepOffline() {}\n',
};
const PLACEHOLDER = /\{\{(\w+)(?::(\w+))?\}\}/g;

const art32 = iconPixels(readFileSync(options['icon-32'], 'utf8'));
const icons = {
  'icon-16.png': encodePng(iconPixels(readFileSync(options['icon-16'], 'utf8'))),
  'icon-32.png': encodePng(art32),
  'icon-192.png': encodePng(scalePixelArt(art32, 6)),
  'icon-512.png': encodePng(scalePixelArt(art32, 16)),
};
const wasm = readFileSync(options.wasm);
const texts = JSON.parse(readFileSync(options.texts, 'utf8'));
const readPage = (name) => readFileSync(join(options.page, name), 'utf8');

function escapeHtml(text) {
  return text.replace(/[&<>"]/g, (char) => ({ '&': '&amp;', '<': '&lt;', '>': '&gt;', '"': '&quot;' })[char]);
}

// {{NAME}} is a text; {{NAME:label}} and {{NAME:name}} the parts of a link
// text; {{NAME:paragraphs}} a text's paragraphs (blank-line separated).
function placeholderHtml(name, part, csp) {
  if (name === 'CSP') return csp;
  if (!Object.hasOwn(texts, name)) throw new Error(`build_site: no text ${name} in ${options.texts}`);
  const text = texts[name];
  const isLink = typeof text === 'object';
  if (isLink !== (part === 'label' || part === 'name')) {
    throw new Error(`build_site: {{${name}:${part}}} does not fit its text`);
  }
  if (isLink) return escapeHtml(text[part]);
  if (!part) return escapeHtml(text);
  if (part === 'paragraphs') return text.split(/\n\n+/).map((paragraph) => `<p>${escapeHtml(paragraph)}</p>`).join('');
  throw new Error(`build_site: unknown placeholder part ${part}`);
}

function pageHtml(csp) {
  return readPage('index.html').replace(PLACEHOLDER, (all, name, part) => placeholderHtml(name, part, csp));
}

function replaceOnce(text, search, replacement) {
  if (text.split(search).length !== 2) throw new Error(`build_site: index.html lacks ${search} or has it twice`);
  return text.replace(search, () => replacement);
}

// esbuild's output for these arguments. The target is the syntax the
// page's modules use: minifying writes nothing newer.
function esbuild(...args) {
  return execFileSync(options.esbuild, [...args, '--minify', '--target=es2020', '--charset=ascii',
                                         '--legal-comments=none', '--log-level=warning'],
                      { encoding: 'utf8', stdio: ['ignore', 'pipe', 'inherit'], maxBuffer: 64 << 20 });
}

// The page's modules as one script, from the entry module in pageDir.
// esbuild writes "</script" in strings as "<\/script", so the single file
// can hold the script in its script element.
const bundle = (pageDir) => esbuild(join(pageDir, ENTRY), '--bundle', '--format=esm');

const minifiedCss = (name) => esbuild(join(options.page, name));

const SCRIPT_TAG = `<script type="module" src="${ENTRY}"></script>`;

// The manifest repeats index.html's description and its light theme colour
// (a manifest holds one; the page's meta tags hold both schemes').
function manifest() {
  const html = readPage('index.html');
  const description = html.match(/<meta name="description" content="([^"]*)">/)[1];
  const theme = html.match(/<meta name="theme-color" media="\(prefers-color-scheme: light\)" content="(#\w+)">/)[1];
  return JSON.stringify({
    name: texts.CALC_PRODUCT_NAME,
    short_name: texts.CALC_PRODUCT_NAME,
    description,
    id: './',
    start_url: './',
    scope: './',
    display: 'standalone',
    background_color: theme,
    theme_color: theme,
    icons: ['192', '512'].map((size) => ({ src: `icon-${size}.png`, sizes: `${size}x${size}`, type: 'image/png' })),
  }, null, 2) + '\n';
}

// The site's files but the service worker, which caches them under a name
// made from their contents: a new build is a new cache. The modules are in
// the one bundled script; other files of the page are copied.
function siteFiles() {
  const files = new Map();
  for (const name of readdirSync(options.page)) {
    const kind = extname(name);
    if (name === 'index.html' || kind === '.js') continue;
    files.set(name, kind === '.css' ? Buffer.from(minifiedCss(name)) : readFileSync(join(options.page, name)));
  }
  files.set(ENTRY, Buffer.from(bundle(options.page)));
  files.set('index.html', Buffer.from(pageHtml(SITE_CSP)));
  files.set('calc_module.wasm', wasm);
  files.set(MANIFEST, Buffer.from(manifest()));
  for (const [name, png] of Object.entries(icons)) files.set(name, png);
  return new Map([...files].sort(([a], [b]) => (a < b ? -1 : 1)));
}

function buildHash(files) {
  const hash = createHash('sha256');
  for (const [name, bytes] of files) hash.update(`${name}\0${bytes.length}\0`).update(bytes);
  return hash.digest('hex').slice(0, 16);
}

// The minified worker after its constants, BUILD and FILES.
function serviceWorker(files) {
  const constants = `const BUILD = '${buildHash(files)}';\nconst FILES = ${JSON.stringify(['./', ...files.keys()])};\n`;
  return constants + esbuild(options['service-worker']);
}

function writeSite() {
  const files = siteFiles();
  files.set(SERVICE_WORKER, Buffer.from(serviceWorker(files)));
  rmSync(options.site, { recursive: true, force: true });
  mkdirSync(options.site, { recursive: true });
  for (const [name, bytes] of files) writeFileSync(join(options.site, name), bytes);
}

// The single file's script: the page's modules with those of
// SINGLE_FILE_MODULES replaced, bundled from a copy of the page beside the
// single file.
function singleFileScript() {
  const copy = mkdtempSync(join(dirname(options.single), 'single-file-page-'));
  try {
    cpSync(options.page, copy, { recursive: true });
    for (const [name, source] of Object.entries(SINGLE_FILE_MODULES)) {
      if (!existsSync(join(copy, name))) throw new Error(`build_site: the page has no ${name} to replace`);
      writeFileSync(join(copy, name), source(wasm));
    }
    return bundle(copy);
  } finally {
    rmSync(copy, { recursive: true, force: true });
  }
}

const sha256 = (text) => `'sha256-${createHash('sha256').update(text).digest('base64')}'`;

// The single file allows its own inline script and style by their hashes
// and, opened from disk, loads nothing: no manifest, no preload.
function writeSingleFile() {
  const css = minifiedCss('calc.css');
  const script = singleFileScript();
  const csp = [
    "default-src 'none'", `script-src ${sha256(script)} 'wasm-unsafe-eval'`, `style-src ${sha256(css)}`,
    'img-src data:', "base-uri 'none'", "form-action 'none'", "require-trusted-types-for 'script'", "trusted-types 'none'",
  ].join('; ');
  let html = pageHtml(csp);
  html = replaceOnce(html, '<link rel="stylesheet" href="calc.css">', `<style>${css}</style>`);
  html = replaceOnce(html, SCRIPT_TAG, `<script type="module">${script}</script>`);
  html = replaceOnce(html, `<link rel="manifest" href="${MANIFEST}">\n`, '');
  html = html.replace(/^<link rel="preload" [^\n]*\n/m, '');
  for (const [name, png] of Object.entries(icons)) {
    html = html.split(`"${name}"`).join(`"data:image/png;base64,${png.toString('base64')}"`);
  }
  writeFileSync(options.single, html);
}

function totalSize(directory) {
  return readdirSync(directory).reduce((sum, name) => sum + statSync(join(directory, name)).size, 0);
}

writeSite();
writeSingleFile();
console.log(`build_site: site ${totalSize(options.site)} bytes in ${options.site}; ` +
            `${basename(options.single)} ${statSync(options.single).size} bytes`);
